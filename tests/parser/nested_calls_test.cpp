// Calls of overloaded functions nested in each other's actuals (and of a
// predefined operator called by its name), parsed as the server parses a
// file: every homograph of each level is tried, but what the reading of an
// actual found is kept, so each actual is read once for each type a
// homograph expects of it and the readings grow with the depth, not with
// the number of homographs to the power of the depth. Each file parses
// clean within a reading budget a few dozen readings per token wide (the
// real one allows a thousand).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library-fixture.hpp"

namespace Library_Test {
namespace {

namespace Parser = Ada_95::Token::Parser;

const std::string Standard_Text =
    "package Standard is\n"
    "   type Boolean is (False, True);\n"
    "   type Integer is range -2_147_483_648 .. 2_147_483_647;\n"
    "   type Float is digits 6;\n"
    "   type Character is ('a', 'b');\n"
    "   type String is array (Integer range <>) of Character;\n"
    "end Standard;\n";

// Depth calls of Callee nested around Inner, each with the actuals Before,
// the nested call, After.
std::string Nested(int Depth, const std::string& Callee, const std::string& Inner, const std::string& After = "") {
  std::string Text = Inner;
  for (int I = 0; I < Depth; ++I) Text = Callee + " (" + Text + After + ")";
  return Text;
}

class Nested_Calls : public Units {
 protected:
  void TearDown() override {
    Parser::Testing::Limit_Reading_Budget(0);
    Units::TearDown();
  }
};

TEST_F(Nested_Calls, EachLevelIsReadOnceForEachExpectedType) {
  const std::string Three_G =
      "   function G (A : Integer) return Integer is begin return A; end G;\n"
      "   function G (A : Float) return Float is begin return A; end G;\n"
      "   function G (A : Boolean) return Boolean is begin return A; end G;\n";
  const std::string Two_G =
      "   function G (A : Integer) return Integer is begin return A; end G;\n"
      "   function G (A : Float) return Float is begin return A; end G;\n";
  const std::string Plus =
      "   type Vec is record\n"
      "      X : Integer;\n"
      "   end record;\n"
      "   function \"+\" (L, R : Vec) return Vec is begin return L; end \"+\";\n"
      "   function \"+\" (L : Vec; R : Integer) return Vec is begin return L; end \"+\";\n"
      "   function \"+\" (L : Vec; R : Float) return Vec is begin return L; end \"+\";\n"
      "   V : Vec := (X => 0);\n";
  const std::string Instance =
      "   generic\n"
      "      type E is private;\n"
      "   package Gen is\n"
      "      type T is record\n"
      "         V : Integer;\n"
      "      end record;\n"
      "      function F (X : T; Y : Integer) return T;\n"
      "      function F (X : T; Y : Float) return T;\n"
      "      function F (X : T; Y : Boolean) return T;\n"
      "      Zt : T;\n"
      "   end Gen;\n"
      "   package GI is new Gen (Integer);\n"
      "   use GI;\n"
      "   A : GI.T;\n";
  struct Row {
    const char* What;
    std::string Declarations;
    std::string Statement;
  };
  const std::vector<Row> Rows = {
      {"three homographs", Three_G, "Z := " + Nested(60, "G", "1") + ";"},
      {"two homographs", Two_G, "Z := " + Nested(60, "G", "1") + ";"},
      {"an operator's calls", Plus, "V := " + Nested(60, "\"+\"", "V", ", 1") + ";"},
      {"inside a call of a unit off the path", Three_G, "Missing.Put (" + Nested(60, "G", "1") + ");"},
      {"an actual beside them", Three_G, "Z := " + Nested(60, "G", "G (Z)") + ";"},
      // Each homograph seen through the instance expects a view of the
      // generic's type made anew: the same type through the same instance.
      {"through an instance", Instance, "A := " + Nested(30, "F", "Zt", ", True") + ";"},
      // No "+" is declared: the predefined operator called by its name.
      {"a predefined operator", "", "Z := " + Nested(60, "\"+\"", "1", ", 1") + ";"},
      {"a predefined operator qualified", "", "Z := Integer'(" + Nested(60, "\"+\"", "1", ", 1") + ");"},
      {"a predefined operator inside a call of a unit off the path", "",
       "Missing.Put (" + Nested(60, "\"+\"", "Z", ", 1") + ");"},
  };
  for (const Row& Each : Rows) {
    Parser::Testing::Limit_Reading_Budget(20'000);
    const std::vector<std::string> Records =
        Load({{"standard.ads", Standard_Text},
              {"deep.adb", "with Missing;\nprocedure Deep is\n" + Each.Declarations +
                               "   Z : Integer;\nbegin\n   " + Each.Statement + "\nend Deep;\n"}});
    EXPECT_EQ(First_Error(), "none") << Each.What;
    EXPECT_TRUE(Records.empty()) << Each.What << ": " << (Records.empty() ? "" : Records.front());
  }
}

}  // namespace
}  // namespace Library_Test
