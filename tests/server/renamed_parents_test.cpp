// Child units named through a library renaming of their parent, end to end
// (ada95-server as a child process): "with GUI.Button;", where GUI is a
// library unit renaming Lib, names Lib.Button, and so do the expanded names
// that go through GUI (or a renaming of GUI) to a child with'ed so: R at each
// component and at what the child declares answers the child's declaration,
// L on it lists the uses made through the renaming, A lists none of them,
// and an edit of the child is seen through the renaming at the next request.
// A renaming that denotes no library unit names no child. A with clause of
// a package that the unit uses only through another unit's renaming of it
// stays unused, whatever operators the unit holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

const char* const Lib_Button =
    "package Lib.Button is\n"                                     // 1
    "   type Widget is record\n"                                  // 2
    "      F : Font;\n"                                           // 3
    "   end record;\n"                                            // 4
    "   procedure Set_Font (W : in out Widget; F : Font);\n"      // 5
    "end Lib.Button;\n";

class Renamed_Parents_Test : public Testing::Placed_Tree {
 protected:
  Renamed_Parents_Test() : Placed_Tree("RenamedParents") {}
  void SetUp() override {
    Placed_Tree::SetUp();
    Put("lib.ads",
        "package Lib is\n"                                        // 1
        "   type Font is new Integer;\n"                          // 2
        "   function To_Font (Name : String) return Font;\n"      // 3
        "   package Nested is\n"                                  // 4
        "      X : Integer := 0;\n"                               // 5
        "   end Nested;\n"                                        // 6
        "end Lib;\n");
    Put("lib-button.ads", Lib_Button);
    Put("lib-button-inner.ads",
        "package Lib.Button.Inner is\n"                           // 1
        "   Depth : Integer := 1;\n"                              // 2
        "end Lib.Button.Inner;\n");
    Put("lib-gen.ads",
        "generic\n"                                               // 1
        "   type T is private;\n"                                 // 2
        "package Lib.Gen is\n"                                    // 3
        "   Item : T;\n"                                          // 4
        "end Lib.Gen;\n");
    Put("gui.ads", "with Lib;\npackage GUI renames Lib;\n");
    Put("gui2.ads", "with GUI;\npackage GUI2 renames GUI;\n");
    Put("nest.ads", "with Lib;\npackage Nest renames Lib.Nested;\n");
    Put("outer.ads", "with Lib;\npackage Outer is\n   package GUI renames Lib;\nend Outer;\n");
    Put("use_gui.adb",
        "with GUI.Button;\n"                                      // 1
        "procedure Use_GUI is\n"                                  // 2
        "   B : GUI.Button.Widget;\n"                             // 3
        "begin\n"                                                 // 4
        "   GUI.Button.Set_Font (B, GUI.To_Font (\"10x20\"));\n"  // 5
        "end Use_GUI;\n");
    Put("more.adb",
        "with GUI.Button.Inner;\n"                                // 1
        "with GUI.Gen;\n"                                         // 2
        "with GUI2;\n"                                            // 3
        "procedure More is\n"                                     // 4
        "   use GUI.Button;\n"                                    // 5
        "   package I is new GUI.Gen (Integer);\n"                // 6
        "   W : Widget;\n"                                        // 7
        "   N : Integer := GUI.Button.Inner.Depth;\n"             // 8
        "begin\n"                                                 // 9
        "   Set_Font (W, GUI2.To_Font (\"a\"));\n"                // 10
        "   GUI2.Button.Set_Font (W, 1);\n"                       // 11
        "   I.Item := N;\n"                                       // 12
        "end More;\n");
    // The child with'ed under its own name, named through the renaming.
    Put("both.adb",
        "with Lib.Button;\n"                                      // 1
        "with GUI;\n"                                             // 2
        "procedure Both is\n"                                     // 3
        "   W : GUI.Button.Widget;\n"                             // 4
        "begin\n"                                                 // 5
        "   GUI.Button.Set_Font (W, W.F);\n"                      // 6
        "end Both;\n");
  }
};

