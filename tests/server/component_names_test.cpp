// Names of components and discriminants that are reached a step away from
// their record, end to end (ada95-server as a child process): a component
// inherited through a parent named by a subtype of a private type, the
// choices of an aggregate and an actual inside two levels of parentheses,
// and a derived type's own discriminant in the constraint of its parent.
// Each unit is clean under S, R answers the declaration, and A leaves out
// what is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Component_Names_Test : public Testing::Placed_Tree {
 protected:
  Component_Names_Test() : Placed_Tree("ComponentNames") {}
};

// A package whose private extension Container has a subtype of the private
// type Widget as its parent; Widget's full view holds Parent and Count (line
// 10, its discriminant part on line 8), Container's Size (line 13).
std::string Widgets_Spec(const std::string& Discriminants, const std::string& Widget_Abstract,
                         const std::string& Container_Abstract) {
  return "package Widgets is\n"                                                                    // 1
         "   type Widget" + Discriminants + " is " + Widget_Abstract + "tagged private;\n"             // 2
         "   subtype Container_Parent is Widget;\n"                                                   // 3
         "   type Container is " + Container_Abstract + "new Container_Parent with private;\n"        // 4
         "   type Container_Class is access all Container'Class;\n"                                   // 5
         "   function Count_Of (W : Widget'Class) return Natural;\n"                                  // 6
         "private\n"                                                                                  // 7
         "   type Widget" + Discriminants + " is " + Widget_Abstract + "tagged record\n"               // 8
         "      Parent : Container_Class;\n"                                                          // 9
         "      Count : Natural := 0;\n"                                                              // 10
         "   end record;\n"                                                                           // 11
         "   type Container is " + Container_Abstract + "new Container_Parent with record\n"          // 12
         "      Size : Natural := 0;\n"                                                               // 13
         "   end record;\n"                                                                           // 14
         "end Widgets;\n";
}

// The body of Widgets_Spec's package: Count_Of returns Sum (line 4).
std::string Widgets_Body(const std::string& Sum) {
  return "package body Widgets is\n"                                 // 1
         "   function Count_Of (W : Widget'Class) return Natural is\n"  // 2
         "   begin\n"                                                // 3
         "      return " + Sum + ";\n"                               // 4
         "   end Count_Of;\n"                                        // 5
         "end Widgets;\n";
}

// A private extension whose parent is a subtype of a private type: the
// components of the parent's full view are the extension's, whether the
// parent has discriminants or not; the extension's own component as before.
TEST_F(Component_Names_Test, AComponentInheritedThroughASubtypeOfAPrivateParent) {
  Put("widgets.ads", Widgets_Spec("", "abstract ", "abstract "));
  Put("widgets.adb", Widgets_Body("W.Parent.Count + W.Parent.Size"));
  Put("boxes.ads",
      "package Boxes is\n"                                                // 1
      "   type Box (Id : Natural) is tagged private;\n"                   // 2
      "   subtype Box_Parent is Box;\n"                                   // 3
      "   type Crate is new Box_Parent with private;\n"                   // 4
      "   type Crate_Access is access all Crate;\n"                       // 5
      "   function Weight (B : Box) return Natural;\n"                    // 6
      "private\n"                                                         // 7
      "   type Box (Id : Natural) is tagged record\n"                     // 8
      "      Inner : Crate_Access;\n"                                     // 9
      "      Mass : Natural := 0;\n"                                      // 10
      "   end record;\n"                                                  // 11
      "   type Crate is new Box_Parent with null record;\n"               // 12
      "end Boxes;\n");
  Put("boxes.adb",
      "package body Boxes is\n"                                           // 1
      "   function Weight (B : Box) return Natural is\n"                  // 2
      "   begin\n"                                                        // 3
      "      return B.Inner.Mass + B.Inner.Id;\n"                         // 4
      "   end Weight;\n"                                                  // 5
      "end Boxes;\n");
  Client C("ComponentNames");
  Check_Choices(C, {"widgets.adb", "boxes.adb"},
                {{{"widgets.adb", 4, "Count"}, {"widgets.ads", 10, "Count"}, "Widget's, through the subtype"},
                 {{"widgets.adb", 4, "Size"}, {"widgets.ads", 13, "Size"}, "Container's own"},
                 {{"boxes.adb", 4, "Mass"}, {"boxes.ads", 10, "Mass"}, "Box's, through the subtype"},
                 {{"boxes.adb", 4, "Id"}, {"boxes.ads", 8, "Id"}, "Box's discriminant, through the subtype"}});
  // Listed: the package (no unit names it) and Count_Of (nothing calls it).
  EXPECT_EQ(Unused(C, "widgets.adb"),
            Sorted_Locations({{"widgets.ads", 1, "Widgets"}, {"widgets.ads", 6, "Count_Of"}}));
}

