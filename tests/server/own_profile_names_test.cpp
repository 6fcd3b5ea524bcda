// A subprogram or entry named inside its own profile, end to end
// (ada95-server as a child process). The declaration is hidden from all
// visibility until its end (RM 8.3(16)), so each unit is illegal; the
// server does not check that: S answers "No errors found", the name
// denotes nothing, the declaration is read to its end (the names after it
// answer), a unit that instantiates such a generic answers at the
// instance's calls, and no internal failure is logged. The compiler rejects
// each unit at the name (the generic procedure: each instance of it); with
// the name replaced by a literal it accepts them and answers as the rows
// expect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Own_Profile_Names_Test : public Testing::Placed_Tree {
 protected:
  Own_Profile_Names_Test() : Placed_Tree("OwnProfileNames") {}
};

TEST_F(Own_Profile_Names_Test, TheNameDenotesNothingAndTheDeclarationIsReadToItsEnd) {
  Put("types.ads",
      "package Types is\n"                                                        // 1
      "   type Count is range 0 .. 10;\n"                                         // 2
      "end Types;\n");
  Put("pow6.ads",
      "generic\n"                                                                 // 1
      "   type T is private;\n"                                                   // 2
      "function Pow6 (X : T; N : Natural := Pow6 (1)) return T;\n");              // 3
  Put("use_pow.adb",
      "with Pow6;\n"                                                              // 1
      "procedure Use_Pow is\n"                                                    // 2
      "   function Sixth is new Pow6 (Integer);\n"                                // 3
      "   Z : Integer := Sixth (2);\n"                                            // 4
      "begin\n"                                                                   // 5
      "   Z := Sixth (Z, 3);\n"                                                   // 6
      "end Use_Pow;\n");
  Put("own_func.ads",
      "with Types;\n"                                                             // 1
      "function Own_Func (X : Integer := Own_Func (1)) return Types.Count;\n");   // 2
  Put("own_proc.ads",
      "with Types;\n"                                                             // 1
      "procedure Own_Proc (X : Integer := Own_Proc; Y : Types.Count := 0);\n");   // 2
  Put("own_gen.ads",
      "with Types;\n"                                                             // 1
      "generic\n"                                                                 // 2
      "procedure Own_Gen (X : Integer := Own_Gen; Y : Types.Count := 0);\n");     // 3
  Put("own_body.adb",
      "with Types;\n"                                                             // 1
      "function Own_Body (X : Integer := Own_Body (1)) return Types.Count is\n"   // 2
      "begin\n"                                                                   // 3
      "   return Types.Count (X);\n"                                              // 4
      "end Own_Body;\n");
  Put("own_slice.ads",
      "with Types;\n"                                                             // 1
      "function Own_Slice (X : Integer := Own_Slice (1 .. 2); Y : Types.Count := 0) return String;\n");  // 2
  Put("own_std.ads",
      "with Types;\n"                                                             // 1
      "function Own_Std (X : Integer := Standard.Own_Std (1); Y : Types.Count := 0) return Integer;\n");  // 2
  Put("types-own_child.ads",
      "function Types.Own_Child (X : Integer := Types.Own_Child (1); Y : Count := 0) return Integer;\n");  // 1
  Put("own_entry.ads",
      "with Types;\n"                                                             // 1
      "package Own_Entry is\n"                                                    // 2
      "   task Worker is\n"                                                       // 3
      "      entry Start (X : Integer := Start (1); Y : Types.Count := 0);\n"     // 4
      "   end Worker;\n"                                                          // 5
      "end Own_Entry;\n");
  const Place Count{"types.ads", 2, "Count"};
  struct Row {
    Place Own;    // the name inside its own profile: it denotes nothing
    Place After;  // a name after it, in the profile or the body
    Place Denotes;
    bool Compiler_Takes_Own = false;  // the compiler links Own to the unit
  };
  const std::vector<Row> Rows = {
      {{"pow6.ads", 3, "Pow6", 2}, {"pow6.ads", 3, "T", 2}, {"pow6.ads", 2, "T"}},
      {{"own_func.ads", 2, "Own_Func", 2}, {"own_func.ads", 2, "Count"}, Count},
      {{"own_proc.ads", 2, "Own_Proc", 2}, {"own_proc.ads", 2, "Count"}, Count},
      // The compiler accepts this one and rejects its instances.
      {{"own_gen.ads", 3, "Own_Gen", 2}, {"own_gen.ads", 3, "Count"}, Count, true},
      {{"own_body.adb", 2, "Own_Body", 2}, {"own_body.adb", 4, "X"}, {"own_body.adb", 2, "X"}},
      {{"own_slice.ads", 2, "Own_Slice", 2}, {"own_slice.ads", 2, "Count"}, Count},
      {{"own_std.ads", 2, "Own_Std", 2}, {"own_std.ads", 2, "Count"}, Count},
      {{"types-own_child.ads", 1, "Own_Child", 2}, {"types-own_child.ads", 1, "Count"}, Count},
      {{"own_entry.ads", 4, "Start", 2}, {"own_entry.ads", 4, "Count"}, Count},
  };
  {
    Client C("OwnProfileNames");
    std::vector<std::string> Clean = {"use_pow.adb"};
    std::vector<Testing::Choice> Choices = {
        {{"use_pow.adb", 4, "Sixth"}, {"use_pow.adb", 3, "Sixth"}, "the instance's call"},
        {{"use_pow.adb", 6, "Sixth"}, {"use_pow.adb", 3, "Sixth"}, "the instance's call with two actuals"}};
    for (const Row& Each : Rows) {
      Clean.push_back(Each.Own.File);
      Choices.push_back({Each.After, Each.Denotes, "after the name in " + Each.Own.File});
    }
    Check_Choices(C, Clean, Choices);
    for (const Row& Each : Rows) {
      if (!Each.Compiler_Takes_Own) {
        EXPECT_EQ(R(C, Path(Each.Own.File), Each.Own.Line, Column(Each.Own)), ".") << Each.Own.File;
      }
    }
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

}  // namespace
