// The order in which a call's callee is chosen among homographs, end to end
// (ada95-server as a child process): how the result meets the call's place
// (the expected type, a statement, what follows the call), then the
// actuals' own types before a derivation's distance, then a direct
// declaration before a generic's formal and a use-clause view. Each row is
// a call whose answer one step of the order decides; each answer is the
// one the compiler gives, and each unit is clean under S.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

// Fixture for the ordering tests. The name handed to Placed_Tree is the same string that each test
// below gives to its Client. Each test puts its units with Put and then queries them through that
// client.
class Homograph_Order_Test : public Testing::Placed_Tree {
 protected:
  Homograph_Order_Test() : Placed_Tree("HomographOrder") {}
};

// Puts four units and makes one Check_Choices call over order.adb and gen.adb. Each row is the
// place of a call (file, line, name), the declaration it must resolve to, and a phrase naming the
// step that decides it. The trailing line-number comments on each source line are what the rows
// refer to, so inserting a source line means renumbering every row below it.
TEST_F(Homograph_Order_Test, EachStepDecidesItsCalls) {
  Put("shapes.ads",
      "package Shapes is\n"                                                   // 1
      "   type Cell_Ptr is access all Integer;\n"                             // 2
      "   type Shape is tagged null record;\n"                                // 3
      "   procedure Draw (S : Shape);\n"                                      // 4
      "   function Area (S : Shape) return Integer;\n"                        // 5
      "   function Item (S : Shape; I : Positive) return Cell_Ptr;\n"         // 6
      "   function Copy (S : Shape) return Shape;\n"                          // 7
      "   type Circle is new Shape with null record;\n"                       // 8
      "   procedure Draw (C : Circle);\n"                                     // 9
      "   function Item (C : Circle; I : Positive) return Integer;\n"         // 10
      "   function Copy (C : Circle) return Circle;\n"                        // 11
      "   type Disk is new Circle with null record;\n"                        // 12
      "   function Copy (D : Disk) return Disk;\n"                            // 13
      "   procedure Log (N : Integer);\n"                                     // 14
      "end Shapes;\n");
  Put("order.adb",
      "with Shapes; use Shapes;\n"                                            // 1
      "procedure Order is\n"                                                  // 2
      "   type Pair is record\n"                                              // 3
      "      A : Integer;\n"                                                  // 4
      "   end record;\n"                                                      // 5
      "   type Flag is record\n"                                              // 6
      "      A : Boolean;\n"                                                  // 7
      "   end record;\n"                                                      // 8
      "   type Pair_Ptr is access Pair;\n"                                    // 9
      "   function F (N : Integer) return Integer is begin return N; end F;\n"         // 10
      "   function F (N : Integer) return Boolean is begin return N > 0; end F;\n"     // 11
      "   function Get (N : Integer) return Flag is begin return (A => N > 0); end Get;\n"  // 12
      "   function Get (N : Integer) return Pair is begin return (A => N); end Get;\n"      // 13
      "   function Make (N : Integer) return Pair_Ptr is begin return new Pair'(A => N); end Make;\n"  // 14
      "   function Make (N : Integer) return Integer is begin return N; end Make;\n"   // 15
      "   procedure Log (X : Float) is begin null; end Log;\n"                // 16
      "   procedure Log (N : Integer; Extra : Integer) is begin null; end Log;\n"  // 17
      "   procedure Note (N : Integer) is begin null; end Note;\n"            // 18
      "   function Note (N : Integer) return Integer is begin return N; end Note;\n"  // 19
      "   S : Shape;\n"                                                       // 20
      "   C : Circle;\n"                                                      // 21
      "   D : Disk;\n"                                                        // 22
      "   B : Boolean := F (1);\n"                                            // 23
      "   I : Integer := Get (2).A;\n"                                        // 24
      "   P : Cell_Ptr := Item (C, 1);\n"                                     // 25
      "   Q : Pair := Make (3).all;\n"                                        // 26
      "begin\n"                                                               // 27
      "   Draw (S);\n"                                                        // 28
      "   Draw (C);\n"                                                        // 29
      "   Draw (D);\n"                                                        // 30
      "   Log (1);\n"                                                         // 31
      "   Log (1.0);\n"                                                       // 32
      "   Note (I);\n"                                                        // 33
      "   I := Area (D);\n"                                                   // 34
      "   I := Note (I);\n"                                                   // 35
      "   Draw (Copy (C));\n"                                                 // 36
      "   Draw (Copy (D));\n"                                                 // 37
      "end Order;\n");
  // The formal Emit takes an Integer. It is the candidate for gen.adb's Emit (1), because the
  // body's own Emit takes a Float.
  Put("gen.ads",
      "generic\n"                                                             // 1
      "   with procedure Emit (N : Integer);\n"                               // 2
      "package Gen is\n"                                                      // 3
      "   procedure Run;\n"                                                   // 4
      "end Gen;\n");
  Put("gen.adb",
      "package body Gen is\n"                                                 // 1
      "   procedure Emit (X : Float) is\n"                                    // 2
      "   begin\n"                                                            // 3
      "      null;\n"                                                         // 4
      "   end Emit;\n"                                                        // 5
      "   procedure Run is\n"                                                 // 6
      "   begin\n"                                                            // 7
      "      Emit (1);\n"                                                     // 8
      "      Emit (1.0);\n"                                                   // 9
      "   end Run;\n"                                                         // 10
      "end Gen;\n");
  // The client is created only after every unit of this test has been put.
  Client C("HomographOrder");
  Check_Choices(
      C, {"order.adb", "gen.adb"},
      {{{"order.adb", 23, "F"}, {"order.adb", 11, "F"}, "the expected result type"},
       {{"order.adb", 24, "Get"}, {"order.adb", 13, "Get"}, "the selected component of the expected type"},
       {{"order.adb", 25, "Item"}, {"shapes.ads", 6, "Item"}, "the expected type before the actuals' own types"},
       {{"order.adb", 26, "Make"}, {"order.adb", 14, "Make"}, "an access result dereferenced"},
       {{"order.adb", 28, "Draw"}, {"shapes.ads", 4, "Draw"}, "the actual's own type"},
       {{"order.adb", 29, "Draw"}, {"shapes.ads", 9, "Draw"}, "the derived type's own primitive"},
       {{"order.adb", 30, "Draw"}, {"shapes.ads", 9, "Draw"}, "the nearest ancestor's primitive"},
       {{"order.adb", 31, "Log"}, {"shapes.ads", 14, "Log"}, "a use-clause view when no direct one fits"},
       {{"order.adb", 32, "Log"}, {"order.adb", 16, "Log"}, "a direct one before a use-clause view"},
       {{"order.adb", 33, "Note"}, {"order.adb", 18, "Note"}, "a procedure from a call statement"},
       {{"order.adb", 34, "Area"}, {"shapes.ads", 5, "Area"}, "an inherited function two steps up"},
       {{"order.adb", 35, "Note"}, {"order.adb", 19, "Note"}, "a function from an expression"},
       {{"order.adb", 36, "Draw"}, {"shapes.ads", 9, "Draw"}, "Copy (C) returns a Circle"},
       {{"order.adb", 36, "Copy"}, {"shapes.ads", 11, "Copy"}, "the actual's own type before the parent's Copy"},
       {{"order.adb", 37, "Draw"}, {"shapes.ads", 9, "Draw"}, "Copy (D) returns a Disk, whose nearest Draw is"},
       {{"order.adb", 37, "Copy"}, {"shapes.ads", 13, "Copy"}, "the Disk's own Copy"},
       {{"gen.adb", 8, "Emit"}, {"gen.ads", 2, "Emit"}, "the generic's formal where the body's does not fit"},
       {{"gen.adb", 9, "Emit"}, {"gen.adb", 2, "Emit"}, "the body's own before the generic's formal"}});
}

