// Character literals of a user's enumeration type, end to end (ada95-server
// as a child process), each answer checked against the compiler's
// cross-references: a defining character literal declares a literal of its
// type; a character literal that stands for a value denotes the literal of
// the expected type, in every context that expects one, through a use
// clause and as an expanded name P.'+'; of two types that both declare it,
// the expected one decides. L at the defining literal lists its uses, and
// A treats it as an identifier literal. The literals of Character are not
// declared by the model: R answers nothing there.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

const std::string Kinds_Spec =
    "package P is\n"                                  // 1
    "   type Op_Kind is ('+', '-', Id);\n"            // 2
    "   function F (X : Op_Kind) return Op_Kind;\n"   // 3
    "   type Other is ('x', '+', Spare);\n"           // 4
    "end P;\n";

const std::string Kinds_Body =
    "package body P is\n"
    "   function F (X : Op_Kind) return Op_Kind is\n"
    "   begin\n"
    "      return X;\n"
    "   end F;\n"
    "end P;\n";

class Character_Literal_Names_Test : public Testing::Placed_Tree {
 protected:
  Character_Literal_Names_Test() : Placed_Tree("CharacterLiteralNames") {}
  // P (Kinds_Spec, with its body) and the unit File that names its literals.
  void Put_With_P(const std::string& File, const std::string& Text) {
    Put("p.ads", Kinds_Spec);
    Put("p.adb", Kinds_Body);
    Put(File, Text);
  }
};

// The literals of Op_Kind through use P, in every context that expects a
// value of the type, and P.'+' where a use clause is not needed; each
// operand of a relation, the left one whatever its form. R at the defining
// literal answers itself; '+' of Other, declared beside, is never taken.
TEST_F(Character_Literal_Names_Test, ALiteralOfTheExpectedTypeInEveryContext) {
  Put_With_P("main.adb",
      "with P; use P;\n"                                           // 1
      "procedure Main is\n"                                        // 2
      "   Op : Op_Kind := '+';\n"                                  // 3
      "   B : Boolean;\n"                                          // 4
      "   function G return Op_Kind is\n"                          // 5
      "   begin\n"                                                 // 6
      "      return '-';\n"                                        // 7
      "   end G;\n"                                                // 8
      "   subtype Ops is Op_Kind range '+' .. '-';\n"              // 9
      "   function Plus return Op_Kind renames '+';\n"             // 10
      "begin\n"                                                    // 11
      "   Op := '-';\n"                                            // 12
      "   Op := F ('+');\n"                                        // 13
      "   Op := F (X => '-');\n"                                   // 14
      "   B := Op = '+';\n"                                        // 15
      "   B := '-' = Op;\n"                                        // 16
      "   if Op /= '+' then\n"                                     // 17
      "      Op := G;\n"                                           // 18
      "   end if;\n"                                               // 19
      "   case Op is\n"                                            // 20
      "      when '+' => null;\n"                                  // 21
      "      when '-' .. Id => null;\n"                            // 22
      "   end case;\n"                                             // 23
      "   Op := Op_Kind'('-');\n"                                  // 24
      "   Op := P.'+';\n"                                          // 25
      "   B := P.'-' = Op;\n"                                      // 26
      "   for I in Op_Kind range '+' .. Id loop null; end loop;\n"  // 27
      "   B := Op in Ops and Plus = Op_Kind'Succ ('+');\n"         // 28
      "end Main;\n");
  Put("other_main.adb",
      "with P;\n"                                                  // 1
      "procedure Other_Main is\n"                                  // 2
      "   Op : P.Op_Kind := P.'-';\n"                              // 3
      "begin\n"                                                    // 4
      "   Op := P.F (P.'+');\n"                                    // 5
      "end Other_Main;\n");
  const Place Plus{"p.ads", 2, "'+'"};
  const Place Minus{"p.ads", 2, "'-'"};
  Client C("CharacterLiteralNames");
  Check_Choices(C, {"main.adb", "other_main.adb"},
                {{Plus, Plus, "the defining literal"},
                 {{"main.adb", 3, "'+'"}, Plus, "an initial value"},
                 {{"main.adb", 7, "'-'"}, Minus, "a return"},
                 {{"main.adb", 9, "'+'"}, Plus, "a range's lower bound"},
                 {{"main.adb", 9, "'-'"}, Minus, "a range's upper bound"},
                 {{"main.adb", 10, "'+'"}, Plus, "a renamed literal"},
                 {{"main.adb", 12, "'-'"}, Minus, "an assignment"},
                 {{"main.adb", 13, "'+'"}, Plus, "an actual"},
                 {{"main.adb", 14, "'-'"}, Minus, "a named actual"},
                 {{"main.adb", 15, "'+'"}, Plus, "the right operand of a relation"},
                 {{"main.adb", 16, "'-'"}, Minus, "the left operand of a relation"},
                 {{"main.adb", 17, "'+'"}, Plus, "a condition"},
                 {{"main.adb", 21, "'+'"}, Plus, "a case choice"},
                 {{"main.adb", 22, "'-'"}, Minus, "a choice's range"},
                 {{"main.adb", 24, "'-'"}, Minus, "a qualified expression"},
                 {{"main.adb", 25, "'+'"}, Plus, "an expanded name"},
                 {{"main.adb", 26, "'-'"}, Minus, "an expanded name left of a relation"},
                 {{"main.adb", 27, "'+'"}, Plus, "a loop's range"},
                 {{"main.adb", 28, "'+'"}, Plus, "an attribute's argument"},
                 {{"other_main.adb", 3, "'-'"}, Minus, "an expanded name without a use clause"},
                 {{"other_main.adb", 5, "'+'"}, Plus, "an expanded name as an actual"}});
}

