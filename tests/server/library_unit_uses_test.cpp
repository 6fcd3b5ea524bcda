// L at a library unit's own name, end to end (ada95-server as a child
// process): every name that denotes the unit counts, whether it denotes the
// unit directly or through a with clause (the with clause itself, a prefix
// of an expanded name, a use clause, a renamed name), for a child unit as
// for a root one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Library_Unit_Uses_Test : public Testing::Placed_Tree {
 protected:
  Library_Unit_Uses_Test() : Placed_Tree("Unit_Uses") {}
};

// A root package, its child (with a body), a sibling that names the child
// by its simple name, and a main subprogram that withs both, uses them and
// renames the child. L at the child's name in its specification or in its
// body lists every name that denotes the child; at the root's name, every
// name that denotes the root, the prefixes of the child's own names
// included.
TEST_F(Library_Unit_Uses_Test, EveryNameOfALibraryUnitIsAUse) {
  Put("outer.ads", "package Outer is\n   Level : Integer := 0;\nend Outer;\n");
  Put("outer-child.ads", "package Outer.Child is\n   X : Integer := 1;\n   procedure Go;\nend Outer.Child;\n");
  Put("outer-child.adb",
      "package body Outer.Child is\n   procedure Go is\n   begin\n      X := Level;\n   end Go;\nend Outer.Child;\n");
  Put("outer-other.ads", "with Outer.Child;\npackage Outer.Other is\n   Y : Integer := Child.X;\nend Outer.Other;\n");
  Put("cuser.adb",
      "with Outer.Child;\n"
      "with Outer;\n"
      "use Outer;\n"
      "procedure CUser is\n"
      "   package Ren renames Outer.Child;\n"
      "   use Outer.Child;\n"
      "begin\n"
      "   Outer.Child.Go;\n"
      "   Ren.Go;\n"
      "   Go;\n"
      "   Level := Outer.Child.X;\n"
      "end CUser;\n");
  Client C("Unit_Uses");
  Connect(C, {"cuser.adb", "outer-other.ads", "outer-child.adb"});
  const Replies Child_Uses = Sorted_Locations({{"cuser.adb", 1, "Child"},
                                               {"cuser.adb", 5, "Child"},
                                               {"cuser.adb", 6, "Child"},
                                               {"cuser.adb", 8, "Child"},
                                               {"cuser.adb", 11, "Child"},
                                               {"outer-other.ads", 1, "Child"},
                                               {"outer-other.ads", 3, "Child"}});
  EXPECT_EQ(L(C, {"outer-child.ads", 1, "Child"}), Child_Uses) << "L at the child's specification";
  EXPECT_EQ(L(C, {"outer-child.adb", 1, "Child"}), Child_Uses) << "L at the child's body";
  EXPECT_EQ(L(C, {"outer.ads", 1, "Outer"}), Sorted_Locations({{"cuser.adb", 1, "Outer"},
                                                                {"cuser.adb", 2, "Outer"},
                                                                {"cuser.adb", 3, "Outer"},
                                                                {"cuser.adb", 5, "Outer"},
                                                                {"cuser.adb", 6, "Outer"},
                                                                {"cuser.adb", 8, "Outer"},
                                                                {"cuser.adb", 11, "Outer"},
                                                                {"outer-child.ads", 1, "Outer"},
                                                                {"outer-child.adb", 1, "Outer"},
                                                                {"outer-other.ads", 1, "Outer"},
                                                                {"outer-other.ads", 2, "Outer"}}))
      << "L at the root";
  // R at a name that denotes the child through a with clause answers the
  // child, as before.
  EXPECT_EQ(Ask_At(C, "R", {"cuser.adb", 8, "Child"}), (Replies{Location({"outer-child.ads", 1, "Child"}), "."}));
}

}  // namespace
