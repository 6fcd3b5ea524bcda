// A generic's formal subprograms are declarations of its region, through
// the real server: a formal hides the subprogram of its profile declared
// outside the generic, while the formal of another profile named alike is
// chosen by the types of the actuals (a literal is a value of a formal
// numeric type, so a product through a formal "*" has the formal type);
// the body of a generic function nested in a package sees the generic's
// formals in its profile and its declarations. R, L and A agree with the
// compiler's cross-references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

// The fixture only gives the tree its name; every source comes from the tests' own Put calls.
class Formal_Hiding : public Testing::Placed_Tree {
 protected:
  Formal_Hiding() : Placed_Tree("FormalHiding") {}
};

// The first formal Next has the outer Next's profile (it is declared before
// the formal type Integer) and hides it; the second takes the formal
// Integer. A local Next of another profile leaves both formals visible and
// the outer one hidden.
TEST_F(Formal_Hiding, AFormalHidesTheOuterHomographOfItsProfile) {
  Put("steps.ads",
      "package Steps is\n"                                                // 1
      "   function Next (X : Integer) return Integer;\n"                  // 2
      "   generic\n"                                                      // 3
      "      with function Next (Q : Integer) return Integer is <>;\n"    // 4
      "      type Integer is range <>;\n"                                 // 5
      "      with function \"*\" (A, B : Integer) return Integer is <>;\n"  // 6
      "      with function Next (Q : Integer) return Integer is <>;\n"    // 7
      "   package Pkg is\n"                                               // 8
      "      function Run (V : Integer) return Integer;\n"                // 9
      "   end Pkg;\n"                                                     // 10
      "end Steps;\n");                                                    // 11
  Put("steps.adb",
      "package body Steps is\n"                                           // 1
      "   function Next (X : Integer) return Integer is\n"                // 2
      "   begin\n"                                                        // 3
      "      return X + 1;\n"                                             // 4
      "   end Next;\n"                                                    // 5
      "   package body Pkg is\n"                                          // 6
      "      procedure Show (X : Integer) is\n"                           // 7
      "      begin\n"                                                     // 8
      "         null;\n"                                                  // 9
      "      end Show;\n"                                                 // 10
      "      function Run (V : Integer) return Integer is\n"              // 11
      "         W : Integer := Next (Integer'(3) * 4);\n"                 // 12
      "         S : Standard.Integer := Next (5);\n"                      // 13
      "      begin\n"                                                     // 14
      "         W := Next (W * 4);\n"                                     // 15
      "         Show (Next (V * W));\n"                                   // 16
      "         if Next (4 * W) > W then\n"                               // 17
      "            return Next (W * 4);\n"                                // 18
      "         end if;\n"                                                // 19
      "         return W;\n"                                              // 20
      "      end Run;\n"                                                  // 21
      "      procedure Local (W : in out Integer) is\n"                   // 22
      "         function Next (B : Boolean) return Boolean is\n"          // 23
      "         begin\n"                                                  // 24
      "            return not B;\n"                                       // 25
      "         end Next;\n"                                              // 26
      "         S : Standard.Integer := Next (5);\n"                      // 27
      "      begin\n"                                                     // 28
      "         W := Next (W * 4);\n"                                     // 29
      "         if Next (True) then\n"                                    // 30
      "            S := Next (S);\n"                                      // 31
      "         end if;\n"                                                // 32
      "      end Local;\n"                                                // 33
      "   end Pkg;\n"                                                     // 34
      "end Steps;\n");                                                    // 35
  // Outer, Hiding and Typed are the three declarations of Next in steps.ads that the calls can
  // resolve to.
  const Place Outer{"steps.ads", 2, "Next"};
  const Place Hiding{"steps.ads", 4, "Next"};
  const Place Typed{"steps.ads", 7, "Next"};
  Client C("FormalHiding");
  Check_Choices(C, {"steps.adb"},
                {{{"steps.adb", 12, "Next"}, Typed, "an initial value, a qualified operand"},
                 {{"steps.adb", 13, "Next"}, Hiding, "the outer one's profile"},
                 {{"steps.adb", 15, "Next"}, Typed, "an assignment"},
                 {{"steps.adb", 16, "Next"}, Typed, "an actual"},
                 {{"steps.adb", 17, "Next"}, Typed, "a condition's operand, the literal first"},
                 {{"steps.adb", 18, "Next"}, Typed, "a return"},
                 {{"steps.adb", 27, "Next"}, Hiding, "beside a local homograph"},
                 {{"steps.adb", 29, "Next"}, Typed, "beside a local homograph, an assignment"},
                 {{"steps.adb", 30, "Next"}, {"steps.adb", 23, "Next"}, "the local one"},
                 {{"steps.adb", 31, "Next"}, Hiding, "beside a local homograph, the outer one's profile"}});
  EXPECT_EQ(L(C, Hiding), Sorted_Locations({{"steps.adb", 13, "Next"}, {"steps.adb", 27, "Next"},
                                            {"steps.adb", 31, "Next"}}));
  // Typed is referenced by the six calls whose operands are of the formal Integer, across both Run
  // and Local.
  EXPECT_EQ(L(C, Typed), Sorted_Locations({{"steps.adb", 12, "Next"}, {"steps.adb", 15, "Next"},
                                           {"steps.adb", 16, "Next"}, {"steps.adb", 17, "Next"},
                                           {"steps.adb", 18, "Next"}, {"steps.adb", 29, "Next"}}));
  // The outer Next is hidden throughout the body of Pkg, so L finds no reference to it at all.
  EXPECT_EQ(L(C, Outer), std::vector<std::string>{});
  // Outer is the one declaration expected to be unused, while both formals and the formal "*" are
  // expected to be used; "*" is used only through the products in Run and Local.
  Expect_Unused(C, "steps.ads", {Outer}, {Hiding, Typed, {"steps.ads", 6, "\"*\""}});
}

