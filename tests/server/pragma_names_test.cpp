// Subprograms named in pragmas, end to end (ada95-server as a child
// process): a pragma's argument that is a subprogram's name denotes the
// declaration the name sees there: the local one before a use-visible
// homograph, the nearest of an overloaded name's declarations (the pragma
// applies to all of them); L at that declaration lists the pragma's name,
// and A does not list it. Every argument is an expression, one that begins
// with "(" too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Pragma_Names_Test : public Testing::Placed_Tree {
 protected:
  Pragma_Names_Test() : Placed_Tree("PragmaNames") {}

  std::string R(Client& C, const Place& P) const { return Served_Tree::R(C, Path(P.File), P.Line, Column(P)); }
};

// A thin binding and a thick one that uses it and declares homographs of
// its subprograms: each pragma names the local declaration (Convention,
// Inline, Import of an operator); a pragma in a subprogram's declarative
// part names the nearest of two homographs; a name declared once, as
// before, names its one declaration.
TEST_F(Pragma_Names_Test, APragmaNamesTheNearestDeclaration) {
  Put("thin.ads",
      "package Thin is\n"                                                // 1
      "   procedure Tr (X : Long_Float; Y : out Long_Float);\n"          // 2
      "   pragma Convention (C, Tr);\n"                                  // 3
      "end Thin;\n");
  Put("trad.ads",
      "with Thin; use Thin;\n"                                           // 1
      "package Trad is\n"                                                // 2
      "   procedure Tr (X : Long_Float; Y : out Long_Float);\n"          // 3
      "   pragma Convention (Convention => C, Entity => Tr);\n"          // 4
      "   procedure Calc (X : Integer);\n"                               // 5
      "   procedure Calc (X : Float);\n"                                 // 6
      "   pragma Inline (Calc);\n"                                       // 7
      "   function \"-\" (A, B : Long_Float) return Long_Float;\n"       // 8
      "   function \"-\" (A : Long_Float) return Long_Float;\n"          // 9
      "   pragma Import (C, \"-\", \"sub\");\n"                          // 10
      "end Trad;\n");
  Put("ovp.adb",
      "procedure Ovp is\n"                                               // 1
      "   procedure P (X : Integer);\n"                                  // 2
      "   procedure P (X : Float);\n"                                    // 3
      "   pragma Inline (P);\n"                                          // 4
      "   procedure P (X : Integer) is\n"                                // 5
      "   begin\n"                                                       // 6
      "      null;\n"                                                    // 7
      "   end P;\n"                                                      // 8
      "   procedure P (X : Float) is\n"                                  // 9
      "   begin\n"                                                       // 10
      "      null;\n"                                                    // 11
      "   end P;\n"                                                      // 12
      "begin\n"                                                          // 13
      "   P (1);\n"                                                      // 14
      "end Ovp;\n");
  Client C("PragmaNames");
  Use_Root_And_Predefined(C, Root);
  for (const char* File : {"thin.ads", "trad.ads", "ovp.adb"}) {
    EXPECT_EQ(First_Line(C, Path(File)), "No errors found") << File;
  }
  const struct {
    Place Name;
    Place Declared;
  } Cases[] = {
      {{"thin.ads", 3, "Tr"}, {"thin.ads", 2, "Tr"}},
      {{"trad.ads", 4, "Tr"}, {"trad.ads", 3, "Tr"}},
      {{"trad.ads", 7, "Calc"}, {"trad.ads", 6, "Calc"}},
      {{"trad.ads", 10, "\"-\""}, {"trad.ads", 9, "\"-\""}},
      {{"ovp.adb", 4, "P"}, {"ovp.adb", 3, "P"}},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(R(C, Case.Name), Location(Case.Declared)) << Case.Name.File << " line " << Case.Name.Line;
  }
  EXPECT_EQ(L(C, {"trad.ads", 3, "Tr"}), (Replies{Location({"trad.ads", 4, "Tr"})}));
  EXPECT_EQ(L(C, {"trad.ads", 6, "Calc"}), (Replies{Location({"trad.ads", 7, "Calc"})}));
  EXPECT_EQ(L(C, {"thin.ads", 2, "Tr"}), (Replies{Location({"thin.ads", 3, "Tr"})}));
  // The pragma uses the homograph it names: A lists neither P (only the
  // one of Integer is called), just the bodies' parameters.
  EXPECT_EQ(Unused(C, "ovp.adb"), Sorted_Locations({{"ovp.adb", 5, "X"}, {"ovp.adb", 9, "X"}}));
}

