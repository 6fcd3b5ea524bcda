// A on primitives that override inherited ones, end to end (ada95-server as
// a child process): such a subprogram may be called by dispatching, and the
// language calls Initialize, Adjust and Finalize of a controlled type, so no
// call need name it and A does not list it. A primitive that overrides
// nothing, and an overriding one of an untagged type, stay listed when
// nothing calls them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Overriding_Unused_Test : public Testing::Placed_Tree {
 protected:
  Overriding_Unused_Test() : Placed_Tree("Overriding") {}
};

TEST_F(Overriding_Unused_Test, AnOverridingPrimitiveIsNotListed) {
  Put("my_tests.ads",
      "with Ada.Finalization;\n"
      "package My_Tests is\n"
      "   type Test is new Ada.Finalization.Controlled with record\n"
      "      Count : Integer := 0;\n"
      "   end record;\n"
      "   procedure Initialize (T : in out Test);\n"
      "   procedure Finalize (T : in out Test);\n"
      "   procedure Helper (T : in out Test);\n"
      "   type Shape is tagged record\n"
      "      Width : Integer := 0;\n"
      "   end record;\n"
      "   function Area (S : Shape) return Integer;\n"
      "   type Square is new Shape with null record;\n"
      "   function Area (S : Square) return Integer;\n"
      "   procedure Scale (S : in out Square);\n"
      "   type Hidden is tagged private;\n"
      "   procedure Show (H : Hidden);\n"
      "   type Count is new Integer;\n"
      "   function Image (C : Count) return Integer;\n"
      "   type Small is new Count;\n"
      "   function Image (C : Small) return Integer;\n"
      "   procedure Add (S : in out Square; Item : Shape'Class);\n"
      "private\n"
      "   type Hidden is new Shape with null record;\n"
      "   function Area (H : Hidden) return Integer;\n"
      "end My_Tests;\n");
  Put("my_tests.adb",
      "package body My_Tests is\n"
      "   procedure Initialize (T : in out Test) is\n"
      "   begin\n"
      "      T.Count := 1;\n"
      "   end Initialize;\n"
      "   procedure Finalize (T : in out Test) is\n"
      "   begin\n"
      "      T.Count := 0;\n"
      "   end Finalize;\n"
      "   procedure Helper (T : in out Test) is\n"
      "   begin\n"
      "      T.Count := 2;\n"
      "   end Helper;\n"
      "   function Area (S : Shape) return Integer is\n"
      "   begin\n"
      "      return S.Width;\n"
      "   end Area;\n"
      "   function Area (S : Square) return Integer is\n"
      "   begin\n"
      "      return S.Width * S.Width;\n"
      "   end Area;\n"
      "   procedure Scale (S : in out Square) is\n"
      "   begin\n"
      "      S.Width := 2;\n"
      "   end Scale;\n"
      "   procedure Show (H : Hidden) is\n"
      "   begin\n"
      "      null;\n"
      "   end Show;\n"
      "   function Image (C : Count) return Integer is\n"
      "   begin\n"
      "      return Integer (C);\n"
      "   end Image;\n"
      "   function Image (C : Small) return Integer is\n"
      "   begin\n"
      "      return Integer (C);\n"
      "   end Image;\n"
      "   function Area (H : Hidden) return Integer is\n"
      "   begin\n"
      "      return H.Width + 1;\n"
      "   end Area;\n"
      "   procedure Add (S : in out Square; Item : Shape'Class) is\n"
      "   begin\n"
      "      S.Width := S.Width + Item.Width;\n"
      "   end Add;\n"
      "end My_Tests;\n");
  Put("run_tests.adb", "with My_Tests;\nprocedure Run_Tests is\n   T : My_Tests.Test;\nbegin\n   null;\nend Run_Tests;\n");
  Client C("Overriding");
  Connect(C, {"run_tests.adb"});
  Replies Listed;
  for (const std::string& Line : Sorted_Lines(C.Request("A " + Path("run_tests.adb")))) {
    if (Line.find(Path("my_tests.ads")) != std::string::npos) Listed.push_back(Line);
  }
  // Not listed: Initialize and Finalize (Controlled's), Area of Square and
  // of Hidden (Shape's, Hidden's in the private part), nor their bodies.
  // Listed: Helper, Scale and Add (no ancestor declares them: Add's
  // class-wide operand of Shape is no operand of Shape's own primitives),
  // Shape's Area (Shape has no parent), Hidden's Show, and both Images
  // (Count is no tagged type).
  const std::vector<Place> Unused{{"my_tests.ads", 8, "Helper"}, {"my_tests.ads", 12, "Area"},
                                  {"my_tests.ads", 15, "Scale"}, {"my_tests.ads", 17, "Show"},
                                  {"my_tests.ads", 19, "Image"}, {"my_tests.ads", 21, "Image"},
                                  {"my_tests.ads", 22, "Add"}};
  EXPECT_EQ(Listed, Sorted_Locations(Unused));
}

