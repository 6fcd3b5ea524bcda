// What the names of an actual denote after the homographs of its call were
// tried, end to end (ada95-server as a child process). The parser keeps a
// reading of an actual while the call is resolved and takes it again for
// each homograph that expects the same type of it; a reading with another
// type expected links the actual's names otherwise meanwhile. The callee
// chosen decides what they denote (RM 8.6): the reading taken again for it
// links them back, whether the name changed stands first in the actual or
// far inside it, and whichever of the homographs is tried first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Kept_Reading_Links_Test : public Testing::Placed_Tree {
 protected:
  Kept_Reading_Links_Test() : Placed_Tree("KeptReadingLinks") {}
};

// A package of two Current_Output functions (of File_Type and of an access
// type), and of calls that take a File_Type with a String beside homographs
// that take a String alone, or an access value: each order of both pairs.
// Pick's File_Type stands between two sums longer than a short walk.
std::string Files(const std::string& Name, bool Access_First, bool Calls_First) {
  const std::string Of_Type = "   function Current_Output return File_Type;\n";
  const std::string Of_Access = "   function Current_Output return File_Access;\n";
  const std::string Two = "   procedure Put (File : File_Type; Item : String);\n"
                          "   function Ok (File : File_Type; Item : String) return Boolean;\n"
                          "   function Pick (A : Integer; F : File_Type; B : Integer) return File_Type;\n";
  const std::string Other = "   procedure Put (Item : String);\n"
                            "   function Ok (Item : String) return Boolean;\n"
                            "   function Pick (A : Integer; F : File_Access; B : Integer) return String;\n";
  return "package " + Name + " is\n" +                                             // 1
         "   type File_Type is new Integer;\n" +                                     // 2
         "   type File_Access is access all File_Type;\n" +                          // 3
         (Access_First ? Of_Access + Of_Type : Of_Type + Of_Access) +                // 4, 5
         (Calls_First ? Two + Other : Other + Two) +                                 // 6 .. 11
         "end " + Name + ";\n";
}

const std::string Sum = "1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1";

// Current_Output as the actual for File: an initial value, a call
// positional and named, through an expanded name, a condition, an operand,
// and far inside Pick's actual; of each order of the homographs.
TEST_F(Kept_Reading_Links_Test, TheActualOfTheChosenCalleeDenotesWhatItsReadingFound) {
  struct Order {
    const char* Unit;
    bool Access_First;
    bool Calls_First;
  };
  const std::vector<Order> Orders = {
      {"files_00", false, false}, {"files_01", false, true}, {"files_10", true, false}, {"files_11", true, true}};
  std::vector<std::string> Clean;
  std::vector<Testing::Choice> Choices;
  for (const Order& Each : Orders) {
    const std::string Package = std::string(Each.Unit);
    const std::string Name = "F" + Package.substr(1);
    const std::string User = "use_" + Package.substr(6);
    Put(Package + ".ads", Files(Name, Each.Access_First, Each.Calls_First));
    Put(User + ".adb",
        "with " + Name + "; use " + Name + ";\n"                                    // 1
        "procedure U" + User.substr(1) + " is\n"                                    // 2
        "   B : Boolean := Ok (Current_Output, \"x\");\n"                           // 3
        "begin\n"                                                                   // 4
        "   Put (Current_Output, \"x\");\n"                                         // 5
        "   Put (File => Current_Output, Item => \"x\");\n"                         // 6
        "   " + Name + ".Put (" + Name + ".Current_Output, \"x\");\n"               // 7
        "   if Ok (Current_Output, \"x\") then\n"                                   // 8
        "      B := Ok (Current_Output, \"x\") and B;\n"                            // 9
        "   end if;\n"                                                              // 10
        "   Put (Pick (" + Sum + ", Current_Output, " + Sum + "), \"x\");\n"        // 11
        "end U" + User.substr(1) + ";\n");
    Clean.push_back(User + ".adb");
    const Place Of_Type{Package + ".ads", Each.Access_First ? 5 : 4, "Current_Output"};
    const char* const Why[] = {"", "", "", "an initial value", "", "a positional actual", "a named actual",
                               "an expanded name", "a condition", "an operand", "", "inside Pick's actual"};
    for (const int Line : {3, 5, 6, 7, 8, 9, 11}) {
      Choices.push_back({{User + ".adb", Line, "Current_Output"}, Of_Type, std::string(Why[Line]) + ", " + Package});
    }
  }
  Client C("KeptReadingLinks");
  Check_Choices(C, Clean, Choices);
}

// Nests of calls of F overloaded on an Integer and a Float result: deeper
// than sixteen lists, each F the Integer one (beside "= 1"); and of F from
// two used packages, of each result, each F the Float one (beside "= 1.0"),
// in either order of the use clause.
TEST_F(Kept_Reading_Links_Test, EachLevelOfANestDenotesItsCallee) {
  Put("fs.ads",
      "package Fs is\n"                                                             // 1
      "   function F (A : Boolean) return Integer;\n"                               // 2
      "   function F (A : Boolean) return Float;\n"                                 // 3
      "end Fs;\n");
  Put("int_fs.ads", "package Int_Fs is\n   function F (A : Boolean) return Integer;\nend Int_Fs;\n");
  Put("float_fs.ads", "package Float_Fs is\n   function F (A : Boolean) return Float;\nend Float_Fs;\n");
  constexpr int Levels = 20;
  std::string Nest = "True";
  for (int I = 0; I < Levels; ++I) Nest = "F (" + Nest + ") = 1";
  std::string Used_Nest = "True";
  for (int I = 0; I < 3; ++I) Used_Nest = "F (" + Used_Nest + ") = 1.0";
  Put("deep.adb",
      "with Fs; use Fs;\n"                                                          // 1
      "procedure Deep is\n"                                                         // 2
      "   B : Boolean;\n"                                                           // 3
      "begin\n"                                                                     // 4
      "   B := " + Nest + ";\n"                                                     // 5
      "end Deep;\n");
  const auto Used = [&](const std::string& Unit, const std::string& Packages) {
    return "with Int_Fs, Float_Fs;\n"                                               // 1
           "procedure " + Unit + " is\n"                                            // 2
           "   use " + Packages + ";\n"                                             // 3
           "   B : Boolean := " + Used_Nest + ";\n"                                 // 4
           "begin\n"                                                                // 5
           "   B := " + Used_Nest + ";\n"                                           // 6
           "end " + Unit + ";\n";
  };
  Put("used.adb", Used("Used", "Int_Fs, Float_Fs"));
  Put("used_back.adb", Used("Used_Back", "Float_Fs, Int_Fs"));
  std::vector<Testing::Choice> Choices;
  for (const int Nth : {1, 2, Levels / 2, Levels - 1, Levels}) {
    Choices.push_back({{"deep.adb", 5, "F", Nth}, {"fs.ads", 2, "F"}, "level " + std::to_string(Nth)});
  }
  for (const char* const Unit : {"used.adb", "used_back.adb"}) {
    for (const int Line : {4, 6}) {
      for (const int Nth : {1, 2, 3}) {
        Choices.push_back(
            {{Unit, Line, "F", Nth}, {"float_fs.ads", 2, "F"}, std::string(Unit) + " level " + std::to_string(Nth)});
      }
    }
  }
  Client C("KeptReadingLinks");
  Check_Choices(C, {"deep.adb", "used.adb", "used_back.adb"}, Choices);
}

}  // namespace
