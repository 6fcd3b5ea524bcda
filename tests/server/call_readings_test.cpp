// How the readings of a call's actuals against each homograph decide its
// callee, end to end (ada95-server as a child process): an actual read
// again for another homograph is read with that homograph's own expected
// type, through its own instance; an actual that is no name (an aggregate)
// and has no type where it is read fits no formal; a type of one instance
// fits no formal of another instance; and where the readings of two
// homographs fit alike, the place in the chain decides. Each answer
// is the one the compiler gives, and each unit is clean under S.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;

class Call_Readings_Test : public Testing::Placed_Tree {
 protected:
  Call_Readings_Test() : Placed_Tree("CallReadings") {}
};

// Show of two instances, both use-visible: Pair is a view of the generic's
// array through each instance, its components of that instance's T. The
// aggregate read for one instance's Show is not the reading for the
// other's: each F is the one of the chosen instance's component type
// (RM 12.3(13), 8.6), whichever instance is tried first.
TEST_F(Call_Readings_Test, AnActualIsReadThroughEachHomographsOwnInstance) {
  Put("fs.ads",
      "package Fs is\n"                                                   // 1
      "   function F return Integer;\n"                                   // 2
      "   function F return Float;\n"                                     // 3
      "end Fs;\n");
  Put("pairs.ads",
      "generic\n"                                                         // 1
      "   type T is private;\n"                                           // 2
      "package Pairs is\n"                                                // 3
      "   type Pair is array (1 .. 2) of T;\n"                            // 4
      "   procedure Show (P : Pair; Tag : T);\n"                          // 5
      "end Pairs;\n");
  Put("int_pairs.ads", "with Pairs;\npackage Int_Pairs is new Pairs (Integer);\n");
  Put("float_pairs.ads", "with Pairs;\npackage Float_Pairs is new Pairs (Float);\n");
  Put("show_pairs.adb",
      "with Fs; use Fs;\n"                                                // 1
      "with Int_Pairs, Float_Pairs; use Int_Pairs, Float_Pairs;\n"        // 2
      "procedure Show_Pairs is\n"                                         // 3
      "begin\n"                                                           // 4
      "   Show ((F, F), 1);\n"                                            // 5
      "   Show ((F, F), 1.0);\n"                                          // 6
      "end Show_Pairs;\n");
  Client C("CallReadings");
  Check_Choices(C, {"show_pairs.adb"},
                {{{"show_pairs.adb", 5, "Show"}, {"pairs.ads", 5, "Show"}, "Int_Pairs' Show"},
                 {{"show_pairs.adb", 5, "F", 1}, {"fs.ads", 2, "F"}, "a component of Int_Pairs' Pair"},
                 {{"show_pairs.adb", 5, "F", 2}, {"fs.ads", 2, "F"}, "a component of Int_Pairs' Pair"},
                 {{"show_pairs.adb", 6, "F", 1}, {"fs.ads", 3, "F"}, "a component of Float_Pairs' Pair"},
                 {{"show_pairs.adb", 6, "F", 2}, {"fs.ads", 3, "F"}, "a component of Float_Pairs' Pair"}});
}

// The aggregate has no type where a scalar is expected: it is no name that
// denotes nothing, which would fit any formal, not even when it begins with
// one (Missing is off the path; given it, the compiler accepts the unit).
// Circle's own Draw, Move and Moved take an Integer, so the calls are of the
// operations Circle inherits, though those fit C only as a Circle derived
// from Shape (RM 3.4(17), 8.6).
TEST_F(Call_Readings_Test, AnAggregateOfAnotherTypeFitsNoFormal) {
  Put("shapes.ads",
      "package Shapes is\n"                                               // 1
      "   type Shape is tagged null record;\n"                            // 2
      "   type Point is record\n"                                         // 3
      "      X, Y : Integer;\n"                                           // 4
      "   end record;\n"                                                  // 5
      "   procedure Draw (S : Shape; Name : String);\n"                   // 6
      "   procedure Move (S : Shape; To : Point);\n"                      // 7
      "   function Moved (S : Shape; To : Point) return Boolean;\n"       // 8
      "   type Circle is new Shape with null record;\n"                   // 9
      "   procedure Draw (C : Circle; Code : Integer);\n"                 // 10
      "   procedure Move (C : Circle; Code : Integer);\n"                 // 11
      "   function Moved (C : Circle; Code : Integer) return Boolean;\n"  // 12
      "end Shapes;\n");
  Put("move_circle.adb",
      "with Missing;\n"                                                   // 1
      "with Shapes; use Shapes;\n"                                        // 2
      "procedure Move_Circle is\n"                                        // 3
      "   C : Circle;\n"                                                  // 4
      "   B : Boolean := Moved (C, (Missing.X, 2));\n"                    // 5
      "begin\n"                                                           // 6
      "   Draw (C, ('a', 'b'));\n"                                        // 7
      "   Move (C, (1, 2));\n"                                            // 8
      "   Move (C, (X => 1, Y => 2));\n"                                  // 9
      "   Move (C, (Missing.X, 2));\n"                                    // 10
      "   Move (C, (Missing.X, Missing.Y));\n"                            // 11
      "   Move (C, (X => Missing.X, Y => 2));\n"                          // 12
      "   B := Moved (C, (Missing.X, 2)) or B;\n"                         // 13
      "end Move_Circle;\n");
  Client C("CallReadings");
  Check_Choices(C, {"move_circle.adb"},
                {{{"move_circle.adb", 7, "Draw"}, {"shapes.ads", 6, "Draw"}, "a positional array aggregate"},
                 {{"move_circle.adb", 8, "Move"}, {"shapes.ads", 7, "Move"}, "a positional record aggregate"},
                 {{"move_circle.adb", 9, "Move"}, {"shapes.ads", 7, "Move"}, "a named record aggregate"},
                 {{"move_circle.adb", 10, "Move"}, {"shapes.ads", 7, "Move"}, "beginning with a name of nothing"},
                 {{"move_circle.adb", 11, "Move"}, {"shapes.ads", 7, "Move"}, "of names of nothing"},
                 {{"move_circle.adb", 12, "Move"}, {"shapes.ads", 7, "Move"}, "named, of a name of nothing"},
                 {{"move_circle.adb", 5, "Moved"}, {"shapes.ads", 8, "Moved"}, "an initial value"},
                 {{"move_circle.adb", 13, "Moved"}, {"shapes.ads", 8, "Moved"}, "an operand"}});
}

