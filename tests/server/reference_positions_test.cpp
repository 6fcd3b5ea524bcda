// R at delimiters and blanks around names, end to end (ada95-server as a
// child process): a position just after a name finds the name; an operator,
// an assignment or a concatenation with a blank before it, a blank further
// from the name and a comment find nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};

class Reference_Positions_Test : public Testing::Served_Tree {
 protected:
  Reference_Positions_Test() : Served_Tree("Positions") {}
};

// The lines of ops.adb, numbered from 1.
const std::vector<std::string> Lines = {
    "procedure Ops is",
    "   Z : Integer := 1;",
    "   Y : Integer := 2;",
    "   S : String (1 .. 2) := \"ab\";",
    "   T : String (1 .. 4);",
    "begin",
    "   Z := Z + Y;",
    "   Z:=Z+Y*Z;",
    "   Z := Z * Y;",
    "   T := S & S;",
    "   T := S&S;",
    "   Z := Integer'Max (Z, Y);",
    "   Z := Z   + Y;  --  Z",
    "end Ops;",
};

// R at the Nth Text on Line (its first character, or Offset columns
// further) answers the declaration of Declared (a line of ops.adb), or
// nothing (Declared 0).
struct Position {
  int Line;
  std::string Text;
  int Nth;
  int Offset;
  int Declared;
  std::string Why;
};

TEST_F(Reference_Positions_Test, OperatorsAndPositionsAfterAName) {
  const std::filesystem::path Root = Source_Root();
  std::string Text;
  for (const std::string& Line : Lines) Text += Line + "\n";
  const std::string Ops = Written(Root, "ops.adb", Text);
  Client C("Positions");
  Use_Root_And_Predefined(C, Root);
  ASSERT_EQ(C.Request("S " + Ops), (Replies{"No errors found", "."}));
  const std::vector<Position> Table = {
      {7, "Z", 1, 0, 2, "the name"},
      {7, "Z", 1, 1, 2, "the blank just after a name"},
      {7, ":=", 1, 0, 0, "an assignment after a blank"},
      {7, "Z", 2, 1, 2, "the blank between a name and an operator"},
      {7, "+", 1, 0, 0, "an operator after a blank"},
      {7, "+", 1, 1, 0, "the blank after an operator"},
      {7, "Y", 1, 0, 3, "the right operand"},
      {7, ";", 1, 0, 3, "just after the right operand"},
      {8, ":=", 1, 0, 2, "an assignment just after a name"},
      {8, ":=", 1, 1, 0, "inside the assignment"},
      {8, "+", 1, 0, 2, "an operator just after a name"},
      {8, "*", 1, 0, 3, "an operator just after a name"},
      {9, "*", 1, 0, 0, "a multiplication after a blank"},
      {10, "&", 1, 0, 0, "a concatenation after a blank"},
      {11, "&", 1, 0, 4, "a concatenation just after a name"},
      {12, "Max", 1, 0, 0, "an attribute"},
      {12, "Max", 1, 3, 0, "the blank after an attribute"},
      {12, "(", 1, 0, 0, "a parenthesis after a blank"},
      {12, "Z", 2, 1, 2, "a comma just after a name"},
      {13, "Z", 2, 1, 2, "the blank just after a name"},
      {13, "Z", 2, 2, 0, "a blank two columns after a name"},
      {13, "Z", 2, 3, 0, "a blank three columns after a name"},
      {13, ";", 1, 2, 0, "a blank after the statement"},
      {13, "--", 1, 0, 0, "a comment after a blank"},
      {13, "Z", 3, 0, 0, "a name in a comment"},
  };
  for (const Position& P : Table) {
    const std::string& Line = Lines[static_cast<std::size_t>(P.Line - 1)];
    std::size_t Found = std::string::npos;
    for (int N = 0; N < P.Nth; ++N) Found = Line.find(P.Text, Found == std::string::npos ? 0 : Found + 1);
    ASSERT_NE(Found, std::string::npos) << P.Text << " on line " << P.Line;
    const int Column = static_cast<int>(Found) + 1 + P.Offset;
    const std::string Expected =
        P.Declared == 0 ? "." : At(Ops, P.Declared, static_cast<int>(Lines[P.Declared - 1].find_first_not_of(' ')) + 1);
    EXPECT_EQ(R(C, Ops, P.Line, Column), Expected) << "line " << P.Line << " column " << Column << ": " << P.Why;
  }
}

}  // namespace