// The same with discriminants on the parent's partial view, abstract or
// not: the full view carries the components beside the discriminants, and
// the names resolve to the full view's discriminants. A lists an unused
// discriminant once, at the full view, and a used one nowhere.
TEST_F(Component_Names_Test, AComponentBesideADiscriminantThroughASubtypeOfAPrivateParent) {
  for (const std::string Abstract : {"abstract ", ""}) {
    SCOPED_TRACE(Abstract.empty() ? "concrete" : "abstract");
    Put("widgets.ads", Widgets_Spec(" (Id, Spare : Natural)", Abstract, ""));
    Put("widgets.adb", Widgets_Body("W.Parent.Count + W.Parent.Id + W.Parent.Size"));
    Client C("ComponentNames");
    Check_Choices(C, {"widgets.ads", "widgets.adb"},
                  {{{"widgets.adb", 4, "Count"}, {"widgets.ads", 10, "Count"}, "Widget's component"},
                   {{"widgets.adb", 4, "Id"}, {"widgets.ads", 8, "Id"}, "Widget's discriminant"},
                   {{"widgets.adb", 4, "Size"}, {"widgets.ads", 13, "Size"}, "Container's own"}});
    EXPECT_EQ(Unused(C, "widgets.adb"), Sorted_Locations({{"widgets.ads", 1, "Widgets"},
                                                          {"widgets.ads", 6, "Count_Of"},
                                                          {"widgets.ads", 8, "Spare"}}));
  }
}

// Two levels of parentheses are a parenthesised expression: around an
// allocator's aggregate each choice names its component (the value after
// it the parameter), and around an actual of a private type it chooses the
// homograph that takes that type; one level and an Integer as before.
TEST_F(Component_Names_Test, TwoLevelsOfParentheses) {
  Put("trees.adb",
      "procedure Trees is\n"                                              // 1
      "   type Node;\n"                                                   // 2
      "   type Node_Access is access Node;\n"                             // 3
      "   type Node (Name_Len : Natural) is record\n"                     // 4
      "      Left, Right : Node_Access;\n"                                // 5
      "      Name : String (1 .. Name_Len);\n"                            // 6
      "      Size : Natural;\n"                                           // 7
      "   end record;\n"                                                  // 8
      "   Root : Node_Access;\n"                                          // 9
      "   procedure Insert (Name : String; Size : Natural) is\n"          // 10
      "   begin\n"                                                        // 11
      "      Root := new Node'((Name_Len => Name'Length, Left => null, Right => null, Name => Name, Size => Size));\n"  // 12
      "      Root := new Node'(Name_Len => Name'Length, Left => null, Right => null, Name => Name, Size => Size);\n"    // 13
      "   end Insert;\n"                                                  // 14
      "   package Pv is\n"                                                // 15
      "      type T is private;\n"                                        // 16
      "      function Make return T;\n"                                   // 17
      "   private\n"                                                      // 18
      "      type T is new Integer;\n"                                    // 19
      "   end Pv;\n"                                                      // 20
      "   package body Pv is\n"                                           // 21
      "      function Make return T is\n"                                 // 22
      "      begin\n"                                                     // 23
      "         return 0;\n"                                              // 24
      "      end Make;\n"                                                 // 25
      "   end Pv;\n"                                                      // 26
      "   procedure P3 (N : Integer; V : Pv.T) is\n"                      // 27
      "   begin\n"                                                        // 28
      "      null;\n"                                                     // 29
      "   end P3;\n"                                                      // 30
      "   procedure P3 (N : Integer; V : Integer) is\n"                   // 31
      "   begin\n"                                                        // 32
      "      null;\n"                                                     // 33
      "   end P3;\n"                                                      // 34
      "   V : Pv.T := Pv.Make;\n"                                         // 35
      "   N : Integer := 0;\n"                                            // 36
      "begin\n"                                                           // 37
      "   Insert (\"x\", 1);\n"                                           // 38
      "   P3 (N, ((V)));\n"                                               // 39
      "   P3 (N, (V));\n"                                                 // 40
      "   P3 (N, ((N)));\n"                                               // 41
      "end Trees;\n");
  // Each word of the allocators' lines, its Nth on the line, and the line
  // of what it names.
  const struct {
    const char* Word;
    int Nth;
    int Declared;
    const char* Why;
  } Words[] = {{"Name_Len", 1, 4, "a choice"}, {"Name", 1, 10, "the parameter of Name'Length"},
               {"Left", 1, 5, "a choice"},     {"Right", 1, 5, "a choice"},
               {"Name", 2, 6, "a choice"},     {"Name", 3, 10, "the parameter after the choice"},
               {"Size", 1, 7, "a choice"},     {"Size", 2, 10, "the parameter after the choice"}};
  std::vector<Testing::Choice> Choices;
  for (const int Line : {12, 13}) {
    for (const auto& Each : Words) {
      Choices.push_back({{"trees.adb", Line, Each.Word, Each.Nth}, {"trees.adb", Each.Declared, Each.Word}, Each.Why});
    }
  }
  Choices.push_back({{"trees.adb", 39, "P3"}, {"trees.adb", 27, "P3"}, "((V)) is a Pv.T"});
  Choices.push_back({{"trees.adb", 40, "P3"}, {"trees.adb", 27, "P3"}, "(V) is a Pv.T"});
  Choices.push_back({{"trees.adb", 41, "P3"}, {"trees.adb", 31, "P3"}, "((N)) is an Integer"});
  Client C("ComponentNames");
  Check_Choices(C, {"trees.adb"}, Choices);
}