// Data of two instances of one list generic, both use-visible: each
// instance declares a Cursor of its own (RM 12.3(13)), so a Wrapper_List
// cursor fits Wrapper_List's Data only, in whichever order the use clauses
// stand (RM 8.4(8)), and the call returns a Wrapper.
TEST_F(Call_Readings_Test, ACursorOfOneInstanceFitsNoOtherInstancesFormal) {
  Put("lists.ads",
      "generic\n"                                                         // 1
      "   type Element_Type is private;\n"                                // 2
      "package Lists is\n"                                                // 3
      "   type Cursor is private;\n"                                      // 4
      "   function First return Cursor;\n"                                // 5
      "   function Data (Position : Cursor) return Element_Type;\n"       // 6
      "private\n"                                                         // 7
      "   type Cursor is new Integer;\n"                                  // 8
      "end Lists;\n");
  Put("results.ads",
      "with Lists;\n"                                                     // 1
      "package Results is\n"                                              // 2
      "   type Info is record\n"                                          // 3
      "      Count : Integer;\n"                                          // 4
      "   end record;\n"                                                  // 5
      "   type Wrapper is record\n"                                       // 6
      "      Ptr : Integer;\n"                                            // 7
      "   end record;\n"                                                  // 8
      "   package Info_List is new Lists (Info);\n"                       // 9
      "   package Wrapper_List is new Lists (Wrapper);\n"                 // 10
      "end Results;\n");
  const auto Walk = [](const std::string& Name, const std::string& Used_First, const std::string& Used_Second) {
    return "with Results; use Results;\n"                                 // 1
           "procedure " + Name + " is\n"                                  // 2
           "   use Results." + Used_First + ";\n"                         // 3
           "   use Results." + Used_Second + ";\n"                        // 4
           "   Position : Wrapper_List.Cursor := Wrapper_List.First;\n"   // 5
           "   N : Integer;\n"                                            // 6
           "begin\n"                                                      // 7
           "   N := Data (Position).Ptr;\n"                               // 8
           "   N := Data (Position => Position).Ptr;\n"                   // 9
           "end " + Name + ";\n";
  };
  Put("walk.adb", Walk("Walk", "Wrapper_List", "Info_List"));
  Put("walk_back.adb", Walk("Walk_Back", "Info_List", "Wrapper_List"));
  std::vector<Testing::Choice> Choices;
  for (const char* File : {"walk.adb", "walk_back.adb"}) {
    Choices.push_back({{File, 8, "Data"}, {"lists.ads", 6, "Data"}, "the list generic's Data"});
    Choices.push_back({{File, 8, "Ptr"}, {"results.ads", 7, "Ptr"}, "a positional actual"});
    Choices.push_back({{File, 9, "Ptr"}, {"results.ads", 7, "Ptr"}, "a named actual"});
  }
  Client C("CallReadings");
  Check_Choices(C, {"walk.adb", "walk_back.adb"}, Choices);
}

