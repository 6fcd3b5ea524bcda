// Objects named like an enumeration literal of their type, end to end
// (ada95-server as a child process), each answer checked against the
// compiler's cross-references: an object is not overloadable, so one that
// is directly visible hides the literal that a use clause or an enclosing
// unit makes visible, and the subprograms of its name that use clauses make
// visible, while a literal declared nearer hides the object (RM 8.3,
// 8.4(8-11)). R at each use answers the object, L at the object lists those
// uses, and A does not list an object used only where a literal could be.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Literal_Objects_Test : public Testing::Placed_Tree {
 protected:
  Literal_Objects_Test() : Placed_Tree("LiteralObjects") {}

  // Sides.Side with literals Left, Right and Middle, used by Walk and Beside.
  void Put_Sides() {
    Put("sides.ads",
        "package Sides is\n"                                            // 1
        "   type Side is (Left, Right, Middle);\n"                      // 2
        "   type Pair is array (Side range <>) of Integer;\n"           // 3
        "   procedure Put (Text : String; S : Side := Left);\n"         // 4
        "end Sides;\n");
  }

  // With C on Root and predefined/ (each of Clean clean): R at each use
  // answers its declaration, and L at each declaration lists exactly the
  // uses the table gives it.
  void Check_Objects(Client& C, const std::vector<std::string>& Clean,
                     const std::vector<std::pair<Place, Place>>& Uses) const {
    Check_Uses(C, Clean, Uses);
    std::map<std::string, std::pair<Place, std::vector<Place>>> By_Declaration;
    for (const auto& [Use, Declaration] : Uses) {
      auto& Entry = By_Declaration.try_emplace(Location(Declaration), Declaration, std::vector<Place>{}).first->second;
      Entry.second.push_back(Use);
    }
    for (const auto& [Where, Entry] : By_Declaration) {
      EXPECT_EQ(L(C, Entry.first), Sorted_Locations(Entry.second)) << "L at " << Where;
    }
  }
};

// Walk's parameters Left and Right and its constant Middle hide Sides'
// literals that use Sides makes visible, in Walk and in the regions inside
// it: a default, a return, an initial value, the bounds of an index
// constraint, an assignment, a conversion, a qualified expression, an
// actual positional and named, each operand of a relation, a case choice.
TEST_F(Literal_Objects_Test, AParameterOrConstantHidesAUseVisibleLiteral) {
  Put_Sides();
  Put("walk.adb",
      "with Sides; use Sides;\n"                                        // 1
      "procedure Walk (Left : Side; Right : in out Side) is\n"          // 2
      "   Middle : constant Side := Sides.Left;\n"                      // 3
      "   procedure Inner (S : Side := Left) is\n"                      // 4
      "   begin\n"                                                      // 5
      "      null;\n"                                                   // 6
      "   end Inner;\n"                                                 // 7
      "   function Pick return Side is\n"                               // 8
      "   begin\n"                                                      // 9
      "      return Left;\n"                                            // 10
      "   end Pick;\n"                                                  // 11
      "begin\n"                                                         // 12
      "   declare\n"                                                    // 13
      "      Y : Side := Left;\n"                                       // 14
      "      Z : Pair (Left .. Right);\n"                               // 15
      "   begin\n"                                                      // 16
      "      Y := Right;\n"                                             // 17
      "      Y := Side (Left);\n"                                       // 18
      "      Y := Side'(Right);\n"                                      // 19
      "      Put (\"x\", Left);\n"                                      // 20
      "      Put (S => Right, Text => \"y\");\n"                        // 21
      "      if Left = Y or Y /= Right then\n"                          // 22
      "         Inner;\n"                                               // 23
      "      end if;\n"                                                 // 24
      "      case Y is\n"                                               // 25
      "         when Middle => Right := Pick;\n"                        // 26
      "         when others => Z (Y) := 0;\n"                           // 27
      "      end case;\n"                                               // 28
      "   end;\n"                                                       // 29
      "end Walk;\n");
  const Place Left{"walk.adb", 2, "Left"};
  const Place Right{"walk.adb", 2, "Right"};
  const Place Middle{"walk.adb", 3, "Middle"};
  Client C("LiteralObjects");
  Check_Objects(C, {"walk.adb"},
                {{{"walk.adb", 4, "Left"}, Left},     // a default
                 {{"walk.adb", 10, "Left"}, Left},    // a return
                 {{"walk.adb", 14, "Left"}, Left},    // an initial value
                 {{"walk.adb", 15, "Left"}, Left},    // a bound
                 {{"walk.adb", 15, "Right"}, Right},  // the other bound
                 {{"walk.adb", 17, "Right"}, Right},  // an assignment
                 {{"walk.adb", 18, "Left"}, Left},    // a conversion
                 {{"walk.adb", 19, "Right"}, Right},  // a qualified expression
                 {{"walk.adb", 20, "Left"}, Left},    // an actual
                 {{"walk.adb", 21, "Right"}, Right},  // a named actual
                 {{"walk.adb", 22, "Left"}, Left},    // a relation's left operand
                 {{"walk.adb", 22, "Right"}, Right},  // a relation's right operand
                 {{"walk.adb", 26, "Middle"}, Middle},  // a choice
                 {{"walk.adb", 26, "Right"}, Right}});  // an assignment's target
  // No name denotes Sides' Right and Middle.
  const std::vector<std::string> Unused_Sides = Unused(C, "walk.adb");
  for (const Place& Literal : {Place{"sides.ads", 2, "Right"}, Place{"sides.ads", 2, "Middle"}}) {
    EXPECT_EQ(std::count(Unused_Sides.begin(), Unused_Sides.end(), Location(Literal)), 1)
        << "A does not list Sides." << Literal.Word;
  }
}

