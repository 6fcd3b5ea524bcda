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
// denotes nothing, which would fit any formal. Circle's own Draw and Move
// take an Integer, so the calls are of the operations Circle inherits,
// though those fit C only as a Circle derived from Shape (RM 3.4(17), 8.6).
TEST_F(Call_Readings_Test, AnAggregateOfAnotherTypeFitsNoFormal) {
  Put("shapes.ads",
      "package Shapes is\n"                                               // 1
      "   type Shape is tagged null record;\n"                            // 2
      "   type Point is record\n"                                         // 3
      "      X, Y : Integer;\n"                                           // 4
      "   end record;\n"                                                  // 5
      "   procedure Draw (S : Shape; Name : String);\n"                   // 6
      "   procedure Move (S : Shape; To : Point);\n"                      // 7
      "   type Circle is new Shape with null record;\n"                   // 8
      "   procedure Draw (C : Circle; Code : Integer);\n"                 // 9
      "   procedure Move (C : Circle; Code : Integer);\n"                 // 10
      "end Shapes;\n");
  Put("move_circle.adb",
      "with Shapes; use Shapes;\n"                                        // 1
      "procedure Move_Circle is\n"                                        // 2
      "   C : Circle;\n"                                                  // 3
      "begin\n"                                                           // 4
      "   Draw (C, ('a', 'b'));\n"                                        // 5
      "   Move (C, (1, 2));\n"                                            // 6
      "   Move (C, (X => 1, Y => 2));\n"                                  // 7
      "end Move_Circle;\n");
  Client C("CallReadings");
  Check_Choices(C, {"move_circle.adb"},
                {{{"move_circle.adb", 5, "Draw"}, {"shapes.ads", 6, "Draw"}, "a positional array aggregate"},
                 {{"move_circle.adb", 6, "Move"}, {"shapes.ads", 7, "Move"}, "a positional record aggregate"},
                 {{"move_circle.adb", 7, "Move"}, {"shapes.ads", 7, "Move"}, "a named record aggregate"}});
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

}  // namespace
