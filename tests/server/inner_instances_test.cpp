// An instance declared inside a generic package, seen through an instance of
// that package, end to end (ada95-server as a child process): the copy of
// the inner instance is an instance with the outer actuals (RM 12.3(13-16)),
// so the inner generic's formal types stand for the outer formal, which
// stands for the outer actual, at any depth, through renamings and use
// clauses of the inner instance: calls choose their homograph by it,
// aggregates and selected components read its components, and L and A count
// those uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Inner_Instances_Test : public Testing::Placed_Tree {
 protected:
  Inner_Instances_Test() : Placed_Tree("InnerInstances") {}

  // A list generic with homographs that only the element type tells apart,
  // and a generic that instantiates it with its own formal.
  void Put_Lists() {
    Put("ll.ads",
        "generic\n"                                                                                          // 1
        "   type Element_Type is limited private;\n"                                                         // 2
        "package LL is\n"                                                                                    // 3
        "   type List_Type is limited private;\n"                                                            // 4
        "   type Movement is (Next, Prev, Current);\n"                                                       // 5
        "   procedure Read (List : in out List_Type; Item : out Element_Type; Move : in Movement := Next);\n"  // 6
        "   procedure Read (List : in out List_Type; Item : out Element_Type; Move : in Movement := Next;\n"   // 7
        "                   Done : out Boolean);\n"                                                          // 8
        "   procedure Insert (List : in out List_Type; Item : in Element_Type);\n"                           // 9
        "   function First (List : List_Type) return Element_Type;\n"                                        // 10
        "   function First (List : List_Type) return Movement;\n"                                            // 11
        "private\n"                                                                                          // 12
        "   type List_Type is null record;\n"                                                                // 13
        "end LL;\n");
    Put("dl.ads",
        "with LL;\n"
        "generic\n"
        "   type Element_Type is private;\n"
        "package DL is\n"
        "   package Dyn_List is new LL (Element_Type);\n"  // 5
        "end DL;\n");
  }

  // Inner declares a record of its formal type; Outer instantiates it with
  // its own formal and declares an object of it; Outer2 instantiates Outer
  // twice, once with a record of its own formal type. Store instantiates
  // Outer2 with Pair and renames the innermost instance.
  void Put_Boxes() {
    Put("inner.ads",
        "generic\n"
        "   type Item is private;\n"
        "package Inner is\n"
        "   type Box is record\n"
        "      Content : Item;\n"  // 5
        "   end record;\n"
        "   procedure Show (X : Box);\n"      // 7
        "   procedure Show (X : Boolean);\n"  // 8
        "end Inner;\n");
    Put("outer.ads",
        "with Inner;\n"
        "generic\n"
        "   type Element is private;\n"
        "package Outer is\n"
        "   package Boxes is new Inner (Element);\n"
        "   B : Boxes.Box;\n"
        "end Outer;\n");
    Put("outer2.ads",
        "with Outer;\n"
        "generic\n"
        "   type Element is private;\n"
        "package Outer2 is\n"
        "   package Mid is new Outer (Element);\n"
        "   type Cell is record\n"
        "      E : Element;\n"  // 7
        "   end record;\n"
        "   package Cells is new Outer (Cell);\n"
        "end Outer2;\n");
    Put("store.ads",
        "with Outer2;\n"
        "package Store is\n"
        "   type Pair is record\n"
        "      Left, Right : Integer;\n"  // 4
        "   end record;\n"
        "   package Q is new Outer2 (Pair);\n"
        "   package Bx renames Q.Mid.Boxes;\n"
        "   V : Bx.Box;\n"
        "end Store;\n");
  }
};

