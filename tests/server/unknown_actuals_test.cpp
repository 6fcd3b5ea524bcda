// Calls of homographs with an actual that is a name of a unit off the path
// (it denotes nothing), end to end (ada95-server as a child process): such
// an actual fits any formal, so the other actuals, their names and their
// number choose among the homographs, as they do without it; where two
// homographs still fit, the call answers nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Unknown_Actuals_Test : public Testing::Placed_Tree {
 protected:
  Unknown_Actuals_Test() : Placed_Tree("UnknownActuals") {}
};

// Missing is not on the path (the compiler, given it, accepts the unit:
// Norm (S : String) return String, Count return Integer). Out_Text declares
// Put_Line as Text_IO does, with and without a file.
TEST_F(Unknown_Actuals_Test, TheOtherActualsChoose) {
  Put("out_text.ads",
      "package Out_Text is\n"                                             // 1
      "   type File_Type is limited private;\n"                           // 2
      "   procedure Put_Line (File : File_Type; Item : String);\n"        // 3
      "   procedure Put_Line (Item : String);\n"                          // 4
      "private\n"                                                         // 5
      "   type File_Type is new Integer;\n"                               // 6
      "end Out_Text;\n");
  Put("ovl2.adb",
      "with Missing;\n"                                                   // 1
      "with Out_Text;\n"                                                  // 2
      "procedure Ovl2 is\n"                                               // 3
      "   procedure Put (X : Integer; S : String) is\n"                   // 4
      "   begin\n"                                                        // 5
      "      null;\n"                                                     // 6
      "   end Put;\n"                                                     // 7
      "   procedure Put (X : Float; S : String) is\n"                     // 8
      "   begin\n"                                                        // 9
      "      null;\n"                                                     // 10
      "   end Put;\n"                                                     // 11
      "   procedure Show (Value : Integer) is begin null; end Show;\n"    // 12
      "   procedure Show (Text : String) is begin null; end Show;\n"      // 13
      "   N : Integer := 1;\n"                                            // 14
      "begin\n"                                                           // 15
      "   Put (N, Missing.Norm (\"a\"));\n"                               // 16
      "   Put (N, \"b\");\n"                                              // 17
      "   Out_Text.Put_Line (Missing.Norm (\"c\"));\n"                    // 18
      "   Put (X => N, S => Missing.Norm (\"e\"));\n"                     // 19
      "   Show (Text => Missing.Norm (\"f\"));\n"                         // 20
      "   Put (Missing.Count, \"g\");\n"                                  // 21
      "   Show (Missing.Norm (\"h\"));\n"                                 // 22
      "end Ovl2;\n");
  Client C("UnknownActuals");
  Check_Choices(C, {"ovl2.adb"},
                {{{"ovl2.adb", 16, "Put"}, {"ovl2.adb", 4, "Put"}, "N is an Integer"},
                 {{"ovl2.adb", 17, "Put"}, {"ovl2.adb", 4, "Put"}, "the same without the unknown actual"},
                 {{"ovl2.adb", 18, "Put_Line"}, {"out_text.ads", 4, "Put_Line"}, "one actual"},
                 {{"ovl2.adb", 19, "Put"}, {"ovl2.adb", 4, "Put"}, "named actuals"},
                 {{"ovl2.adb", 19, "X"}, {"ovl2.adb", 4, "X"}, "the callee's parameter"},
                 {{"ovl2.adb", 19, "S"}, {"ovl2.adb", 4, "S"}, "the parameter of the unknown actual"},
                 {{"ovl2.adb", 20, "Show"}, {"ovl2.adb", 13, "Show"}, "the parameter's name"}});
  // Both homographs fit what the other actuals are: nothing.
  for (const Place& Undecided : {Place{"ovl2.adb", 21, "Put"}, Place{"ovl2.adb", 22, "Show"}}) {
    EXPECT_EQ(R(C, Path(Undecided.File), Undecided.Line, Column(Undecided)), ".") << "line " << Undecided.Line;
  }
  EXPECT_EQ(L(C, {"ovl2.adb", 4, "Put"}),
            Sorted_Locations({{"ovl2.adb", 16, "Put"}, {"ovl2.adb", 17, "Put"}, {"ovl2.adb", 19, "Put"}}));
  // A lists the Float Put, not the Integer one the calls use.
  const std::vector<std::string> Unused_Lines = Unused(C, "ovl2.adb");
  EXPECT_EQ(std::count(Unused_Lines.begin(), Unused_Lines.end(), Location({"ovl2.adb", 4, "Put"})), 0);
  EXPECT_EQ(std::count(Unused_Lines.begin(), Unused_Lines.end(), Location({"ovl2.adb", 8, "Put"})), 1);
}

}  // namespace
