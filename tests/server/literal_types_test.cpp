// Enumeration literals and the names beside them, end to end (ada95-server
// as a child process), each answer checked against the compiler's
// cross-references: an object named like the literal it renames is what
// its name denotes where it is visible; a type derived from an enumeration
// type has its literals at any depth of derivation; the bounds of an index
// constraint are of the index subtype's type.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;

class Literal_Types_Test : public Testing::Placed_Tree {
 protected:
  Literal_Types_Test() : Placed_Tree("LiteralTypes") {}
};

// Left : Alignment renames Ada.Strings.Left declares Edit.Left (RM 8.5.1):
// through use Edit, Left denotes it, not Ada.Strings' literal, which is not
// visible there; in Edit itself too. As an initial value, a default, a
// return, an actual positional and named, an assignment, an operand of a
// relation and a choice.
TEST_F(Literal_Types_Test, AnObjectRenamingNamedLikeItsLiteral) {
  Put("edit.ads",
      "with Ada.Strings;\n"                                               // 1
      "package Edit is\n"                                                 // 2
      "   subtype Alignment is Ada.Strings.Alignment;\n"                  // 3
      "   Left   : Alignment renames Ada.Strings.Left;\n"                 // 4
      "   Center : Alignment renames Ada.Strings.Center;\n"               // 5
      "   procedure Put (Text : String; Justify : Alignment := Left);\n"  // 6
      "end Edit;\n");
  Put("test.adb",
      "with Edit; use Edit;\n"                                            // 1
      "procedure Test is\n"                                               // 2
      "   use type Alignment;\n"                                          // 3
      "   Justify : Alignment := Left;\n"                                 // 4
      "   procedure Show (A : Alignment := Center) is\n"                  // 5
      "   begin\n"                                                        // 6
      "      null;\n"                                                     // 7
      "   end Show;\n"                                                    // 8
      "   function Pick return Alignment is\n"                            // 9
      "   begin\n"                                                        // 10
      "      return Left;\n"                                              // 11
      "   end Pick;\n"                                                    // 12
      "begin\n"                                                           // 13
      "   Put (\"x\", Center);\n"                                         // 14
      "   Put (Justify => Left, Text => \"y\");\n"                        // 15
      "   Justify := Center;\n"                                           // 16
      "   if Justify = Left then\n"                                       // 17
      "      Show;\n"                                                     // 18
      "   end if;\n"                                                      // 19
      "   case Justify is\n"                                              // 20
      "      when Left => null;\n"                                        // 21
      "      when others => null;\n"                                      // 22
      "   end case;\n"                                                    // 23
      "end Test;\n");
  const Testing::Place Left{"edit.ads", 4, "Left"};
  const Testing::Place Center{"edit.ads", 5, "Center"};
  Client C("LiteralTypes");
  Check_Choices(C, {"test.adb"},
                {{{"edit.ads", 6, "Left"}, Left, "a default in Edit"},
                 {{"test.adb", 4, "Left"}, Left, "an initial value"},
                 {{"test.adb", 5, "Center"}, Center, "a default"},
                 {{"test.adb", 11, "Left"}, Left, "a return"},
                 {{"test.adb", 14, "Center"}, Center, "an actual"},
                 {{"test.adb", 15, "Left"}, Left, "a named actual"},
                 {{"test.adb", 16, "Center"}, Center, "an assignment"},
                 {{"test.adb", 17, "Left"}, Left, "an operand of a relation"},
                 {{"test.adb", 21, "Left"}, Left, "a choice"}});
}

// Day, NDay is new Day, NNDay is new NDay: NNDay has Day's literals (RM
// 3.4(7)), and R answers Day's as at one derivation: an initial value, a
// default, a return, an assignment, a relation operand, an actual positional
// and named, a choice. With NDay1 and NDay2 both new Day, two types, the
// bounds of an index constraint of an array indexed by NDay1 are NDay1
// values (RM 3.6.1(4)): the NDay1 Ident is called, not the newer NDay2 one,
// in a subtype, an object's subtype indication and an allocator.
TEST_F(Literal_Types_Test, DerivedLiteralsAndIndexConstraintBounds) {
  Put("der3.adb",
      "procedure Der3 is\n"                                               // 1
      "   type Day is (Sun, Mon, Tue, Wed);\n"                            // 2
      "   type NDay is new Day;\n"                                        // 3
      "   type NNDay is new NDay;\n"                                      // 4
      "   type NDay1 is new Day;\n"                                       // 5
      "   type NDay2 is new Day;\n"                                       // 6
      "   type Unarr1 is array (NDay1 range <>) of Integer;\n"            // 7
      "   type Access1 is access Unarr1;\n"                               // 8
      "   X1 : NDay := Tue;\n"                                            // 9
      "   X2 : NNDay := Tue;\n"                                           // 10
      "   function Ident (X : NDay1) return NDay1 is\n"                   // 11
      "   begin\n"                                                        // 12
      "      return X;\n"                                                 // 13
      "   end Ident;\n"                                                   // 14
      "   function Ident (X : NDay2) return NDay2 is\n"                   // 15
      "   begin\n"                                                        // 16
      "      return X;\n"                                                 // 17
      "   end Ident;\n"                                                   // 18
      "   function Next (D : NNDay := Mon) return NNDay is\n"             // 19
      "   begin\n"                                                        // 20
      "      return Wed;\n"                                               // 21
      "   end Next;\n"                                                    // 22
      "   procedure Take (D : NNDay) is\n"                                // 23
      "   begin\n"                                                        // 24
      "      null;\n"                                                     // 25
      "   end Take;\n"                                                    // 26
      "   subtype Con1 is Unarr1 (Ident (Mon) .. Ident (Tue));\n"         // 27
      "   V : Unarr1 (Ident (Sun) .. Ident (Wed));\n"                     // 28
      "   P : Access1 := new Unarr1 (Ident (Mon) .. Ident (Wed));\n"      // 29
      "begin\n"                                                           // 30
      "   X2 := Wed;\n"                                                   // 31
      "   if X2 = Mon then\n"                                             // 32
      "      null;\n"                                                     // 33
      "   end if;\n"                                                      // 34
      "   Take (Tue);\n"                                                  // 35
      "   Take (D => Sun);\n"                                             // 36
      "   case X2 is\n"                                                   // 37
      "      when Sun => null;\n"                                         // 38
      "      when others => null;\n"                                      // 39
      "   end case;\n"                                                    // 40
      "end Der3;\n");
  std::vector<Choice> Choices;
  const std::vector<std::pair<int, std::string>> Literals = {
      {9, "Tue"},  {10, "Tue"}, {19, "Mon"}, {21, "Wed"}, {31, "Wed"},
      {32, "Mon"}, {35, "Tue"}, {36, "Sun"}, {38, "Sun"}};
  for (const auto& [Line, Word] : Literals) {
    Choices.push_back({{"der3.adb", Line, Word}, {"der3.adb", 2, Word}, "Day's literal"});
  }
  for (const int Line : {27, 28, 29}) {
    for (const int Nth : {1, 2}) {
      Choices.push_back({{"der3.adb", Line, "Ident", Nth}, {"der3.adb", 11, "Ident"}, "a bound of NDay1"});
    }
  }
  Client C("LiteralTypes");
  Check_Choices(C, {"der3.adb"}, Choices);
}

