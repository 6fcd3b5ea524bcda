// Use clauses beside direct declarations of the same names, end to end
// (ada95-server as a child process): a declaration that is no subprogram
// hides every subprogram of its name that a use clause makes visible, also
// where it is declared outside the region of the use clause: in the
// package's declaration seen from its body, in a generic's formal part, in
// a child's parent, in an enclosing region. A subprogram of the package's
// declaration is not hidden by a use clause either, whatever its profile.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Use_Visible_Homographs_Test : public Testing::Placed_Tree {
 protected:
  Use_Visible_Homographs_Test() : Placed_Tree("Use_Visible_Homographs") {}
};

// A package whose declaration declares Mode and Count beside a body that
// uses the predefined text package (a function Mode, a type Count), and the
// same body naming that package in full instead: the declaration's type and
// object answer in both, the subprogram body completes the declaration (R
// at either answers the other), and A lists neither the type nor the body.
TEST_F(Use_Visible_Homographs_Test, ThePackagesOwnDeclarationsHideUsedSubprogramsInItsBody) {
  const std::vector<std::pair<std::string, std::string>> Contexts{
      {"with Ada.Text_IO; use Ada.Text_IO;\n", "Put_Line"},
      {"with Ada.Text_IO;\n", "Ada.Text_IO.Put_Line"}};
  for (const auto& [Context, Put_Line] : Contexts) {
    SCOPED_TRACE(Context);
    Put("app.ads",
        "package App is\n"
        "   type Mode is (Fast, Slow);\n"
        "   Count : Natural := 0;\n"
        "   procedure Run (M : Mode);\n"
        "end App;\n");
    Put("app.adb", Context +
                       "package body App is\n"
                       "   procedure Run (M : Mode) is\n"
                       "      Current : Mode := M;\n"
                       "   begin\n"
                       "      Count := Count + 1;\n"
                       "      " + Put_Line + " (Mode'Image (Current));\n"
                       "   end Run;\n"
                       "end App;\n");
    Client C("Use_Visible_Homographs");
    const Place Mode{"app.ads", 2, "Mode"};
    const Place Run{"app.ads", 4, "Run"};
    Check_Uses(C, {"app.adb"},
               {{{"app.adb", 3, "Mode"}, Mode},
                {{"app.adb", 4, "Mode"}, Mode},
                {{"app.adb", 7, "Mode"}, Mode},
                {{"app.adb", 6, "Count"}, {"app.ads", 3, "Count"}},
                {{"app.adb", 6, "Count", 2}, {"app.ads", 3, "Count"}},
                {{"app.adb", 3, "Run"}, Run},
                {Run, {"app.adb", 3, "Run"}}});
    // A on the body, its lines of the two files: only what nothing calls.
    Replies Own;
    for (const std::string& Line : Unused(C, "app.adb")) {
      if (Line.find(Path("app.ad")) != std::string::npos) Own.push_back(Line);
    }
    EXPECT_EQ(Own, Sorted_Locations({{"app.ads", 1, "App"}, {"app.ads", 2, "Fast"}, {"app.ads", 2, "Slow"}, Run}));
  }
}

