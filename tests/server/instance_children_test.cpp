// Children of a library-level package instance, end to end (ada95-server as
// a child process): a child of a generic package is, in each instance of
// it, a generic child of that instance, instantiated through it (RM
// 10.1.1, 12.3); the instance of it, a child unit of the parent instance,
// is with-ed and named as a plain package's child is: through the parent's
// name and, under a use clause of the parent, by its own (RM 8.4(8)).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Instance_Children_Test : public Testing::Placed_Tree {
 protected:
  Instance_Children_Test() : Placed_Tree("InstanceChildren") {}
};

// package Integers.Subscript is new Integers.Subscripts (...): the generic
// child named through the parent instance, its formals, and the names of
// its clients, with-ed through the parent and named through a use clause
// of it or in full; S finds each unit clean and A lists none of the with
// clauses.
TEST_F(Instance_Children_Test, AGenericChildIsInstantiatedThroughItsParentsInstance) {
  Put("nums.ads",
      "generic\n"                                                   // 1
      "   type T is range <>;\n"                                    // 2
      "package Nums is\n"                                           // 3
      "   procedure Put (X : T);\n"                                 // 4
      "end Nums;\n");
  Put("nums-subscripts.ads",
      "generic\n"                                                   // 1
      "   Width : Positive;\n"                                      // 2
      "package Nums.Subscripts is\n"                                // 3
      "   procedure Put (X : T; Index : Positive);\n"               // 4
      "end Nums.Subscripts;\n");
  Put("integers.ads", "with Nums;\npackage Integers is new Nums (Integer);\n");
  Put("integers-subscript.ads",
      "with Nums.Subscripts;\n"                                                // 1
      "package Integers.Subscript is new Integers.Subscripts (Width => 3);\n"  // 2
      );
  Put("integers-narrow.ads",
      "with Nums.Subscripts;\n"                                                // 1
      "package Integers.Narrow is new Integers.Subscripts (1);\n"              // 2
      );
  Put("client.adb",
      "with Integers.Subscript; use Integers;\n"                    // 1
      "with Integers.Narrow;\n"                                     // 2
      "procedure Client is\n"                                       // 3
      "begin\n"                                                     // 4
      "   Subscript.Put (3, 1);\n"                                  // 5
      "   Put (3);\n"                                               // 6
      "   Integers.Subscript.Put (X => 3, Index => 2);\n"           // 7
      "   Narrow.Put (Index => 4, X => 5);\n"                       // 8
      "end Client;\n");
  Client C("InstanceChildren");
  Check_Uses(C, {"integers-subscript.ads", "integers-narrow.ads", "client.adb"},
             {{{"integers-subscript.ads", 2, "Subscripts"}, {"nums-subscripts.ads", 3, "Subscripts"}},
              {{"integers-subscript.ads", 2, "Width"}, {"nums-subscripts.ads", 2, "Width"}},
              {{"integers-narrow.ads", 2, "Subscripts"}, {"nums-subscripts.ads", 3, "Subscripts"}},
              {{"client.adb", 5, "Subscript"}, {"integers-subscript.ads", 2, "Subscript"}},
              {{"client.adb", 5, "Put"}, {"nums-subscripts.ads", 4, "Put"}},
              {{"client.adb", 6, "Put"}, {"nums.ads", 4, "Put"}},
              {{"client.adb", 7, "Subscript"}, {"integers-subscript.ads", 2, "Subscript"}},
              {{"client.adb", 7, "Put"}, {"nums-subscripts.ads", 4, "Put"}},
              {{"client.adb", 7, "X"}, {"nums-subscripts.ads", 4, "X"}},
              {{"client.adb", 7, "Index"}, {"nums-subscripts.ads", 4, "Index"}},
              {{"client.adb", 8, "Narrow"}, {"integers-narrow.ads", 2, "Narrow"}},
              {{"client.adb", 8, "Put"}, {"nums-subscripts.ads", 4, "Put"}}});
  Expect_Unused(C, "integers-subscript.ads", {}, {{"integers-subscript.ads", 1, "Subscripts"}});
  Expect_Unused(C, "client.adb", {},
                {{"client.adb", 1, "Subscript"}, {"client.adb", 1, "Integers"}, {"client.adb", 2, "Narrow"}});
}

}  // namespace
