// Where a use clause and a parent's private part reach, end to end
// (ada95-server as a child process): the scope of a use clause in a nested
// package's declaration goes on in that package's body (RM 8.4(7), 8.2),
// and a parent's private declarations are not visible in the visible part
// of a public child, so a use clause gives the name there (RM 8.2, 10.1.1).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Use_Clause_Scopes_Test : public Testing::Placed_Tree {
 protected:
  Use_Clause_Scopes_Test() : Placed_Tree("Use_Clause_Scopes") {}
};

// Cal's declaration uses Defs: its body sees Num, so the body of Split
// completes Split's declaration, and the call through Cal answers it.
TEST_F(Use_Clause_Scopes_Test, AUseClauseInANestedPackagesDeclarationReachesItsBody) {
  Put("q8.ads",
      "package Q8 is\n"
      "   package Defs is\n"
      "      subtype Num is Integer range 0 .. 9;\n"
      "   end Defs;\n"
      "   package Cal is\n"
      "      use Defs;\n"
      "      procedure Split (Date : Integer; Year : out Num);\n"
      "   end Cal;\n"
      "end Q8;\n");
  Put("q8.adb",
      "package body Q8 is\n"
      "   package body Cal is\n"
      "      procedure Split (Date : Integer; Year : out Num) is\n"
      "      begin\n"
      "         Year := Num (Date mod 10);\n"
      "      end Split;\n"
      "   end Cal;\n"
      "   procedure Run is\n"
      "      Y : Defs.Num;\n"
      "   begin\n"
      "      Cal.Split (1999, Y);\n"
      "   end Run;\n"
      "begin\n"
      "   Run;\n"
      "end Q8;\n");
  Client C("Use_Clause_Scopes");
  const Place Num{"q8.ads", 3, "Num"};
  const Place Split{"q8.ads", 7, "Split"};
  Check_Uses(C, {"q8.adb"},
             {{{"q8.adb", 3, "Num"}, Num},
              {{"q8.adb", 5, "Num"}, Num},
              {{"q8.adb", 3, "Split"}, Split},
              {Split, {"q8.adb", 3, "Split"}},
              {{"q8.adb", 11, "Split"}, Split}});
  Expect_Unlisted(C, "q8.adb", {Split, Num});
}

// Units declares Current in its private part, Units.Base in its visible
// part. In the visible part of the public child Units.Constants, also in a
// package nested there, Current is Units.Base's through the use clause; in
// the child's private part Units' own private Current hides it.
TEST_F(Use_Clause_Scopes_Test, AParentsPrivateDeclarationIsNotSeenInAPublicChildsVisiblePart) {
  Put("units.ads",
      "package Units is\n"
      "   type Unit is private;\n"
      "private\n"
      "   type Unit is new Integer;\n"
      "   Current : constant := 1;\n"
      "end Units;\n");
  Put("units-base.ads",
      "package Units.Base is\n"
      "   Current : constant Unit;\n"
      "private\n"
      "   Current : constant Unit := 2;\n"
      "end Units.Base;\n");
  Put("units-constants.ads",
      "with Units.Base; use Units.Base;\n"
      "package Units.Constants is\n"
      "   Ampere : constant Unit := Current;\n"
      "   package Inner is\n"
      "      Volt : constant Unit := Current;\n"
      "   end Inner;\n"
      "private\n"
      "   Ohm : constant Unit := Current;\n"
      "end Units.Constants;\n");
  Client C("Use_Clause_Scopes");
  const Place Base_Current{"units-base.ads", 2, "Current"};
  Check_Uses(C, {"units-constants.ads"},
             {{{"units-constants.ads", 3, "Current"}, Base_Current},
              {{"units-constants.ads", 5, "Current"}, Base_Current},
              {{"units-constants.ads", 8, "Current"}, {"units.ads", 5, "Current"}}});
  Expect_Unlisted(C, "units-constants.ads", {Base_Current});
}

