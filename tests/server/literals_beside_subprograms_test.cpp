// Enumeration literals named like subprograms that are visible beside them,
// end to end (ada95-server as a child process): where no homograph of the
// subprogram can be what the name denotes (a procedure in an expression or
// a range, a function with a formal without default and no actuals, a
// function of another result type than the choice or range's), the name
// denotes the literal; where one can (a call with actuals, a procedure call
// statement, a function whose formals all have defaults where its result is
// wanted), the subprogram. A range's other bound settles a bound that both
// may be. Each unit is clean under S, R answers what the compiler chooses,
// and A lists the subprograms that only literal places name, never the
// literals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Literals_Beside_Subprograms_Test : public Testing::Placed_Tree {
 protected:
  Literals_Beside_Subprograms_Test() : Placed_Tree("LiteralsBesideSubprograms") {}
  void SetUp() override {
    Placed_Tree::SetUp();
    // The literals after the subprograms, and a subprogram named by literal
    // places only.
    Put("dirs.ads",
        "package Dirs is\n"                                            // 1
        "   procedure Send (X : Integer);\n"                           // 2
        "   function Receive (X : Integer) return Integer;\n"          // 3
        "   type Way is (Receive, Send, Both);\n"                      // 4
        "   type Flags is array (Receive .. Send) of Boolean;\n"       // 5
        "   F : Flags := (others => False);\n"                         // 6
        "   B : Boolean := F (Receive);\n"                             // 7
        "end Dirs;\n");
    // The literals before the subprograms, use-visible where they are read:
    // a function without formals, a procedure, a function with a formal
    // without default, one whose formal has a default.
    Put("colors.ads",
        "package Colors is\n"                                          // 1
        "   type Color is (Red, Green, Gray, Blue);\n"                 // 2
        "   function Red return Integer;\n"                            // 3
        "   procedure Green;\n"                                        // 4
        "   function Blue (X : Integer) return Integer;\n"             // 5
        "   function Gray (Level : Integer := 50) return Integer;\n"   // 6
        "end Colors;\n");
    Put("user.adb",
        "with Colors; use Colors;\n"                                   // 1
        "with Dirs;\n"                                                 // 2
        "procedure User is\n"                                          // 3
        "   type Table is array (Red .. Blue) of Integer;\n"           // 4
        "   type Vec is array (Color range <>) of Integer;\n"          // 5
        "   T : Table := (Red => 1, Green | Blue => 2, others => 3);\n"  // 6
        "   V : Vec (Red .. Blue) := (others => 0);\n"                 // 7
        "   C : Color := Green;\n"                                     // 8
        "   N : Integer := Red + Gray + Blue (1);\n"                   // 9
        "   G : Color := Gray;\n"                                      // 10
        "begin\n"                                                      // 11
        "   for K in Red .. Blue loop\n"                               // 12
        "      T (K) := N + V (K);\n"                                  // 13
        "   end loop;\n"                                               // 14
        "   for K in Gray .. Blue loop\n"                              // 15
        "      G := K;\n"                                              // 16
        "   end loop;\n"                                               // 17
        "   for W in Dirs.Receive .. Dirs.Send loop\n"                 // 18
        "      null;\n"                                                // 19
        "   end loop;\n"                                               // 20
        "   case C is\n"                                               // 21
        "      when Red => Green;\n"                                   // 22
        "      when Green | Blue => null;\n"                           // 23
        "      when others => null;\n"                                 // 24
        "   end case;\n"                                               // 25
        "   T (Green) := Gray (N);\n"                                  // 26
        "end User;\n");
  }
};

