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

// A generic declared inside a generic package, instantiated through an
// instance of that package (Hash_Table_Types.Generic_Keys): in the inner
// instance an outer formal (Iterator_Type, Find's result) stands for the
// outer instance's actual (Node_Access), whatever the inner instance's own
// actual at that formal's position (the formal function Hash of the
// generic around them). So Find's result is an access value and the name
// after the call is the parameter Key, which hides the function Key (RM
// 8.3): through a use clause, by an expanded name and in an initial value.
TEST_F(Formal_Package_Types_Test, AnOuterFormalStandsForTheOuterInstancesActual) {
  Put("tables.ads",
      "generic\n"                                                                                  // 1
      "   type List_Type is limited private;\n"                                                    // 2
      "   type Iterator_Type is private;\n"                                                        // 3
      "package Tables is\n"                                                                        // 4
      "   type Hash_Table_Type is null record;\n"                                                  // 5
      "   generic\n"                                                                               // 6
      "      type Key_Type (<>) is limited private;\n"                                             // 7
      "      with function Hash (K : Key_Type) return Integer is <>;\n"                            // 8
      "      with function Is_Equal (I : Iterator_Type; K : Key_Type) return Boolean is <>;\n"     // 9
      "   package Generic_Keys is\n"                                                               // 10
      "      function Find (Hash_Table : Hash_Table_Type; Key : Key_Type) return Iterator_Type;\n"  // 11
      "   end Generic_Keys;\n"                                                                     // 12
      "end Tables;\n");
  Put("maps.ads",
      "with Tables;\n"                                                        // 1
      "generic\n"                                                             // 2
      "   with function Hash (K : String) return Integer is <>;\n"            // 3
      "package Maps is\n"                                                     // 4
      "   type Iterator_Type is private;\n"                                   // 5
      "   function Key (Iterator : Iterator_Type) return String;\n"           // 6
      "private\n"                                                             // 7
      "   type Node_Access is access Integer;\n"                              // 8
      "   type List_Type is null record;\n"                                   // 9
      "   package Hash_Table_Types is new Tables (List_Type, Node_Access);\n"  // 10
      "   use Hash_Table_Types;\n"                                            // 11
      "   type Iterator_Type is record\n"                                     // 12
      "      Node : Node_Access;\n"                                           // 13
      "   end record;\n"                                                      // 14
      "end Maps;\n");
  Put("maps.adb",
      "package body Maps is\n"                                                                        // 1
      "   function Is_Equal_Key (I : Node_Access; K : String) return Boolean is\n"                    // 2
      "   begin\n"                                                                                    // 3
      "      return K = Key ((Node => I));\n"                                                         // 4
      "   end Is_Equal_Key;\n"                                                                        // 5
      "   package Keys is new Hash_Table_Types.Generic_Keys (String, Hash, Is_Equal_Key);\n"          // 6
      "   use Keys;\n"                                                                                // 7
      "   function Key (Iterator : Iterator_Type) return String is\n"                                 // 8
      "   begin\n"                                                                                    // 9
      "      return \"\";\n"                                                                          // 10
      "   end Key;\n"                                                                                 // 11
      "   function Find (Hash_Table : Hash_Table_Type; Key : String) return Iterator_Type is\n"       // 12
      "   begin\n"                                                                                    // 13
      "      return (Node => Find (Hash_Table, Key));\n"                                              // 14
      "   end Find;\n"                                                                                // 15
      "   function Lookup (Hash_Table : Hash_Table_Type; Key : String) return Iterator_Type is\n"     // 16
      "   begin\n"                                                                                    // 17
      "      return (Node => Keys.Find (Hash_Table, Key));\n"                                         // 18
      "   end Lookup;\n"                                                                              // 19
      "   function Search (Hash_Table : Hash_Table_Type; Key : String) return Iterator_Type is\n"     // 20
      "      Found : Node_Access := Find (Hash_Table, Key);\n"                                        // 21
      "   begin\n"                                                                                    // 22
      "      return (Node => Found);\n"                                                               // 23
      "   end Search;\n"                                                                              // 24
      "end Maps;\n");
  Client C("FormalPackageTypes");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("maps.adb")), "No errors found");
  const struct {
    Place Use;
    Place Declared;
  } Cases[] = {
      {{"maps.adb", 14, "Find"}, {"tables.ads", 11, "Find"}},
      {{"maps.adb", 14, "Key"}, {"maps.adb", 12, "Key"}},
      {{"maps.adb", 18, "Key"}, {"maps.adb", 16, "Key"}},
      {{"maps.adb", 21, "Key"}, {"maps.adb", 20, "Key"}},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(R(C, Case.Use), Location(Case.Declared)) << Case.Use.Word << " on line " << Case.Use.Line;
  }
}

}  // namespace