// Without a formal of its profile the outer Next stays visible beside the
// formal of the formal type, and each call is the one its types take.
TEST_F(Formal_Hiding, WithoutAFormalOfItsProfileTheOuterHomographStaysVisible) {
  Put("ranks.ads",
      "package Ranks is\n"                                                // 1
      "   function Next (X : Integer) return Integer;\n"                  // 2
      "   generic\n"                                                      // 3
      "      type Integer is range <>;\n"                                 // 4
      "      with function \"*\" (A, B : Integer) return Integer is <>;\n"  // 5
      "      with function Next (Q : Integer) return Integer is <>;\n"    // 6
      "   package Pkg is\n"                                               // 7
      "      function Run (V : Integer) return Integer;\n"                // 8
      "   end Pkg;\n"                                                     // 9
      "end Ranks;\n");                                                    // 10
  Put("ranks.adb",
      "package body Ranks is\n"                                           // 1
      "   function Next (X : Integer) return Integer is\n"                // 2
      "   begin\n"                                                        // 3
      "      return X + 1;\n"                                             // 4
      "   end Next;\n"                                                    // 5
      "   package body Pkg is\n"                                          // 6
      "      function Run (V : Integer) return Integer is\n"              // 7
      "         W : Integer := Next (V * 4);\n"                           // 8
      "         S : Standard.Integer := Next (5);\n"                      // 9
      "      begin\n"                                                     // 10
      "         W := Next (W * 4);\n"                                     // 11
      "         return Next (W);\n"                                       // 12
      "      end Run;\n"                                                  // 13
      "   end Pkg;\n"                                                     // 14
      "end Ranks;\n");                                                    // 15
  const Place Outer{"ranks.ads", 2, "Next"};
  const Place Formal{"ranks.ads", 6, "Next"};
  Client C("FormalHiding");
  Check_Choices(C, {"ranks.adb"},
                {{{"ranks.adb", 8, "Next"}, Formal, "an initial value"},
                 {{"ranks.adb", 9, "Next"}, Outer, "of Standard's Integer"},
                 {{"ranks.adb", 11, "Next"}, Formal, "an assignment"},
                 {{"ranks.adb", 12, "Next"}, Formal, "a return"}});
  EXPECT_EQ(L(C, Outer), Sorted_Locations({{"ranks.adb", 9, "Next"}}));
  // The empty list expects no declaration of ranks.ads to be unused, so both the outer Next and
  // the formal are expected to be used.
  Expect_Unused(C, "ranks.ads", {}, {Outer, Formal});
}