TEST_F(Literals_Beside_Subprograms_Test, RAnswersTheLiteralWhereNoHomographCanBeMeant) {
  const Place Receive{"dirs.ads", 4, "Receive"};
  const Place Send{"dirs.ads", 4, "Send"};
  const Place Red{"colors.ads", 2, "Red"};
  const Place Green{"colors.ads", 2, "Green"};
  const Place Gray{"colors.ads", 2, "Gray"};
  const Place Blue{"colors.ads", 2, "Blue"};
  Client C("LiteralsBesideSubprograms");
  Check_Choices(
      C, {"dirs.ads", "user.adb"},
      {{{"dirs.ads", 5, "Receive"}, Receive, "a function with a formal without default, in a range"},
       {{"dirs.ads", 5, "Send"}, Send, "a procedure in a range"},
       {{"dirs.ads", 7, "Receive"}, Receive, "the index of F, no actual for X"},
       {{"user.adb", 4, "Red"}, Red, "a function without formals, Blue settles the range"},
       {{"user.adb", 4, "Blue"}, Blue, "a function with a formal without default, in a range"},
       {{"user.adb", 6, "Red"}, Red, "a named array choice, the function is of another type"},
       {{"user.adb", 6, "Green"}, Green, "a procedure in a choice"},
       {{"user.adb", 6, "Blue"}, Blue, "a choice after |"},
       {{"user.adb", 7, "Red"}, Red, "an index constraint"},
       {{"user.adb", 7, "Blue"}, Blue, "an index constraint"},
       {{"user.adb", 8, "Green"}, Green, "a procedure in an expression"},
       {{"user.adb", 10, "Gray"}, Gray, "a function with defaults, of another type than expected"},
       {{"user.adb", 12, "Red"}, Red, "a for loop: Blue settles the range"},
       {{"user.adb", 12, "Blue"}, Blue, "a for loop"},
       {{"user.adb", 15, "Gray"}, Gray, "a function with defaults: Blue settles the range"},
       {{"user.adb", 18, "Receive"}, Receive, "a selector in a range"},
       {{"user.adb", 18, "Send"}, Send, "a selector in a range"},
       {{"user.adb", 22, "Red"}, Red, "a case choice"},
       {{"user.adb", 23, "Green"}, Green, "a case choice"},
       {{"user.adb", 23, "Blue"}, Blue, "a case choice after |"},
       {{"user.adb", 26, "Green"}, Green, "the index of T"},
       // The calls beside them.
       {{"user.adb", 9, "Red"}, {"colors.ads", 3, "Red"}, "a function without formals where an Integer is wanted"},
       {{"user.adb", 9, "Gray"}, {"colors.ads", 6, "Gray"}, "a function with defaults where an Integer is wanted"},
       {{"user.adb", 9, "Blue"}, {"colors.ads", 5, "Blue"}, "a call with actuals"},
       {{"user.adb", 22, "Green"}, {"colors.ads", 4, "Green"}, "a procedure call statement"},
       {{"user.adb", 26, "Gray"}, {"colors.ads", 6, "Gray"}, "a call with actuals"}});

  // A: every literal is used; the subprograms of Dirs, named only where
  // their literals are meant, are not.
  const std::vector<std::string> Unused_Dirs = Unused(C, "dirs.ads");
  const std::vector<std::string> Unused_Colors = Unused(C, "colors.ads");
  for (const Place& Literal : {Receive, Send, Red, Green, Gray, Blue}) {
    const std::vector<std::string>& Listed = Literal.File == "dirs.ads" ? Unused_Dirs : Unused_Colors;
    EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Location(Literal)), 0) << "A lists " << Literal.Word;
  }
  for (const Place& Subprogram : {Place{"dirs.ads", 2, "Send"}, Place{"dirs.ads", 3, "Receive"}}) {
    EXPECT_EQ(std::count(Unused_Dirs.begin(), Unused_Dirs.end(), Location(Subprogram)), 1)
        << "A on dirs.ads does not list " << Subprogram.Word;
  }
}

