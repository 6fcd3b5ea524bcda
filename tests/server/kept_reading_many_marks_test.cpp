// Uses found by a kept reading whose actual names many declarations, end to
// end (ada95-server as a child process). In a nest of calls of F, overloaded
// on an Integer and a Float result (declared in either order), in
// relations, the innermost actual is a chain of "and" over 4 functions of
// the main unit and 24 of another unit: the reading of it is kept and taken
// again at each type a level asks of it, and marks again every declaration
// it marked, each once, however many (more than a gathering compares in
// place; repeated at each level taken again). So A lists none of them, L
// lists each use once, and the Float F that no level calls is the only F A
// lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Kept_Reading_Many_Marks_Test : public Testing::Placed_Tree {
 protected:
  Kept_Reading_Many_Marks_Test() : Placed_Tree("KeptReadingManyMarks") {}
};

constexpr int Lib_Functions = 24;  // D1 .. D24, Lib's lines 2 .. 25
constexpr int Own_Functions = 4;   // E1 .. E4, the main unit's lines 5 .. 8

TEST_F(Kept_Reading_Many_Marks_Test, EveryDeclarationTheActualMarkedStaysUsed) {
  const std::string Integer_F = "   function F (A : Boolean) return Integer is begin return 1; end F;\n";
  const std::string Float_F = "   function F (A : Boolean) return Float is begin return 1.0; end F;\n";
  Client C("KeptReadingManyMarks");
  Connect(C);
  int Number = 0;
  for (const int Depth : {1, 2, 12}) {
    for (const bool Integer_First : {true, false}) {
      const std::string N = std::to_string(++Number);
      const std::string Lib = "lib" + N;
      const std::string Main = "main" + N;
      const std::string Lib_File = Lib + ".ads";
      const std::string Main_File = Main + ".adb";
      const std::string Row =
          "depth " + std::to_string(Depth) + (Integer_First ? ", Integer's F first" : ", Float's F first");
      std::string Specs;
      std::string Bodies;
      std::string Actual;
      for (int I = 1; I <= Lib_Functions; ++I) {
        const std::string D = "D" + std::to_string(I);
        Specs += "   function " + D + " return Boolean;\n";
        Bodies += "   function " + D + " return Boolean is begin return True; end " + D + ";\n";
        Actual += " and " + D;
      }
      std::string Own;
      std::string Own_Names;
      for (int I = 1; I <= Own_Functions; ++I) {
        const std::string E = "E" + std::to_string(I);
        Own += "   function " + E + " return Boolean is begin return False; end " + E + ";\n";
        Own_Names += (I == 1 ? "" : " and ") + E;
      }
      Put(Lib_File, "package " + Lib + " is\n" + Specs +  // 1 .. 25
                        "   Limit : Integer := 3;\n" +    // 26
                        "end " + Lib + ";\n");
      Put(Lib + ".adb", "package body " + Lib + " is\n" + Bodies + "end " + Lib + ";\n");
      std::string Nest = "F (" + Own_Names + Actual + ") = Limit";
      for (int I = 1; I < Depth; ++I) Nest = "F (" + Nest + ") = 1";
      Put(Main_File, "with " + Lib + "; use " + Lib + ";\n" +                           // 1
                         "procedure " + Main + " is\n" +                                // 2
                         (Integer_First ? Integer_F + Float_F : Float_F + Integer_F) +  // 3, 4
                         Own +                                                          // 5 .. 8
                         "   B : Boolean;\n" +                                          // 9
                         "begin\n" +                                                    // 10
                         "   B := " + Nest + ";\n" +                                    // 11
                         "end " + Main + ";\n");
      EXPECT_EQ(C.Request("S " + Path(Main_File)), (std::vector<std::string>{"No errors found", "."})) << Row;
      std::vector<Place> Used_In_Lib{{Lib_File, 26, "Limit"}};
      for (int I = 1; I <= Lib_Functions; ++I) {
        Used_In_Lib.push_back({Lib_File, I + 1, "D" + std::to_string(I)});
      }
      Expect_Unused(C, Lib_File, {}, Used_In_Lib);
      const int Integer_Line = Integer_First ? 3 : 4;
      std::vector<Place> Used_In_Main{{Main_File, Integer_Line, "F"}};
      for (int I = 1; I <= Own_Functions; ++I) {
        Used_In_Main.push_back({Main_File, I + 4, "E" + std::to_string(I)});
      }
      Expect_Unused(C, Main_File, {{Main_File, 7 - Integer_Line, "F"}}, Used_In_Main);
      for (const Place& Declared : {Place{Lib_File, 2, "D1"}, Place{Lib_File, 25, "D24"}, Place{Main_File, 8, "E4"}}) {
        EXPECT_EQ(L(C, Declared), Sorted_Locations({{Main_File, 11, Declared.Word}})) << Row << ": " << Declared.Word;
      }
    }
  }
}

}  // namespace
