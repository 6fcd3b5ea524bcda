// Predefined operators called by their names in prefix form, nested in each
// other's operands, and calls of overloaded functions nested in the
// operands of operators, end to end (ada95-server as a child process): each
// level is read once for each type expected of it, as any call's actuals
// are, so the nests are read to their end within the reading budget and
// the names after them are resolved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Nested_Operator_Calls_Test : public Testing::Placed_Tree {
 protected:
  Nested_Operator_Calls_Test() : Placed_Tree("NestedOperatorCalls") {}
};

// "+" ("+" (... "+" (1, 1) ..., 1), 1), Depth levels.
std::string Nested_Plus(int Depth) {
  std::string Text = "1";
  for (int I = 0; I < Depth; ++I) Text = "\"+\" (" + Text + ", 1)";
  return Text;
}

// Nowhere is not on the path (the compiler, given a Nowhere with
// procedure P (X : Integer), accepts each unit).
TEST_F(Nested_Operator_Calls_Test, SixtyLevelsAreReadToTheEnd) {
  struct Row {
    const char* Unit;
    std::string Statement;
  };
  const std::vector<Row> Rows = {
      {"Qualified", "Z := Integer'(" + Nested_Plus(60) + ");"},
      {"Expected", "Z := " + Nested_Plus(60) + ";"},
      {"Off_Path", "Nowhere.P (" + Nested_Plus(60) + ");"},
  };
  std::vector<std::string> Files;
  std::vector<Testing::Choice> Choices;
  for (const Row& Each : Rows) {
    std::string File = Each.Unit;
    for (char& C : File) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    File += ".adb";
    Put(File, "with Nowhere;\n"                                       // 1
              "procedure " + std::string(Each.Unit) + " is\n"         // 2
              "   Z : Integer := 0;\n"                                // 3
              "   Y : Integer := 0;\n"                                // 4
              "begin\n"                                               // 5
              "   " + Each.Statement + "\n"                           // 6
              "   Y := Z;\n"                                          // 7
              "end " + std::string(Each.Unit) + ";\n");
    Files.push_back(File);
    Choices.push_back({{File, 7, "Y"}, {File, 4, "Y"}, Each.Unit});
    Choices.push_back({{File, 7, "Z"}, {File, 3, "Z"}, Each.Unit});
  }
  Client C("NestedOperatorCalls");
  Check_Choices(C, Files, Choices);
}

// Twenty levels of calls of F, each the operand of an operator in the
// actual of the next: a relation whose other operand decides between two
// homographs of F (left or right of it), one of a user's operator of two
// types, a product and a catenation inside a relation, a membership. Each
// level is read again with the type its operands take, and what each
// reading only tried is taken back: the homograph no level calls is the
// only declaration A lists, and the innermost call and the names after the
// nest answer right.
TEST_F(Nested_Operator_Calls_Test, NestsOfOverloadedCallsInOperandsAreReadToTheEnd) {
  const std::string Integer_F = "   function F (A : Boolean) return Integer is begin return 1; end F;\n";
  const std::string Float_F = "   function F (A : Boolean) return Float is begin return 1.0; end F;\n";
  struct Row {
    std::string Unit;
    std::string Declarations;  // two lines: the F called, then a homograph or an operator
    std::function<std::string(const std::string&)> Level;
    bool Second_Unused;
  };
  const std::vector<Row> Rows = {
      {"Relation", Integer_F + Float_F, [](const std::string& In) { return "F (" + In + ") = 1"; }, true},
      {"Users",
       Integer_F + "   function \"=\" (L : Integer; R : Float) return Boolean is begin return True; end \"=\";\n",
       [](const std::string& In) { return "F (" + In + ") = 1.0"; }, false},
      {"Product", Integer_F + Float_F, [](const std::string& In) { return "F (" + In + ") * 2 = 4"; }, true},
      {"Catenation",
       "   function F (A : Boolean) return String is begin return \"a\"; end F;\n" + Integer_F,
       [](const std::string& In) { return "F (" + In + ") & 'x' = \"abx\""; }, true},
      {"Membership", Integer_F + Float_F, [](const std::string& In) { return "F (" + In + ") in 1 .. Z"; }, true},
      {"Right", Integer_F + Float_F, [](const std::string& In) { return "1 = F (" + In + ")"; }, true},
  };
  constexpr int Depth = 20;
  Client C("NestedOperatorCalls");
  Connect(C);
  for (const Row& Each : Rows) {
    std::string File = Each.Unit;
    for (char& Letter : File) Letter = static_cast<char>(std::tolower(static_cast<unsigned char>(Letter)));
    File += ".adb";
    std::string Nest = "True";
    for (int I = 0; I < Depth; ++I) Nest = Each.Level(Nest);
    Put(File, "procedure " + Each.Unit + " is\n" +                     // 1
                  Each.Declarations +                                   // 2, 3
                  "   B : Boolean;\n"                                   // 4
                  "   Z : Integer := 2;\n"                              // 5
                  "   Y : Integer := 0;\n"                              // 6
                  "begin\n"                                             // 7
                  "   B := " + Nest + ";\n"                             // 8
                  "   Y := Z;\n"                                        // 9
                  "end " + Each.Unit + ";\n");
    EXPECT_EQ(C.Request("S " + Path(File)), (std::vector<std::string>{"No errors found", "."})) << Each.Unit;
    EXPECT_EQ(Served_Tree::R(C, Path(File), 8, Column({File, 8, "F", Depth})), Location({File, 2, "F"}))
        << Each.Unit;
    EXPECT_EQ(Served_Tree::R(C, Path(File), 9, Column({File, 9, "Z"})), Location({File, 5, "Z"})) << Each.Unit;
    const Replies Unused_Lines = Unused(C, File);
    EXPECT_EQ(std::count(Unused_Lines.begin(), Unused_Lines.end(), Location({File, 2, "F"})), 0) << Each.Unit;
    EXPECT_EQ(std::count(Unused_Lines.begin(), Unused_Lines.end(), Location({File, 3, Each.Second_Unused ? "F" : "\"=\""})),
              Each.Second_Unused ? 1 : 0)
        << Each.Unit;
  }
}

}  // namespace