// A function renaming an enumeration literal beside a subprogram of the
// literal's name (which no renaming of a function without formals can
// rename): the renamed name denotes the literal, whether written directly,
// through a use clause or selected, and of a subtype's result; so does a
// literal that a derived type declares again, the result type settling it;
// a character literal's renaming beside them. Calls of the renamings, in an expression, a
// range, a case choice or an index constraint, answer the renaming; L on a
// renaming lists them; A lists neither the literals nor the renamings.
TEST_F(Literals_Beside_Subprograms_Test, ARenamedLiteralBesideASubprogramIsTheLiteral) {
  Put("ways.ads",
      "package Ways is\n"                                             // 1
      "   procedure Up (X : Integer);\n"                              // 2
      "   type Way is (Up, Down);\n"                                  // 3
      "   subtype Short is Way range Up .. Up;\n"                     // 4
      "   function First return Way renames Up;\n"                    // 5
      "   function Least return Short renames Up;\n"                  // 6
      "   type Step is new Way;\n"                                    // 7
      "   function Last return Step renames Down;\n"                  // 8
      "end Ways;\n");
  Put("renamings.ads",
      "with Dirs; use Dirs;\n"                                        // 1
      "package Renamings is\n"                                        // 2
      "   function L return Way renames Send;\n"                      // 3
      "   function M return Way renames Dirs.Send;\n"                 // 4
      "   function K return Way renames Receive;\n"                   // 5
      "   function Q return Character renames 'Q';\n"                 // 6
      "end Renamings;\n");
  Put("callers.adb",
      "with Dirs; use Dirs;\n"                                        // 1
      "with Renamings; use Renamings;\n"                              // 2
      "with Ways;\n"                                                  // 3
      "procedure Callers is\n"                                        // 4
      "   type Marks is array (K .. L) of Character;\n"               // 5
      "   X : Way := M;\n"                                            // 6
      "   T : Marks := (others => Q);\n"                              // 7
      "   W : Ways.Way := Ways.First;\n"                              // 8
      "begin\n"                                                       // 9
      "   case X is\n"                                                // 10
      "      when L => X := K;\n"                                     // 11
      "      when others => null;\n"                                  // 12
      "   end case;\n"                                                // 13
      "   for I in K .. M loop\n"                                     // 14
      "      T (I) := Q;\n"                                           // 15
      "   end loop;\n"                                                // 16
      "   W := Ways.Least;\n"                                         // 17
      "   X := L;\n"                                                  // 18
      "   X := Receive;\n"                                            // 19
      "end Callers;\n");
  const Place Send{"dirs.ads", 4, "Send"};
  const Place Receive{"dirs.ads", 4, "Receive"};
  const Place Up{"ways.ads", 3, "Up"};
  const Place L_Renaming{"renamings.ads", 3, "L"};
  const Place M_Renaming{"renamings.ads", 4, "M"};
  const Place K_Renaming{"renamings.ads", 5, "K"};
  const Place Q_Renaming{"renamings.ads", 6, "Q"};
  Client C("LiteralsBesideSubprograms");
  Check_Choices(C, {"ways.ads", "renamings.ads", "callers.adb"},
                {{{"ways.ads", 5, "Up"}, Up, "the literal beside a procedure of its region"},
                 {{"ways.ads", 6, "Up"}, Up, "the literal, a subtype's result"},
                 {{"ways.ads", 8, "Down"}, {"ways.ads", 3, "Down"}, "a literal the result type settles"},
                 {{"renamings.ads", 3, "Send"}, Send, "the literal beside a use-visible procedure"},
                 {{"renamings.ads", 4, "Send"}, Send, "a selected literal beside a procedure"},
                 {{"renamings.ads", 5, "Receive"}, Receive, "the literal beside a function with a formal"},
                 {{"callers.adb", 5, "K"}, K_Renaming, "a call in an index range"},
                 {{"callers.adb", 5, "L"}, L_Renaming, "a call in an index range"},
                 {{"callers.adb", 6, "M"}, M_Renaming, "a call as an initial value"},
                 {{"callers.adb", 7, "Q"}, Q_Renaming, "a character literal's renaming"},
                 {{"callers.adb", 8, "First"}, {"ways.ads", 5, "First"}, "a selected call"},
                 {{"callers.adb", 11, "L"}, L_Renaming, "a case choice"},
                 {{"callers.adb", 11, "K"}, K_Renaming, "an assigned value"},
                 {{"callers.adb", 14, "K"}, K_Renaming, "a for loop's range"},
                 {{"callers.adb", 14, "M"}, M_Renaming, "a for loop's range"},
                 {{"callers.adb", 15, "Q"}, Q_Renaming, "a character literal's renaming, assigned"},
                 {{"callers.adb", 17, "Least"}, {"ways.ads", 6, "Least"}, "a selected call of a subtype's result"},
                 {{"callers.adb", 19, "Receive"}, Receive, "the literal itself, beside them"}});
  EXPECT_EQ(L(C, L_Renaming), Sorted_Locations({{"callers.adb", 5, "L"}, {"callers.adb", 11, "L"},
                                                {"callers.adb", 18, "L"}}));
  EXPECT_EQ(L(C, K_Renaming), Sorted_Locations({{"callers.adb", 5, "K"}, {"callers.adb", 11, "K"},
                                                {"callers.adb", 14, "K"}}));
  // A: the subprograms named like the literals are unused, the literals
  // renamed and the renamings are not (A on Renamings covers what it withs).
  EXPECT_EQ(Unused(C, "ways.ads"), Sorted_Locations({{"ways.ads", 2, "Up"}, {"ways.ads", 8, "Last"}}));
  EXPECT_EQ(Unused(C, "renamings.ads"), Sorted_Locations({{"dirs.ads", 2, "Send"}, {"dirs.ads", 3, "Receive"},
                                                          {"dirs.ads", 4, "Both"}, {"dirs.ads", 7, "B"}}));
}