// A generic function's body in a package body is in the generic's region:
// the formal Integer is what Integer names in its profile and declarations,
// and its calls of Next take the formal, with and without a formal that
// hides the outer Next.
TEST_F(Formal_Hiding, AGenericFunctionsBodySeesItsFormals) {
  Put("counts.ads",
      "package Counts is\n"                                               // 1
      "   function Next (X : Integer) return Integer;\n"                  // 2
      "   generic\n"                                                      // 3
      "      with function Next (Q : Integer) return Integer is <>;\n"    // 4
      "      type Integer is range <>;\n"                                 // 5
      "      with function \"*\" (A, B : Integer) return Integer is <>;\n"  // 6
      "      with function Next (Q : Integer) return Integer is <>;\n"    // 7
      "   function Grow (V : Integer) return Integer;\n"                  // 8
      "   generic\n"                                                      // 9
      "      type Integer is range <>;\n"                                 // 10
      "      with function \"*\" (A, B : Integer) return Integer is <>;\n"  // 11
      "      with function Next (Q : Integer) return Integer is <>;\n"    // 12
      "   function Twice (V : Integer) return Integer;\n"                 // 13
      "end Counts;\n");                                                   // 14
  Put("counts.adb",
      "package body Counts is\n"                                          // 1
      "   function Next (X : Integer) return Integer is\n"                // 2
      "   begin\n"                                                        // 3
      "      return X + 1;\n"                                             // 4
      "   end Next;\n"                                                    // 5
      "   function Grow (V : Integer) return Integer is\n"                // 6
      "      W : Integer := Next (V * 4);\n"                              // 7
      "      procedure Show (X : Integer) is\n"                           // 8
      "      begin\n"                                                     // 9
      "         null;\n"                                                  // 10
      "      end Show;\n"                                                 // 11
      "   begin\n"                                                        // 12
      "      W := Next (W * 4);\n"                                        // 13
      "      Show (Next (W * V));\n"                                      // 14
      "      if Next (4 * W) > W then\n"                                  // 15
      "         return Next (W * 4);\n"                                   // 16
      "      end if;\n"                                                   // 17
      "      return W;\n"                                                 // 18
      "   end Grow;\n"                                                    // 19
      "   function Twice (V : Integer) return Integer is\n"               // 20
      "      W : Integer := Next (V * 4);\n"                              // 21
      "      S : Standard.Integer := Next (5);\n"                         // 22
      "   begin\n"                                                        // 23
      "      W := Next (W * 4);\n"                                        // 24
      "      if Next (4 * W) > W then\n"                                  // 25
      "         return Next (W * 4);\n"                                   // 26
      "      end if;\n"                                                   // 27
      "      return Next (W);\n"                                          // 28
      "   end Twice;\n"                                                   // 29
      "end Counts;\n");                                                   // 30
  // Each generic has its own Integer and its own Next, so these Places keep the expectations for
  // Grow and Twice apart.
  const Place Outer{"counts.ads", 2, "Next"};
  const Place Grow_Integer{"counts.ads", 5, "Integer"};
  const Place Grow_Next{"counts.ads", 7, "Next"};
  const Place Twice_Integer{"counts.ads", 10, "Integer"};
  const Place Twice_Next{"counts.ads", 12, "Next"};
  Client C("FormalHiding");
  Check_Choices(C, {"counts.adb"},
                {{{"counts.adb", 6, "Integer", 1}, Grow_Integer, "a parameter's mark"},
                 {{"counts.adb", 6, "Integer", 2}, Grow_Integer, "the result's mark"},
                 {{"counts.adb", 7, "Integer"}, Grow_Integer, "an object's mark"},
                 {{"counts.adb", 8, "Integer"}, Grow_Integer, "a nested subprogram's mark"},
                 {{"counts.adb", 7, "Next"}, Grow_Next, "an initial value"},
                 {{"counts.adb", 13, "Next"}, Grow_Next, "an assignment"},
                 {{"counts.adb", 14, "Next"}, Grow_Next, "an actual"},
                 {{"counts.adb", 15, "Next"}, Grow_Next, "a condition's operand"},
                 {{"counts.adb", 16, "Next"}, Grow_Next, "a return"},
                 {{"counts.adb", 20, "Integer", 2}, Twice_Integer, "the result's mark"},
                 {{"counts.adb", 21, "Integer"}, Twice_Integer, "an object's mark"},
                 {{"counts.adb", 21, "Next"}, Twice_Next, "an initial value"},
                 {{"counts.adb", 22, "Next"}, Outer, "of Standard's Integer"},
                 {{"counts.adb", 24, "Next"}, Twice_Next, "an assignment"},
                 {{"counts.adb", 25, "Next"}, Twice_Next, "a condition's operand"},
                 {{"counts.adb", 26, "Next"}, Twice_Next, "a return"},
                 {{"counts.adb", 28, "Next"}, Twice_Next, "a return of a call"}});
  EXPECT_EQ(L(C, Outer), Sorted_Locations({{"counts.adb", 22, "Next"}}));
  EXPECT_EQ(L(C, Twice_Next), Sorted_Locations({{"counts.adb", 21, "Next"}, {"counts.adb", 24, "Next"},
                                                {"counts.adb", 25, "Next"}, {"counts.adb", 26, "Next"},
                                                {"counts.adb", 28, "Next"}}));
  Expect_Unused(C, "counts.ads", {{"counts.ads", 4, "Next"}}, {Outer, Grow_Next, Twice_Next});
}

