// Uses found by readings that the parser keeps and takes again, end to end
// (ada95-server as a child process). In a nest of calls of overloaded
// functions in the operands of operators, each level's actual is read once
// per type asked of it and kept; the readings that only tried a type are
// taken back, and a kept reading taken again marks again what it marked,
// its inner levels' uses among them. So the declarations used only at the
// innermost level (in the unit of the call and in another) stay used, the
// homograph that no level calls is the only one A lists, and L lists each
// use once, whatever the depth and whichever the order of the homographs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Kept_Reading_Marks_Test : public Testing::Placed_Tree {
 protected:
  Kept_Reading_Marks_Test() : Placed_Tree("KeptReadingMarks") {}
};

// One level of a nest: the operand around In, the innermost one (with
// Limit) and the others (with Limit too in a membership's range: the
// compiler takes no range of two literals for F's).
struct Form {
  const char* Name;
  std::string (*Innermost)(const std::string& In);
  std::string (*Outer)(const std::string& In);
};

const std::vector<Form> Forms = {
    {"relation", [](const std::string& In) { return "F (" + In + ") = Limit"; },
     [](const std::string& In) { return "F (" + In + ") = 1"; }},
    {"membership", [](const std::string& In) { return "F (" + In + ") in 1 .. Limit"; },
     [](const std::string& In) { return "F (" + In + ") in 1 .. Limit"; }},
    {"right", [](const std::string& In) { return "Limit = F (" + In + ")"; },
     [](const std::string& In) { return "1 = F (" + In + ")"; }},
};

// F of Integer (the one each level calls) and F of Float, in Lib or in the
// main unit, declared in either order; Deep and Limit are Lib's, Inner the
// main unit's. The nest's innermost actual is "Deep and Inner".
TEST_F(Kept_Reading_Marks_Test, UsesInsideNestsTakenAgainStay) {
  const std::string Integer_F = "   function F (A : Boolean) return Integer";
  const std::string Float_F = "   function F (A : Boolean) return Float";
  const std::string Integer_Body = Integer_F + " is begin return 1; end F;\n";
  const std::string Float_Body = Float_F + " is begin return 1.0; end F;\n";
  Client C("KeptReadingMarks");
  Connect(C);
  int Number = 0;
  for (const Form& Each : Forms) {
    for (const int Depth : {1, 2, 12}) {
      for (const bool In_Lib : {true, false}) {
        for (const bool Integer_First : {true, false}) {
          const std::string N = std::to_string(++Number);
          const std::string Lib = "lib" + N;
          const std::string Main = "main" + N;
          const std::string Row = std::string(Each.Name) + ", depth " + std::to_string(Depth) +
                                  (In_Lib ? ", F in Lib" : ", F in the main unit") +
                                  (Integer_First ? ", Integer's first" : ", Float's first");
          const std::string Two_F = Integer_First ? Integer_F + ";\n" + Float_F + ";\n"
                                                  : Float_F + ";\n" + Integer_F + ";\n";
          const std::string Two_Bodies = Integer_First ? Integer_Body + Float_Body : Float_Body + Integer_Body;
          Put(Lib + ".ads", "package " + Lib + " is\n" +                           // 1
                                (In_Lib ? Two_F : "   X : Integer;\n   Y : Integer;\n") +  // 2, 3
                                "   function Deep return Boolean;\n"                // 4
                                "   Limit : Integer := 3;\n"                        // 5
                                "end " + Lib + ";\n");
          Put(Lib + ".adb", "package body " + Lib + " is\n" + (In_Lib ? Two_Bodies : "") +
                                "   function Deep return Boolean is begin return True; end Deep;\n"
                                "end " + Lib + ";\n");
          std::string Nest = Each.Innermost("Deep and Inner");
          for (int I = 1; I < Depth; ++I) Nest = Each.Outer(Nest);
          Put(Main + ".adb", "with " + Lib + "; use " + Lib + ";\n" +               // 1
                                 "procedure " + Main + " is\n" +                   // 2
                                 (In_Lib ? "   Z : Integer := 0;\n   W : Integer := 0;\n" : Two_Bodies) +  // 3, 4
                                 "   function Inner return Boolean is begin return False; end Inner;\n"  // 5
                                 "   B : Boolean;\n"                               // 6
                                 "begin\n"                                         // 7
                                 "   B := " + Nest + ";\n"                         // 8
                                 "end " + Main + ";\n");
          const std::string Main_File = Main + ".adb";
          const std::string Lib_File = Lib + ".ads";
          EXPECT_EQ(C.Request("S " + Path(Main_File)), (std::vector<std::string>{"No errors found", "."})) << Row;
          // The homographs, where they are declared (line 2 or 3).
          const std::string Home = In_Lib ? Lib_File : Main_File;
          const int Integer_Line = In_Lib ? (Integer_First ? 2 : 3) : (Integer_First ? 3 : 4);
          const int Float_Line = In_Lib ? (Integer_First ? 3 : 2) : (Integer_First ? 4 : 3);
          const Place Innermost_F{Main_File, 8, "F", Depth};
          EXPECT_EQ(Served_Tree::R(C, Path(Main_File), 8, Column(Innermost_F)), Location({Home, Integer_Line, "F"}))
              << Row;
          const std::vector<std::string> Unused_Home = Unused(C, Home);
          EXPECT_EQ(std::count(Unused_Home.begin(), Unused_Home.end(), Location({Home, Float_Line, "F"})), 1) << Row;
          EXPECT_EQ(std::count(Unused_Home.begin(), Unused_Home.end(), Location({Home, Integer_Line, "F"})), 0)
              << Row;
          const std::vector<std::string> Unused_Lib = Unused(C, Lib_File);
          for (const Place& Used : {Place{Lib_File, 4, "Deep"}, Place{Lib_File, 5, "Limit"}}) {
            EXPECT_EQ(std::count(Unused_Lib.begin(), Unused_Lib.end(), Location(Used)), 0) << Row << ": " << Used.Word;
          }
          const std::vector<std::string> Unused_Main = Unused(C, Main_File);
          EXPECT_EQ(std::count(Unused_Main.begin(), Unused_Main.end(), Location({Main_File, 5, "Inner"})), 0) << Row;
          EXPECT_EQ(L(C, {Lib_File, 4, "Deep"}), Sorted_Locations({{Main_File, 8, "Deep"}})) << Row;
          std::vector<Place> Limits;
          for (int I = 1; I <= (std::string(Each.Name) == "membership" ? Depth : 1); ++I) {
            Limits.push_back({Main_File, 8, "Limit", I});
          }
          EXPECT_EQ(L(C, {Lib_File, 5, "Limit"}), Sorted_Locations(Limits)) << Row;
          EXPECT_EQ(L(C, {Main_File, 5, "Inner"}), Sorted_Locations({{Main_File, 8, "Inner"}})) << Row;
        }
      }
    }
  }
}

}  // namespace