// A function of a tagged type's result beside a literal of its name: where
// its result's ancestor is expected (a class-wide object, a class-wide
// formal) the function is called, not the literal of another type; where
// the literal's type is meant (a range, a case choice, an object of it) the
// literal stays. A lists neither.
TEST_F(Literals_Beside_Subprograms_Test, AFunctionWhoseResultTheExpectedTypeCoversIsCalled) {
  Put("shapes.ads",
      "package Shapes is\n"                                           // 1
      "   type Root is tagged null record;\n"                         // 2
      "   type Child is new Root with null record;\n"                 // 3
      "   type Mode is (Default, Fast);\n"                            // 4
      "   function Default return Child;\n"                           // 5
      "   procedure Show (X : Root'Class);\n"                         // 6
      "   type Modes is array (Default .. Fast) of Boolean;\n"        // 7
      "end Shapes;\n");
  Put("shapes.adb",
      "package body Shapes is\n"                                      // 1
      "   function Default return Child is\n"                         // 2
      "   begin\n"                                                    // 3
      "      return (null record);\n"                                 // 4
      "   end Default;\n"                                             // 5
      "   procedure Show (X : Root'Class) is\n"                       // 6
      "   begin\n"                                                    // 7
      "      null;\n"                                                 // 8
      "   end Show;\n"                                                // 9
      "end Shapes;\n");
  Put("viewer.adb",
      "with Shapes; use Shapes;\n"                                    // 1
      "procedure Viewer is\n"                                         // 2
      "   Obj : Root'Class := Default;\n"                             // 3
      "   C : Child := Default;\n"                                    // 4
      "   M : Mode := Default;\n"                                     // 5
      "begin\n"                                                       // 6
      "   Show (Default);\n"                                          // 7
      "   case M is\n"                                                // 8
      "      when Default => Show (Obj);\n"                           // 9
      "      when Fast => Show (C);\n"                                // 10
      "   end case;\n"                                                // 11
      "end Viewer;\n");
  const Place Literal{"shapes.ads", 4, "Default"};
  const Place Function{"shapes.ads", 5, "Default"};
  Client C("LiteralsBesideSubprograms");
  Check_Choices(C, {"shapes.ads", "shapes.adb", "viewer.adb"},
                {{{"viewer.adb", 3, "Default"}, Function, "a class-wide object's initial value"},
                 {{"viewer.adb", 7, "Default"}, Function, "the actual of a class-wide formal"},
                 {{"viewer.adb", 4, "Default"}, Function, "the result's own type expected"},
                 {{"viewer.adb", 5, "Default"}, Literal, "the literal's type expected"},
                 {{"viewer.adb", 9, "Default"}, Literal, "a case choice"},
                 {{"shapes.ads", 7, "Default"}, Literal, "a range beside the function"}});
  const std::vector<std::string> Listed = Unused(C, "shapes.ads");
  for (const Place& Each : {Literal, Function}) {
    EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Location(Each)), 0) << "A lists " << Each.Line;
  }
}