// Every name through the renaming answers what the child declares, as the
// with clause under the child's own name does; L on the child's procedure
// lists the calls made through GUI and GUI2; A lists no object so used.
TEST_F(Renamed_Parents_Test, AChildNamedThroughARenamedParentIsThatChild) {
  const Place Button{"lib-button.ads", 1, "Button"};
  const Place Widget{"lib-button.ads", 2, "Widget"};
  const Place Set_Font{"lib-button.ads", 5, "Set_Font"};
  const Place Inner{"lib-button-inner.ads", 1, "Inner"};
  const Place Depth{"lib-button-inner.ads", 2, "Depth"};
  const Place Gen{"lib-gen.ads", 3, "Gen"};
  const Place Item{"lib-gen.ads", 4, "Item"};
  const Place To_Font{"lib.ads", 3, "To_Font"};
  const std::vector<Testing::Choice> Choices = {
      {{"use_gui.adb", 1, "Button"}, Button, "the with clause's child"},
      {{"use_gui.adb", 3, "Button"}, Button, "a prefix through the with'ed renaming"},
      {{"use_gui.adb", 3, "Widget"}, Widget, "a type of the child"},
      {{"use_gui.adb", 5, "Set_Font"}, Set_Font, "a call of the child's procedure"},
      {{"use_gui.adb", 5, "B"}, {"use_gui.adb", 3, "B"}, "the actual of that call"},
      {{"use_gui.adb", 5, "To_Font"}, To_Font, "the parent's own function, beside"},
      {{"more.adb", 1, "Inner"}, Inner, "a grandchild"},
      {{"more.adb", 8, "Depth"}, Depth, "an object of the grandchild"},
      {{"more.adb", 2, "Gen"}, Gen, "a generic child"},
      {{"more.adb", 6, "Gen"}, Gen, "the generic of an instance"},
      {{"more.adb", 12, "Item"}, Item, "an object of that instance"},
      {{"more.adb", 5, "Button"}, Button, "a use clause of the child"},
      {{"more.adb", 7, "Widget"}, Widget, "a type made visible by that use clause"},
      {{"more.adb", 10, "Set_Font"}, Set_Font, "a procedure made visible by it"},
      {{"more.adb", 11, "Button"}, Button, "through a renaming of the renaming"},
      {{"more.adb", 11, "Set_Font"}, Set_Font, "a call through it"},
      {{"both.adb", 1, "Button"}, Button, "the child under its own name"},
      {{"both.adb", 4, "Widget"}, Widget, "a type of it, named through GUI"},
      {{"both.adb", 6, "Set_Font"}, Set_Font, "a call of it, named through GUI"},
  };
  Client C("RenamedParents");
  Check_Choices(C, {"use_gui.adb", "more.adb", "both.adb"}, Choices);
  EXPECT_EQ(L(C, Set_Font), Sorted_Locations({{"use_gui.adb", 5, "Set_Font"},
                                              {"more.adb", 10, "Set_Font"},
                                              {"more.adb", 11, "Set_Font"},
                                              {"both.adb", 6, "Set_Font"}}));
  // Only Lib's nested package, which nothing names, is unused.
  const std::vector<std::string> Nested = Sorted_Locations({{"lib.ads", 4, "Nested"}, {"lib.ads", 5, "X"}});
  EXPECT_EQ(Unused(C, "use_gui.adb"), Nested);
  EXPECT_EQ(Unused(C, "more.adb"), Nested);
}

