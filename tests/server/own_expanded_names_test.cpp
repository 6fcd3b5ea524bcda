// A unit's own name as the prefix of an expanded name, end to end
// (ada95-server as a child process): inside a package (or a generic
// package), its name, or the full name of a child, selects its declarations
// in every part: the formal part, the visible part, the private part and
// the body; a unit outside sees only the visible part through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Own_Expanded_Names_Test : public Testing::Placed_Tree {
 protected:
  Own_Expanded_Names_Test() : Placed_Tree("Own_Names") {}
};

// A thin binding written the generated way: its private part names its own
// types through the package's name, and completes a visible procedure by a
// renaming of an imported one.
const std::string Binding_Spec =
    "package GLP is\n"
    "   type Double is new Long_Float;\n"
    "   type Pool is private;\n"
    "   type P_Pool is access all Pool;\n"
    "   procedure Color (Red, Green, Blue : GLP.Double);\n"
    "   function Size_Of (Self : P_Pool) return Natural;\n"
    "private\n"
    "   procedure Color3d (Red, Green, Blue : GLP.Double);\n"
    "   procedure Color (Red, Green, Blue : GLP.Double) renames Color3d;\n"
    "   pragma Import (C, Color3d, \"glColor3d\");\n"
    "   type Pool is record\n"
    "      Next : GLP.P_Pool;\n"
    "      Size : Natural := 0;\n"
    "   end record;\n"
    "   Secret : constant Natural := 3;\n"
    "end GLP;\n";

TEST_F(Own_Expanded_Names_Test, APackagesNameSelectsItsDeclarationsInItsPrivatePartAndBody) {
  Put("glp.ads", Binding_Spec);
  Put("glp.adb",
      "package body GLP is\n"
      "   Count : Natural := 0;\n"
      "   function Size_Of (Self : P_Pool) return Natural is\n"
      "   begin\n"
      "      GLP.Count := GLP.Count + 1;\n"
      "      return Self.Next.all.Size + GLP.Secret;\n"
      "   end Size_Of;\n"
      "end GLP;\n");
  Put("user.adb",
      "with GLP;\n"
      "procedure User is\n"
      "   D : GLP.Double := 0.0;\n"
      "   N : Natural := 0;\n"
      "begin\n"
      "   GLP.Color (D, D, D);\n"
      "   N := GLP.Size_Of (null);\n"
      "end User;\n");
  // Illegal: the private constant is no visible declaration of GLP.
  Put("peek.adb",
      "with GLP;\n"
      "procedure Peek is\n"
      "   N : Natural := GLP.Secret;\n"
      "begin\n"
      "   null;\n"
      "end Peek;\n");
  Client C("Own_Names");
  const Place Double{"glp.ads", 2, "Double"};
  const Place P_Pool{"glp.ads", 4, "P_Pool"};
  const Place Color{"glp.ads", 5, "Color"};
  const Place Renaming{"glp.ads", 9, "Color"};
  const std::string Private_Part = "its private part";
  const std::string Body = "its body";
  const std::string Outside = "outside, through the visible part";
  Check_Choices(C, {"glp.ads", "glp.adb"},
                {{{"glp.ads", 8, "GLP"}, {"glp.ads", 1, "GLP"}, Private_Part},
                 {{"glp.ads", 8, "Double"}, Double, Private_Part},
                 {{"glp.ads", 9, "Double"}, Double, Private_Part},
                 {{"glp.ads", 12, "GLP"}, {"glp.ads", 1, "GLP"}, Private_Part},
                 {{"glp.ads", 12, "P_Pool"}, P_Pool, Private_Part},
                 {Color, Renaming, "completed by the renaming"},
                 {Renaming, Color, "the renaming completes it"},
                 {{"glp.adb", 5, "Count"}, {"glp.adb", 2, "Count"}, Body},
                 {{"glp.adb", 5, "Count", 2}, {"glp.adb", 2, "Count"}, Body},
                 {{"glp.adb", 6, "Size"}, {"glp.ads", 13, "Size"}, "a component through the private access type"},
                 {{"glp.adb", 6, "Secret"}, {"glp.ads", 15, "Secret"}, Body},
                 {{"user.adb", 3, "Double"}, Double, Outside},
                 {{"user.adb", 6, "Color"}, Color, Outside}});
  const Place Peek{"peek.adb", 3, "Secret"};
  EXPECT_EQ(R(C, Path(Peek.File), Peek.Line, Column(Peek)), ".");
  EXPECT_EQ(L(C, P_Pool), Sorted_Locations({{"glp.ads", 6, "P_Pool"}, {"glp.ads", 12, "P_Pool"},
                                            {"glp.adb", 3, "P_Pool"}}));
  EXPECT_EQ(Unused(C, "glp.ads"), Replies{});
}