namespace {

// R at a defining name of a package specification whose body's reading
// stopped at an error it does not read (a label): a declaration completed
// before the error answers its completion; one whose completion stands in
// what was not read (a subprogram, a nested package, a task) answers
// nothing, never the error's place; a declaration that nothing completes
// (an object) answers the body's error.
TEST_F(Reference_Positions_Test, DeclarationsOfASpecificationWhoseBodyStoppedAtAnError) {
  const std::filesystem::path Root = Source_Root();
  const std::string Spec = Written(Root, "lab.ads",
                                   "package Lab is\n"
                                   "   procedure First;\n"
                                   "   procedure Second;\n"
                                   "   package Inner is\n"
                                   "      procedure P;\n"
                                   "   end Inner;\n"
                                   "   task Worker;\n"
                                   "   Count : Integer := 0;\n"
                                   "end Lab;\n");
  const std::string Body = Written(Root, "lab.adb",
                                   "package body Lab is\n"
                                   "   procedure First is\n"
                                   "   begin\n"
                                   "      <<Retry>>\n"
                                   "      Count := Count + 1;\n"
                                   "      if Count < 3 then\n"
                                   "         goto Retry;\n"
                                   "      end if;\n"
                                   "   end First;\n"
                                   "   procedure Second is\n"
                                   "   begin\n"
                                   "      null;\n"
                                   "   end Second;\n"
                                   "   package body Inner is\n"
                                   "      procedure P is begin null; end P;\n"
                                   "   end Inner;\n"
                                   "   task body Worker is begin null; end Worker;\n"
                                   "end Lab;\n");
  Client C("Positions");
  Use_Root_And_Predefined(C, Root);
  ASSERT_EQ(First_Line(C, Body), Error_Line(Body, "Not Implemented 4/7"));
  EXPECT_EQ(R(C, Spec, 2, 14), At(Body, 2, 14)) << "First, completed before the error";
  EXPECT_EQ(R(C, Spec, 3, 14), ".") << "Second, completed after it";
  EXPECT_EQ(R(C, Spec, 4, 12), ".") << "Inner";
  EXPECT_EQ(R(C, Spec, 5, 17), ".") << "Inner.P";
  EXPECT_EQ(R(C, Spec, 7, 9), ".") << "Worker";
  EXPECT_EQ(R(C, Spec, 8, 4), At(Body, 4, 7)) << "Count, which no body completes";
}

// R at a parameter in a specification whose body's reading stopped at an
// error it does not read (a goto, a label) answers the parameter itself,
// whether its subprogram's body stands before the stop, contains it or
// stands after it, in a package and in a library subprogram; the object
// beside them still answers the error.
TEST_F(Reference_Positions_Test, ParametersOfASpecificationWhoseBodyStoppedAtAnError) {
  const std::filesystem::path Root = Source_Root();
  const std::string Spec = Written(Root, "beeps.ads",
                                   "package Beeps is\n"
                                   "   procedure Before (Count : Natural);\n"
                                   "   procedure Around (Times : Natural; Pitch : Integer := 0);\n"
                                   "   procedure After (Times : Natural);\n"
                                   "   function Level (Of_Beep : Natural) return Natural;\n"
                                   "   Total : Integer := 0;\n"
                                   "end Beeps;\n");
  const std::string Body = Written(Root, "beeps.adb",
                                   "package body Beeps is\n"
                                   "   procedure Before (Count : Natural) is\n"
                                   "   begin\n"
                                   "      Total := Total + Count;\n"
                                   "   end Before;\n"
                                   "   procedure Around (Times : Natural; Pitch : Integer := 0) is\n"
                                   "   begin\n"
                                   "      if Times + Pitch > 3 then\n"
                                   "         goto Done;\n"
                                   "      end if;\n"
                                   "      Total := Total + 1;\n"
                                   "      <<Done>> null;\n"
                                   "   end Around;\n"
                                   "   procedure After (Times : Natural) is\n"
                                   "   begin\n"
                                   "      Total := Times;\n"
                                   "   end After;\n"
                                   "   function Level (Of_Beep : Natural) return Natural is\n"
                                   "   begin\n"
                                   "      return Of_Beep;\n"
                                   "   end Level;\n"
                                   "end Beeps;\n");
  const std::string Main_Spec = Written(Root, "beep.ads", "procedure Beep (Times : Natural);\n");
  const std::string Main_Body = Written(Root, "beep.adb",
                                        "procedure Beep (Times : Natural) is\n"
                                        "   N : Natural := 0;\n"
                                        "begin\n"
                                        "   <<Again>> N := N + 1;\n"
                                        "   if N < Times then\n"
                                        "      goto Again;\n"
                                        "   end if;\n"
                                        "end Beep;\n");
  Client C("Positions");
  Use_Root_And_Predefined(C, Root);
  ASSERT_EQ(First_Line(C, Body), Error_Line(Body, "Not Implemented 9/10"));
  ASSERT_EQ(First_Line(C, Main_Body), Error_Line(Main_Body, "Not Implemented 4/4"));
  const struct {
    std::string File;
    int Line;
    int Column;
    std::string Why;
  } Parameters[] = {
      {Spec, 2, 22, "Count, of a body before the stop"},
      {Spec, 3, 22, "Times, of the body that holds the stop"},
      {Spec, 3, 39, "Pitch, with a default"},
      {Spec, 4, 21, "Times, of a body after the stop"},
      {Spec, 5, 20, "Of_Beep, of a function after the stop"},
      {Main_Spec, 1, 17, "Times, of a library procedure"},
  };
  for (const auto& P : Parameters) {
    EXPECT_EQ(R(C, P.File, P.Line, P.Column), At(P.File, P.Line, P.Column)) << P.Why;
  }
  EXPECT_EQ(R(C, Spec, 6, 4), At(Body, 9, 10)) << "Total, which no body completes";
}

}  // namespace
