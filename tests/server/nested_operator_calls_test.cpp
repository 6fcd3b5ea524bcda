// Predefined operators called by their names in prefix form, nested in each
// other's operands, end to end (ada95-server as a child process): each
// level is read once for each type expected of it, as any call's actuals
// are, so sixty levels are read to their end within the reading budget and
// the names after them are resolved.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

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

}  // namespace