// The name after "use" of an attribute definition clause for Read, Write,
// Input or Output is a subprogram's, never a literal of that name that a
// use clause makes visible: the homograph of the attribute's profile for
// the type (Write of an Int item, not of a Float one), each marked used.
// Where a value is read, the literal stands.
TEST_F(Literals_Beside_Subprograms_Test, AStreamAttributeClauseNamesTheSubprogram) {
  Put("modes.ads",
      "package Modes is\n"                                                          // 1
      "   type Mode is (Read, Write, Input, Output);\n"                             // 2
      "end Modes;\n");
  Put("streams.ads",
      "with Ada.Streams; use Ada.Streams;\n"                                        // 1
      "with Modes; use Modes;\n"                                                    // 2
      "package Streams is\n"                                                        // 3
      "   type Int is range 0 .. 100;\n"                                            // 4
      "   procedure Read (S : access Root_Stream_Type'Class; Item : out Int);\n"    // 5
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Float);\n"  // 6
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Int);\n"    // 7
      "   function Input (S : access Root_Stream_Type'Class) return Int;\n"         // 8
      "   procedure Output (S : access Root_Stream_Type'Class; Item : in Int);\n"   // 9
      "   for Int'Read use Read;\n"                                                 // 10
      "   for Int'Write use Write;\n"                                               // 11
      "   for Int'Input use Input;\n"                                               // 12
      "   for Int'Output use Output;\n"                                             // 13
      "   M : Mode := Write;\n"                                                     // 14
      "end Streams;\n");
  Client C("LiteralsBesideSubprograms");
  Check_Choices(C, {"streams.ads"},
                {{{"streams.ads", 10, "Read", 2}, {"streams.ads", 5, "Read"}, "'Read"},
                 {{"streams.ads", 11, "Write", 2}, {"streams.ads", 7, "Write"}, "'Write, the Int item"},
                 {{"streams.ads", 12, "Input", 2}, {"streams.ads", 8, "Input"}, "'Input"},
                 {{"streams.ads", 13, "Output", 2}, {"streams.ads", 9, "Output"}, "'Output"},
                 {{"streams.ads", 14, "Write"}, {"modes.ads", 2, "Write"}, "a value of Mode"}});
  const std::vector<std::string> Listed = Unused(C, "streams.ads");
  for (const Place& Each : {Place{"streams.ads", 5, "Read"}, Place{"streams.ads", 7, "Write"},
                            Place{"streams.ads", 8, "Input"}, Place{"streams.ads", 9, "Output"}}) {
    EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Location(Each)), 0) << "A lists " << Each.Word;
  }
  EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Location({"streams.ads", 6, "Write"})), 1);
}

// The subprogram of a stream attribute clause is the homograph whose item
// is of the very type the clause names (RM 13.13.2, 13.3(4)): T'Write's of
// T, T'Class'Write's of T'Class (and so for Input's result); an access
// type's own, not its designated type's; a task or protected type's own;
// a derived enumeration type's own, not the one of its parent type that a
// homograph declared after it takes.
TEST_F(Literals_Beside_Subprograms_Test, AStreamAttributeClauseNamesTheSubprogramOfItsType) {
  Put("channels.ads",
      "with Ada.Streams; use Ada.Streams;\n"                                                            // 1
      "package Channels is\n"                                                                           // 2
      "   type Message is tagged null record;\n"                                                        // 3
      "   type Level is (Low, High);\n"                                                                 // 4
      "   task type Worker;\n"                                                                          // 5
      "   protected type Gate is\n"                                                                     // 6
      "      procedure Open;\n"                                                                         // 7
      "   end Gate;\n"                                                                                  // 8
      "   type Handle is access Integer;\n"                                                             // 9
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Message);\n"                    // 10
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Message'Class);\n"              // 11
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Worker);\n"                     // 12
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Gate);\n"                       // 13
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Integer);\n"                    // 14
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Handle);\n"                     // 15
      "   function Input (S : access Root_Stream_Type'Class) return Message;\n"                         // 16
      "   function Input (S : access Root_Stream_Type'Class) return Message'Class;\n"                   // 17
      "   for Message'Write use Write;\n"                                                               // 18
      "   for Message'Class'Write use Write;\n"                                                         // 19
      "   for Worker'Write use Write;\n"                                                                // 20
      "   for Gate'Write use Write;\n"                                                                  // 21
      "   for Handle'Write use Write;\n"                                                                // 22
      "   for Message'Input use Input;\n"                                                               // 23
      "   for Message'Class'Input use Input;\n"                                                         // 24
      "   type Shade is new Level;\n"                                                                   // 25
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Shade);\n"                      // 26
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Level);\n"                      // 27
      "   for Shade'Write use Write;\n"                                                                 // 28
      "end Channels;\n");                                                                               // 29
  const auto Write = [](int Line) { return Place{"channels.ads", Line, "Write"}; };
  Client C("LiteralsBesideSubprograms");
  Check_Choices(C, {"channels.ads"},
                {{{"channels.ads", 18, "Write", 2}, Write(10), "a tagged type's, not its class's"},
                 {{"channels.ads", 19, "Write", 2}, Write(11), "T'Class'Write"},
                 {{"channels.ads", 20, "Write", 2}, Write(12), "a task type's"},
                 {{"channels.ads", 21, "Write", 2}, Write(13), "a protected type's"},
                 {{"channels.ads", 22, "Write", 2}, Write(15), "an access type's, not its designated type's"},
                 {{"channels.ads", 23, "Input", 2}, {"channels.ads", 16, "Input"}, "T'Input"},
                 {{"channels.ads", 24, "Input", 2}, {"channels.ads", 17, "Input"}, "T'Class'Input"},
                 {{"channels.ads", 28, "Write", 2}, Write(26), "a derived type's, not its parent's"}});
}