// A numeric literal is of the universal type that covers every type of its
// class, a formal integer, modular, floating or fixed point type included;
// not a formal discrete type's. Each call's other homograph takes a
// Character.
TEST_F(Formal_Hiding, ALiteralIsAValueOfAFormalNumericType) {
  // Each pair of homographs sets a formal type against Character, except Code, whose second
  // version takes Standard's Integer. A literal is a value of a formal integer, modular, floating
  // or fixed point type, but not of the formal discrete type Disc.
  Put("lits.ads",
      "generic\n"                                                         // 1
      "   type Int is range <>;\n"                                        // 2
      "   type Word is mod <>;\n"                                         // 3
      "   type Real is digits <>;\n"                                      // 4
      "   type Fix is delta <>;\n"                                        // 5
      "   type Disc is (<>);\n"                                           // 6
      "package Lits is\n"                                                 // 7
      "   function Pick (X : Int) return Boolean;\n"                      // 8
      "   function Pick (X : Character) return Boolean;\n"                // 9
      "   function Mask (X : Word) return Boolean;\n"                     // 10
      "   function Mask (X : Character) return Boolean;\n"                // 11
      "   function Half (X : Real) return Boolean;\n"                     // 12
      "   function Half (X : Character) return Boolean;\n"               // 13
      "   function Part (X : Fix) return Boolean;\n"                      // 14
      "   function Part (X : Character) return Boolean;\n"                // 15
      "   function Code (X : Disc) return Boolean;\n"                     // 16
      "   function Code (X : Integer) return Boolean;\n"                  // 17
      "   function Test return Boolean;\n"                                // 18
      "end Lits;\n");                                                     // 19
  std::string Body = "package body Lits is\n";
  for (const char* Each : {"Pick (X : Int)", "Pick (X : Character)", "Mask (X : Word)", "Mask (X : Character)",
                           "Half (X : Real)", "Half (X : Character)", "Part (X : Fix)", "Part (X : Character)",
                           "Code (X : Disc)", "Code (X : Integer)"}) {
    // Every name here has four letters, so the first four characters of each entry give the name
    // its "end" must repeat.
    const std::string Name = std::string(Each).substr(0, 4);
    Body += "   function " + std::string(Each) + " return Boolean is\n   begin\n      return True;\n   end " + Name +
            ";\n";
  }
  Body +=
      "   function Test return Boolean is\n"                                // 42
      "      B : Boolean := Pick (4);\n"                                    // 43
      "   begin\n"                                                          // 44
      "      B := Mask (X => 3);\n"                                         // 45
      "      if Half (1.5) and Code (4) then\n"                             // 46
      "         return Part (0.5);\n"                                       // 47
      "      end if;\n"                                                     // 48
      "      return B;\n"                                                   // 49
      "   end Test;\n"                                                      // 50
      "end Lits;\n";                                                        // 51
  Put("lits.adb", Body);
  Client C("FormalHiding");
  // The expected places are bodies in lits.adb, not declarations in lits.ads. Code (4) goes to the
  // Integer body at 38 because a literal is not a value of Disc. Every other call goes to the body
  // on its formal type, for example 1.5 to Half on Real and 0.5 to Part on Fix.
  Check_Choices(C, {"lits.adb"},
                {{{"lits.adb", 43, "Pick"}, {"lits.adb", 2, "Pick"}, "a formal integer type, an initial value"},
                 {{"lits.adb", 45, "Mask"}, {"lits.adb", 10, "Mask"}, "a formal modular type, named"},
                 {{"lits.adb", 46, "Half"}, {"lits.adb", 18, "Half"}, "a formal floating point type, an operand"},
                 {{"lits.adb", 46, "Code"}, {"lits.adb", 38, "Code"}, "not a formal discrete type"},
                 {{"lits.adb", 47, "Part"}, {"lits.adb", 26, "Part"}, "a formal fixed point type, a return"}});
}

}  // namespace