// Every kind of object hides the literal as a variable does: a formal
// object in its generic's body, a protected unit's component in its body, a
// task's discriminant in an accept statement, a loop parameter in a block
// inside the loop, a constant of a child that a parent's literal is named
// like; record components and discriminants are what the choices of an
// aggregate and the selectors name. And the other way round: inside a
// package whose type declares the literal, the literal hides an object of
// the enclosing region (Outer.Left), which is what the name denotes outside
// the package.
TEST_F(Literal_Objects_Test, EachKindOfObjectAndALiteralDeclaredNearer) {
  Put_Sides();
  Put("kinds.adb",
      "with Sides; use Sides;\n"                                        // 1
      "procedure Kinds is\n"                                            // 2
      "   type Rec is record\n"                                         // 3
      "      Left, Right : Side := Middle;\n"                           // 4
      "   end record;\n"                                                // 5
      "   type Disc (Left : Side) is record\n"                          // 6
      "      Right : Side := Left;\n"                                   // 7
      "   end record;\n"                                                // 8
      "   generic\n"                                                    // 9
      "      Middle : Side;\n"                                          // 10
      "   package Gen is\n"                                             // 11
      "      function Get return Side;\n"                               // 12
      "   end Gen;\n"                                                   // 13
      "   package body Gen is\n"                                        // 14
      "      function Get return Side is\n"                             // 15
      "      begin\n"                                                   // 16
      "         return Middle;\n"                                       // 17
      "      end Get;\n"                                                // 18
      "   end Gen;\n"                                                   // 19
      "   package Inst is new Gen (Right);\n"                           // 20
      "   protected Guard is\n"                                         // 21
      "      function Get return Side;\n"                               // 22
      "   private\n"                                                    // 23
      "      Left : Side := Right;\n"                                   // 24
      "   end Guard;\n"                                                 // 25
      "   protected body Guard is\n"                                    // 26
      "      function Get return Side is\n"                             // 27
      "         X : Side := Left;\n"                                    // 28
      "      begin\n"                                                   // 29
      "         return X;\n"                                            // 30
      "      end Get;\n"                                                // 31
      "   end Guard;\n"                                                 // 32
      "   task type Worker (Right : Side) is\n"                         // 33
      "      entry Start (S : out Side);\n"                             // 34
      "   end Worker;\n"                                                // 35
      "   task body Worker is\n"                                        // 36
      "   begin\n"                                                      // 37
      "      accept Start (S : out Side) do\n"                          // 38
      "         S := Right;\n"                                          // 39
      "      end Start;\n"                                              // 40
      "   end Worker;\n"                                                // 41
      "   R : Rec := (Left => Right, Right => Left);\n"                 // 42
      "   D : Disc := (Left => Middle, Right => Left);\n"               // 43
      "   Z : Side := R.Left;\n"                                        // 44
      "begin\n"                                                         // 45
      "   for Middle in Side loop\n"                                    // 46
      "      declare\n"                                                 // 47
      "         W : Side := Middle;\n"                                  // 48
      "      begin\n"                                                   // 49
      "         Z := W;\n"                                              // 50
      "      end;\n"                                                    // 51
      "   end loop;\n"                                                  // 52
      "   R := (Right => Z, Left => D.Right);\n"                        // 53
      "end Kinds;\n");
  Put("base.ads",
      "package Base is\n"                                               // 1
      "   type Side is (Left, Right, Middle);\n"                        // 2
      "end Base;\n");
  Put("base-kid.ads",
      "package Base.Kid is\n"                                           // 1
      "   Left : constant Side := Right;\n"                             // 2
      "   procedure Put (S : Side := Left);\n"                          // 3
      "end Base.Kid;\n");
  Put("base-kid.adb",
      "package body Base.Kid is\n"                                      // 1
      "   procedure Put (S : Side := Left) is\n"                        // 2
      "      X : Side := Left;\n"                                       // 3
      "   begin\n"                                                      // 4
      "      if X = Left then\n"                                        // 5
      "         X := Middle;\n"                                         // 6
      "      end if;\n"                                                 // 7
      "   end Put;\n"                                                   // 8
      "end Base.Kid;\n");
  Put("outer.adb",
      "procedure Outer is\n"                                            // 1
      "   package Inner is\n"                                           // 2
      "      type Side is (Left, Right);\n"                             // 3
      "      procedure Show;\n"                                         // 4
      "   end Inner;\n"                                                 // 5
      "   Left : Inner.Side := Inner.Right;\n"                          // 6
      "   package body Inner is\n"                                      // 7
      "      procedure Show is\n"                                       // 8
      "         X : Side := Left;\n"                                    // 9
      "      begin\n"                                                   // 10
      "         X := Left;\n"                                           // 11
      "      end Show;\n"                                               // 12
      "   end Inner;\n"                                                 // 13
      "   Y : Inner.Side := Left;\n"                                    // 14
      "begin\n"                                                         // 15
      "   Y := Left;\n"                                                 // 16
      "end Outer;\n");
  const Place Rec_Left{"kinds.adb", 4, "Left"};
  const Place Rec_Right{"kinds.adb", 4, "Right"};
  const Place Disc_Left{"kinds.adb", 6, "Left"};
  const Place Disc_Right{"kinds.adb", 7, "Right"};
  const Place Kid_Left{"base-kid.ads", 2, "Left"};
  const Place Inner_Left{"outer.adb", 3, "Left"};
  const Place Outer_Left{"outer.adb", 6, "Left"};
  Client C("LiteralObjects");
  Check_Objects(C, {"kinds.adb", "base-kid.adb", "outer.adb"},
                {{{"kinds.adb", 17, "Middle"}, {"kinds.adb", 10, "Middle"}},  // a formal object
                 {{"kinds.adb", 28, "Left"}, {"kinds.adb", 24, "Left"}},      // a protected component
                 {{"kinds.adb", 39, "Right"}, {"kinds.adb", 33, "Right"}},    // a task's discriminant
                 {{"kinds.adb", 48, "Middle"}, {"kinds.adb", 46, "Middle"}},  // a loop parameter
                 {{"kinds.adb", 7, "Left"}, Disc_Left},                        // a discriminant in its record
                 {{"kinds.adb", 42, "Left"}, Rec_Left},                        // aggregate choices
                 {{"kinds.adb", 42, "Right", 2}, Rec_Right},
                 {{"kinds.adb", 43, "Left"}, Disc_Left},
                 {{"kinds.adb", 43, "Right"}, Disc_Right},
                 {{"kinds.adb", 44, "Left"}, Rec_Left},                        // a selector
                 {{"kinds.adb", 53, "Right"}, Rec_Right},
                 {{"kinds.adb", 53, "Left"}, Rec_Left},
                 {{"kinds.adb", 53, "Right", 2}, Disc_Right},
                 {{"base-kid.ads", 3, "Left"}, Kid_Left},  // a child's constant
                 {{"base-kid.adb", 2, "Left"}, Kid_Left},
                 {{"base-kid.adb", 3, "Left"}, Kid_Left},
                 {{"base-kid.adb", 5, "Left"}, Kid_Left},
                 {{"outer.adb", 9, "Left"}, Inner_Left},  // the literal declared nearer
                 {{"outer.adb", 11, "Left"}, Inner_Left},
                 {{"outer.adb", 14, "Left"}, Outer_Left},
                 {{"outer.adb", 16, "Left"}, Outer_Left}});
  // The literals that the objects' names match are denoted where no object
  // hides them.
  for (const auto& [Use, Literal] : std::vector<std::pair<Place, Place>>{
           {{"kinds.adb", 42, "Right"}, {"sides.ads", 2, "Right"}},
           {{"kinds.adb", 42, "Left", 2}, {"sides.ads", 2, "Left"}},
           {{"kinds.adb", 43, "Middle"}, {"sides.ads", 2, "Middle"}},
           {{"base-kid.adb", 6, "Middle"}, {"base.ads", 2, "Middle"}}}) {
    EXPECT_EQ(Served_Tree::R(C, Path(Use.File), Use.Line, Column(Use)), Location(Literal))
        << Use.Word << " on line " << Use.Line << " of " << Use.File;
  }
  // The protected component and the loop parameter are used.
  Expect_Unlisted(C, "kinds.adb", {{"kinds.adb", 24, "Left"}, {"kinds.adb", 46, "Middle"}});
}

