// Names of the enclosing units beside use clauses, end to end (ada95-server
// as a child process): inside a unit, the unit's own name and its
// ancestors' are directly visible and hide the subprograms of those names
// that use clauses make visible; a name selected from the enclosing
// package's name is that package's, never a use-visible homograph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Enclosing_Names_Test : public Testing::Placed_Tree {
 protected:
  Enclosing_Names_Test() : Placed_Tree("Enclosing_Names") {}
  // R at each use answers its declaration; S finds each file clean.
  void Check(Client& C, const std::vector<std::string>& Clean,
             const std::vector<std::pair<Place, Place>>& Uses) const {
    for (const std::string& File : Clean) {
      EXPECT_EQ(C.Request("S " + Path(File)), (Replies{"No errors found", "."})) << File;
    }
    for (const auto& [Use, Declaration] : Uses) {
      EXPECT_EQ(Served_Tree::R(C, Path(Use.File), Use.Line, Column(Use)), Location(Declaration))
          << Use.Word << " on line " << Use.Line << " of " << Use.File;
    }
  }
};

const std::string Clock_Spec =
    "package Clock is\n"
    "   type TimeT is record\n"
    "      Year : Integer;\n"
    "   end record;\n"
    "   Ticks : constant := 1000;\n"
    "   procedure Tick;\n"
    "end Clock;\n";

// A function Clock made visible by a use clause (the predefined calendar's,
// and a package of two Clock functions) in a child's body, a grandchild's
// body and the parent's own body: Clock there is the parent package, and
// the names selected from it are the parent's.
TEST_F(Enclosing_Names_Test, AnAncestorsNameHidesAUsedFunctionOfThatName) {
  Put("clock.ads", Clock_Spec);
  Put("clock.adb",
      "with Timers; use Timers;\n"
      "package body Clock is\n"
      "   procedure Tick is\n"
      "      N : Integer := Clock.Ticks;\n"
      "   begin\n"
      "      N := N + 1;\n"
      "   end Tick;\n"
      "end Clock;\n");
  Put("timers.ads",
      "package Timers is\n"
      "   function Clock return Integer;\n"
      "   function Clock (Offset : Integer) return Integer;\n"
      "end Timers;\n");
  Put("clock-iface.ads",
      "package Clock.Iface is\n"
      "   function Convert return Clock.TimeT;\n"
      "end Clock.Iface;\n");
  Put("clock-iface.adb",
      "with Ada.Calendar; use Ada.Calendar;\n"
      "package body Clock.Iface is\n"
      "   function Convert return Clock.TimeT is\n"
      "      Year : Integer := Clock.Ticks;\n"
      "   begin\n"
      "      return Clock.TimeT'(Year => Year);\n"
      "   end Convert;\n"
      "end Clock.Iface;\n");
  Put("clock-iface-deep.ads",
      "package Clock.Iface.Deep is\n"
      "   procedure Set;\n"
      "end Clock.Iface.Deep;\n");
  Put("clock-iface-deep.adb",
      "with Timers; use Timers;\n"
      "package body Clock.Iface.Deep is\n"
      "   procedure Set is\n"
      "      T : Clock.TimeT;\n"
      "   begin\n"
      "      T.Year := Clock.Ticks;\n"
      "   end Set;\n"
      "end Clock.Iface.Deep;\n");
  Client C("Enclosing_Names");
  Connect(C);
  const Place Clock{"clock.ads", 1, "Clock"};
  const Place TimeT{"clock.ads", 2, "TimeT"};
  const Place Year{"clock.ads", 3, "Year"};
  const Place Ticks{"clock.ads", 5, "Ticks"};
  Check(C, {"clock-iface.adb", "clock-iface-deep.adb", "clock.adb"},
        {// The child's body.
         {{"clock-iface.adb", 4, "Clock"}, Clock},
         {{"clock-iface.adb", 4, "Ticks"}, Ticks},
         {{"clock-iface.adb", 6, "Clock"}, Clock},
         {{"clock-iface.adb", 6, "TimeT"}, TimeT},
         {{"clock-iface.adb", 6, "Year"}, Year},
         {{"clock-iface.adb", 6, "Year", 2}, {"clock-iface.adb", 4, "Year"}},
         // The grandchild's body, beside two used Clock functions.
         {{"clock-iface-deep.adb", 4, "Clock"}, Clock},
         {{"clock-iface-deep.adb", 4, "TimeT"}, TimeT},
         {{"clock-iface-deep.adb", 6, "Clock"}, Clock},
         {{"clock-iface-deep.adb", 6, "Ticks"}, Ticks},
         {{"clock-iface-deep.adb", 6, "Year"}, Year},
         // The parent's own body: its name there is the body's.
         {{"clock.adb", 4, "Clock"}, {"clock.adb", 2, "Clock"}},
         {{"clock.adb", 4, "Ticks"}, Ticks}});
}

// Literals of a type declared in a package body, selected from the
// package's name, beside a used constant named like one of them: in case
// choices (the type expected) and in a loop's range (no type expected).
TEST_F(Enclosing_Names_Test, ASelectorOfTheEnclosingPackageIsLookedForInItsBody) {
  Put("lits.ads",
      "package Lits is\n"
      "   procedure Run;\n"
      "end Lits;\n");
  Put("consts.ads",
      "package Consts is\n"
      "   Space : constant Character := ' ';\n"
      "end Consts;\n");
  Put("lits.adb",
      "with Consts; use Consts;\n"
      "package body Lits is\n"
      "   type Kind is (Text, Space);\n"
      "   K : Kind := Text;\n"
      "   procedure Run is\n"
      "   begin\n"
      "      case K is\n"
      "         when Lits.Space => null;\n"
      "         when Lits.Text => null;\n"
      "      end case;\n"
      "      for J in Lits.Text .. Lits.Space loop\n"
      "         K := J;\n"
      "      end loop;\n"
      "   end Run;\n"
      "end Lits;\n");
  Client C("Enclosing_Names");
  Connect(C);
  const Place Text{"lits.adb", 3, "Text"};
  const Place Space{"lits.adb", 3, "Space"};
  Check(C, {"lits.adb"},
        {{{"lits.adb", 8, "Lits"}, {"lits.adb", 2, "Lits"}},
         {{"lits.adb", 8, "Space"}, Space},
         {{"lits.adb", 9, "Text"}, Text},
         {{"lits.adb", 11, "Text"}, Text},
         {{"lits.adb", 11, "Space"}, Space}});
  // L at the literal lists its uses, none of them the constant's.
  Replies Uses;
  for (const std::string& Line : C.Request("L " + Path("lits.adb") + "<3," + std::to_string(Column(Space)) + ">")) {
    if (Line.rfind("> ", 0) == 0) Uses.push_back(Line);
  }
  std::sort(Uses.begin(), Uses.end());
  EXPECT_EQ(Uses, (Replies{Location({"lits.adb", 11, "Space"}), Location({"lits.adb", 8, "Space"})}));
}

}  // namespace
