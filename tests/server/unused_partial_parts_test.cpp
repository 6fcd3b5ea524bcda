// A over declarations that are one with another part the source uses, end
// to end (ada95-server as a child process): a library subprogram's
// specification and its body (one profile, RM 6.3(4), 6.1), a partial view
// and its full view (one discriminant part, RM 3.7(7), 7.3(4), 3.10.1), a
// parent and the child units that name it (RM 10.1.1). A lists none of
// them when the other part is used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Unused_Partial_Parts_Test : public Testing::Placed_Tree {
 protected:
  Unused_Partial_Parts_Test() : Placed_Tree("Partial_Parts") {}
};

// The parameters of a library subprogram's specification, plain and
// generic, are those its body uses: A on the body lists none of them.
TEST_F(Unused_Partial_Parts_Test, LibrarySubprogramParametersUsedInTheBody) {
  Put("crc8.ads", "function CRC8 (Data : Integer; Seed : Integer) return Integer;\n");
  Put("crc8.adb",
      "function CRC8 (Data : Integer; Seed : Integer) return Integer is\n"
      "begin\n"
      "   return Data + Seed;\n"
      "end CRC8;\n");
  Put("total.ads",
      "generic\n"
      "   type Item is range <>;\n"
      "function Total (A, B : Item) return Item;\n");
  Put("total.adb",
      "function Total (A, B : Item) return Item is\n"
      "begin\n"
      "   return A + B;\n"
      "end Total;\n");
  Put("swap2.ads", "procedure Swap2 (X, Y : in out Integer);\n");
  Put("swap2.adb",
      "procedure Swap2 (X, Y : in out Integer) is\n"
      "   T : constant Integer := X;\n"
      "begin\n"
      "   X := Y;\n"
      "   Y := T;\n"
      "end Swap2;\n");
  Client C("Partial_Parts");
  Connect(C, {"crc8.adb", "total.adb", "swap2.adb"});
  Expect_Unlisted(C, "crc8.adb", {{"crc8.ads", 1, "Data"}, {"crc8.ads", 1, "Seed"}});
  Expect_Unlisted(C, "total.adb", {{"total.ads", 3, "A"}, {"total.ads", 3, "B"}});
  Expect_Unlisted(C, "swap2.adb", {{"swap2.ads", 1, "X"}, {"swap2.ads", 1, "Y"}});
}

// A discriminant of a partial view (a private extension, a private type, an
// incomplete type completed in the same part or in the body) is the one its
// full view repeats: a use of the full view's is a use of it.
TEST_F(Unused_Partial_Parts_Test, PartialViewDiscriminantsUsedThroughTheFullView) {
  Put("queues.ads",
      "with Ada.Finalization;\n"                                                                   // 1
      "package Queues is\n"                                                                        // 2
      "   type FIFO (Size : Positive) is new Ada.Finalization.Limited_Controlled with private;\n"  // 3
      "   function Capacity (Q : FIFO) return Natural;\n"                                          // 4
      "   type Plain (Size : Positive) is private;\n"                                              // 5
      "   function Length (P : Plain) return Natural;\n"                                           // 6
      "   type Entry_Kind is (Leaf, Node);\n"                                                      // 7
      "   type Table_Entry (ID : Entry_Kind);\n"                                                   // 8
      "   type Entry_Access is access Table_Entry;\n"                                              // 9
      "   type Table_Entry (ID : Entry_Kind) is record\n"                                          // 10
      "      Next : Entry_Access;\n"                                                               // 11
      "   end record;\n"                                                                           // 12
      "   function Kind (E : Table_Entry) return Entry_Kind;\n"                                    // 13
      "private\n"                                                                                  // 14
      "   type FIFO (Size : Positive) is new Ada.Finalization.Limited_Controlled with record\n"    // 15
      "      Count : Natural := 0;\n"                                                              // 16
      "   end record;\n"                                                                           // 17
      "   type Plain (Size : Positive) is record\n"                                                // 18
      "      Count : Natural := 0;\n"                                                              // 19
      "   end record;\n"                                                                           // 20
      "   type Hidden (Tag : Entry_Kind);\n"                                                       // 21
      "   type Hidden_Access is access Hidden;\n"                                                  // 22
      "end Queues;\n");
  Put("queues.adb",
      "package body Queues is\n"                                  // 1
      "   type Hidden (Tag : Entry_Kind) is record\n"             // 2
      "      Next : Hidden_Access;\n"                             // 3
      "   end record;\n"                                          // 4
      "   function Capacity (Q : FIFO) return Natural is\n"       // 5
      "   begin\n"                                                // 6
      "      return Q.Size;\n"                                    // 7
      "   end Capacity;\n"                                        // 8
      "   function Length (P : Plain) return Natural is\n"        // 9
      "   begin\n"                                                // 10
      "      return P.Size;\n"                                    // 11
      "   end Length;\n"                                          // 12
      "   function Kind (E : Table_Entry) return Entry_Kind is\n"  // 13
      "      H : Hidden (E.ID);\n"                                // 14
      "   begin\n"                                                // 15
      "      return H.Tag;\n"                                     // 16
      "   end Kind;\n"                                            // 17
      "end Queues;\n");
  Client C("Partial_Parts");
  Connect(C, {"queues.adb"});
  Expect_Unlisted(C, "queues.adb",
                  {{"queues.ads", 3, "Size"},
                   {"queues.ads", 15, "Size"},
                   {"queues.ads", 5, "Size"},
                   {"queues.ads", 18, "Size"},
                   {"queues.ads", 8, "ID"},
                   {"queues.ads", 10, "ID"},
                   {"queues.ads", 21, "Tag"},
                   {"queues.adb", 2, "Tag"}});
}

// A child unit's name names its parent (and a grandchild's its parent's
// parent): once a child is read, A lists no ancestor, whether asked on the
// parent, the child, its body or the grandchild.
TEST_F(Unused_Partial_Parts_Test, ParentNamedByItsChild) {
  Put("terrain.ads", "package Terrain is\n   Height : Integer := 0;\nend Terrain;\n");
  Put("terrain-simple.ads", "package Terrain.Simple is\n   Flat : Integer := Height;\n   procedure Level;\nend Terrain.Simple;\n");
  Put("terrain-simple.adb",
      "package body Terrain.Simple is\n"
      "   procedure Level is\n"
      "   begin\n"
      "      Flat := Height;\n"
      "   end Level;\n"
      "end Terrain.Simple;\n");
  Put("terrain-simple-grid.ads",
      "package Terrain.Simple.Grid is\n   Cells : Integer := Flat;\nend Terrain.Simple.Grid;\n");
  Client C("Partial_Parts");
  Connect(C, {"terrain-simple.ads"});
  const Place Parent{"terrain.ads", 1, "Terrain"};
  const Place Child{"terrain-simple.ads", 1, "Simple"};
  Expect_Unlisted(C, "terrain.ads", {Parent});
  Expect_Unlisted(C, "terrain-simple.ads", {Parent});
  Expect_Unlisted(C, "terrain-simple.adb", {Parent});
  EXPECT_EQ(C.Request("S " + Path("terrain-simple-grid.ads")), (std::vector<std::string>{"No errors found", "."}));
  Expect_Unlisted(C, "terrain-simple-grid.ads", {Parent, Child});
  // R at the parent's name in the child answers the parent.
  EXPECT_EQ(Ask_At(C, "R", {"terrain-simple.ads", 1, "Terrain"}), (std::vector<std::string>{Location(Parent), "."}));
}

}  // namespace