// A with-ed child unit is declared immediately within its parent, so a use
// clause of the parent makes it directly visible (RM 8.4(8), 10.1.1): in a
// unit of the parent's own family (whose with clauses sit below its
// ancestors) as outside it, for a child and for a grandchild, with the use
// clause in the context clause, in a declarative part and in a visible
// part, for a type mark and for a call's prefix. The with clause that names
// the child is used: A lists none of its names.
TEST_F(Use_Clause_Scopes_Test, AUseClauseOfAParentMakesAWithedChildVisible) {
  Put("pa.ads", "package Pa is\nend Pa;\n");
  Put("pa-containers.ads", "package Pa.Containers is\nend Pa.Containers;\n");
  Put("pa-containers-tables.ads",
      "package Pa.Containers.Tables is\n"                                 // 1
      "   type Table_Type is array (1 .. 3) of Integer;\n"                 // 2
      "   procedure Clear (T : out Table_Type);\n"                         // 3
      "end Pa.Containers.Tables;\n");
  Put("pa-containers-tables-cells.ads",
      "package Pa.Containers.Tables.Cells is\n"                           // 1
      "   type Cell is range 1 .. 9;\n"                                    // 2
      "end Pa.Containers.Tables.Cells;\n");
  Put("pa-run.adb",
      "with Pa.Containers.Tables;\n"                                       // 1
      "procedure Pa.Run is\n"                                              // 2
      "   use Pa.Containers;\n"                                            // 3
      "   T : Tables.Table_Type;\n"                                        // 4
      "begin\n"                                                            // 5
      "   Tables.Clear (T);\n"                                             // 6
      "end Pa.Run;\n");
  Put("pa-walk.adb",
      "with Pa.Containers.Tables.Cells; use Pa.Containers.Tables;\n"       // 1
      "procedure Pa.Walk is\n"                                             // 2
      "   C : Cells.Cell := 1;\n"                                          // 3
      "   T : Table_Type;\n"                                               // 4
      "begin\n"                                                            // 5
      "   Clear (T);\n"                                                    // 6
      "   C := Cells.Cell'Last;\n"                                          // 7
      "end Pa.Walk;\n");
  Put("pa-shelf.ads",
      "with Pa.Containers.Tables;\n"                                       // 1
      "package Pa.Shelf is\n"                                              // 2
      "   use Pa.Containers;\n"                                            // 3
      "   Row : Tables.Table_Type;\n"                                      // 4
      "end Pa.Shelf;\n");
  Put("outer.adb",
      "with Pa.Containers.Tables.Cells;\n"                                 // 1
      "procedure Outer is\n"                                               // 2
      "   use Pa.Containers;\n"                                            // 3
      "   use Pa.Containers.Tables;\n"                                     // 4
      "   T : Tables.Table_Type;\n"                                        // 5
      "   C : Cells.Cell := 1;\n"                                          // 6
      "begin\n"                                                            // 7
      "   Tables.Clear (T);\n"                                             // 8
      "   C := Cells.Cell'Last;\n"                                          // 9
      "end Outer;\n");
  Client C("Use_Clause_Scopes");
  const Place Tables{"pa-containers-tables.ads", 1, "Tables"};
  const Place Cells{"pa-containers-tables-cells.ads", 1, "Cells"};
  const Place Table_Type{"pa-containers-tables.ads", 2, "Table_Type"};
  const Place Clear{"pa-containers-tables.ads", 3, "Clear"};
  const Place Cell{"pa-containers-tables-cells.ads", 2, "Cell"};
  Check_Uses(C, {"pa-run.adb", "pa-walk.adb", "pa-shelf.ads", "outer.adb"},
             {{{"pa-run.adb", 4, "Tables"}, Tables},
              {{"pa-run.adb", 4, "Table_Type"}, Table_Type},
              {{"pa-run.adb", 6, "Tables"}, Tables},
              {{"pa-run.adb", 6, "Clear"}, Clear},
              {{"pa-walk.adb", 3, "Cells"}, Cells},
              {{"pa-walk.adb", 3, "Cell"}, Cell},
              {{"pa-walk.adb", 7, "Cells"}, Cells},
              {{"pa-shelf.ads", 4, "Tables"}, Tables},
              {{"pa-shelf.ads", 4, "Table_Type"}, Table_Type},
              {{"outer.adb", 5, "Tables"}, Tables},
              {{"outer.adb", 6, "Cells"}, Cells},
              {{"outer.adb", 6, "Cell"}, Cell},
              {{"outer.adb", 8, "Tables"}, Tables},
              {{"outer.adb", 9, "Cells"}, Cells}});
  for (const auto& [File, Last] : {std::pair{"pa-run.adb", "Tables"}, std::pair{"pa-walk.adb", "Cells"},
                                   std::pair{"pa-shelf.ads", "Tables"}, std::pair{"outer.adb", "Cells"}}) {
    Expect_Unlisted(C, File, {{File, 1, "Pa"}, {File, 1, "Containers"}, {File, 1, Last}});
  }
}