// The list: the inner instance named through its outer instance, a
// renaming of it and its use clause, in every context a call's homograph is
// chosen by the element type (a positional, a named and a defaulted actual,
// an aggregate actual, an initial value, an assignment, a return, a selected
// component of the result, an actual of a local instance).
TEST_F(Inner_Instances_Test, TheInnerFormalStandsForTheOuterActual) {
  Put_Lists();
  Put("use_dl.adb",
      "with DL;\n"
      "procedure Use_DL is\n"
      "   type Rec is record\n"
      "      Kind : Integer;\n"  // 4
      "   end record;\n"
      "   package Rec_DL is new DL (Rec);\n"
      "   package Mng renames Rec_DL.Dyn_List;\n"
      "   L : Mng.List_Type;\n"
      "   R : Rec;\n"
      "   Ok : Boolean;\n"
      "   K : Integer := Mng.First (L).Kind;\n"  // 11
      "   M : Mng.Movement := Mng.First (L);\n"  // 12
      "   function Head return Rec is\n"
      "   begin\n"
      "      return Rec_DL.Dyn_List.First (L);\n"  // 15
      "   end Head;\n"
      "   generic\n"
      "      with procedure Step (List : in out Mng.List_Type; Item : out Rec; Move : Mng.Movement := Mng.Next);\n"
      "   procedure Walk;\n"
      "   procedure Walk is\n"
      "   begin\n"
      "      Step (L, R);\n"
      "   end Walk;\n"
      "   procedure Walk_Recs is new Walk (Mng.Read);\n"  // 24
      "   use Mng;\n"
      "begin\n"
      "   Mng.Read (L, R, Mng.Current);\n"      // 27
      "   Mng.Read (L, R, Done => Ok);\n"       // 28
      "   Rec_DL.Dyn_List.Read (L, R);\n"       // 29
      "   Mng.Insert (L, (Kind => 1));\n"       // 30
      "   R := Mng.First (L);\n"                // 31
      "   Read (L, R, Done => Ok);\n"           // 32
      "   K := Head.Kind + K;\n"                // 33
      "   M := First (L);\n"                    // 34
      "   Walk_Recs;\n"
      "end Use_DL;\n");
  const Place Read_1{"ll.ads", 6, "Read"}, Read_2{"ll.ads", 7, "Read"}, Kind{"use_dl.adb", 4, "Kind"};
  const Place First_Element{"ll.ads", 10, "First"}, First_Movement{"ll.ads", 11, "First"};
  Client C("InnerInstances");
  Check_Uses(C, {"use_dl.adb"},
             {
                 {{"use_dl.adb", 11, "First"}, First_Element},
                 {{"use_dl.adb", 11, "Kind"}, Kind},
                 {{"use_dl.adb", 12, "First"}, First_Movement},
                 {{"use_dl.adb", 15, "First"}, First_Element},
                 {{"use_dl.adb", 24, "Read"}, Read_1},
                 {{"use_dl.adb", 27, "Read"}, Read_1},
                 {{"use_dl.adb", 28, "Read"}, Read_2},
                 {{"use_dl.adb", 29, "Read"}, Read_1},
                 {{"use_dl.adb", 30, "Kind"}, Kind},
                 {{"use_dl.adb", 31, "First"}, First_Element},
                 {{"use_dl.adb", 32, "Read"}, Read_2},
                 {{"use_dl.adb", 34, "First"}, First_Movement},
             });
  // L and A count those calls: neither Read is unused, and L at each lists
  // its calls.
  Expect_Unlisted(C, "use_dl.adb", {Read_1, Read_2, First_Element, First_Movement});
  EXPECT_EQ(L(C, Read_2), Sorted_Locations({{"use_dl.adb", 28, "Read"}, {"use_dl.adb", 32, "Read"}}));
}