// A child's body that uses a sibling declaring a function Keyboard and a
// function Pointer: Keyboard, Dev.Keyboard and Top.Dev.Keyboard are the
// child's type (and its component answers), Pointer the parent's type; the
// sibling's function is still named in full.
TEST_F(Use_Visible_Homographs_Test, AChildsAndItsParentsDeclarationsHideUsedSubprogramsInTheChildsBody) {
  Put("top.ads",
      "package Top is\n"
      "   type Pointer is new Integer;\n"
      "end Top;\n");
  Put("top-win.ads",
      "package Top.Win is\n"
      "   type Window is tagged null record;\n"
      "   function Keyboard (W : access Window'Class) return Integer;\n"
      "   function Pointer return Integer;\n"
      "end Top.Win;\n");
  Put("top-dev.ads",
      "package Top.Dev is\n"
      "   type Keyboard is record\n"
      "      Count : Integer := 0;\n"
      "   end record;\n"
      "   procedure Press (K : in out Keyboard);\n"
      "end Top.Dev;\n");
  Put("top-dev.adb",
      "with Top.Win; use Top.Win;\n"
      "package body Top.Dev is\n"
      "   procedure Press (K : in out Keyboard) is\n"
      "      Local : Keyboard;\n"
      "      Other : Dev.Keyboard;\n"
      "      Third : Top.Dev.Keyboard;\n"
      "      P : Pointer := 0;\n"
      "      W : aliased Window;\n"
      "   begin\n"
      "      Local.Count := K.Count + Other.Count + Third.Count + Win.Keyboard (W'Access);\n"
      "      K := Local;\n"
      "      P := P + 1;\n"
      "   end Press;\n"
      "end Top.Dev;\n");
  Client C("Use_Visible_Homographs");
  const Place Keyboard{"top-dev.ads", 2, "Keyboard"};
  const Place Count{"top-dev.ads", 3, "Count"};
  Check_Uses(C, {"top-dev.adb"},
             {{{"top-dev.adb", 3, "Keyboard"}, Keyboard},
              {{"top-dev.adb", 3, "Press"}, {"top-dev.ads", 5, "Press"}},
              {{"top-dev.adb", 4, "Keyboard"}, Keyboard},
              {{"top-dev.adb", 5, "Keyboard"}, Keyboard},
              {{"top-dev.adb", 6, "Keyboard"}, Keyboard},
              {{"top-dev.adb", 7, "Pointer"}, {"top.ads", 2, "Pointer"}},
              {{"top-dev.adb", 10, "Count"}, Count},
              {{"top-dev.adb", 10, "Count", 2}, Count},
              {{"top-dev.adb", 10, "Count", 3}, Count},
              {{"top-dev.adb", 10, "Count", 4}, Count},
              {{"top-dev.adb", 10, "Keyboard"}, {"top-win.ads", 3, "Keyboard"}}});
}

// Beside a package of homographs used by the body: a subprogram of the
// package's declaration of another profile and of the same profile, called
// before its body; an object of the declaration; a nested package's object
// in its body, which uses the package again; a generic's own type and its
// formal type in its body.
TEST_F(Use_Visible_Homographs_Test, NeighboursOfTheHiddenUsedSubprograms) {
  Put("lib.ads",
      "package Lib is\n"
      "   type Handle is new Integer;\n"
      "   procedure Show (H : Handle);\n"
      "   procedure Reset (N : Natural);\n"
      "   function Level return Integer;\n"
      "   function Depth return Integer;\n"
      "end Lib;\n");
  Put("app2.ads",
      "package App2 is\n"
      "   procedure Show (N : Natural);\n"
      "   procedure Reset (N : Natural);\n"
      "   Level : Integer := 0;\n"
      "   procedure Run;\n"
      "end App2;\n");
  Put("app2.adb",
      "with Lib; use Lib;\n"
      "package body App2 is\n"
      "   procedure Run is\n"
      "      H : Handle := 1;\n"
      "      N : Natural := Level;\n"
      "   begin\n"
      "      Show (H);\n"
      "      Show (N);\n"
      "      Reset (N);\n"
      "      Level := N;\n"
      "   end Run;\n"
      "   procedure Show (N : Natural) is\n"
      "   begin\n"
      "      null;\n"
      "   end Show;\n"
      "   procedure Reset (N : Natural) is\n"
      "   begin\n"
      "      null;\n"
      "   end Reset;\n"
      "   package Inner is\n"
      "      Depth : Integer := 0;\n"
      "      procedure Step;\n"
      "   end Inner;\n"
      "   package body Inner is\n"
      "      use Lib;\n"
      "      procedure Step is\n"
      "      begin\n"
      "         Depth := Depth + Lib.Depth;\n"
      "      end Step;\n"
      "   end Inner;\n"
      "end App2;\n");
  Put("gen.ads",
      "generic\n"
      "   type Col is range <>;\n"
      "package Gen is\n"
      "   type Mode is (A, B);\n"
      "   procedure Go (M : Mode; C : Col);\n"
      "end Gen;\n");
  Put("gen.adb",
      "with Ada.Text_IO; use Ada.Text_IO;\n"
      "package body Gen is\n"
      "   procedure Go (M : Mode; C : Col) is\n"
      "      X : Col := C;\n"
      "      Y : Mode := M;\n"
      "   begin\n"
      "      Put_Line (Mode'Image (Y) & Col'Image (X));\n"
      "   end Go;\n"
      "end Gen;\n");
  Client C("Use_Visible_Homographs");
  const Place Level{"app2.ads", 4, "Level"};
  const Place Depth{"app2.adb", 21, "Depth"};
  const Place Mode{"gen.ads", 4, "Mode"};
  const Place Col{"gen.ads", 2, "Col"};
  Check_Uses(C, {"app2.adb", "gen.adb"},
             {{{"app2.adb", 5, "Level"}, Level},
              {{"app2.adb", 7, "Show"}, {"lib.ads", 3, "Show"}},
              {{"app2.adb", 8, "Show"}, {"app2.ads", 2, "Show"}},
              {{"app2.adb", 9, "Reset"}, {"app2.ads", 3, "Reset"}},
              {{"app2.adb", 10, "Level"}, Level},
              {{"app2.adb", 28, "Depth"}, Depth},
              {{"app2.adb", 28, "Depth", 2}, Depth},
              {{"app2.adb", 28, "Depth", 3}, {"lib.ads", 6, "Depth"}},
              {{"gen.adb", 3, "Go"}, {"gen.ads", 5, "Go"}},
              {{"gen.adb", 3, "Mode"}, Mode},
              {{"gen.adb", 3, "Col"}, Col},
              {{"gen.adb", 4, "Col"}, Col},
              {{"gen.adb", 5, "Mode"}, Mode},
              {{"gen.adb", 7, "Mode"}, Mode},
              {{"gen.adb", 7, "Col"}, Col}});
  EXPECT_EQ(L(C, Level), Sorted_Locations({{"app2.adb", 5, "Level"}, {"app2.adb", 10, "Level"}}));
}

