// What a package's private part gives the places that see it, end to end
// (ada95-server as a child process): the full view of a private type in the
// bodies and private parts of packages declared in a subprogram or a block
// and in a private child's visible part; the literals of a type of the
// private part in the package's body. Each unit is clean under S, R answers
// the declaration, and A leaves out what is used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Full_Views_Test : public Testing::Placed_Tree {
 protected:
  Full_Views_Test() : Placed_Tree("FullViews") {}
};

// Packages declared in a procedure and in a block: an aggregate of the
// private type in the package's body, in the body of a package nested in
// its visible part and in its private part is of the full view, so each
// choice names the component.
TEST_F(Full_Views_Test, AnAggregateInANestedPackagesBodyIsOfTheFullView) {
  Put("blk2.adb",
      "procedure Blk2 is\n"                                           // 1
      "   package Outer is\n"                                         // 2
      "      type Cell is private;\n"                                 // 3
      "      package Inner is\n"                                      // 4
      "         type Row is array (1 .. 2) of Cell;\n"                // 5
      "      end Inner;\n"                                            // 6
      "   private\n"                                                  // 7
      "      type Cell is record\n"                                   // 8
      "         V : Integer;\n"                                       // 9
      "      end record;\n"                                           // 10
      "      Zero : constant Cell := (V => 0);\n"                     // 11
      "   end Outer;\n"                                               // 12
      "   package body Outer is\n"                                    // 13
      "      package body Inner is\n"                                 // 14
      "         R : Row := (1 => (V => 5), 2 => (V => 6));\n"         // 15
      "      end Inner;\n"                                            // 16
      "      T : Inner.Row := (1 => (V => 5), 2 => (V => 6));\n"      // 17
      "   end Outer;\n"                                               // 18
      "begin\n"                                                       // 19
      "   declare\n"                                                  // 20
      "      package Local is\n"                                      // 21
      "         type Pt is private;\n"                                // 22
      "      private\n"                                               // 23
      "         type Pt is record\n"                                  // 24
      "            X : Integer;\n"                                    // 25
      "         end record;\n"                                        // 26
      "      end Local;\n"                                            // 27
      "      package body Local is\n"                                 // 28
      "         P : Pt := (X => 1);\n"                                // 29
      "      end Local;\n"                                            // 30
      "   begin\n"                                                    // 31
      "      null;\n"                                                 // 32
      "   end;\n"                                                     // 33
      "end Blk2;\n");
  Client C("FullViews");
  Check_Choices(C, {"blk2.adb"},
                {{{"blk2.adb", 11, "V"}, {"blk2.adb", 9, "V"}, "the private part"},
                 {{"blk2.adb", 15, "V", 1}, {"blk2.adb", 9, "V"}, "the nested package's body"},
                 {{"blk2.adb", 15, "V", 2}, {"blk2.adb", 9, "V"}, "the nested package's body"},
                 {{"blk2.adb", 17, "V", 1}, {"blk2.adb", 9, "V"}, "the package's body"},
                 {{"blk2.adb", 17, "V", 2}, {"blk2.adb", 9, "V"}, "the package's body"},
                 {{"blk2.adb", 29, "X"}, {"blk2.adb", 25, "X"}, "a package declared in a block"}});
}

// A private child sees its parent's private part in its visible part too:
// an aggregate there is of the full view, so the call takes the homograph
// of the private type.
TEST_F(Full_Views_Test, APrivateChildsVisiblePartSeesTheFullView) {
  Put("pairs.ads",
      "package Pairs is\n"                                            // 1
      "   type Pair is private;\n"                                    // 2
      "   type List is array (Natural range <>) of Pair;\n"           // 3
      "   function Pick (B : Boolean) return Integer;\n"              // 4
      "   function Pick (P : Pair) return Integer;\n"                 // 5
      "private\n"                                                     // 6
      "   type Pair is record\n"                                      // 7
      "      A, V : Integer := 0;\n"                                  // 8
      "   end record;\n"                                              // 9
      "end Pairs;\n");
  Put("pairs-secret.ads",
      "private package Pairs.Secret is\n"                             // 1
      "   N : Integer := Pick ((A => 1, V => 2));\n"                  // 2
      "end Pairs.Secret;\n");
  Client C("FullViews");
  Check_Choices(C, {"pairs-secret.ads"},
                {{{"pairs-secret.ads", 2, "Pick"}, {"pairs.ads", 5, "Pick"}, "the Pair"},
                 {{"pairs-secret.ads", 2, "A"}, {"pairs.ads", 8, "A"}, "a component of the full view"}});
}

// The literals of an enumeration type of the specification's private part,
// as a range in the body where no type is expected: each denotes its
// literal, the loop parameter is of the type, and A lists neither the type
// nor its literals.
TEST_F(Full_Views_Test, LiteralsOfAPrivatePartsTypeInTheBody) {
  Put("modes.ads",
      "package Modes is\n"                                            // 1
      "   procedure Run;\n"                                           // 2
      "private\n"                                                     // 3
      "   type Mode is (Block, Unblock, Ignore);\n"                   // 4
      "end Modes;\n");
  Put("modes.adb",
      "package body Modes is\n"                                       // 1
      "   procedure Run is\n"                                         // 2
      "      N : Integer := 0;\n"                                     // 3
      "   begin\n"                                                    // 4
      "      for I in Block .. Ignore loop\n"                         // 5
      "         case I is\n"                                          // 6
      "            when Unblock => N := N + 1;\n"                     // 7
      "            when others => null;\n"                            // 8
      "         end case;\n"                                          // 9
      "      end loop;\n"                                             // 10
      "   end Run;\n"                                                 // 11
      "end Modes;\n");
  Client C("FullViews");
  Check_Choices(C, {"modes.adb"},
                {{{"modes.adb", 5, "Block"}, {"modes.ads", 4, "Block"}, "the lower bound"},
                 {{"modes.adb", 5, "Ignore"}, {"modes.ads", 4, "Ignore"}, "the upper bound"},
                 {{"modes.adb", 7, "Unblock"}, {"modes.ads", 4, "Unblock"}, "a choice of the loop parameter"}});
  EXPECT_EQ(Unused(C, "modes.adb"), (Replies{Location({"modes.ads", 1, "Modes"}), Location({"modes.ads", 2, "Run"})}));
}

}  // namespace