// At any depth: an instance inside a generic instantiated inside another,
// through a renaming of the innermost, its use clause, an object declared
// in the generic, and an outer formal given a record declared in the outer
// generic (Cells: Item stands for Cell, whose E is Element, which is Pair).
// The copy that one unit reads and the copy that another reads of the same
// inner instance in the same outer one are one instance: V, declared in
// Store through the renaming, is of the Box that Show takes, the inner
// instance named anew in Deep.
TEST_F(Inner_Instances_Test, AtAnyDepthAndThroughRenamings) {
  Put_Boxes();
  Put("deep.adb",
      "with Store; use Store;\n"
      "procedure Deep is\n"
      "   use Q.Cells.Boxes;\n"
      "   W : Box;\n"
      "   N : Integer := Q.Mid.B.Content.Left;\n"                       // 5
      "begin\n"
      "   N := V.Content.Right + Q.Cells.B.Content.E.Left;\n"         // 7
      "   W.Content.E.Right := N;\n"                                    // 8
      "   Store.Q.Cells.B := W;\n"
      "   V := Q.Mid.Boxes.Box'(Content => Q.Mid.B.Content);\n"       // 10
      "   Q.Mid.Boxes.Show (V);\n"                                    // 11
      "end Deep;\n");
  const Place Left{"store.ads", 4, "Left"}, Right{"store.ads", 4, "Right"}, E{"outer2.ads", 7, "E"};
  Client C("InnerInstances");
  Check_Uses(C, {"deep.adb"},
             {
                 {{"deep.adb", 5, "Left"}, Left},
                 {{"deep.adb", 7, "Right"}, Right},
                 {{"deep.adb", 7, "E"}, E},
                 {{"deep.adb", 7, "Left"}, Left},
                 {{"deep.adb", 8, "E"}, E},
                 {{"deep.adb", 8, "Right"}, Right},
                 {{"deep.adb", 10, "Content"}, {"inner.ads", 5, "Content"}},
                 {{"deep.adb", 10, "Content", 2}, {"inner.ads", 5, "Content"}},
                 {{"deep.adb", 11, "Show"}, {"inner.ads", 7, "Show"}},
             });
  Expect_Unlisted(C, "deep.adb", {Left, Right, E});
}

// GNAT.Table instantiates GNAT.Dynamic_Tables inside: a component of the
// table's element is the actual's component. Needs the runtime copy.
class Inner_Instances_Runtime : public Testing::Placed_Tree {
 protected:
  Inner_Instances_Runtime() : Placed_Tree("InnerTables") {}
};

TEST_F(Inner_Instances_Runtime, TheComponentsOfAGnatTablesElementAreTheActualsComponents) {
  const std::string Copy = ADA95_RUNTIME_COPY_DIR;
  if (!std::filesystem::exists(Copy + "/gnat-table.ads")) {
    GTEST_SKIP() << "no runtime copy in " << Copy << ": ctest makes it first (test runtime-copy)";
  }
  Put("tabs.adb",
      "with GNAT.Table;\n"
      "procedure Tabs is\n"
      "   type Entry_Rec is record\n"
      "      Key   : Integer;\n"  // 4
      "      Count : Natural;\n"  // 5
      "   end record;\n"
      "   package Entries is new GNAT.Table (Entry_Rec, Positive, 1, 10, 100);\n"
      "   N : Integer := 3;\n"
      "   I : Positive := 1;\n"
      "begin\n"
      "   N := Entries.Table (I).Count;\n"  // 11
      "   Entries.Table (1).Key := N;\n"    // 12
      "end Tabs;\n");
  Client C("InnerTables");
  EXPECT_EQ(C.Request("P " + Root.string() + ";" ADA95_SOURCE_DIR "/predefined;" + Copy),
            std::vector<std::string>{"."});
  EXPECT_EQ(First_Line(C, Path("tabs.adb")), "No errors found");
  for (const auto& [Use, Declared] : std::vector<std::pair<Place, Place>>{
           {{"tabs.adb", 11, "Count"}, {"tabs.adb", 5, "Count"}},
           {{"tabs.adb", 12, "Key"}, {"tabs.adb", 4, "Key"}},
       }) {
    EXPECT_EQ(R(C, Path(Use.File), Use.Line, Column(Use)), Location(Declared)) << Use.Word;
  }
}

}  // namespace