// A package declaring a function Fm (Integer), used in a generic whose
// formal function Fm overloads it: the call with an argument answers the
// used function.
TEST_F(Use_Visible_Homographs_Test, AFormalSubprogramOverloadsUsedSubprograms) {
  Put("p.ads",
      "package P is\n"
      "   function Fm (X : Integer) return Integer;\n"
      "end P;\n");
  Put("gen.ads",
      "with P;\n"
      "generic\n"
      "   with function Fm return Boolean;\n"
      "package Gen is\n"
      "   use P;\n"
      "   Z : Integer := Fm (2);\n"
      "end Gen;\n");
  Client C("Use_Visible_Homographs");
  Check_Uses(C, {"gen.ads"}, {{{"gen.ads", 6, "Fm"}, {"p.ads", 2, "Fm"}}});
}

// The same package used in children of a parent declaring an object Fm in
// its private part: out of sight in a public child's visible part, where
// the used function answers; it hides the used function in a private
// child.
TEST_F(Use_Visible_Homographs_Test, AParentsPrivateDeclarationHidesUsedSubprogramsOnlyWhereItIsVisible) {
  Put("p.ads",
      "package P is\n"
      "   function Fm (X : Integer) return Integer;\n"
      "end P;\n");
  Put("par.ads",
      "package Par is\n"
      "   Vis : Integer := 0;\n"
      "private\n"
      "   Fm : Integer := 0;\n"
      "end Par;\n");
  Put("par-b.ads",
      "with P;\n"
      "package Par.B is\n"
      "   use P;\n"
      "   Z : Integer := Fm (2);\n"
      "end Par.B;\n");
  Put("par-c.ads",
      "with P;\n"
      "private package Par.C is\n"
      "   use P;\n"
      "   W : Integer := Fm;\n"
      "end Par.C;\n");
  Client C("Use_Visible_Homographs");
  Check_Uses(C, {"par-b.ads", "par-c.ads"},
             {{{"par-b.ads", 4, "Fm"}, {"p.ads", 2, "Fm"}}, {{"par-c.ads", 4, "Fm"}, {"par.ads", 4, "Fm"}}});
}

}  // namespace
