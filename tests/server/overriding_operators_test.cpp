// Operators whose operands are of a type derived from the type of a
// homograph's parameters, end to end (ada95-server as a child process): an
// operator of the user's takes its operands as their own types (or
// classes) before any homograph that takes them only as types derived from
// its parameters' specific types, so the derived type's own operator,
// declared or inherited, gives the expression its type, whichever
// package's use clause comes first. An infix operator is no name R
// answers; the subprogram that takes the expression shows its type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Overriding_Operators_Test : public Testing::Placed_Tree {
 protected:
  Overriding_Operators_Test() : Placed_Tree("OverridingOperators") {}

  void SetUp() override {
    Placed_Tree::SetUp();
    Put("base.ads",
        "package Base is\n"                                                   // 1
        "   type Money is tagged record\n"                                    // 2
        "      V : Integer := 0;\n"                                           // 3
        "   end record;\n"                                                    // 4
        "   function \"+\" (L, R : Money) return Money;\n"                    // 5
        "   function \"=\" (L, R : Money) return Boolean;\n"                  // 6
        "   function \"-\" (R : Money) return Money;\n"                       // 7
        "   function \"&\" (L : Money'Class; R : Integer) return Integer;\n"  // 8
        "   procedure Show (M : Money);\n"                                    // 9
        "   type Base_Int is new Integer;\n"                                  // 10
        "   function \"*\" (L, R : Base_Int) return Base_Int;\n"              // 11
        "   function \"**\" (L : Base_Int; R : Integer) return Base_Int;\n"   // 12
        "   procedure Show (B : Base_Int);\n"                                 // 13
        "   function Twice (M : Money) return Money;\n"                      // 14
        "end Base;\n");
    Put("cents.ads",
        "with Base; use Base;\n"                                              // 1
        "package Cents is\n"                                                  // 2
        "   type Cent is new Money with null record;\n"                       // 3
        "   function \"+\" (L, R : Cent) return Cent;\n"                      // 4
        "   function \"-\" (R : Cent) return Cent;\n"                         // 5
        "   function \"&\" (L : Cent; R : Integer) return Boolean;\n"         // 6
        "   procedure Show (C : Cent);\n"                                     // 7
        "   type Big is new Base_Int;\n"                                      // 8
        "   function \"*\" (L, R : Big) return Big;\n"                        // 9
        "   procedure Show (B : Big);\n"                                      // 10
        "   function Twice (C : Cent) return Cent;\n"                        // 11
        "end Cents;\n");
    const std::string Base_Use = "with Base; use Base;\n";
    const std::string Cents_Use = "with Cents; use Cents;\n";
    const struct {
      std::string File, Name, Uses;
    } Clients[] = {{"client_1.adb", "Client_1", Base_Use + Cents_Use},
                   {"client_2.adb", "Client_2", Cents_Use + Base_Use}};
    for (const auto& [File, Name, Uses] : Clients) {
      Put(File,
          Uses +                                                        // 1, 2
              "procedure " + Name + " is\n"                             // 3
              "   A, B : Cent;\n"                                       // 4
              "   P, Q : Big := 1;\n"                                   // 5
              "   N : Integer := 2;\n"                                  // 6
              "   X : Boolean;\n"                                       // 7
              "begin\n"                                                 // 8
              "   Show (A + B);\n"                                      // 9
              "   Show (A + B + A);\n"                                  // 10
              "   Show (-A);\n"                                         // 11
              "   Show (P * Q);\n"                                      // 12
              "   Show (P ** N);\n"                                     // 13
              "   A := \"+\" (A, B);\n"                                 // 14
              "   B := \"-\" (A);\n"                                    // 15
              "   X := \"=\" (A, B);\n"                                 // 16
              "   P := \"*\" (P, Q);\n"                                 // 17
              "   Show (\"+\" (A, B));\n"                                // 18
              "   N := \"&\" (A, 1);\n"                                  // 19
              "   X := \"&\" (A, 1);\n"                                  // 20
              "   Show (Twice (A));\n"                                  // 21
              "end " + Name + ";\n");                                   // 22
    }
  }
};

// Both packages used, in either order: the expression that an operator on
// Cent operands makes is a Cent (Cents' "+" and "-"), on Big operands a Big
// (untagged; "**" is inherited, "*" overridden); an operator named in
// prefix form is the one the infix form calls ("=" inherited from Base),
// also inside an actual while Show's homograph of Money is tried; one of
// a class-wide operand is called where its result is expected; so is a
// function's overriding in an actual. L at Cents' "+" lists its prefix
// calls.
TEST_F(Overriding_Operators_Test, TheDerivedTypesOwnOperatorTypesTheExpression) {
  Client C("OverridingOperators");
  const Place Show_Cent{"cents.ads", 7, "Show"};
  const Place Show_Big{"cents.ads", 10, "Show"};
  const Place Cents_Plus{"cents.ads", 4, "\"+\""};
  std::vector<Choice> Choices;
  for (const std::string File : {"client_1.adb", "client_2.adb"}) {
    const std::string Order = File == "client_1.adb" ? "Base used first" : "Cents used first";
    for (const Choice& Each : std::vector<Choice>{
             {{File, 9, "Show"}, Show_Cent, "Cents' \"+\""},
             {{File, 10, "Show"}, Show_Cent, "Cents' \"+\" twice"},
             {{File, 11, "Show"}, Show_Cent, "Cents' unary \"-\""},
             {{File, 12, "Show"}, Show_Big, "untagged, Cents' \"*\""},
             {{File, 13, "Show"}, Show_Big, "untagged, \"**\" inherited"},
             {{File, 14, "\"+\""}, Cents_Plus, "prefix form"},
             {{File, 15, "\"-\""}, {"cents.ads", 5, "\"-\""}, "prefix form, unary"},
             {{File, 16, "\"=\""}, {"base.ads", 6, "\"=\""}, "prefix form, inherited"},
             {{File, 17, "\"*\""}, {"cents.ads", 9, "\"*\""}, "prefix form, untagged"},
             {{File, 18, "Show"}, Show_Cent, "Cents' \"+\" in prefix form"},
             {{File, 18, "\"+\""}, Cents_Plus, "prefix form in an actual"},
             {{File, 19, "\"&\""}, {"base.ads", 8, "\"&\""}, "a class-wide operand, an Integer"},
             {{File, 20, "\"&\""}, {"cents.ads", 6, "\"&\""}, "a Boolean"},
             {{File, 21, "Show"}, Show_Cent, "Cents' Twice in an actual"},
             {{File, 21, "Twice"}, {"cents.ads", 11, "Twice"}, "in an actual"}}) {
      Choices.push_back({Each.Call, Each.Declared, Each.Why + ", " + Order});
    }
  }
  Check_Choices(C, {"client_1.adb", "client_2.adb"}, Choices);
  const std::vector<std::string> Uses = L(C, Cents_Plus);
  for (const std::string File : {"client_1.adb", "client_2.adb"}) {
    for (const int Line : {14, 18}) {
      EXPECT_EQ(std::count(Uses.begin(), Uses.end(), Location({File, Line, "\"+\""})), 1) << File << " " << Line;
    }
  }
}

}  // namespace