// A choice or a positional value of an aggregate is read once, as what it
// is: a choice that resolves to a function (G of the index type) or a
// positional value that does, marks no literal of another type used, so A
// lists the unused type and its literal; where the literal of the index
// type is meant (H beside a function H with a formal), the choice is the
// literal.
TEST_F(Literals_Beside_Subprograms_Test, AnAggregatesChoiceThatIsAFunctionMarksNoLiteral) {
  Put("choices.adb",
      "procedure Choices is\n"                                          // 1
      "   type Unused_Kind is (G, K);\n"                                // 2
      "   type Index is (F, H);\n"                                      // 3
      "   type List is array (Index) of Boolean;\n"                     // 4
      "   type Grid is array (Index range <>) of Boolean;\n"            // 5
      "   type Row is array (1 .. 2) of Index;\n"                       // 6
      "   function G return Index is\n"                                 // 7
      "   begin\n"                                                      // 8
      "      return F;\n"                                               // 9
      "   end G;\n"                                                     // 10
      "   function H (X : Integer) return Integer is\n"                 // 11
      "   begin\n"                                                      // 12
      "      return X;\n"                                               // 13
      "   end H;\n"                                                     // 14
      "   W : Grid (F .. F);\n"                                         // 15
      "   L : List;\n"                                                  // 16
      "   R : Row;\n"                                                   // 17
      "begin\n"                                                         // 18
      "   W := (G => True);\n"                                          // 19
      "   R := (G, H);\n"                                               // 20
      "   L := (F => True, H => H (1) = 1);\n"                          // 21
      "   L := (F | H => W (F));\n"                                     // 22
      "end Choices;\n");
  const Place G{"choices.adb", 7, "G"};
  const Place H{"choices.adb", 3, "H"};
  Client C("LiteralsBesideSubprograms");
  Check_Choices(C, {"choices.adb"},
                {{{"choices.adb", 19, "G"}, G, "a named choice, the function of the index type"},
                 {{"choices.adb", 20, "G"}, G, "a positional value"},
                 {{"choices.adb", 20, "H"}, H, "a positional value, the function needs an actual"},
                 {{"choices.adb", 21, "H"}, H, "a named choice"},
                 {{"choices.adb", 21, "H", 2}, {"choices.adb", 11, "H"}, "a call"},
                 {{"choices.adb", 22, "H"}, H, "a choice after |"}});
  const std::vector<std::string> Listed = Unused(C, "choices.adb");
  for (const Place& Each : {Place{"choices.adb", 2, "Unused_Kind"}, Place{"choices.adb", 2, "G"}}) {
    EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Location(Each)), 1) << "A does not list " << Each.Word;
  }
}

}  // namespace