// Where no homograph has the expected result, a function of another result
// stands for the operation the expected type inherits: of two whose actuals
// fit alike, the last in the chain (Floor inherits Level's Top).
TEST_F(Call_Readings_Test, OfFunctionsOfAnotherResultTheLastInTheChain) {
  Put("levels.ads",
      "package Levels is\n"                                               // 1
      "   type Level is range 0 .. 100;\n"                                // 2
      "   function Top (N : Integer) return Boolean;\n"                   // 3
      "   function Top (N : Integer) return Level;\n"                     // 4
      "   type Floor is new Level;\n"                                     // 5
      "end Levels;\n");
  Put("climb.adb",
      "with Levels; use Levels;\n"                                        // 1
      "procedure Climb is\n"                                              // 2
      "   Roof : Floor := Top (1);\n"                                     // 3
      "begin\n"                                                           // 4
      "   null;\n"                                                        // 5
      "end Climb;\n");
  Client C("CallReadings");
  Check_Choices(C, {"climb.adb"}, {{{"climb.adb", 3, "Top"}, {"levels.ads", 4, "Top"}, "the Top that Floor inherits"}});
}

// Of direct homographs whose actuals fit alike the first in the chain is
// the callee; of use-clause views, the last. In a package body, a call of a
// subprogram whose body stands above it answers that body (completing the
// declaration the compiler names), which comes before the declaration in
// the chain (the actual, a Suite, fits the class-wide formal of either only
// as a type derived from Test). Of the two Open views of one used package,
// the String one, declared last, is the one whose actual is a string (the
// concatenation fits the access formal alike); both shapes are those of two
// Debian libraries.
TEST_F(Call_Readings_Test, OfDirectHomographsTheFirstOfUseClauseViewsTheLast) {
  Put("runs.ads",
      "package Runs is\n"                                                 // 1
      "   type Test is tagged null record;\n"                             // 2
      "   type Suite is new Test with null record;\n"                     // 3
      "   type Suite_Access is access all Suite;\n"                       // 4
      "   procedure Run (T : in out Test'Class);\n"                       // 5
      "   procedure Run (S : Suite_Access);\n"                            // 6
      "   function Count (T : Test'Class) return Integer;\n"              // 7
      "   function Count (S : Suite_Access) return Integer;\n"            // 8
      "end Runs;\n");
  Put("runs.adb",
      "package body Runs is\n"                                            // 1
      "   procedure Run (T : in out Test'Class) is\n"                     // 2
      "   begin\n"                                                        // 3
      "      null;\n"                                                     // 4
      "   end Run;\n"                                                     // 5
      "   function Count (T : Test'Class) return Integer is\n"            // 6
      "   begin\n"                                                        // 7
      "      return 1;\n"                                                 // 8
      "   end Count;\n"                                                   // 9
      "   procedure Run (S : Suite_Access) is\n"                          // 10
      "      N : Integer := Count (S.all);\n"                             // 11
      "   begin\n"                                                        // 12
      "      Run (S.all);\n"                                              // 13
      "      N := Count (S.all) + 1;\n"                                   // 14
      "   end Run;\n"                                                     // 15
      "   function Count (S : Suite_Access) return Integer is\n"          // 16
      "   begin\n"                                                        // 17
      "      return Count (S.all);\n"                                     // 18
      "   end Count;\n"                                                   // 19
      "end Runs;\n");
  Put("texts.ads",
      "package Texts is\n"                                                // 1
      "   subtype Byte_Sequence is String;\n"                             // 2
      "   type Byte_Access is access all Byte_Sequence;\n"                // 3
      "   type Cst_Byte_Access is access constant Byte_Sequence;\n"       // 4
      "   function Get (N : Integer) return Byte_Access;\n"               // 5
      "   procedure Open (Str : Cst_Byte_Access; N : Integer);\n"         // 6
      "   procedure Open (Str : Byte_Sequence; N : Integer);\n"           // 7
      "end Texts;\n");
  Put("opens.adb",
      "with Texts; use Texts;\n"                                          // 1
      "procedure Opens is\n"                                              // 2
      "begin\n"                                                           // 3
      "   Open (' ' & Get (1).all & ' ', 1);\n"                           // 4
      "   Open (\"a\" & Get (1).all, N => 1);\n"                          // 5
      "end Opens;\n");
  Client C("CallReadings");
  Check_Choices(C, {"runs.adb", "opens.adb"},
                {{{"runs.adb", 13, "Run"}, {"runs.adb", 2, "Run"}, "a call statement"},
                 {{"runs.adb", 11, "Count"}, {"runs.adb", 6, "Count"}, "an initial value"},
                 {{"runs.adb", 14, "Count"}, {"runs.adb", 6, "Count"}, "an operand"},
                 {{"runs.adb", 18, "Count"}, {"runs.adb", 6, "Count"}, "a return"},
                 {{"opens.adb", 4, "Open"}, {"texts.ads", 7, "Open"}, "positional"},
                 {{"opens.adb", 5, "Open"}, {"texts.ads", 7, "Open"}, "named"}});
}

}  // namespace