// Editing the child between requests is seen through the renaming: the next
// request answers the edited declarations, as a fresh server does.
TEST_F(Renamed_Parents_Test, AnEditOfTheChildIsSeenThroughTheRenaming) {
  Client C("RenamedParents");
  Connect(C, {"use_gui.adb"});
  const Place Call{"use_gui.adb", 5, "Set_Font"};
  ASSERT_EQ(R(C, Path(Call.File), Call.Line, Column(Call)), Location({"lib-button.ads", 5, "Set_Font"}));
  Put("lib-button.ads", std::string("--  edited\n") + Lib_Button);
  Touch(Root / "lib-button.ads");
  EXPECT_EQ(First_Line(C, Path("use_gui.adb")), "No errors found");
  EXPECT_EQ(R(C, Path(Call.File), Call.Line, Column(Call)), Location({"lib-button.ads", 6, "Set_Font"}));
  EXPECT_EQ(R(C, Path("use_gui.adb"), 3, Column({"use_gui.adb", 3, "Widget"})),
            Location({"lib-button.ads", 3, "Widget"}));
  EXPECT_EQ(L(C, {"lib-button.ads", 6, "Set_Font"}), Sorted_Locations({Call}));
}

// A use clause of a package makes the children that the unit's with clauses
// name directly visible, whether the with clause names them through the
// package's own name or through a renaming of it: with GUI.Button; use GUI
// (or use Lib beside with Lib) answers as with Lib.Button; use Lib does, in
// the unit, its body and its child; so does a grandchild through a use
// clause of the child named through GUI. L lists those uses, A none of the
// with clauses or objects so used, and an edit of the child is seen through
// the use clause at the next request.
TEST_F(Renamed_Parents_Test, AUseClauseOfTheRenamedParentSeesTheChildrenWithedThroughIt) {
  Put("use_lib.adb",
      "with Lib.Button;\n"                                        // 1
      "use Lib;\n"                                                // 2
      "procedure Use_Lib is\n"                                    // 3
      "   B : Button.Widget;\n"                                   // 4
      "begin\n"                                                   // 5
      "   Button.Set_Font (B, To_Font (\"a\"));\n"                // 6
      "end Use_Lib;\n");
  Put("used_gui.adb",
      "with GUI.Button;\n"                                        // 1
      "use GUI;\n"                                                // 2
      "procedure Used_GUI is\n"                                   // 3
      "   B : Button.Widget;\n"                                   // 4
      "begin\n"                                                   // 5
      "   Button.Set_Font (B, To_Font (\"10x20\"));\n"            // 6
      "end Used_GUI;\n");
  Put("mixed.adb",
      "with Lib;\n"                                               // 1
      "with GUI.Button.Inner;\n"                                  // 2
      "use Lib;\n"                                                // 3
      "procedure Mixed is\n"                                      // 4
      "   use GUI.Button;\n"                                      // 5
      "   B : Button.Widget;\n"                                   // 6
      "   N : Integer := Inner.Depth;\n"                          // 7
      "begin\n"                                                   // 8
      "   Button.Set_Font (B, Font (N));\n"                       // 9
      "end Mixed;\n");
  Put("holder.ads",
      "with GUI.Button;\n"                                        // 1
      "use GUI;\n"                                                // 2
      "package Holder is\n"                                       // 3
      "   procedure Reset (W : in out Button.Widget);\n"          // 4
      "end Holder;\n");
  Put("holder.adb",
      "package body Holder is\n"                                  // 1
      "   procedure Reset (W : in out Button.Widget) is\n"        // 2
      "   begin\n"                                                // 3
      "      Button.Set_Font (W, 0);\n"                           // 4
      "   end Reset;\n"                                           // 5
      "end Holder;\n");
  Put("holder-child.ads",
      "package Holder.Child is\n"                                 // 1
      "   Spare : Button.Widget;\n"                               // 2
      "end Holder.Child;\n");
  // Two renamed parents of one name, Lib and Top.Lib.
  Put("top.ads", "package Top is\nend Top;\n");
  Put("top-lib.ads", "package Top.Lib is\nend Top.Lib;\n");
  Put("top-lib-inner.ads", "package Top.Lib.Inner is\n   Count : Integer := 0;\nend Top.Lib.Inner;\n");
  Put("tgui.ads", "with Top.Lib;\npackage TGUI renames Top.Lib;\n");
  Put("two_libs.adb",
      "with GUI.Button;\n"                                        // 1
      "with TGUI.Inner;\n"                                        // 2
      "use GUI;\n"                                                // 3
      "use TGUI;\n"                                               // 4
      "procedure Two_Libs is\n"                                   // 5
      "   B : Button.Widget;\n"                                   // 6
      "   N : Integer := Inner.Count;\n"                          // 7
      "begin\n"                                                   // 8
      "   N := N + 1;\n"                                          // 9
      "end Two_Libs;\n");
  const Place Button{"lib-button.ads", 1, "Button"};
  const Place Widget{"lib-button.ads", 2, "Widget"};
  const Place Set_Font{"lib-button.ads", 5, "Set_Font"};
  const std::vector<Testing::Choice> Choices = {
      {{"use_lib.adb", 4, "Button"}, Button, "the child with'ed under the used package's name"},
      {{"use_lib.adb", 6, "Set_Font"}, Set_Font, "a call through it"},
      {{"used_gui.adb", 4, "Button"}, Button, "the child with'ed through the used renaming"},
      {{"used_gui.adb", 4, "Widget"}, Widget, "a type of it"},
      {{"used_gui.adb", 6, "Button"}, Button, "the prefix of a call"},
      {{"used_gui.adb", 6, "Set_Font"}, Set_Font, "the call"},
      {{"used_gui.adb", 6, "B"}, {"used_gui.adb", 4, "B"}, "its actual"},
      {{"used_gui.adb", 6, "To_Font"}, {"lib.ads", 3, "To_Font"}, "the parent's function beside"},
      {{"mixed.adb", 6, "Button"}, Button, "used under the parent's name, with'ed through the renaming"},
      {{"mixed.adb", 9, "Set_Font"}, Set_Font, "a call through it"},
      {{"mixed.adb", 7, "Inner"}, {"lib-button-inner.ads", 1, "Inner"}, "a grandchild through a use of the child"},
      {{"mixed.adb", 7, "Depth"}, {"lib-button-inner.ads", 2, "Depth"}, "an object of the grandchild"},
      {{"holder.ads", 4, "Widget"}, Widget, "in a package specification"},
      {{"holder.adb", 2, "Widget"}, Widget, "in its body"},
      {{"holder.adb", 4, "Set_Font"}, Set_Font, "a call in its body"},
      {{"holder-child.ads", 2, "Button"}, Button, "in its child"},
      {{"holder-child.ads", 2, "Widget"}, Widget, "a type in its child"},
      {{"two_libs.adb", 6, "Widget"}, Widget, "the child of one of two renamed parents of one name"},
      {{"two_libs.adb", 7, "Inner"}, {"top-lib-inner.ads", 1, "Inner"}, "the child of the other"},
      {{"two_libs.adb", 7, "Count"}, {"top-lib-inner.ads", 2, "Count"}, "an object of it"},
  };
  Client C("RenamedParents");
  Check_Choices(C, {"use_lib.adb", "used_gui.adb", "mixed.adb", "holder.adb", "holder-child.ads", "two_libs.adb"},
                Choices);
  EXPECT_EQ(L(C, Set_Font), Sorted_Locations({{"use_lib.adb", 6, "Set_Font"},
                                              {"used_gui.adb", 6, "Set_Font"},
                                              {"mixed.adb", 9, "Set_Font"},
                                              {"holder.adb", 4, "Set_Font"}}));
  // Unused: Lib's nested package and the component that nothing reads.
  const std::vector<std::string> Unread =
      Sorted_Locations({{"lib.ads", 4, "Nested"}, {"lib.ads", 5, "X"}, {"lib-button.ads", 3, "F"}});
  for (const char* File : {"use_lib.adb", "used_gui.adb", "mixed.adb"}) {
    EXPECT_EQ(Unused(C, File), Unread) << File;
  }
  const Place Call{"used_gui.adb", 6, "Set_Font"};
  Put("lib-button.ads", std::string("--  edited\n") + Lib_Button);
  Touch(Root / "lib-button.ads");
  EXPECT_EQ(First_Line(C, Path("used_gui.adb")), "No errors found");
  EXPECT_EQ(R(C, Path(Call.File), Call.Line, Column(Call)), Location({"lib-button.ads", 6, "Set_Font"}));
  EXPECT_EQ(R(C, Path("used_gui.adb"), 4, Column({"used_gui.adb", 4, "Widget"})),
            Location({"lib-button.ads", 3, "Widget"}));
  EXPECT_EQ(Unused(C, "used_gui.adb"),
            Sorted_Locations({{"lib.ads", 4, "Nested"}, {"lib.ads", 5, "X"}, {"lib-button.ads", 4, "F"}}));
  // An edit of the renamed parent itself: the units that use it through
  // the renaming, a body and a child among them, are read again.
  Put("lib.ads", "--  edited\n" + Texts.at("lib.ads"));
  Touch(Root / "lib.ads");
  for (const char* File : {"used_gui.adb", "holder.adb", "holder-child.ads"}) {
    EXPECT_EQ(First_Line(C, Path(File)), "No errors found") << File;
  }
  EXPECT_EQ(R(C, Path("used_gui.adb"), 6, Column({"used_gui.adb", 6, "To_Font"})),
            Location({"lib.ads", 4, "To_Font"}));
  EXPECT_EQ(R(C, Path("holder.adb"), 4, Column({"holder.adb", 4, "Set_Font"})),
            Location({"lib-button.ads", 6, "Set_Font"}));
  EXPECT_EQ(R(C, Path("holder-child.ads"), 2, Column({"holder-child.ads", 2, "Widget"})),
            Location({"lib-button.ads", 3, "Widget"}));
}

