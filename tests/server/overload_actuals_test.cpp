// Calls among homographs decided by the type of an actual that is no plain
// object, end to end (ada95-server as a child process): an attribute, an
// aggregate, a call of an inherited function, an infix operator of the
// user's. Each unit is clean under S and R at each call answers the
// homograph the compiler chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Overload_Actuals_Test : public Testing::Placed_Tree {
 protected:
  Overload_Actuals_Test() : Placed_Tree("OverloadActuals") {}
  // S finds each of Clean clean, and R at each call answers its choice.
  void Check(const std::vector<std::string>& Clean, const std::vector<Choice>& Choices) {
    Client C("OverloadActuals");
    Check_Choices(C, Clean, Choices);
  }
};

// An attribute's value has the type the language gives the attribute: a
// string attribute's is String or Wide_String, not any string type; a
// width's is the universal integer, not the prefix's type; a validity
// test's is Boolean.
TEST_F(Overload_Actuals_Test, AttributesGiveTheirOwnTypes) {
  Put("txt.ads",
      "package Txt is\n"                                 // 1
      "   type Color is (Red, Green);\n"                 // 2
      "   type Rec is tagged null record;\n"             // 3
      "   procedure To_Text (Str : String);\n"           // 4
      "   procedure To_Text (Str : Wide_String);\n"      // 5
      "   procedure Show (V : Integer);\n"               // 6
      "   procedure Show (V : Color);\n"                 // 7
      "   procedure Check (B : Boolean);\n"              // 8
      "   procedure Check (B : Integer);\n"              // 9
      "end Txt;\n");
  Put("txt_user.adb",
      "with Txt; use Txt;\n"                             // 1
      "procedure Txt_User is\n"                          // 2
      "   N : Integer := 3;\n"                           // 3
      "   C : Color := Red;\n"                           // 4
      "begin\n"                                          // 5
      "   To_Text (Integer'Image (N));\n"                // 6
      "   To_Text (Integer'Wide_Image (N));\n"           // 7
      "   To_Text (Rec'External_Tag);\n"                 // 8
      "   Show (Color'Width);\n"                         // 9
      "   Show (Color'Pos (C));\n"                       // 10
      "   Check (N'Valid);\n"                            // 11
      "end Txt_User;\n");
  Check({"txt_user.adb"},
        {{{"txt_user.adb", 6, "To_Text"}, {"txt.ads", 4, "To_Text"}, "'Image is a String"},
         {{"txt_user.adb", 7, "To_Text"}, {"txt.ads", 5, "To_Text"}, "'Wide_Image is a Wide_String"},
         {{"txt_user.adb", 8, "To_Text"}, {"txt.ads", 4, "To_Text"}, "'External_Tag is a String"},
         {{"txt_user.adb", 9, "Show"}, {"txt.ads", 6, "Show"}, "'Width is an integer, not a Color"},
         {{"txt_user.adb", 10, "Show"}, {"txt.ads", 6, "Show"}, "'Pos is an integer"},
         {{"txt_user.adb", 11, "Check"}, {"txt.ads", 8, "Check"}, "'Valid is a Boolean"}});
}

// A package of a private type, an array of it and a function "=" that
// makes one, with homographs that take either; its body calls them with an
// aggregate and with an infix "=".
const std::string DAttrs_Spec =
      "package DAttrs is\n"                                             // 1
      "   type Pair is private;\n"                                      // 2
      "   type List is array (Natural range <>) of Pair;\n"             // 3
      "   function \"=\" (A : String; V : String) return Pair;\n"       // 4
      "   procedure Start (Tag : String; A : List);\n"                  // 5
      "   procedure Start (Tag : String; A : Pair);\n"                  // 6
      "   procedure Mark (B : Boolean);\n"                              // 7
      "   procedure Mark (P : Pair);\n"                                 // 8
      "private\n"                                                       // 9
      "   type Pair is record A, V : Integer := 0; end record;\n"       // 10
      "end DAttrs;\n";
const std::string DAttrs_Body =
      "package body DAttrs is\n"                                        // 1
      "   function \"=\" (A : String; V : String) return Pair is\n"     // 2
      "   begin\n"                                                      // 3
      "      return (A'Length, V'Length);\n"                            // 4
      "   end \"=\";\n"                                                 // 5
      "   procedure Start (Tag : String; A : List) is\n"                // 6
      "   begin\n"                                                      // 7
      "      Start (Tag, \"k\" = \"v\");\n"                             // 8
      "   end Start;\n"                                                 // 9
      "   procedure Start (Tag : String; A : Pair) is\n"                // 10
      "   begin\n"                                                      // 11
      "      Mark ((A => 1, V => 2));\n"                                // 12
      "   end Start;\n"                                                 // 13
      "   procedure Mark (B : Boolean) is\n"                            // 14
      "   begin\n"                                                      // 15
      "      null;\n"                                                   // 16
      "   end Mark;\n"                                                  // 17
      "   procedure Mark (P : Pair) is\n"                               // 18
      "   begin\n"                                                      // 19
      "      null;\n"                                                   // 20
      "   end Mark;\n"                                                  // 21
      "end DAttrs;\n";

