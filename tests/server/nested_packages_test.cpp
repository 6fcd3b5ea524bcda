// Names of packages declared inside other packages, end to end (ada95-server
// as a child process): after its body, a nested package's name goes on
// denoting the package, wherever its declaration stands (the visible or
// private part of a library package's specification, completed in the
// library body, or one subprogram): an expanded name selects its visible
// declarations, a use clause of it makes them use-visible, and a generic
// declared in it is instantiated (an instance named through the use clause
// alone uses the generic: A does not list it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

// R at Name answers Declared.
struct Denotes {
  Place Name;
  Place Declared;
};

class Nested_Packages_Test : public Testing::Placed_Tree {
 protected:
  Nested_Packages_Test() : Placed_Tree("NestedPackages") {}
  // S finds each of Clean clean, and R at each name answers its declaration.
  void Check(Client& C, const std::vector<std::string>& Clean, const std::vector<Denotes>& Names) {
    Use_Root_And_Predefined(C, Root);
    for (const std::string& File : Clean) EXPECT_EQ(First_Line(C, Path(File)), "No errors found") << File;
    for (const Denotes& Each : Names) {
      EXPECT_EQ(R(C, Path(Each.Name.File), Each.Name.Line, Column(Each.Name)), Location(Each.Declared))
          << Each.Name.Word << " on line " << Each.Name.Line << " of " << Each.Name.File;
    }
  }
  // A's location lines on File.
  Replies Unused(Client& C, const std::string& File) const {
    Replies Lines;
    for (const std::string& Line : C.Request("A " + Path(File))) {
      if (Line.rfind("> ", 0) == 0) Lines.push_back(Line);
    }
    return Lines;
  }
  // A on File lists none of Used.
  void Check_Not_Unused(Client& C, const std::string& File, const std::vector<Place>& Used) {
    const Replies Lines = Unused(C, File);
    for (const Place& P : Used) {
      EXPECT_EQ(std::count(Lines.begin(), Lines.end(), Location(P)), 0)
          << "A on " << File << " lists " << P.Word << " of line " << P.Line;
    }
  }
};

// The body of Outer: Inner's body, then a block with a use clause of Inner
// (an instance of its generic, a call of Q) and an expanded name Inner.Q.
const std::string Outer_Body =
    "package body Outer is\n"                                         // 1
    "   package body Inner is\n"                                      // 2
    "      procedure Q is begin null; end Q;\n"                       // 3
    "      procedure For_Each is begin Action (1); end For_Each;\n"   // 4
    "   end Inner;\n"                                                 // 5
    "   procedure Act (X : Integer) is begin null; end Act;\n"        // 6
    "   procedure Dummy is\n"                                         // 7
    "   begin\n"                                                      // 8
    "      declare\n"                                                 // 9
    "         use Inner;\n"                                           // 10
    "         procedure Each is new For_Each (Action => Act);\n"      // 11
    "      begin\n"                                                   // 12
    "         Each;\n"                                                // 13
    "         Q;\n"                                                   // 14
    "      end;\n"                                                    // 15
    "      Inner.Q;\n"                                                // 16
    "   end Dummy;\n"                                                 // 17
    "end Outer;\n";

// Inner declared in the private part (line 4) or in the visible part (line
// 3) of Outer's specification: its Q and For_Each declared on the next
// lines.
struct Outer_Spec {
  std::string Where;
  std::string Text;
  int Inner_Line;
};

TEST_F(Nested_Packages_Test, APackageOfALibraryPackageAfterItsBody) {
  const std::vector<Outer_Spec> Specs = {
      {"private part",
       "package Outer is\n"                                 // 1
       "   procedure Dummy;\n"                              // 2
       "private\n"                                          // 3
       "   package Inner is\n"                              // 4
       "      procedure Q;\n"                               // 5
       "      generic\n"                                    // 6
       "         with procedure Action (X : Integer);\n"    // 7
       "      procedure For_Each;\n"                        // 8
       "   end Inner;\n"                                    // 9
       "end Outer;\n",
       4},
      {"visible part",
       "package Outer is\n"                                 // 1
       "   procedure Dummy;\n"                              // 2
       "   package Inner is\n"                              // 3
       "      procedure Q;\n"                               // 4
       "      generic\n"                                    // 5
       "         with procedure Action (X : Integer);\n"    // 6
       "      procedure For_Each;\n"                        // 7
       "   end Inner;\n"                                    // 8
       "end Outer;\n",
       3},
  };
  for (const Outer_Spec& Spec : Specs) {
    SCOPED_TRACE(Spec.Where);
    Put("outer.ads", Spec.Text);
    Put("outer.adb", Outer_Body);
    const int I = Spec.Inner_Line;
    const Place Inner{"outer.ads", I, "Inner"};
    const Place Q{"outer.ads", I + 1, "Q"};
    const Place For_Each{"outer.ads", I + 4, "For_Each"};
    Client C("NestedPackages");
    Check(C, {"outer.adb"},
          {{{"outer.adb", 10, "Inner"}, Inner},
           {{"outer.adb", 11, "For_Each"}, For_Each},
           {{"outer.adb", 14, "Q"}, Q},
           {{"outer.adb", 16, "Inner"}, Inner},
           {{"outer.adb", 16, "Q"}, Q},
           // The body's own names still denote the body.
           {{"outer.adb", 13, "Each"}, {"outer.adb", 11, "Each"}}});
    Check_Not_Unused(C, "outer.adb", {For_Each, Q, {"outer.adb", 6, "Act"}});
  }
}

