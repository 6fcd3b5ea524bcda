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

}  // namespace