// Where only the partial view of a private type is seen, no aggregate is
// of it: the homograph that takes an array of it is the one called, whatever
// the full view's components. Where the full view is seen (the package's
// body, a child's body) an aggregate is of it.
TEST_F(Overload_Actuals_Test, AnAggregateIsOfAPrivateTypeOnlyWhereItsFullViewIsSeen) {
  Put("dattrs.ads", DAttrs_Spec);
  Put("dattrs.adb", DAttrs_Body);
  Put("dattrs-kid.ads", "package DAttrs.Kid is\n   procedure Go;\nend DAttrs.Kid;\n");
  Put("dattrs-kid.adb",
      "package body DAttrs.Kid is\n"                                    // 1
      "   procedure Go is\n"                                            // 2
      "   begin\n"                                                      // 3
      "      Mark ((A => 3, V => 4));\n"                                // 4
      "   end Go;\n"                                                    // 5
      "end DAttrs.Kid;\n");
  Put("dattrs_user.adb",
      "with DAttrs; use DAttrs;\n"                                      // 1
      "procedure DAttrs_User is\n"                                      // 2
      "   P : Pair := \"a\" = \"b\";\n"                                 // 3
      "begin\n"                                                         // 4
      "   Start (\"c\", (\"k\" = \"v\", \"n\" = \"w\"));\n"               // 5
      "   Start (\"d\", (P, P));\n"                                      // 6
      "end DAttrs_User;\n");
  Check({"dattrs.adb", "dattrs-kid.adb", "dattrs_user.adb"},
        {{{"dattrs_user.adb", 5, "Start"}, {"dattrs.ads", 5, "Start"}, "pairs made by a function"},
         {{"dattrs_user.adb", 6, "Start"}, {"dattrs.ads", 5, "Start"}, "pairs of objects"},
         {{"dattrs.adb", 12, "Mark"}, {"dattrs.ads", 8, "Mark"}, "the package's body"},
         {{"dattrs-kid.adb", 4, "Mark"}, {"dattrs.ads", 8, "Mark"}, "a child's body"}});
}

// A function without parameters inherited by a type derived from a private
// type of another package returns the derived type: as an actual it decides
// among the homographs that take the derived type, by position or by name.
TEST_F(Overload_Actuals_Test, AnInheritedFunctionReturnsTheDerivedType) {
  Put("opt.ads",
      "package Opt is\n"                                                      // 1
      "   type Option_Set is private;\n"                                      // 2
      "   function Empty_Set return Option_Set;\n"                            // 3
      "private\n"                                                             // 4
      "   type Option_Set is new Integer;\n"                                  // 5
      "end Opt;\n");
  Put("tim.ads",
      "with Opt;\n"                                                           // 1
      "package Tim is\n"                                                      // 2
      "   type Timer_Options is new Opt.Option_Set;\n"                        // 3
      "   procedure Arm (Id : Integer; Options : Timer_Options);\n"           // 4
      "   procedure Arm (Id : Integer; Options : Timer_Options; Extra : Integer);\n"  // 5
      "   procedure Arm (Id : Integer; Name : String);\n"                     // 6
      "end Tim;\n");
  Put("tim_user.adb",
      "with Tim; use Tim;\n"                                                  // 1
      "procedure Tim_User is\n"                                               // 2
      "begin\n"                                                               // 3
      "   Arm (1, Empty_Set);\n"                                              // 4
      "   Arm (1, Empty_Set, 2);\n"                                           // 5
      "   Arm (Options => Empty_Set, Id => 3);\n"                             // 6
      "   Arm (2, \"x\");\n"                                                  // 7
      "end Tim_User;\n");
  Check({"tim_user.adb"},
        {{{"tim_user.adb", 4, "Arm"}, {"tim.ads", 4, "Arm"}, "two actuals"},
         {{"tim_user.adb", 4, "Empty_Set"}, {"opt.ads", 3, "Empty_Set"}, "the inherited function"},
         {{"tim_user.adb", 5, "Arm"}, {"tim.ads", 5, "Arm"}, "three actuals"},
         {{"tim_user.adb", 6, "Arm"}, {"tim.ads", 4, "Arm"}, "named actuals"},
         {{"tim_user.adb", 7, "Arm"}, {"tim.ads", 6, "Arm"}, "a string"}});
}

// A relational operator of the user's declared with a result other than
// Boolean gives that result where it is expected: an infix "=" between
// strings makes a Pair, and the call takes the homograph that wants one,
// through a use clause and inside the declaring package's body; between
// integers it is the predefined "=", a Boolean.
TEST_F(Overload_Actuals_Test, AnInfixOperatorOfTheUsersGivesItsResultType) {
  Put("dattrs.ads", DAttrs_Spec);
  Put("dattrs.adb", DAttrs_Body);
  Put("dattrs_user2.adb",
      "with DAttrs; use DAttrs;\n"                                      // 1
      "procedure DAttrs_User2 is\n"                                     // 2
      "   N : Integer := 1;\n"                                          // 3
      "begin\n"                                                         // 4
      "   Start (\"b\", \"k\" = \"v\");\n"                              // 5
      "   Mark (N = 1);\n"                                              // 6
      "end DAttrs_User2;\n");
  Check({"dattrs.adb", "dattrs_user2.adb"},
        {{{"dattrs_user2.adb", 5, "Start"}, {"dattrs.ads", 6, "Start"}, "through the use clause"},
         {{"dattrs.adb", 8, "Start"}, {"dattrs.ads", 6, "Start"}, "in the package's body"},
         {{"dattrs_user2.adb", 6, "Mark"}, {"dattrs.ads", 7, "Mark"}, "integers compared"}});
}

}  // namespace