// Primitives of a name with 1,500 homographs standing after the ancestor's
// own (declared first, so last in the chain of homographs): a type derived
// from the root each (procedures, a controlling operand), and a chain of
// derivations (functions, a controlling result). Each overriding primitive
// goes unlisted; the roots' own, and Other that no ancestor declares, stay
// listed.
TEST_F(Overriding_Unused_Test, AnOverridingPrimitiveIsNotListedWhateverTheHomographsBeforeTheAncestors) {
  const int Types = 1'500;
  const auto Type_Name = [](int K) {
    const std::string Digits = std::to_string(K);
    return "T" + std::string(4 - Digits.size(), '0') + Digits;
  };
  struct Shape {
    const char* Package;
    bool Chain;       // Tk is new Tk-1, else new the root
    bool Functions;   // Op returns its type, else takes it
  };
  std::vector<std::string> Withs;
  std::vector<Place> Expected;
  for (const Shape& K : {Shape{"Flat", false, false}, Shape{"Chain", true, true}}) {
    const auto Op = [&](const std::string& Name, int Index) {
      return K.Functions ? "   function " + Name + " return " + Type_Name(Index) + ";\n"
                         : "   procedure " + Name + " (X : " + Type_Name(Index) + ");\n";
    };
    std::string Text = "package " + std::string(K.Package) + " is\n   type " + Type_Name(0) +
                       " is tagged null record;\n" + Op("Op", 0);
    for (int I = 1; I <= Types; ++I) {
      Text += "   type " + Type_Name(I) + " is new " + Type_Name(K.Chain ? I - 1 : 0) + " with null record;\n" +
              Op("Op", I);
    }
    Text += Op("Other", Types) + "end " + K.Package + ";\n";
    std::string File = K.Package;
    for (char& C : File) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    File += ".ads";
    Put(File, Text);
    Withs.push_back(K.Package);
    Expected.push_back({File, 3, "Op"});
    Expected.push_back({File, 4 + 2 * Types, "Other"});
  }
  Put("main.adb", "with " + Withs[0] + ", " + Withs[1] + ";\nprocedure Main is\nbegin\n   null;\nend Main;\n");
  Client C("Overriding");
  Connect(C, {"main.adb"});
  // The subprograms listed: the lines of the packages that declare one (Op
  // on the odd lines after the first, Other after the last type).
  Replies Listed;
  for (const std::string& Line : Sorted_Lines(C.Request("A " + Path("main.adb")))) {
    for (const std::string File : {"flat.ads", "chain.ads"}) {
      const std::string In = "> " + Path(File) + "/";
      if (Line.rfind(In, 0) != 0) continue;
      const int Number = std::stoi(Line.substr(In.size()));
      if ((Number > 1 && Number % 2 == 1) || Number == 4 + 2 * Types) Listed.push_back(Line);
    }
  }
  EXPECT_EQ(Listed, Sorted_Locations(Expected));
}

// A function whose result is the tagged type controls by its result alone:
// Square's Make overrides Shape's and is not listed, nor are Cube's Make and
// Build in a child package; Square's Build, which no ancestor declares, and
// Shape's own Make stay listed.
TEST_F(Overriding_Unused_Test, AControllingResultOverrides) {
  Put("shapes.ads",
      "package Shapes is\n"                                          // 1
      "   type Shape is tagged record\n"                             // 2
      "      Width : Integer := 0;\n"                                // 3
      "   end record;\n"                                             // 4
      "   function Make (W : Integer) return Shape;\n"               // 5
      "   type Square is new Shape with null record;\n"              // 6
      "   function Make (W : Integer) return Square;\n"              // 7
      "   function Build (W : Integer) return Square;\n"             // 8
      "end Shapes;\n");
  Put("shapes.adb",
      "package body Shapes is\n"
      "   function Make (W : Integer) return Shape is\n"
      "   begin\n"
      "      return (Width => W);\n"
      "   end Make;\n"
      "   function Make (W : Integer) return Square is\n"
      "   begin\n"
      "      return (Width => W);\n"
      "   end Make;\n"
      "   function Build (W : Integer) return Square is\n"
      "   begin\n"
      "      return (Width => W);\n"
      "   end Build;\n"
      "end Shapes;\n");
  Put("shapes-cubes.ads",
      "package Shapes.Cubes is\n"                                    // 1
      "   type Cube is new Square with null record;\n"               // 2
      "   function Make (W : Integer) return Cube;\n"                // 3
      "   function Build (W : Integer) return Cube;\n"               // 4
      "end Shapes.Cubes;\n");
  Put("shapes-cubes.adb",
      "package body Shapes.Cubes is\n"
      "   function Make (W : Integer) return Cube is\n"
      "   begin\n"
      "      return (Width => W);\n"
      "   end Make;\n"
      "   function Build (W : Integer) return Cube is\n"
      "   begin\n"
      "      return (Width => W);\n"
      "   end Build;\n"
      "end Shapes.Cubes;\n");
  Put("run_shapes.adb",
      "with Shapes.Cubes;\nprocedure Run_Shapes is\n   C : Shapes.Cubes.Cube;\nbegin\n   C.Width := 1;\nend Run_Shapes;\n");
  Client C("Overriding");
  Connect(C, {"run_shapes.adb"});
  Replies Listed;
  for (const std::string& Line : Sorted_Lines(C.Request("A " + Path("run_shapes.adb")))) {
    if (Line.find(Path("shapes")) != std::string::npos && Line.find(".ads/") != std::string::npos) {
      Listed.push_back(Line);
    }
  }
  EXPECT_EQ(Listed, Sorted_Locations({{"shapes.ads", 5, "Make"}, {"shapes.ads", 8, "Build"}}));
}

}  // namespace
