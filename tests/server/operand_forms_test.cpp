// Operands of the forms whose type a homograph's formal, or an operator's
// declaration, decides, end to end (ada95-server as a child process): an
// expanded name of an enumeration literal, which denotes only what its
// prefix declares, an aggregate or an enumeration literal as the right
// operand of an operator of the user's, and a call of another result than the expected one as the first
// operand of "&", each read in every context that expects a value. Each unit
// is clean under S, and R at each name answers the declaration the
// compiler's cross-references give.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Operand_Forms_Test : public Testing::Placed_Tree {
 protected:
  Operand_Forms_Test() : Placed_Tree("OperandForms") {}
};

// Two packages declare an enumeration type each, with literals named
// alike, and a Show of their own.
const std::string Pa_Spec =
    "package Pa is\n"                                                      // 1
    "   type Color is (Red, Green, Blue);\n"                               // 2
    "   procedure Show (C : Color);\n"                                     // 3
    "end Pa;\n";
const std::string Pb_Spec =
    "package Pb is\n"                                                      // 1
    "   type Light is (Red, Amber, Green);\n"                              // 2
    "   procedure Show (L : Light);\n"                                     // 3
    "end Pb;\n";

// Pa.Green is Pa's literal, so the homograph of Pa's type is called,
// whichever is declared last (RM 4.1.3, 8.6): as an actual, positional
// and named, of a call that is an initial value, a return, an assignment,
// each operand of a relation, of an arithmetic operator and of "&"; the
// same for Pb.Green. Under use clauses of both packages the order of the
// clauses decides nothing.
TEST_F(Operand_Forms_Test, AnExpandedLiteralIsThePrefixsOwn) {
  Put("pa.ads", Pa_Spec);
  Put("pb.ads", Pb_Spec);
  Put("codes.ads",
      "with Pa; with Pb;\n"                                                // 1
      "package Codes is\n"                                                 // 2
      "   procedure Set (X : Pa.Color);\n"                                 // 3
      "   procedure Set (X : Pb.Light);\n"                                 // 4
      "   function Code (X : Pa.Color) return Integer;\n"                  // 5
      "   function Code (X : Pb.Light) return Integer;\n"                  // 6
      "   function Name (X : Pa.Color) return String;\n"                   // 7
      "   function Name (X : Pb.Light) return String;\n"                   // 8
      "   procedure Put (X : Pb.Light);\n"                                 // 9
      "   procedure Put (X : Pa.Color);\n"                                 // 10
      "end Codes;\n");
  Put("run.adb",
      "with Pa; with Pb; with Codes; use Codes;\n"                         // 1
      "procedure Run is\n"                                                 // 2
      "   N : Integer := Code (Pa.Green);\n"                               // 3
      "   S : String (1 .. 4);\n"                                          // 4
      "   function Twice return Integer is\n"                              // 5
      "   begin\n"                                                         // 6
      "      return Code (Pa.Green);\n"                                    // 7
      "   end Twice;\n"                                                    // 8
      "begin\n"                                                            // 9
      "   Set (Pa.Green);\n"                                               // 10
      "   Set (X => Pa.Green);\n"                                          // 11
      "   N := Code (Pa.Green);\n"                                         // 12
      "   if Code (Pa.Green) = N or N < Code (Pa.Green) then\n"            // 13
      "      N := Code (Pa.Green) + 1 + 2 * Code (Pa.Green);\n"            // 14
      "   end if;\n"                                                       // 15
      "   S := Name (Pa.Green) & \"x\";\n"                                 // 16
      "   Put (Pb.Green);\n"                                               // 17
      "end Run;\n");
  const std::string Uses_Body =
      "begin\n"                                                            // 4
      "   Show (Pb.Green);\n"                                              // 5
      "   Show (Pa.Green);\n";                                             // 6
  Put("run_ab.adb", "with Pa; with Pb;\nprocedure Run_AB is\n   use Pa; use Pb;\n" + Uses_Body + "end Run_AB;\n");
  Put("run_ba.adb", "with Pa; with Pb;\nprocedure Run_BA is\n   use Pb; use Pa;\n" + Uses_Body + "end Run_BA;\n");
  const Place Pa_Green{"pa.ads", 2, "Green"};
  const Place Pb_Green{"pb.ads", 2, "Green"};
  std::vector<Choice> Choices = {
      {{"run.adb", 3, "Code"}, {"codes.ads", 5, "Code"}, "an initial value"},
      {{"run.adb", 3, "Green"}, Pa_Green, "an initial value's actual"},
      {{"run.adb", 7, "Code"}, {"codes.ads", 5, "Code"}, "a return"},
      {{"run.adb", 10, "Set"}, {"codes.ads", 3, "Set"}, "a positional actual"},
      {{"run.adb", 10, "Green"}, Pa_Green, "a positional actual"},
      {{"run.adb", 11, "Set"}, {"codes.ads", 3, "Set"}, "a named actual"},
      {{"run.adb", 11, "Green"}, Pa_Green, "a named actual"},
      {{"run.adb", 12, "Code"}, {"codes.ads", 5, "Code"}, "an assignment"},
      {{"run.adb", 13, "Code", 1}, {"codes.ads", 5, "Code"}, "the left operand of a relation"},
      {{"run.adb", 13, "Code", 2}, {"codes.ads", 5, "Code"}, "the right operand of a relation"},
      {{"run.adb", 14, "Code", 1}, {"codes.ads", 5, "Code"}, "an operand of \"+\""},
      {{"run.adb", 14, "Code", 2}, {"codes.ads", 5, "Code"}, "an operand of \"*\""},
      {{"run.adb", 14, "Green", 2}, Pa_Green, "an operand of \"*\""},
      {{"run.adb", 16, "Name"}, {"codes.ads", 7, "Name"}, "an operand of \"&\""},
      {{"run.adb", 17, "Put"}, {"codes.ads", 9, "Put"}, "the other package's literal, declared first"},
      {{"run.adb", 17, "Green"}, Pb_Green, "the other package's literal, declared first"}};
  for (const std::string File : {"run_ab.adb", "run_ba.adb"}) {
    Choices.push_back({{File, 5, "Show"}, {"pb.ads", 3, "Show"}, "Pb's literal under both use clauses"});
    Choices.push_back({{File, 5, "Green"}, Pb_Green, "Pb's literal under both use clauses"});
    Choices.push_back({{File, 6, "Show"}, {"pa.ads", 3, "Show"}, "Pa's literal under both use clauses"});
    Choices.push_back({{File, 6, "Green"}, Pa_Green, "Pa's literal under both use clauses"});
  }
  Client C("OperandForms");
  Check_Choices(C, {"run.adb", "run_ab.adb", "run_ba.adb"}, Choices);
  Expect_Unlisted(C, "codes.ads", {{"codes.ads", 3, "Set"}, {"codes.ads", 5, "Code"}, {"codes.ads", 9, "Put"}});
}