// A package in a package in a library package, the bodies nested alike;
// after them, names through the inner package: an expanded name, a use
// clause, and an instance of a generic package declared in it. Another
// unit names them through the specification, as it always did.
TEST_F(Nested_Packages_Test, APackageTwoLevelsDownAfterItsBodies) {
  Put("deep.ads",
      "package Deep is\n"                                          // 1
      "   procedure Run;\n"                                        // 2
      "   package Mid is\n"                                        // 3
      "      package Inner is\n"                                   // 4
      "         type Count is range 0 .. 10;\n"                    // 5
      "         procedure Tick (N : in out Count);\n"              // 6
      "         generic\n"                                         // 7
      "            Step : Count;\n"                                // 8
      "         package Stepper is\n"                              // 9
      "            procedure Go (N : in out Count);\n"             // 10
      "         end Stepper;\n"                                    // 11
      "      end Inner;\n"                                         // 12
      "   end Mid;\n"                                              // 13
      "end Deep;\n");
  Put("deep.adb",
      "package body Deep is\n"                                     // 1
      "   package body Mid is\n"                                   // 2
      "      package body Inner is\n"                              // 3
      "         procedure Tick (N : in out Count) is\n"            // 4
      "         begin\n"                                           // 5
      "            N := N + 1;\n"                                  // 6
      "         end Tick;\n"                                       // 7
      "         package body Stepper is\n"                         // 8
      "            procedure Go (N : in out Count) is\n"           // 9
      "            begin\n"                                        // 10
      "               N := N + Step;\n"                            // 11
      "            end Go;\n"                                      // 12
      "         end Stepper;\n"                                    // 13
      "      end Inner;\n"                                         // 14
      "   end Mid;\n"                                              // 15
      "   package Twice is new Mid.Inner.Stepper (2);\n"           // 16
      "   procedure Run is\n"                                      // 17
      "      use Mid.Inner;\n"                                     // 18
      "      N : Count := 0;\n"                                    // 19
      "   begin\n"                                                 // 20
      "      Tick (N);\n"                                          // 21
      "      Mid.Inner.Tick (N);\n"                                // 22
      "      Twice.Go (N);\n"                                      // 23
      "   end Run;\n"                                              // 24
      "end Deep;\n");
  Put("deep_user.adb",
      "with Deep;\n"                                               // 1
      "procedure Deep_User is\n"                                   // 2
      "   N : Deep.Mid.Inner.Count := 1;\n"                        // 3
      "begin\n"                                                    // 4
      "   Deep.Mid.Inner.Tick (N);\n"                              // 5
      "end Deep_User;\n");
  Client C("NestedPackages");
  Check(C, {"deep.adb", "deep_user.adb"},
        {{{"deep.adb", 16, "Mid"}, {"deep.ads", 3, "Mid"}},
         {{"deep.adb", 16, "Inner"}, {"deep.ads", 4, "Inner"}},
         {{"deep.adb", 16, "Stepper"}, {"deep.ads", 9, "Stepper"}},
         {{"deep.adb", 18, "Inner"}, {"deep.ads", 4, "Inner"}},
         {{"deep.adb", 19, "Count"}, {"deep.ads", 5, "Count"}},
         {{"deep.adb", 21, "Tick"}, {"deep.ads", 6, "Tick"}},
         {{"deep.adb", 22, "Inner"}, {"deep.ads", 4, "Inner"}},
         {{"deep.adb", 22, "Tick"}, {"deep.ads", 6, "Tick"}},
         {{"deep.adb", 23, "Go"}, {"deep.ads", 10, "Go"}},
         {{"deep_user.adb", 3, "Count"}, {"deep.ads", 5, "Count"}},
         {{"deep_user.adb", 5, "Tick"}, {"deep.ads", 6, "Tick"}}});
  Check_Not_Unused(C, "deep.adb", {{"deep.ads", 9, "Stepper"}, {"deep.ads", 10, "Go"}, {"deep.adb", 16, "Twice"}});
}

// A package declared and completed in one subprogram: the same answers,
// and its generic, instantiated through the use clause alone, is used.
TEST_F(Nested_Packages_Test, APackageOfASubprogramAfterItsBody) {
  Put("local.adb",
      "procedure Local is\n"                                       // 1
      "   package Inner is\n"                                      // 2
      "      procedure Q;\n"                                       // 3
      "      generic\n"                                            // 4
      "         with procedure Action (X : Integer);\n"            // 5
      "      procedure For_Each;\n"                                // 6
      "   end Inner;\n"                                            // 7
      "   package body Inner is\n"                                 // 8
      "      procedure Q is begin null; end Q;\n"                  // 9
      "      procedure For_Each is begin Action (1); end For_Each;\n"  // 10
      "   end Inner;\n"                                            // 11
      "   use Inner;\n"                                            // 12
      "   procedure Act (X : Integer) is begin null; end Act;\n"   // 13
      "   procedure Each is new For_Each (Action => Act);\n"       // 14
      "begin\n"                                                    // 15
      "   Each;\n"                                                 // 16
      "   Q;\n"                                                    // 17
      "   Inner.Q;\n"                                              // 18
      "end Local;\n");
  Client C("NestedPackages");
  Check(C, {"local.adb"},
        {{{"local.adb", 12, "Inner"}, {"local.adb", 2, "Inner"}},
         {{"local.adb", 14, "For_Each"}, {"local.adb", 6, "For_Each"}},
         {{"local.adb", 17, "Q"}, {"local.adb", 3, "Q"}},
         {{"local.adb", 18, "Inner"}, {"local.adb", 2, "Inner"}},
         {{"local.adb", 18, "Q"}, {"local.adb", 3, "Q"}}});
  Check_Not_Unused(C, "local.adb", {{"local.adb", 6, "For_Each"}, {"local.adb", 3, "Q"}});
}

}  // namespace