// A derived type's own discriminant in its parent's constraint, positional
// or as the value of a named association (whose selector is the parent's
// discriminant), for an extension and for an untagged derived type: R
// answers it and A does not list it.
TEST_F(Component_Names_Test, OwnDiscriminantInTheParentsConstraint) {
  Put("zones.ads",
      "package Zones is\n"                                                // 1
      "   type Time_Zone (Name_Length : Integer) is tagged record\n"      // 2
      "      Name : String (1 .. Name_Length);\n"                         // 3
      "   end record;\n"                                                  // 4
      "   type Simple_Zone (Name_Length, On_Length : Integer) is new Time_Zone (Name_Length) with record\n"  // 5
      "      On : String (1 .. On_Length);\n"                             // 6
      "   end record;\n"                                                  // 7
      "   type Fixed_Zone (Len : Integer) is new Time_Zone (Name_Length => Len) with null record;\n"  // 8
      "   type Plain (Size : Integer) is record\n"                        // 9
      "      Data : String (1 .. Size);\n"                                // 10
      "   end record;\n"                                                  // 11
      "   type Derived_Plain (Count : Integer) is new Plain (Count);\n"   // 12
      "end Zones;\n");
  Client C("ComponentNames");
  Check_Choices(C, {"zones.ads"},
                {{{"zones.ads", 5, "Name_Length", 2}, {"zones.ads", 5, "Name_Length"}, "Simple_Zone's own"},
                 {{"zones.ads", 8, "Name_Length"}, {"zones.ads", 2, "Name_Length"}, "the selector: Time_Zone's"},
                 {{"zones.ads", 8, "Len", 2}, {"zones.ads", 8, "Len"}, "Fixed_Zone's own"},
                 {{"zones.ads", 12, "Count", 2}, {"zones.ads", 12, "Count"}, "Derived_Plain's own"}});
  const Replies Listed = Unused(C, "zones.ads");
  for (const Place& Used : {Place{"zones.ads", 5, "Name_Length"}, Place{"zones.ads", 8, "Len"},
                            Place{"zones.ads", 12, "Count"}}) {
    EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Location(Used)), 0) << Used.Word << " on line " << Used.Line;
  }
}

}  // namespace