// An aggregate after a binary operator takes the type that the operator's
// declaration asks for of its right operand (RM 4.3, 8.6(22-24)): the
// record's, not the Natural of the other "+" (no aggregate is of an
// elementary type), so its choices are the record's components, not the
// local objects named like them, in every context of the sum and under
// "+", "*" and "&". The operators so called are used.
TEST_F(Operand_Forms_Test, AnAggregateOperandTakesTheOperatorsParameterType) {
  Put("dates.ads",
      "package Dates is\n"                                                  // 1
      "   type Time is record\n"                                            // 2
      "      Day : Integer;\n"                                              // 3
      "   end record;\n"                                                    // 4
      "   type Duration_Rec is record\n"                                    // 5
      "      Years  : Integer;\n"                                           // 6
      "      Months : Integer;\n"                                           // 7
      "   end record;\n"                                                    // 8
      "   function \"+\" (Date : Time; Months : Duration_Rec) return Time;\n" // 9
      "   function \"+\" (Date : Time; Days : Natural) return Time;\n"       // 10
      "   function \"*\" (Date : Time; Span : Duration_Rec) return Time;\n"  // 11
      "   function \"&\" (Date : Time; Span : Duration_Rec) return Time;\n"  // 12
      "   procedure Show (T : Time);\n"                                     // 13
      "end Dates;\n");
  Put("span.adb",
      "with Dates; use Dates;\n"                                            // 1
      "procedure Span is\n"                                                 // 2
      "   Years, Months : Integer := 0;\n"                                  // 3
      "   T : Time := (Day => 1);\n"                                        // 4
      "   U : Time := T + (Years => 0, Months => 1);\n"                     // 5
      "   function Later return Time is\n"                                  // 6
      "   begin\n"                                                          // 7
      "      return T + (Years => 1, Months => 0);\n"                       // 8
      "   end Later;\n"                                                     // 9
      "begin\n"                                                             // 10
      "   T := T + (Years => 0, Months => 1);\n"                            // 11
      "   Show (T + (Years => 0, Months => 1));\n"                          // 12
      "   Show (T => T + (Years => 0, Months => 1));\n"                     // 13
      "   if T + (Years => 0, Months => 1) = U or U /= T + (Years => 0, Months => 1) then\n"  // 14
      "      T := T + (Years => 0, Months => 1) + 1;\n"                     // 15
      "   end if;\n"                                                        // 16
      "   T := T * (Years => 2, Months => 0);\n"                            // 17
      "   T := T & (Years => 0, Months => 2);\n"                            // 18
      "   Years := Months + 1;\n"                                           // 19
      "end Span;\n");
  const Place Years{"dates.ads", 6, "Years"};
  const Place Months{"dates.ads", 7, "Months"};
  const std::vector<std::pair<int, std::string>> Sums = {
      {5, "an initial value"},   {8, "a return"},          {11, "an assignment"},
      {12, "a positional actual"}, {13, "a named actual"}, {14, "the left operand of a relation"},
      {15, "the left operand of \"+\""}, {17, "the right operand of \"*\""}, {18, "the right operand of \"&\""}};
  std::vector<Choice> Choices;
  for (const auto& [Line, Why] : Sums) {
    Choices.push_back({{"span.adb", Line, "Years"}, Years, Why});
    Choices.push_back({{"span.adb", Line, "Months"}, Months, Why});
  }
  Choices.push_back({{"span.adb", 14, "Years", 2}, Years, "the right operand of a relation"});
  Choices.push_back({{"span.adb", 14, "Months", 2}, Months, "the right operand of a relation"});
  Choices.push_back({{"span.adb", 19, "Years"}, {"span.adb", 3, "Years"}, "the local object elsewhere"});
  Client C("OperandForms");
  Check_Choices(C, {"span.adb"}, Choices);
  Expect_Unlisted(C, "dates.ads",
                  {{"dates.ads", 9, "\"+\""}, {"dates.ads", 11, "\"*\""}, {"dates.ads", 12, "\"&\""}});
}