// The child with'ed through the renaming GUI, found through a use clause of
// the package under its own name (Lib), with no use clause of the child
// nor any other name of GUI: the with clause is used, and so is the
// renaming that its name goes through, as L at the renaming says; A lists
// neither. With the child unused, A lists the with clause, still not the
// renaming its name uses.
TEST_F(Renamed_Parents_Test, AWithClauseThroughARenamingUsesTheRenaming) {
  Put("by_use.adb",
      "with Lib; use Lib;\n"                                      // 1
      "with GUI.Button;\n"                                        // 2
      "procedure By_Use is\n"                                     // 3
      "   B : Button.Widget;\n"                                   // 4
      "begin\n"                                                   // 5
      "   Button.Set_Font (B, To_Font (\"a\"));\n"                // 6
      "end By_Use;\n");
  Put("unread.adb",
      "with GUI.Button;\n"                                        // 1
      "procedure Unread is\n"                                     // 2
      "begin\n"                                                   // 3
      "   null;\n"                                                // 4
      "end Unread;\n");
  const Place Renaming{"gui.ads", 2, "GUI"};
  Client C("RenamedParents");
  Check_Choices(C, {"by_use.adb", "unread.adb"},
                {{{"by_use.adb", 2, "GUI"}, Renaming, "the with clause's prefix"},
                 {{"by_use.adb", 4, "Button"}, {"lib-button.ads", 1, "Button"}, "the child, through use Lib"},
                 {{"by_use.adb", 6, "Set_Font"}, {"lib-button.ads", 5, "Set_Font"}, "a call through it"}});
  EXPECT_EQ(Unused(C, "by_use.adb"),
            Sorted_Locations({{"lib.ads", 4, "Nested"}, {"lib.ads", 5, "X"}, {"lib-button.ads", 3, "F"}}));
  const std::vector<std::string> Unread = Unused(C, "unread.adb");
  for (const Place& With : {Place{"unread.adb", 1, "GUI"}, Place{"unread.adb", 1, "Button"}}) {
    EXPECT_EQ(std::count(Unread.begin(), Unread.end(), Location(With)), 1) << "A does not list " << With.Word;
  }
  EXPECT_EQ(std::count(Unread.begin(), Unread.end(), Location(Renaming)), 0) << "A lists the renaming";
  const std::vector<std::string> Uses = L(C, Renaming);
  for (const Place& With : {Place{"by_use.adb", 2, "GUI"}, Place{"unread.adb", 1, "GUI"}}) {
    EXPECT_EQ(std::count(Uses.begin(), Uses.end(), Location(With)), 1) << "L does not list " << With.File;
  }
}