// Day1 and Day2, both new Day, are two types (RM 3.4(1)): a value of Day1,
// or of a subtype of it, is an actual of a Day1 formal, not of the Day2
// homograph beside it, as an initial value, a bound, a default, a return,
// an actual positional and named, a qualified expression, an operand of a
// relation, a loop parameter of the subtype and an attribute of the
// subtype.
TEST_F(Literal_Types_Test, AValueOfADerivedEnumerationTypeIsOfThatType) {
  Put("twins.ads",
      "package Twins is\n"                                   // 1
      "   type Day is (Sun, Mon, Tue, Wed);\n"               // 2
      "   type Day1 is new Day;\n"                           // 3
      "   type Day2 is new Day;\n"                           // 4
      "   subtype Mid1 is Day1 range Mon .. Tue;\n"          // 5
      "   procedure Show (X : Day1);\n"                      // 6
      "   procedure Show (X : Day2);\n"                      // 7
      "   function Code (X : Day1) return Integer;\n"        // 8
      "   function Code (X : Day2) return Integer;\n"        // 9
      "end Twins;\n");
  Put("twins_user.adb",
      "with Twins; use Twins;\n"                                  // 1
      "procedure Twins_User is\n"                                 // 2
      "   X1 : Day1 := Mon;\n"                                    // 3
      "   M : Mid1 := Tue;\n"                                     // 4
      "   N : Integer := Code (X1);\n"                            // 5
      "   subtype Few is Integer range 0 .. Code (M);\n"          // 6
      "   procedure Log (K : Integer := Code (X1)) is\n"          // 7
      "   begin\n"                                                // 8
      "      null;\n"                                             // 9
      "   end Log;\n"                                             // 10
      "   function Top return Integer is\n"                       // 11
      "   begin\n"                                                // 12
      "      return Code (M);\n"                                  // 13
      "   end Top;\n"                                             // 14
      "begin\n"                                                   // 15
      "   Show (X1);\n"                                           // 16
      "   Show (X => M);\n"                                       // 17
      "   N := Code (Day1'(Wed));\n"                              // 18
      "   if Code (X1) = N then\n"                                // 19
      "      Log;\n"                                              // 20
      "   end if;\n"                                              // 21
      "   for D in Mid1 loop\n"                                   // 22
      "      Show (D);\n"                                         // 23
      "   end loop;\n"                                            // 24
      "   Show (Mid1'First);\n"                                   // 25
      "   N := Integer'(Code (Mid1'Last)) + Few'Last;\n"          // 26
      "end Twins_User;\n");
  const Testing::Place Code1{"twins.ads", 8, "Code"};
  const Testing::Place Show1{"twins.ads", 6, "Show"};
  Client C("LiteralTypes");
  Check_Choices(C, {"twins_user.adb"},
                {{{"twins_user.adb", 5, "Code"}, Code1, "an initial value"},
                 {{"twins_user.adb", 6, "Code"}, Code1, "a bound, of the subtype"},
                 {{"twins_user.adb", 7, "Code"}, Code1, "a default"},
                 {{"twins_user.adb", 13, "Code"}, Code1, "a return"},
                 {{"twins_user.adb", 16, "Show"}, Show1, "an actual"},
                 {{"twins_user.adb", 17, "Show"}, Show1, "a named actual"},
                 {{"twins_user.adb", 18, "Code"}, Code1, "a qualified literal"},
                 {{"twins_user.adb", 19, "Code"}, Code1, "an operand of a relation"},
                 {{"twins_user.adb", 23, "Show"}, Show1, "a loop parameter of the subtype"},
                 {{"twins_user.adb", 25, "Show"}, Show1, "an attribute of the subtype"},
                 {{"twins_user.adb", 26, "Code"}, Code1, "a qualified expression"}});
}

}  // namespace