// An enumeration literal after a binary operator takes the type that the
// operator's declaration asks for of its right operand, as an aggregate
// does (RM 4.5, 8.6(22-24)): T + Tue beside a "+" of a Natural, direct and
// expanded, in every context of the sum, under "+" and "-".
TEST_F(Operand_Forms_Test, AnEnumerationLiteralOperandTakesTheOperatorsParameterType) {
  Put("cal.ads",
      "package Cal is\n"                                                    // 1
      "   type Time is record\n"                                            // 2
      "      Day : Integer;\n"                                              // 3
      "   end record;\n"                                                    // 4
      "   type Day_Name is (Mon, Tue);\n"                                   // 5
      "   function \"+\" (Date : Time; Days : Natural) return Time;\n"       // 6
      "   function \"+\" (Date : Time; Next : Day_Name) return Time;\n"      // 7
      "   function \"-\" (Date : Time; Next : Day_Name) return Time;\n"      // 8
      "   procedure Show (T : Time);\n"                                     // 9
      "end Cal;\n");
  Put("week.adb",
      "with Cal; use Cal;\n"                                                // 1
      "procedure Week is\n"                                                 // 2
      "   T : Time := (Day => 1);\n"                                        // 3
      "   U : Time := T + Tue;\n"                                           // 4
      "   function Later return Time is\n"                                  // 5
      "   begin\n"                                                          // 6
      "      return T - Cal.Mon;\n"                                         // 7
      "   end Later;\n"                                                     // 8
      "begin\n"                                                             // 9
      "   T := T + Tue + 1;\n"                                              // 10
      "   Show (T + Cal.Tue);\n"                                            // 11
      "   Show (T => T - Mon);\n"                                           // 12
      "   if T + Mon = U or U = T + Tue then\n"                             // 13
      "      null;\n"                                                       // 14
      "   end if;\n"                                                        // 15
      "end Week;\n");
  const Place Mon{"cal.ads", 5, "Mon"};
  const Place Tue{"cal.ads", 5, "Tue"};
  Client C("OperandForms");
  Check_Choices(C, {"week.adb"},
                {{{"week.adb", 4, "Tue"}, Tue, "an initial value"},
                 {{"week.adb", 7, "Mon"}, Mon, "a return, an expanded literal under \"-\""},
                 {{"week.adb", 10, "Tue"}, Tue, "an assignment, a Natural added after"},
                 {{"week.adb", 11, "Tue"}, Tue, "a positional actual, an expanded literal"},
                 {{"week.adb", 12, "Mon"}, Mon, "a named actual"},
                 {{"week.adb", 13, "Mon"}, Mon, "the left operand of a relation"},
                 {{"week.adb", 13, "Tue"}, Tue, "the right operand of a relation"}});
  Expect_Unlisted(C, "cal.ads", {Mon, Tue, {"cal.ads", 7, "\"+\""}, {"cal.ads", 8, "\"-\""}});
}