// Answers a ranking by the actuals' own types before the expected type
// lost: a function of another result than the expected one comes after
// the inherited one of that result; where neither a function declared in a
// private part (or a generic's instance there) nor the use-visible
// function of the parent type has the expected result (a type derived
// later), the direct one. A lists neither Item_At.
TEST_F(Homograph_Order_Test, TheExpectedTypeBeforeTheActualsOwnTypes) {
  Put("cont2.ads",
      "package Cont2 is\n"                                                    // 1
      "   type Item_Ptr is access all Integer;\n"                             // 2
      "   type Container is tagged null record;\n"                            // 3
      "   function Item_At (C : Container; Index : Positive) return Item_Ptr;\n"  // 4
      "   type Coll is new Container with null record;\n"                     // 5
      "   function Item_At (C : Coll; Index : Positive) return Integer;\n"    // 6
      "   X : Coll;\n"                                                        // 7
      "   P : Item_Ptr := Item_At (X, 1);\n"                                  // 8
      "   N : Integer := Item_At (X, 2);\n"                                   // 9
      "end Cont2;\n");
  // The parameterless F returns T. Through the use clauses in q.ads and q2.ads it is a use-visible
  // candidate there, and the rows expect it not to be chosen.
  Put("p.ads",
      "package P is\n"                                                        // 1
      "   type T is range 0 .. 100;\n"                                        // 2
      "   function F return T;\n"                                             // 3
      "end P;\n");
  // A generic function returning its formal type; q2.ads instantiates it at QT as F.
  Put("g.ads",
      "generic\n"                                                             // 1
      "   type T is private;\n"                                               // 2
      "function G return T;\n");
  Put("q.ads",
      "with P; use P;\n"                                                      // 1
      "package Q is\n"                                                        // 2
      "   type QT is new T;\n"                                                // 3
      "private\n"                                                             // 4
      "   function F return QT;\n"                                           // 5
      "   type QS is new QT;\n"                                               // 6
      "   Z : QS := F;\n"                                                     // 7
      "end Q;\n");
  Put("q2.ads",
      "with P; use P;\n"                                                      // 1
      "with G;\n"                                                             // 2
      "package Q2 is\n"                                                       // 3
      "   type QT is new T;\n"                                                // 4
      "private\n"                                                             // 5
      "   function F is new G (QT);\n"                                        // 6
      "   type QS is new QT;\n"                                               // 7
      "   Z : QS := F;\n"                                                     // 8
      "end Q2;\n");
  // A second client on the same tree name, opened after this test's units are put.
  Client C("HomographOrder");
  Check_Choices(C, {"cont2.ads", "q.ads", "q2.ads"},
                {{{"cont2.ads", 8, "Item_At"}, {"cont2.ads", 4, "Item_At"}, "the inherited one of the expected result"},
                 {{"cont2.ads", 9, "Item_At"}, {"cont2.ads", 6, "Item_At"}, "Coll's own of the expected result"},
                 {{"q.ads", 7, "F"}, {"q.ads", 5, "F"}, "the direct one, not P's use-visible one"},
                 {{"q2.ads", 8, "F"}, {"q2.ads", 6, "F"}, "the direct instance, not P's use-visible one"}});
  for (const Place& Called : {Place{"cont2.ads", 4, "Item_At"}, Place{"cont2.ads", 6, "Item_At"}}) {
    // Unused gives the unused places of one file as strings. The next line compares them with
    // Location of the declaration.
    const std::vector<std::string> Unused_Lines = Unused(C, Called.File);
    // Streaming the line number identifies which of the two declarations was wrongly reported
    // unused.
    EXPECT_EQ(std::count(Unused_Lines.begin(), Unused_Lines.end(), Location(Called)), 0) << "line " << Called.Line;
  }
}

