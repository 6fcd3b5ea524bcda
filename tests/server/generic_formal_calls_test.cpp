// Calls of a generic's formal subprograms in its body, through the real
// server: an operator called in infix or prefix form, unary or binary, in a
// library generic subprogram, a generic package and a generic subprogram
// nested in a package. Each answer is the compiler's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Generic_Formal_Calls : public Testing::Placed_Tree {
 protected:
  Generic_Formal_Calls() : Placed_Tree("FormalCalls") {}
};

TEST_F(Generic_Formal_Calls, FormalOperatorsUsedInTheBodyAreNotListed) {
  Put("neg.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "   with function \"abs\" (X : Item) return Item is <>;\n"        // 3
      "   with function \"-\" (X : Item) return Item is <>;\n"          // 4
      "   with function \"+\" (L, R : Item) return Item is <>;\n"       // 5
      "function Neg (X : Item) return Item;\n");                        // 6
  Put("neg.adb",
      "function Neg (X : Item) return Item is\n"                        // 1
      "   Y : Item := -X;\n"                                            // 2
      "begin\n"                                                         // 3
      "   Y := abs Y + Y;\n"                                           // 4
      "   return -(abs X) + Y;\n"                                       // 5
      "end Neg;\n");                                                    // 6
  Put("ops.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "   with function \"abs\" (X : Item) return Item is <>;\n"        // 3
      "   with function \"-\" (X : Item) return Item is <>;\n"          // 4
      "package Ops is\n"                                                // 5
      "   function Neg (X : Item) return Item;\n"                       // 6
      "end Ops;\n");                                                    // 7
  Put("ops.adb",
      "package body Ops is\n"                                           // 1
      "   function Neg (X : Item) return Item is\n"                     // 2
      "   begin\n"                                                      // 3
      "      return \"-\" (abs X);\n"                                 // 4
      "   end Neg;\n"                                                   // 5
      "end Ops;\n");                                                    // 6
  Put("outer.ads",
      "package Outer is\n"                                              // 1
      "   generic\n"                                                    // 2
      "      type Item is private;\n"                                   // 3
      "      with function \"abs\" (X : Item) return Item is <>;\n"     // 4
      "      with function \"-\" (X : Item) return Item is <>;\n"       // 5
      "   function Neg (X : Item) return Item;\n"                       // 6
      "end Outer;\n");                                                  // 7
  Put("outer.adb",
      "package body Outer is\n"                                         // 1
      "   function Neg (X : Item) return Item is\n"                     // 2
      "   begin\n"                                                      // 3
      "      return -(abs X);\n"                                        // 4
      "   end Neg;\n"                                                   // 5
      "end Outer;\n");                                                  // 6
  Client C("FormalCalls");
  Connect(C, {"neg.adb", "ops.adb", "outer.adb"});
  // A on the specification lists none of the formals the body calls.
  Expect_Unlisted(C, "neg.ads", {{"neg.ads", 3, "\"abs\""}, {"neg.ads", 4, "\"-\""}, {"neg.ads", 5, "\"+\""}});
  Expect_Unlisted(C, "ops.ads", {{"ops.ads", 3, "\"abs\""}, {"ops.ads", 4, "\"-\""}});
  Expect_Unlisted(C, "outer.ads", {{"outer.ads", 4, "\"abs\""}, {"outer.ads", 5, "\"-\""}});
}

}  // namespace
