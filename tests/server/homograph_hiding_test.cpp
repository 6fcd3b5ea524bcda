// Calls whose name a nearer declaration of another profile shares, end to
// end (ada95-server as a child process): a declaration hides only its
// homographs, so a subprogram of the name declared further out, or made
// visible by a use clause, stays visible beside it and the actuals choose
// (RM 8.3(8-15), 8.4(10), 8.6).
#include <gtest/gtest.h>

#include <string>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Homograph_Hiding_Test : public Testing::Placed_Tree {
 protected:
  Homograph_Hiding_Test() : Placed_Tree("Homograph_Hiding") {}
};

const char* const Sets_Text =
    "package Sets is\n"
    "   type Container_Type is private;\n"
    "   procedure Clear (Container : in out Container_Type);\n"
    "   function Is_Empty (Container : Container_Type) return Boolean;\n"
    "private\n"
    "   type Container_Type is record\n"
    "      N : Natural := 0;\n"
    "   end record;\n"
    "end Sets;\n";

// A protected object's parameterless operations beside a used package's of
// one parameter, with the use clause in the body's context clause and in
// its declarative part: inside the protected body a call with the
// component answers the package's, one without the protected operation.
TEST_F(Homograph_Hiding_Test, ProtectedOperationsBesideUsedSubprogramsOfMoreParameters) {
  for (const std::string Use : {"with Sets; use Sets;\npackage body Guard is\n",
                                "with Sets;\npackage body Guard is\nuse Sets;\n"}) {
    SCOPED_TRACE(Use);
    Put("sets.ads", Sets_Text);
    Put("guard.ads",
        "with Sets;\n"
        "package Guard is\n"
        "   protected Store is\n"
        "      procedure Clear;\n"
        "      function Is_Empty return Boolean;\n"
        "      procedure Reset;\n"
        "   private\n"
        "      List : Sets.Container_Type;\n"
        "   end Store;\n"
        "end Guard;\n");
    Put("guard.adb", Use +
                         "   protected body Store is\n"
                         "      procedure Clear is\n"
                         "      begin\n"
                         "         Clear (List);\n"
                         "      end Clear;\n"
                         "      function Is_Empty return Boolean is\n"
                         "      begin\n"
                         "         return Is_Empty (List);\n"
                         "      end Is_Empty;\n"
                         "      procedure Reset is\n"
                         "      begin\n"
                         "         if not Is_Empty then\n"
                         "            Clear;\n"
                         "         end if;\n"
                         "      end Reset;\n"
                         "   end Store;\n"
                         "end Guard;\n");
    const int Top = Use.find("use Sets;\npackage") != std::string::npos ? 2 : 3;
    Client C("Homograph_Hiding");
    Check_Uses(C, {"guard.adb"},
               {{{"guard.adb", Top + 4, "Clear"}, {"sets.ads", 3, "Clear"}},
                {{"guard.adb", Top + 8, "Is_Empty"}, {"sets.ads", 4, "Is_Empty"}},
                {{"guard.adb", Top + 12, "Is_Empty"}, {"guard.adb", Top + 6, "Is_Empty"}},
                {{"guard.adb", Top + 13, "Clear"}, {"guard.adb", Top + 2, "Clear"}}});
  }
}

// A generic's formal procedure beside a use-visible homograph and a
// use-visible procedure of two parameters: a call of two actuals answers
// the used package's, a call of one the formal, which hides its homograph.
TEST_F(Homograph_Hiding_Test, AFormalBesideUsedSubprogramsOfAnotherNumberOfParameters) {
  Put("out7.ads",
      "package Out7 is\n"
      "   procedure Emit (N : Integer);\n"
      "   procedure Emit (N : Integer; Width : Natural);\n"
      "end Out7;\n");
  Put("gen.ads",
      "with Out7; use Out7;\n"
      "generic\n"
      "   with procedure Emit (N : Integer);\n"
      "procedure Gen;\n");
  Put("gen.adb",
      "procedure Gen is\n"
      "begin\n"
      "   Emit (0, 3);\n"
      "   Emit (1);\n"
      "end Gen;\n");
  Client C("Homograph_Hiding");
  Check_Uses(C, {"gen.adb"},
             {{{"gen.adb", 3, "Emit"}, {"out7.ads", 3, "Emit"}}, {{"gen.adb", 4, "Emit"}, {"gen.ads", 3, "Emit"}}});
}

// A function of a package body beside a nested package body's function of
// the name on another type: the nested package declared in the enclosing
// package's specification and in its body; the call answers the one whose
// profile fits, in both, and the other the nested one.
TEST_F(Homograph_Hiding_Test, AFunctionOfAPackageBodyBesideANestedBodysHomograph) {
  for (const bool In_Specification : {true, false}) {
    SCOPED_TRACE(In_Specification);
    const std::string Keys = "   package Keys is\n      function Find (I : It) return Boolean;\n   end Keys;\n";
    Put("ht.ads", "package Ht is\n   type It is new Integer;\n   type Ky is new Integer;\n   procedure Run;\n" +
                      (In_Specification ? Keys : "") + "end Ht;\n");
    Put("ht.adb", std::string("package body Ht is\n") +
                      "   function Hash (I : It; N : Positive) return Integer is\n"
                      "   begin\n"
                      "      return Integer (I) mod N;\n"
                      "   end Hash;\n" +
                      (In_Specification ? "" : Keys) +
                      "   package body Keys is\n"
                      "      function Hash (K : Ky; N : Positive) return Integer is\n"
                      "      begin\n"
                      "         return Integer (K) mod N;\n"
                      "      end Hash;\n"
                      "      function Find (I : It) return Boolean is\n"
                      "      begin\n"
                      "         return Hash (I, 3) = 0 and Hash (Ky (I), 3) = 0;\n"
                      "      end Find;\n"
                      "   end Keys;\n"
                      "   procedure Run is\n"
                      "   begin\n"
                      "      if Keys.Find (1) then\n"
                      "         null;\n"
                      "      end if;\n"
                      "   end Run;\n"
                      "end Ht;\n");
    const int Keys_Body = In_Specification ? 6 : 9;
    Client C("Homograph_Hiding");
    Check_Uses(C, {"ht.adb"},
               {{{"ht.adb", Keys_Body + 7, "Hash"}, {"ht.adb", 2, "Hash"}},
                {{"ht.adb", Keys_Body + 7, "Hash", 2}, {"ht.adb", Keys_Body + 1, "Hash"}}});
  }
}

}  // namespace