// Two enumeration types of one scope that both declare '+', declared in
// both orders, in the unit of the names and in a package it uses: the
// expected type decides (an initial value, an assignment, an actual, a
// relation's right and left operand).
TEST_F(Character_Literal_Names_Test, TheExpectedTypeDecidesBetweenTwoTypesWithTheLiteral) {
  const std::string Sign = "   type Sign is ('+', '-');\n";
  const std::string Mark = "   type Mark is ('*', '+');\n";
  const std::string Uses =
      "   S : Sign := '+';\n"
      "   M : Mark := '+';\n"
      "   B : Boolean;\n"
      "   procedure Take (X : Mark) is\n"
      "   begin\n"
      "      null;\n"
      "   end Take;\n"
      "begin\n"
      "   S := '+';\n"
      "   Take ('+');\n"
      "   B := M = '+' and '+' = S;\n";
  for (const bool Sign_First : {true, false}) {
    const std::string Types = Sign_First ? Sign + Mark : Mark + Sign;
    const int Sign_Line = Sign_First ? 2 : 3;
    const int Mark_Line = Sign_First ? 3 : 2;
    const std::string Order = Sign_First ? "sign" : "mark";  // the type declared first
    for (const bool Same_Unit : {true, false}) {
      // Each case in files of its own: the server reads every one afresh.
      const std::string Unit = (Same_Unit ? "local_" : "user_") + Order;
      const std::string Package = "q_" + Order;
      if (Same_Unit) {
        Put(Unit + ".adb", "procedure " + Unit + " is\n" + Types + Uses + "end " + Unit + ";\n");
      } else {
        Put(Package + ".ads", "package " + Package + " is\n" + Types + "end " + Package + ";\n");
        Put(Unit + ".adb", "with " + Package + "; use " + Package + ";\nprocedure " + Unit + " is\n" + Uses + "end " +
                               Unit + ";\n");
      }
      const std::string File = Unit + ".adb";
      const std::string Declared = Same_Unit ? File : Package + ".ads";
      const int First = Same_Unit ? 4 : 3;  // the line of S's declaration
      const Place Sign_Plus{Declared, Sign_Line, "'+'"};
      const Place Mark_Plus{Declared, Mark_Line, "'+'"};
      SCOPED_TRACE(File);
      Client C("CharacterLiteralNames");
      Check_Choices(C, {File},
                    {{{File, First, "'+'"}, Sign_Plus, "an initial value of Sign"},
                     {{File, First + 1, "'+'"}, Mark_Plus, "an initial value of Mark"},
                     {{File, First + 8, "'+'"}, Sign_Plus, "an assignment to a Sign"},
                     {{File, First + 9, "'+'"}, Mark_Plus, "an actual of a Mark"},
                     {{File, First + 10, "'+'"}, Mark_Plus, "the right operand beside a Mark"},
                     {{File, First + 10, "'+'", 2}, Sign_Plus, "the left operand beside a Sign"}});
    }
  }
}

// L at a defining literal lists its uses in the units that name it, and
// only those of its own type; A on the main unit lists the literals that
// nothing uses, a character literal as an identifier literal, and none of
// the used ones.
TEST_F(Character_Literal_Names_Test, UsesAreListedAndUsedLiteralsAreNotUnused) {
  Put_With_P("main.adb",
      "with P; use P;\n"                     // 1
      "procedure Main is\n"                  // 2
      "   Op : Op_Kind := '+';\n"            // 3
      "   O : Other := 'x';\n"               // 4
      "begin\n"                              // 5
      "   if Op = '+' then\n"                // 6
      "      Op := F (P.'+');\n"             // 7
      "   end if;\n"                         // 8
      "   Op := Id;\n"                       // 9
      "   O := Other'Succ (O);\n"            // 10
      "end Main;\n");
  Client C("CharacterLiteralNames");
  Connect(C, {"main.adb"});
  EXPECT_EQ(L(C, {"p.ads", 2, "'+'"}),
            Sorted_Locations({{"main.adb", 3, "'+'"}, {"main.adb", 6, "'+'"}, {"main.adb", 7, "'+'"}}));
  EXPECT_EQ(L(C, {"p.ads", 4, "'x'"}), Sorted_Locations({{"main.adb", 4, "'x'"}}));
  Expect_Unused(C, "main.adb", {{"p.ads", 2, "'-'"}, {"p.ads", 4, "'+'"}, {"p.ads", 4, "Spare"}},
                {{"p.ads", 2, "'+'"}, {"p.ads", 2, "Id"}, {"p.ads", 4, "'x'"}});
}

// The literals of Character (Standard declares them by no text of its
// own): R answers nothing at one, in an initial value, an actual and a
// relation, where a type of the user's declares the same literal beside.
TEST_F(Character_Literal_Names_Test, ALiteralOfCharacterDenotesNothing) {
  Put_With_P("text.adb",
      "with P; use P;\n"                                       // 1
      "procedure Text is\n"                                    // 2
      "   C : Character := '+';\n"                             // 3
      "   S : String (1 .. 2) := (others => 'x');\n"           // 4
      "   B : Boolean := C = '+';\n"                           // 5
      "begin\n"                                                // 6
      "   S (1) := Character'Succ ('+');\n"                    // 7
      "end Text;\n");
  Client C("CharacterLiteralNames");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("text.adb")), "No errors found");
  for (const Place& At : {Place{"text.adb", 3, "'+'"}, Place{"text.adb", 4, "'x'"}, Place{"text.adb", 5, "'+'"},
                          Place{"text.adb", 7, "'+'"}}) {
    EXPECT_EQ(R(C, Path(At.File), At.Line, Column(At)), ".") << At.Word << " on line " << At.Line;
  }
}

}  // namespace