// Subprograms named like literals of a type declared before them: a
// pragma's argument names the subprogram, never the literal (no value is
// read there), whether it is a procedure, a function with a formal or one
// named in a pragma of two arguments. L at each lists the pragma's name; A
// lists the literals, which nothing names, and none of the subprograms.
TEST_F(Pragma_Names_Test, APragmaNamesTheSubprogramBesideALiteralOfItsName) {
  Put("ways.ads",
      "package Ways is\n"                                                 // 1
      "   type Way is (Receive, Send, Both);\n"                          // 2
      "   procedure Send (X : Integer);\n"                               // 3
      "   pragma Inline (Send);\n"                                       // 4
      "   function Receive (X : Integer) return Way;\n"                  // 5
      "   pragma Inline (Receive);\n"                                    // 6
      "   procedure Both (X : Integer);\n"                               // 7
      "   pragma Convention (C, Both);\n"                                // 8
      "end Ways;\n");
  Client C("PragmaNames");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("ways.ads")), "No errors found");
  for (const auto& [Pragma_Line, Subprogram_Line, Word] :
       {std::tuple{4, 3, "Send"}, std::tuple{6, 5, "Receive"}, std::tuple{8, 7, "Both"}}) {
    const Place Subprogram{"ways.ads", Subprogram_Line, Word};
    const Place Argument{"ways.ads", Pragma_Line, Word};
    EXPECT_EQ(R(C, Argument), Location(Subprogram)) << Word;
    EXPECT_EQ(L(C, Subprogram), (Replies{Location(Argument)})) << Word;
  }
  EXPECT_EQ(Unused(C, "ways.ads"), Sorted_Locations({{"ways.ads", 1, "Ways"},
                                                     {"ways.ads", 2, "Receive"},
                                                     {"ways.ads", 2, "Send"},
                                                     {"ways.ads", 2, "Both"}}));
}

// A pragma's argument that calls a function is still a call: the
// homograph without parameters, not the nearest one; and a name used as an
// operand in a pragma's expression is read as any operand.
TEST_F(Pragma_Names_Test, ACallInAPragmaStaysACall) {
  Put("prio.ads",
      "package Prio is\n"                                                // 1
      "   function Level return Integer;\n"                              // 2
      "   function Level (X : Integer) return Integer;\n"                // 3
      "   task type Worker is\n"                                         // 4
      "      pragma Priority (Level);\n"                                 // 5
      "   end Worker;\n"                                                 // 6
      "   task type Helper is\n"                                         // 7
      "      pragma Priority (Level + 1);\n"                             // 8
      "   end Helper;\n"                                                 // 9
      "end Prio;\n");
  Client C("PragmaNames");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("prio.ads")), "No errors found");
  EXPECT_EQ(R(C, {"prio.ads", 5, "Level"}), Location({"prio.ads", 2, "Level"}));
  EXPECT_EQ(R(C, {"prio.ads", 8, "Level"}), Location({"prio.ads", 2, "Level"}));
}

// A pragma's argument is an expression, one that begins with "(" too: a
// relation whose left operand is parenthesised, alone, named, beside a
// message, in a declarative part and among statements. The unit is clean,
// each name in the arguments denotes its declaration, and the statements
// after the pragmas are read.
TEST_F(Pragma_Names_Test, AnArgumentThatBeginsWithAParenthesisIsAnExpression) {
  Put("prags.adb",
      "procedure Prags (Result : String; Last : Natural) is\n"           // 1
      "   pragma Assert ((Result'Last - Last) < 3);\n"                  // 2
      "   pragma Assert ((Last) < 3);\n"                                // 3
      "   pragma Assert ((Last + 1) * 2 > 0, \"big\");\n"               // 4
      "   pragma Assert (Check => (Last) < 3);\n"                       // 5
      "   Count : Natural := Last;\n"                                   // 6
      "begin\n"                                                         // 7
      "   pragma Assert ((Count) < 3);\n"                               // 8
      "   Count := Count + 1;\n"                                        // 9
      "end Prags;\n");
  Client C("PragmaNames");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("prags.adb")), "No errors found");
  const Place Last{"prags.adb", 1, "Last"};
  const Place Count{"prags.adb", 6, "Count"};
  const struct {
    Place Name;
    Place Declared;
  } Cases[] = {
      {{"prags.adb", 2, "Result"}, {"prags.adb", 1, "Result"}},
      {{"prags.adb", 2, "Last", 2}, Last},
      {{"prags.adb", 3, "Last"}, Last},
      {{"prags.adb", 4, "Last"}, Last},
      {{"prags.adb", 5, "Last"}, Last},
      {{"prags.adb", 8, "Count"}, Count},
      {{"prags.adb", 9, "Count", 2}, Count},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(R(C, Case.Name), Location(Case.Declared)) << "line " << Case.Name.Line;
  }
}

}  // namespace