// Root declares Sim_Time in its private part, Clocks another one that every
// child uses. A private child's declaration is in the scope of Root's
// private part whatever its form (RM 8.2(4), 10.1.1(12)): an instance's
// actual (of a sibling generic and of another), a subprogram's profile, a
// generic's formal part and visible part, a package and a public child of
// it (a private descendant); Root's Sim_Time hides the used one there. A
// public child, and a public instance, see Clocks' in their visible part.
TEST_F(Use_Clause_Scopes_Test, APrivateChildOfEveryFormSeesItsParentsPrivatePart) {
  Put("root.ads",
      "package Root is\n"
      "private\n"
      "   type Sim_Time is range 0 .. 1000;\n"
      "end Root;\n");
  Put("clocks.ads",
      "package Clocks is\n"
      "   type Sim_Time is range 0 .. 5;\n"
      "end Clocks;\n");
  Put("counters.ads", "generic\n   type Item is range <>;\npackage Counters is\n   Y : Item;\nend Counters;\n");
  Put("root-gen.ads", "generic\n   type Item is range <>;\npackage Root.Gen is\n   Y : Item;\nend Root.Gen;\n");
  Put("root-random_time.ads",
      "with Counters, Clocks; use Clocks;\n"
      "private package Root.Random_Time is new Counters (Sim_Time);\n");
  Put("root-gen_inst.ads",
      "with Root.Gen, Clocks; use Clocks;\n"
      "private package Root.Gen_Inst is new Root.Gen (Sim_Time);\n");
  Put("root-advance.ads",
      "with Clocks; use Clocks;\n"
      "private procedure Root.Advance (By : Sim_Time);\n");
  Put("root-tools.ads",
      "with Clocks; use Clocks;\n"
      "private generic\n"
      "   with procedure Tick (T : Sim_Time);\n"
      "package Root.Tools is\n"
      "   X : Sim_Time;\n"
      "end Root.Tools;\n");
  Put("root-clock.ads",
      "with Clocks; use Clocks;\n"
      "private package Root.Clock is\n"
      "   Now : Sim_Time;\n"
      "end Root.Clock;\n");
  Put("root-clock-sub.ads",
      "with Clocks; use Clocks;\n"
      "package Root.Clock.Sub is\n"
      "   V : Sim_Time;\n"
      "end Root.Clock.Sub;\n");
  Put("root-pub.ads",
      "with Clocks; use Clocks;\n"
      "package Root.Pub is\n"
      "   V : Sim_Time;\n"
      "private\n"
      "   W : Sim_Time;\n"
      "end Root.Pub;\n");
  Put("root-pub_inst.ads",
      "with Root.Gen, Clocks; use Clocks;\n"
      "package Root.Pub_Inst is new Root.Gen (Sim_Time);\n");
  Client C("Use_Clause_Scopes");
  const Place Private_Time{"root.ads", 3, "Sim_Time"};
  const Place Used_Time{"clocks.ads", 2, "Sim_Time"};
  Check_Uses(C,
             {"root-random_time.ads", "root-gen_inst.ads", "root-advance.ads", "root-tools.ads", "root-clock.ads",
              "root-clock-sub.ads", "root-pub.ads", "root-pub_inst.ads"},
             {{{"root-random_time.ads", 2, "Sim_Time"}, Private_Time},
              {{"root-gen_inst.ads", 2, "Sim_Time"}, Private_Time},
              {{"root-advance.ads", 2, "Sim_Time"}, Private_Time},
              {{"root-tools.ads", 3, "Sim_Time"}, Private_Time},
              {{"root-tools.ads", 5, "Sim_Time"}, Private_Time},
              {{"root-clock.ads", 3, "Sim_Time"}, Private_Time},
              {{"root-clock-sub.ads", 3, "Sim_Time"}, Private_Time},
              {{"root-pub.ads", 3, "Sim_Time"}, Used_Time},
              {{"root-pub.ads", 5, "Sim_Time"}, Private_Time},
              {{"root-pub_inst.ads", 2, "Sim_Time"}, Used_Time}});
}

}  // namespace