// The whole actual for a formal written T'Class may call a function of any
// type derived from T: the constructor of the derived type's package that
// the expanded name names, not the abstract one of the root, also where the
// class-wide formal is one homograph among others.
TEST_F(Homograph_Order_Test, AFunctionOfADerivedTypeFitsAClassWideFormal) {
  // Event and its Create are abstract. No row may resolve here, even though Create's name matches
  // every call below.
  Put("root_event.ads",
      "package Root_Event is\n"                                              // 1
      "   type Event is abstract tagged null record;\n"                      // 2
      "   function Create return Event is abstract;\n"                       // 3
      "end Root_Event;\n");
  Put("root_event-telemetry.ads",
      "package Root_Event.Telemetry is\n"                                    // 1
      "   type Telemetry_Event is new Event with null record;\n"             // 2
      "   function Create return Telemetry_Event;\n"                         // 3
      "end Root_Event.Telemetry;\n");
  Put("queue.ads",
      "with Root_Event;\n"                                                   // 1
      "package Queue is\n"                                                   // 2
      "   procedure Put (E : Root_Event.Event'Class);\n"                     // 3
      "   procedure Log (E : Root_Event.Event'Class);\n"                     // 4
      "   procedure Log (N : Integer);\n"                                    // 5
      "end Queue;\n");
  Put("rocket.adb",
      "with Queue; use Queue;\n"                                             // 1
      "with Root_Event.Telemetry;\n"                                         // 2
      "use Root_Event;\n"                                                    // 3
      "procedure Rocket is\n"                                                // 4
      "begin\n"                                                              // 5
      "   Queue.Put (Telemetry.Create);\n"                                   // 6
      "   Queue.Put (Root_Event.Telemetry.Create);\n"                        // 7
      "   Log (Telemetry.Create);\n"                                         // 8
      "end Rocket;\n");
  Client C("HomographOrder");
  Check_Choices(C, {"rocket.adb"},
                {{{"rocket.adb", 6, "Create"}, {"root_event-telemetry.ads", 3, "Create"}, "Telemetry's own"},
                 {{"rocket.adb", 7, "Create"}, {"root_event-telemetry.ads", 3, "Create"}, "the full expanded name"},
                 {{"rocket.adb", 8, "Log"}, {"queue.ads", 4, "Log"}, "the class-wide homograph"},
                 {{"rocket.adb", 8, "Create"}, {"root_event-telemetry.ads", 3, "Create"}, "beside another homograph"}});
}

}  // namespace
