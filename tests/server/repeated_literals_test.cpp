// Enumeration literals where no type is expected, repeated over a long file
// beside a large used package, end to end (ada95-server as a child
// process): every occurrence answers the same literal, however many lines
// come before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};

class Repeated_Literals_Test : public Testing::Rooted_Tree {
 protected:
  Repeated_Literals_Test() : Rooted_Tree("Repeated_Literals") {}
};

// `use Big, Days`: Big declares 20,000 constants, Days the type of Mon ..
// Fri; the main body has 1,500 loops over Mon .. Fri. R at the first and
// the last Mon answers Days' literal, and L at the literal lists all 1,500
// uses.
TEST_F(Repeated_Literals_Test, ALiteralAnswersTheSameOnEveryLineOfALongFile) {
  const int Constants = 20'000;
  const int Loops = 1'500;
  std::string Big = "package Big is\n";
  for (int I = 0; I < Constants; ++I) Big += "   C_" + std::to_string(I) + " : constant Integer := 0;\n";
  Put("big.ads", Big + "end Big;\n");
  Put("days.ads", "package Days is\n   type Day is (Mon, Tue, Wed, Thu, Fri);\nend Days;\n");
  const std::string Loop = "   for D in Mon .. Fri loop null; end loop;\n";
  std::string Main = "with Big, Days; use Big, Days;\nprocedure Week is\nbegin\n";
  for (int I = 0; I < Loops; ++I) Main += Loop;
  Put("week.adb", Main + "end Week;\n");
  const int First = 4;
  const int Last = First + Loops - 1;
  const int Mon = static_cast<int>(Loop.find("Mon")) + 1;
  const int Fri = static_cast<int>(Loop.find("Fri")) + 1;

  Client C("Repeated_Literals");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(C.Request("S " + At("week.adb")), (Replies{"No errors found", "."}));
  const std::string Literal = Place("days.ads", 2, 17);
  for (const int Line : {First, Last}) {
    EXPECT_EQ(R(C, "week.adb", Line, Mon), Literal) << "Mon on line " << Line;
    EXPECT_EQ(R(C, "week.adb", Line, Fri), Place("days.ads", 2, 37)) << "Fri on line " << Line;
  }
  Replies Expected;
  for (int Line = First; Line <= Last; ++Line) Expected.push_back(Place("week.adb", Line, Mon));
  Replies Uses;
  for (const std::string& Line : C.Request("L " + At("days.ads") + "<2,17>")) {
    if (Line.rfind("> ", 0) == 0) Uses.push_back(Line);
  }
  std::sort(Uses.begin(), Uses.end());
  std::sort(Expected.begin(), Expected.end());
  EXPECT_EQ(Uses.size(), Expected.size());
  EXPECT_EQ(Uses, Expected);
}

// `use Lits`: Lits declares 4,000 types of one literal each, N0000 ..
// N3999, and the main body has a loop over each, so the walks of the used
// package spend the parse's allowance (16 million declarations looked at,
// past the 10 million of a file this size) and the late loops' names denote
// nothing. The literals that the enclosing regions declare are found
// still: Light and Dark of Shade, declared by the procedure, and Red and
// Blue of T, declared by a block after the loops; A does not list them.
TEST_F(Repeated_Literals_Test, TheLiteralsOfTheEnclosingRegionsAreFoundPastTheAllowance) {
  const int Types = 4'000;
  const auto Literal = [](int I) {
    const std::string Digits = std::to_string(I);
    return "N" + std::string(4 - Digits.size(), '0') + Digits;
  };
  std::string Lits = "package Lits is\n";
  for (int I = 0; I < Types; ++I) Lits += "   type E" + Literal(I) + " is (" + Literal(I) + ");\n";
  Put("lits.ads", Lits + "end Lits;\n");
  std::string Main =
      "with Lits; use Lits;\n"
      "procedure Main is\n"
      "   type Shade is (Light, Dark);\n"
      "begin\n";
  for (int I = 0; I < Types; ++I) Main += "   for I in " + Literal(I) + " .. " + Literal(I) + " loop null; end loop;\n";
  const int Block = 5 + Types;
  Main +=
      "   declare\n"
      "      type T is (Red, Blue);\n"
      "   begin\n"
      "      for I in Red .. Blue loop null; end loop;\n"
      "      for I in Light .. Dark loop null; end loop;\n"
      "   end;\n"
      "end Main;\n";
  Put("main.adb", Main);

  Client C("Repeated_Literals");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(C.Request("S " + At("main.adb")), (Replies{"No errors found", "."}));
  // The first loop's literal is Lits'; the last one's is past the allowance.
  EXPECT_EQ(R(C, "main.adb", 5, 14), Place("lits.ads", 2, 20));
  EXPECT_EQ(R(C, "main.adb", Block - 1, 14), ".");
  struct Case {
    int Line, Column;          // in main.adb
    int Declared, At_Column;   // the literal's place in main.adb
  };
  for (const Case& K : {Case{Block + 3, 16, Block + 1, 18}, Case{Block + 3, 23, Block + 1, 23},
                        Case{Block + 4, 16, 3, 19}, Case{Block + 4, 25, 3, 26}}) {
    EXPECT_EQ(R(C, "main.adb", K.Line, K.Column), Place("main.adb", K.Declared, K.At_Column))
        << "line " << K.Line << ", column " << K.Column;
  }
  Replies Uses;
  for (const std::string& Line : C.Request("L " + At("main.adb") + "<" + std::to_string(Block + 1) + ",18>")) {
    if (Line.rfind("> ", 0) == 0) Uses.push_back(Line);
  }
  EXPECT_EQ(Uses, Replies{Place("main.adb", Block + 3, 16)});
  // Neither type nor its literals is listed unused.
  for (const std::string& Line : C.Request("A " + At("main.adb"))) {
    for (const int Declared : {3, Block + 1}) {
      EXPECT_NE(Line.rfind("> " + At("main.adb") + "/" + std::to_string(Declared) + "/", 0), 0u) << Line;
    }
  }
}

}  // namespace
