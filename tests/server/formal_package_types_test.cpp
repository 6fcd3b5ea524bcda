// Calls through an instance of a generic with a formal package, end to end
// (ada95-server as a child process): in the instance, a formal type of the
// formal package's generic ("with package CT is new GCT (<>)", Real a
// formal of GCT) stands for the actual that the instance given for CT has
// for it, whatever the instance's own actual at that formal's position.
#include <gtest/gtest.h>

#include <string>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Formal_Package_Types_Test : public Testing::Placed_Tree {
 protected:
  Formal_Package_Types_Test() : Placed_Tree("FormalPackageTypes") {}
  std::string R(Client& C, const Place& P) const { return Served_Tree::R(C, Path(P.File), P.Line, Column(P)); }
};

// Homographs told apart by their number of parameters, all of the formal
// package's formal type; and homographs told apart by their types, one of
// the formal package's formal type (Real, position 1 of GCT), one of the
// generic's own formal type at that very position (Count): a Float goes to
// the first, an Integer to the second, and so does a function's result of
// type Real.
TEST_F(Formal_Package_Types_Test, AFormalTypeOfAFormalPackageStandsForTheActualInstancesActual) {
  Put("gct.ads",
      "generic\n"                                        // 1
      "   type Real is digits <>;\n"                     // 2
      "package GCT is\n"                                 // 3
      "   type Complex is record\n"                      // 4
      "      Re, Im : Real;\n"                           // 5
      "   end record;\n"                                 // 6
      "end GCT;\n");
  Put("cpr2.ads",
      "with GCT;\n"                                      // 1
      "generic\n"                                        // 2
      "   with package CT is new GCT (<>);\n"            // 3
      "package CPR2 is\n"                                // 4
      "   use CT;\n"                                     // 5
      "   procedure Put (A : Real);\n"                   // 6
      "   procedure Put (A, B : Real);\n"                // 7
      "end CPR2;\n");
  Put("cpr3.ads",
      "with GCT;\n"                                      // 1
      "generic\n"                                        // 2
      "   type Count is range <>;\n"                     // 3
      "   with package CT is new GCT (<>);\n"            // 4
      "package CPR3 is\n"                                // 5
      "   use CT;\n"                                     // 6
      "   procedure Show (A : Real);\n"                  // 7
      "   procedure Show (A : Count);\n"                 // 8
      "   function Norm (C : Complex) return Real;\n"    // 9
      "end CPR3;\n");
  Put("tcpr.adb",
      "with GCT, CPR2, CPR3;\n"                          // 1
      "procedure TCPR is\n"                              // 2
      "   package CT is new GCT (Float);\n"              // 3
      "   package P is new CPR2 (CT);\n"                 // 4
      "   package Q is new CPR3 (Integer, CT);\n"        // 5
      "   use P, Q;\n"                                   // 6
      "   F : Float := 1.0;\n"                           // 7
      "   N : Integer := 2;\n"                           // 8
      "   Z : CT.Complex := (F, F);\n"                   // 9
      "begin\n"                                          // 10
      "   Put (F);\n"                                    // 11
      "   Put (F, F);\n"                                 // 12
      "   Show (F);\n"                                   // 13
      "   Show (N);\n"                                   // 14
      "   Show (Norm (Z));\n"                            // 15
      "end TCPR;\n");
  Client C("FormalPackageTypes");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("tcpr.adb")), "No errors found");
  const struct {
    Place Call;
    Place Declared;
  } Cases[] = {
      {{"tcpr.adb", 11, "Put"}, {"cpr2.ads", 6, "Put"}},
      {{"tcpr.adb", 12, "Put"}, {"cpr2.ads", 7, "Put"}},
      {{"tcpr.adb", 13, "Show"}, {"cpr3.ads", 7, "Show"}},
      {{"tcpr.adb", 14, "Show"}, {"cpr3.ads", 8, "Show"}},
      {{"tcpr.adb", 15, "Show"}, {"cpr3.ads", 7, "Show"}},
      {{"tcpr.adb", 15, "Norm"}, {"cpr3.ads", 9, "Norm"}},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(R(C, Case.Call), Location(Case.Declared)) << Case.Call.Word << " on line " << Case.Call.Line;
  }
}

}  // namespace
