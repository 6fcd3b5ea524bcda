// Apostrophes end to end (ada95-server as a child process): after a name, an
// attribute, ")" or "all" an apostrophe is a tick, elsewhere it begins a
// character literal, however close the literals stand: "('(','5')" is two
// literals, "Character'(''')" a qualified expression, "range'a'" a range.
// S finds the unit clean, R and L see the names beside the ticks, and O/N
// give the tokens of a line of literals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Choice;
using Testing::Place;
using Replies = std::vector<std::string>;

class Character_Literals_Test : public Testing::Placed_Tree {
 protected:
  Character_Literals_Test() : Placed_Tree("CharacterLiterals") {}
};

const std::string Literals =
    "package Ch is\n"                                                          // 1
    "   type Pair is array (1 .. 2) of Character;\n"                           // 2
    "   E : constant Pair := ('(','5');\n"                                     // 3
    "   F : constant Pair := (''','q');\n"                                     // 4
    "   H : constant Character := Character'(''');\n"                          // 5
    "   subtype Low is Character range'a'..'z';\n"                             // 6
    "   type Acc is access all Pair;\n"                                        // 7
    "   A : constant Acc := new Pair'('x','y');\n"                             // 8
    "   N : constant Natural := E'Length + A.all'Size + E(1)'Size;\n"          // 9
    "   Q : constant Boolean := E = ('(','(') or H in'a'..'z';\n"              // 10
    "   S : constant String := \"'\"&'''&\"'('a')\";\n"                       // 11
    "   C : constant Character := Character'Base'('b');\n"                     // 12
    "   L : constant Low := Low'(F(2));\n"                                     // 13
    "end Ch;\n";                                                               // 14

// The unit is clean; R at the names beside the ticks answers their
// declarations, and L at E and at Low lists the uses on both sides of a
// tick.
TEST_F(Character_Literals_Test, LiteralsAndTicksSideBySide) {
  Put("ch.ads", Literals);
  Client C("CharacterLiterals");
  Connect(C, {"ch.ads"});
  const std::vector<Choice> Choices = {
      {{"ch.ads", 9, "E", 1}, {"ch.ads", 3, "E"}, "E'Length"},
      {{"ch.ads", 9, "A", 1}, {"ch.ads", 8, "A"}, "A.all'Size"},
      {{"ch.ads", 9, "E", 2}, {"ch.ads", 3, "E"}, "E(1)'Size"},
      {{"ch.ads", 10, "E", 1}, {"ch.ads", 3, "E"}, "E = ('(','(')"},
      {{"ch.ads", 10, "H", 1}, {"ch.ads", 5, "H"}, "H in'a'..'z'"},
      {{"ch.ads", 13, "Low", 2}, {"ch.ads", 6, "Low"}, "Low'(F(2))"},
      {{"ch.ads", 13, "F", 1}, {"ch.ads", 4, "F"}, "F(2) inside a qualified expression"},
  };
  for (const Choice& Each : Choices) {
    EXPECT_EQ(R(C, Path(Each.Call.File), Each.Call.Line, Column(Each.Call)), Location(Each.Declared)) << Each.Why;
  }
  EXPECT_EQ(L(C, {"ch.ads", 3, "E"}),
            Sorted_Locations({{"ch.ads", 9, "E", 1}, {"ch.ads", 9, "E", 2}, {"ch.ads", 10, "E", 1}}));
  EXPECT_EQ(L(C, {"ch.ads", 6, "Low"}), Sorted_Locations({{"ch.ads", 13, "Low", 1}, {"ch.ads", 13, "Low", 2}}));
}

// O/N: the tokens of lines 3 to 6 by column and text, the literals each one
// token.
TEST_F(Character_Literals_Test, TokensOfALineOfLiterals) {
  Put("ch.ads", Literals);
  Client C("CharacterLiterals");
  Connect(C);
  EXPECT_EQ(C.Request("O " + Path("ch.ads")), (Replies{"NONE", "."}));
  std::vector<Replies> Lines(1);
  for (int Count = 0; Count < 200; ++Count) {
    const Replies Reply = C.Request("N");
    ASSERT_EQ(Reply.size(), 1u);
    if (Reply[0] == "0") break;
    const std::size_t Comma = Reply[0].find(',');
    if (Reply[0].substr(0, Comma) == "3") {
      Lines.emplace_back();
    } else {
      Lines.back().push_back(Reply[0].substr(Comma + 1));
    }
  }
  ASSERT_GE(Lines.size(), 7u);
  EXPECT_EQ(Lines[2], (Replies{"4,E", "6,:", "8,constant", "17,Pair", "22,:=", "25,(", "26,'('", "29,,", "30,'5'",
                               "33,)", "34,;"}));
  EXPECT_EQ(Lines[3], (Replies{"4,F", "6,:", "8,constant", "17,Pair", "22,:=", "25,(", "26,'''", "29,,", "30,'q'",
                               "33,)", "34,;"}));
  EXPECT_EQ(Lines[4], (Replies{"4,H", "6,:", "8,constant", "17,Character", "27,:=", "30,Character", "39,'", "40,(",
                               "41,'''", "44,)", "45,;"}));
  EXPECT_EQ(Lines[5], (Replies{"4,subtype", "12,Low", "16,is", "19,Character", "29,range", "34,'a'", "37,..",
                               "39,'z'", "42,;"}));
}

}  // namespace