// A child's simple name and its full name in its private part, the
// parent's name there, and a nested package's name in its own private part
// and in the enclosing package's.
TEST_F(Own_Expanded_Names_Test, AChildsAndANestedPackagesNamesSelectInTheirPrivateParts) {
  Put("canvas.ads",
      "package Canvas is\n"
      "   Scale : Integer := 1;\n"
      "end Canvas;\n");
  Put("canvas-pens.ads",
      "package Canvas.Pens is\n"
      "   type Width is range 1 .. 10;\n"
      "   Default : constant Width := 1;\n"
      "   type Pen is private;\n"
      "private\n"
      "   Thin : Pens.Width := Pens.Default;\n"
      "   Thick : Canvas.Pens.Width := 9;\n"
      "   Scaled : Integer := Canvas.Scale;\n"
      "   type Pen is record\n"
      "      W : Pens.Width := Pens.Thin;\n"
      "   end record;\n"
      "end Canvas.Pens;\n");
  Put("outer.ads",
      "package Outer is\n"
      "   package Inner is\n"
      "      type T is range 0 .. 5;\n"
      "      type U is private;\n"
      "   private\n"
      "      type U is new Inner.T;\n"
      "      Zero : constant Inner.T := 0;\n"
      "      Other : Outer.Inner.T := Inner.Zero;\n"
      "   end Inner;\n"
      "private\n"
      "   Hidden : Outer.Inner.T := 0;\n"
      "   More : Outer.Inner.U;\n"
      "end Outer;\n");
  Client C("Own_Names");
  const Place Width{"canvas-pens.ads", 2, "Width"};
  const Place T{"outer.ads", 3, "T"};
  const std::string Simple = "the child's simple name";
  const std::string Nested = "a nested package's name";
  Check_Choices(C, {"canvas-pens.ads", "outer.ads"},
                {{{"canvas-pens.ads", 6, "Pens"}, {"canvas-pens.ads", 1, "Pens"}, Simple},
                 {{"canvas-pens.ads", 6, "Width"}, Width, Simple},
                 {{"canvas-pens.ads", 6, "Default"}, {"canvas-pens.ads", 3, "Default"}, Simple},
                 {{"canvas-pens.ads", 7, "Width"}, Width, "the child's full name"},
                 {{"canvas-pens.ads", 8, "Scale"}, {"canvas.ads", 2, "Scale"}, "the parent's name"},
                 {{"canvas-pens.ads", 10, "Width"}, Width, Simple},
                 {{"canvas-pens.ads", 10, "Thin"}, {"canvas-pens.ads", 6, "Thin"}, Simple},
                 {{"outer.ads", 6, "T"}, T, Nested},
                 {{"outer.ads", 7, "T"}, T, Nested},
                 {{"outer.ads", 8, "T"}, T, "the full name of a nested package"},
                 {{"outer.ads", 8, "Zero"}, {"outer.ads", 7, "Zero"}, Nested},
                 {{"outer.ads", 11, "Inner"}, {"outer.ads", 2, "Inner"}, "the enclosing package's private part"},
                 {{"outer.ads", 11, "T"}, T, "the enclosing package's private part"},
                 {{"outer.ads", 12, "U"}, {"outer.ads", 4, "U"}, "the enclosing package's private part"}});
}

// A generic package's name selects its formals in its formal part (before
// the package itself is complete), its visible part and its private part;
// a nested generic's in its own parts, where the enclosing package's name
// still selects the enclosing package's declaration of the same name.
TEST_F(Own_Expanded_Names_Test, AGenericsNameSelectsItsFormals) {
  Put("stacks.ads",
      "generic\n"
      "   type Element is private;\n"
      "   Size : Positive;\n"
      "   Initial : Stacks.Element;\n"
      "   with function Image (E : Stacks.Element) return String;\n"
      "package Stacks is\n"
      "   type Store is array (1 .. Stacks.Size) of Stacks.Element;\n"
      "   procedure Push (E : Stacks.Element);\n"
      "private\n"
      "   Top : Stacks.Element := Stacks.Initial;\n"
      "   Data : Stacks.Store;\n"
      "end Stacks;\n");
  Put("nest.ads",
      "package Nest is\n"
      "   type T is range 1 .. 3;\n"
      "   generic\n"
      "      type T is private;\n"
      "      Init : Nest.T;\n"
      "   package G is\n"
      "      X : G.T;\n"
      "   private\n"
      "      Z : G.T;\n"
      "      W : Nest.G.T;\n"
      "   end G;\n"
      "end Nest;\n");
  Client C("Own_Names");
  const Place Element{"stacks.ads", 2, "Element"};
  const Place Formal_T{"nest.ads", 4, "T"};
  const std::string Formals = "in the formal part";
  Check_Choices(C, {"stacks.ads", "nest.ads"},
                {{{"stacks.ads", 4, "Stacks"}, {"stacks.ads", 6, "Stacks"}, Formals},
                 {{"stacks.ads", 4, "Element"}, Element, Formals},
                 {{"stacks.ads", 5, "Element"}, Element, Formals},
                 {{"stacks.ads", 7, "Size"}, {"stacks.ads", 3, "Size"}, "in the visible part"},
                 {{"stacks.ads", 7, "Element"}, Element, "in the visible part"},
                 {{"stacks.ads", 10, "Element"}, Element, "in the private part"},
                 {{"stacks.ads", 10, "Initial"}, {"stacks.ads", 4, "Initial"}, "in the private part"},
                 {{"stacks.ads", 11, "Store"}, {"stacks.ads", 7, "Store"}, "in the private part"},
                 {{"nest.ads", 5, "T"}, {"nest.ads", 2, "T"}, "the enclosing package's T, not the formal"},
                 {{"nest.ads", 7, "T"}, Formal_T, "a nested generic's visible part"},
                 {{"nest.ads", 9, "T"}, Formal_T, "a nested generic's private part"},
                 {{"nest.ads", 10, "T"}, Formal_T, "a nested generic's full name"}});
}

}  // namespace