// A with clause names no child through a renaming that denotes no library
// unit (a package declared inside another, a renaming declared inside a
// package), nor a child its parent does not have: nothing is answered, the
// server goes on.
TEST_F(Renamed_Parents_Test, NoChildThroughWhatNamesNoLibraryParent) {
  Put("none.adb",
      "with Nest.Button;\n"                                       // 1
      "with Outer.GUI.Button;\n"                                  // 2
      "with GUI.Missing;\n"                                       // 3
      "procedure None is\n"                                       // 4
      "begin\n"                                                   // 5
      "   null;\n"                                                // 6
      "end None;\n");
  Client C("RenamedParents");
  Connect(C);
  // A unit off the path is no error: S answers as for any with clause of one.
  EXPECT_EQ(First_Line(C, Path("none.adb")), "No errors found");
  for (const Place& Each : {Place{"none.adb", 1, "Button"}, Place{"none.adb", 2, "Button"},
                            Place{"none.adb", 3, "Missing"}}) {
    EXPECT_EQ(R(C, Path(Each.File), Each.Line, Column(Each)), ".") << Each.Word << " on line " << Each.Line;
  }
  EXPECT_EQ(First_Line(C, Path("use_gui.adb")), "No errors found");
}

// Defs is named only through Views' renaming of it: A lists the with clause
// of Defs, whether or not an operator of the unit is looked for among the
// used packages (a "&" or "+" found in none of them), and R at Count
// answers Defs' object all the same.
TEST_F(Renamed_Parents_Test, AWithClauseUsedOnlyThroughAnotherUnitsRenamingStaysUnused) {
  Put("defs.ads", "package Defs is\n   Count : Integer := 0;\nend Defs;\n");
  Put("views.ads", "with Defs;\npackage Views is\n   package Definitions renames Defs;\nend Views;\n");
  struct Variant {
    const char* Declaration;
    const char* Statement;
  };
  const Variant Variants[] = {
      {"   S : constant String := \"a\" & \"b\";\n", "   Count := S'Length;\n"},
      {"   N : constant Integer := 1 + 2;\n", "   Count := N;\n"},
      {"   S : constant String := \"ab\";\n", "   Count := S'Length;\n"},
  };
  Client C("RenamedParents");
  Connect(C);
  int Number = 0;
  for (const Variant& Each : Variants) {
    const std::string Unit = "Main_" + std::to_string(++Number);
    const std::string File = "main_" + std::to_string(Number) + ".adb";
    Put(File, "with Defs;\n"                                      // 1
              "with Views;\n"                                     // 2
              "procedure " + Unit + " is\n"                       // 3
              "   use Views;\n"                                   // 4
              "   use Definitions;\n" +                           // 5
                  std::string(Each.Declaration) +                  // 6
              "begin\n" +                                         // 7
                  Each.Statement +                                 // 8
              "end " + Unit + ";\n");
    EXPECT_EQ(First_Line(C, Path(File)), "No errors found") << Each.Declaration;
    EXPECT_EQ(Unused(C, File), Sorted_Locations({{File, 1, "Defs"}})) << Each.Declaration;
    EXPECT_EQ(R(C, Path(File), 8, Column({File, 8, "Count"})), Location({"defs.ads", 2, "Count"})) << Each.Declaration;
  }
}

}  // namespace
