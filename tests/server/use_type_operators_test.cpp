// A use type clause makes the primitive operators of the types it names
// use-visible (RM 8.4(8)), end to end (ada95-server as a child process):
// under "use type Ada.Strings.Unbounded.Unbounded_String" the operator
// "&" (String, Unbounded_String) of Ada.Strings.Unbounded decides the type
// of "menu " & W.Name, so of two homographs Ev taking an Unbounded_String
// and a String the call takes the first. The homographs are declared in a
// package of their own (called through a use clause and an expanded name)
// and in the unit of the call, in both orders; the calls stand in an
// initial value, a positional and a named actual and a relation's operand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Use_Type_Operators_Test : public Testing::Placed_Tree {
 protected:
  Use_Type_Operators_Test() : Placed_Tree("UseTypeOperators") {}
};

TEST_F(Use_Type_Operators_Test, AUseTypeClauseMakesThePrimitiveOperatorsOfItsTypeDecide) {
  const std::string Unbounded_Ev = "function Ev (C : Ada.Strings.Unbounded.Unbounded_String) return Integer";
  const std::string String_Ev = "function Ev (C : String) return Integer";
  for (const bool In_Package : {true, false}) {
    for (const bool Wanted_First : {true, false}) {
      SCOPED_TRACE(std::string(In_Package ? "in a package of their own" : "in the unit of the call") +
                   (Wanted_First ? ", the Unbounded_String Ev first" : ", the String Ev first"));
      const std::string& First = Wanted_First ? Unbounded_Ev : String_Ev;
      const std::string& Second = Wanted_First ? String_Ev : Unbounded_Ev;
      const std::string Prefix = In_Package ? "Evs." : "Client.";
      std::string Client_Text = "with Ada.Strings.Unbounded;\n";
      std::string Unit_File = "client.adb";
      int First_Line = 0;
      if (In_Package) {
        Put("evs.ads", "with Ada.Strings.Unbounded;\n"
                       "package Evs is\n"
                       "   " + First + ";\n"     // 3
                       "   " + Second + ";\n"    // 4
                       "end Evs;\n");
        Unit_File = "evs.ads";
        First_Line = 3;
        Client_Text += "with Evs; use Evs;\n";
      } else {
        Client_Text += "\n";
      }
      Client_Text += "procedure Client is\n"                                               // 3
                     "   use type Ada.Strings.Unbounded.Unbounded_String;\n"               // 4
                     "   type Widget is record\n"                                          // 5
                     "      Name : Ada.Strings.Unbounded.Unbounded_String;\n"              // 6
                     "   end record;\n"                                                    // 7
                     "   W : Widget;\n"                                                    // 8
                     "   U : Ada.Strings.Unbounded.Unbounded_String;\n";                   // 9
      if (In_Package) {
        Client_Text += "   --\n   --\n";
      } else {
        Client_Text += "   " + First + " is begin return 1; end Ev;\n"                     // 10
                       "   " + Second + " is begin return 2; end Ev;\n";                   // 11
        First_Line = 10;
      }
      Client_Text += "   procedure Take (X : Integer) is begin null; end Take;\n"          // 12
                     "   N : Integer := Ev (\"menu \" & W.Name);\n"                        // 13 initial value
                     "   B : Boolean;\n"                                                   // 14
                     "begin\n"                                                             // 15
                     "   Take (Ev (\"menu \" & W.Name));\n"                                // 16 positional actual
                     "   Take (X => " + Prefix + "Ev (W.Name & \"x\"));\n"                 // 17 named, expanded
                     "   if Ev (\"x\" & W.Name) > N and then \"x\" & W.Name = U then\n"    // 18 condition
                     "      B := " + Prefix + "Ev ('c' & W.Name) = N;\n"                   // 19 relation's operand
                     "   end if;\n"
                     "   N := Ev (W.Name & W.Name) + 1;\n"                                 // 21 "+"'s operand
                     "end Client;\n";
      Put("client.adb", Client_Text);
      Client C("UseTypeOperators");
      Connect(C, {"client.adb"});
      const Place Wanted{Unit_File, Wanted_First ? First_Line : First_Line + 1, "Ev"};
      const Place Other{Unit_File, Wanted_First ? First_Line + 1 : First_Line, "Ev"};
      for (const int Line : {13, 16, 17, 18, 19, 21}) {
        EXPECT_EQ(Ask_At(C, "R", {"client.adb", Line, "Ev"}), (std::vector<std::string>{Location(Wanted), "."}))
            << "line " << Line;
      }
      Expect_Unused(C, Unit_File, {Other}, {Wanted});
    }
  }
}

}  // namespace