// The first operand of an operator is not itself of the type the context
// expects (RM 8.6(22-24), 4.5): Head (Buf, 1) is the function Head, an
// Unbounded_String, and so is what "&" joins to it, so the homographs that
// take an Unbounded_String are called, never the String ones that a
// reading of the operand as a String would leave untyped; in every context
// of the call, through a parenthesised "&" of two calls and a chain of
// "&". Beside an object (Buf & 'x') it was right.
TEST_F(Operand_Forms_Test, AConcatenationOfACallTakesTheOperatorsResult) {
  Put("counts.ads",
      "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"            // 1
      "package Counts is\n"                                                 // 2
      "   function Count (U : Unbounded_String) return Integer;\n"          // 3
      "   function Count (S : String) return Integer;\n"                    // 4
      "end Counts;\n");
  Put("grow.adb",
      "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"            // 1
      "with Counts; use Counts;\n"                                          // 2
      "procedure Grow is\n"                                                 // 3
      "   Buf : Unbounded_String := To_Unbounded_String (\"ab\");\n"        // 4
      "   N : Integer := Count (Head (Buf, 1) & \"y\");\n"                  // 5
      "   function Size return Integer is\n"                                // 6
      "   begin\n"                                                          // 7
      "      return Count (Tail (Buf, 1) & 'y' & \"z\");\n"                 // 8
      "   end Size;\n"                                                      // 9
      "begin\n"                                                             // 10
      "   Append (Buf, Head (Buf, 1) & \"y\");\n"                           // 11
      "   Append (Buf, (Head (Buf, 1) & Tail (Buf, 1)));\n"                 // 12
      "   Append (Source => Buf, New_Item => Head (Buf, 2) & \"yz\");\n"    // 13
      "   Append (Buf, Buf & 'x');\n"                                       // 14
      "   N := Count (Head (Buf, 1) & \"y\");\n"                            // 15
      "   if Count (Head (Buf, 1) & \"y\") = N then\n"                      // 16
      "      N := Count (Tail (Buf, 1) & \"y\") + 1;\n"                     // 17
      "   end if;\n"                                                        // 18
      "end Grow;\n");
  // The predefined library's Ada.Strings.Unbounded, as the server reads it.
  const std::string Unbounded = std::string(ADA95_SOURCE_DIR) + "/predefined/ada-strings-unbounded.ads";
  const auto In_Unbounded = [&](int Line, int Column) { return Testing::Served_Tree::At(Unbounded, Line, Column); };
  const std::string Append_Unbounded = In_Unbounded(22, 14);
  const std::string Head_Function = In_Unbounded(210, 13);
  const std::string Tail_Function = In_Unbounded(219, 13);
  const std::vector<std::tuple<int, std::string, int, std::string>> Calls = {
      {5, "Count", 1, "an initial value"},
      {5, "Head", 1, "an initial value"},
      {8, "Count", 1, "a return, through a chain of \"&\""},
      {8, "Tail", 1, "a return, through a chain of \"&\""},
      {11, "Append", 1, "a positional actual"},
      {11, "Head", 1, "a positional actual"},
      {12, "Append", 1, "a parenthesised \"&\" of two calls"},
      {12, "Head", 1, "a parenthesised \"&\" of two calls"},
      {12, "Tail", 1, "a parenthesised \"&\" of two calls"},
      {13, "Append", 1, "a named actual"},
      {14, "Append", 1, "an object joined to a character"},
      {15, "Count", 1, "an assignment"},
      {16, "Count", 1, "the left operand of a relation"},
      {17, "Count", 1, "the left operand of \"+\""}};
  Client C("OperandForms");
  Connect(C, {"grow.adb"});
  for (const auto& [Line, Word, Nth, Why] : Calls) {
    const Place Call{"grow.adb", Line, Word, Nth};
    const std::string Expected = Word == "Count"    ? Location({"counts.ads", 3, "Count"})
                                 : Word == "Append" ? Append_Unbounded
                                 : Word == "Head"   ? Head_Function
                                                    : Tail_Function;
    EXPECT_EQ(R(C, Path(Call.File), Call.Line, Column(Call)), Expected) << Word << " on line " << Line << ": " << Why;
  }
}

}  // namespace