// A use clause of Ops in a block makes Ops' Left (a function with a
// parameter), Right (a function without) and Middle (a procedure) visible
// there, but Beside's parameters of those names hide them and Sides'
// literals (RM 8.4(8)): the subprograms found first are passed over in each
// context, whether a homograph may be called without actuals or not.
TEST_F(Literal_Objects_Test, AParameterHidesUseVisibleSubprogramsOfItsName) {
  Put_Sides();
  Put("ops.ads",
      "with Sides; use Sides;\n"                                        // 1
      "package Ops is\n"                                                // 2
      "   function Left (N : Integer) return Side;\n"                   // 3
      "   function Right return Side;\n"                                // 4
      "   procedure Middle (N : Integer);\n"                            // 5
      "end Ops;\n");
  Put("beside.adb",
      "with Sides; use Sides;\n"                                        // 1
      "with Ops;\n"                                                     // 2
      "procedure Beside (Left : Side; Right : Side; Middle : Side) is\n"  // 3
      "begin\n"                                                         // 4
      "   declare\n"                                                    // 5
      "      use Ops;\n"                                                // 6
      "      Y : Side := Left;\n"                                       // 7
      "      Z : Side := Right;\n"                                      // 8
      "      P : Pair (Left .. Right);\n"                               // 9
      "   begin\n"                                                      // 10
      "      Y := Middle;\n"                                            // 11
      "      Y := Side (Left);\n"                                       // 12
      "      Y := Side'(Right);\n"                                      // 13
      "      Put (\"x\", Middle);\n"                                    // 14
      "      Put (S => Right, Text => \"y\");\n"                        // 15
      "      if Y = Left or Middle = Z then\n"                          // 16
      "         P (Y) := 0;\n"                                          // 17
      "      end if;\n"                                                 // 18
      "   end;\n"                                                       // 19
      "end Beside;\n");
  const Place Left{"beside.adb", 3, "Left"};
  const Place Right{"beside.adb", 3, "Right"};
  const Place Middle{"beside.adb", 3, "Middle"};
  Client C("LiteralObjects");
  Check_Objects(C, {"beside.adb"},
                {{{"beside.adb", 7, "Left"}, Left},      // an initial value
                 {{"beside.adb", 8, "Right"}, Right},    // one beside a function without parameters
                 {{"beside.adb", 9, "Left"}, Left},      // a bound
                 {{"beside.adb", 9, "Right"}, Right},    // the other bound
                 {{"beside.adb", 11, "Middle"}, Middle},  // an assignment
                 {{"beside.adb", 12, "Left"}, Left},     // a conversion
                 {{"beside.adb", 13, "Right"}, Right},   // a qualified expression
                 {{"beside.adb", 14, "Middle"}, Middle},  // an actual
                 {{"beside.adb", 15, "Right"}, Right},   // a named actual
                 {{"beside.adb", 16, "Left"}, Left},     // a relation's right operand
                 {{"beside.adb", 16, "Middle"}, Middle}});  // a relation's left operand
  // No name denotes Ops' subprograms, nor Sides' Right and Middle.
  EXPECT_EQ(Unused(C, "ops.ads"), Sorted_Locations({{"ops.ads", 3, "Left"},
                                                    {"ops.ads", 4, "Right"},
                                                    {"ops.ads", 5, "Middle"},
                                                    {"sides.ads", 2, "Right"},
                                                    {"sides.ads", 2, "Middle"}}));
}

}  // namespace
