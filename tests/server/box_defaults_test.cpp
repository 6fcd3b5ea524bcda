// Subprograms taken as box defaults, end to end (ada95-server as a child
// process): an instantiation that omits the actual of a formal subprogram
// declared "is <>" takes the subprogram of that name and profile directly
// visible where it stands (RM 12.6(10)), with the actuals for the formal
// types put in (RM 12.3(15)). The instance uses it: A does not list it, and
// L at it lists the instantiation's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Box_Defaults_Test : public Testing::Placed_Tree {
 protected:
  Box_Defaults_Test() : Placed_Tree("Box_Defaults") {}

  // The generics, and the units whose subprograms they take.
  void Put_Generics() {
    Put("tabs.ads",
        "generic\n"
        "   with function Check_Matched (Source : String; Pointer : Integer) return Boolean is <>;\n"
        "package Tabs is\n"
        "   function Run (S : String) return Boolean;\n"
        "end Tabs;\n");
    Put("tabs.adb",
        "package body Tabs is\n"
        "   function Run (S : String) return Boolean is\n"
        "   begin\n"
        "      return Check_Matched (S, 1);\n"
        "   end Run;\n"
        "end Tabs;\n");
    Put("emit.ads",
        "generic\n"
        "   with procedure Report (Line : String) is <>;\n"
        "procedure Emit (Text : String);\n");
    Put("emit.adb",
        "procedure Emit (Text : String) is\n"
        "begin\n"
        "   Report (Text);\n"
        "end Emit;\n");
    Put("lists.ads",
        "generic\n"
        "   type Item is private;\n"
        "   with function Image (X : Item) return String is <>;\n"
        "   Zero : Item;\n"
        "package Lists is\n"
        "   function First_Image return String;\n"
        "end Lists;\n");
    Put("lists.adb",
        "package body Lists is\n"
        "   function First_Image return String is\n"
        "   begin\n"
        "      return Image (Zero);\n"
        "   end First_Image;\n"
        "end Lists;\n");
    Put("sorting.ads",
        "generic\n"
        "   type Item is private;\n"
        "   with function \"<\" (L, R : Item) return Boolean is <>;\n"
        "package Sorting is\n"
        "   function Less (A, B : Item) return Boolean;\n"
        "end Sorting;\n");
    Put("sorting.adb",
        "package body Sorting is\n"
        "   function Less (A, B : Item) return Boolean is\n"
        "   begin\n"
        "      return A < B;\n"
        "   end Less;\n"
        "end Sorting;\n");
    Put("pairs.ads",
        "package Pairs is\n"
        "   type Pair is record\n"
        "      Key, Value : Integer;\n"
        "   end record;\n"
        "   function \"<\" (L, R : Pair) return Boolean;\n"
        "end Pairs;\n");
    Put("pairs.adb",
        "package body Pairs is\n"
        "   function \"<\" (L, R : Pair) return Boolean is\n"
        "   begin\n"
        "      return L.Key < R.Key;\n"
        "   end \"<\";\n"
        "end Pairs;\n");
    Put("matchers.ads",
        "package Matchers is\n"
        "   function Check_Matched (Source : String; Pointer : Integer) return Boolean;\n"
        "   function Check_Matched (Source : String) return Boolean;\n"
        "end Matchers;\n");
    Put("matchers.adb",
        "package body Matchers is\n"
        "   function Check_Matched (Source : String; Pointer : Integer) return Boolean is\n"
        "   begin\n"
        "      return Source'Length > Pointer;\n"
        "   end Check_Matched;\n"
        "   function Check_Matched (Source : String) return Boolean is\n"
        "   begin\n"
        "      return Source'Length > 0;\n"
        "   end Check_Matched;\n"
        "end Matchers;\n");
  }
};

// Each subprogram of a box default's name, and the instantiations that
// take it: none for a homograph whose profile does not fit, declared after
// the one that does, so the first found is not the one taken. An operator
// is born used, so only L tells its uses; a predefined operator taken as a
// default (Int_Sorting's "<" on Integer) is no declaration to list.
TEST_F(Box_Defaults_Test, AnInstanceUsesTheSubprogramItTakesForABox) {
  Put_Generics();
  // A library-level instance, the default use-visible by a context clause.
  Put("names.ads",
      "with Tabs, Matchers; use Matchers;\n"
      "package Names is new Tabs;\n");
  // An instance beside the function, in a package.
  Put("parsers.ads",
      "with Tabs;\n"
      "package Parsers is\n"
      "   function Check_Matched (Source : String; Pointer : Integer) return Boolean;\n"
      "   function Check_Matched (Source : String; Pointer : Character) return Boolean;\n"
      "   package Names is new Tabs;\n"
      "end Parsers;\n");
  Put("parsers.adb",
      "package body Parsers is\n"
      "   function Check_Matched (Source : String; Pointer : Integer) return Boolean is\n"
      "   begin\n"
      "      return Source'Length > Pointer;\n"
      "   end Check_Matched;\n"
      "   function Check_Matched (Source : String; Pointer : Character) return Boolean is\n"
      "   begin\n"
      "      return Source'Length > 0 and Pointer = ' ';\n"
      "   end Check_Matched;\n"
      "end Parsers;\n");
  // An instance in a subprogram's declarative part whose default an
  // enclosing region declares; a generic procedure's instance; named
  // associations that omit the formal, the actual for Item put in its
  // profile; an operator's default, use-visible.
  Put("run.adb",
      "with Tabs, Emit, Lists, Sorting, Pairs; use Pairs;\n"
      "procedure Run is\n"
      "   function Check_Matched (Source : String; Pointer : Integer) return Boolean is\n"
      "   begin\n"
      "      return Source'Length = Pointer;\n"
      "   end Check_Matched;\n"
      "   procedure Report (Line : String) is\n"
      "   begin\n"
      "      null;\n"
      "   end Report;\n"
      "   procedure Report (Line : String; Width : Natural) is\n"
      "   begin\n"
      "      null;\n"
      "   end Report;\n"
      "   function Image (X : Integer) return String is\n"
      "   begin\n"
      "      return Integer'Image (X);\n"
      "   end Image;\n"
      "   function Image (X : Boolean) return String is\n"
      "   begin\n"
      "      return Boolean'Image (X);\n"
      "   end Image;\n"
      "   procedure Inner is\n"
      "      package Local is new Tabs;\n"
      "   begin\n"
      "      null;\n"
      "   end Inner;\n"
      "   procedure Show is new Emit;\n"
      "   package Numbers is new Lists (Item => Integer, Zero => 0);\n"
      "   package Pair_Sorting is new Sorting (Pair);\n"
      "   package Int_Sorting is new Sorting (Integer);\n"
      "begin\n"
      "   Inner;\n"
      "   Show (\"x\");\n"
      "end Run;\n");
  Client C("Box_Defaults");
  Connect(C, {"names.ads", "parsers.ads", "run.adb"});
  struct Row {
    const char* What;
    Place Subprogram;
    std::vector<Place> Instances;
    bool Born_Used = false;
  };
  const std::vector<Row> Rows = {
      {"library-level instance, use clause", {"matchers.ads", 2, "Check_Matched"}, {{"names.ads", 2, "Names"}}},
      {"its homograph of one parameter", {"matchers.ads", 3, "Check_Matched"}, {}},
      {"instance beside the function", {"parsers.ads", 3, "Check_Matched"}, {{"parsers.ads", 5, "Names"}}},
      {"homograph of another parameter type", {"parsers.ads", 4, "Check_Matched"}, {}},
      {"instance in a subprogram, enclosing region", {"run.adb", 3, "Check_Matched"}, {{"run.adb", 24, "Local"}}},
      {"generic procedure instance", {"run.adb", 7, "Report"}, {{"run.adb", 28, "Show"}}},
      {"procedure of two parameters", {"run.adb", 11, "Report"}, {}},
      {"named associations omit the formal", {"run.adb", 15, "Image"}, {{"run.adb", 29, "Numbers"}}},
      {"function of another formal type", {"run.adb", 19, "Image"}, {}},
      {"operator on the actual type", {"pairs.ads", 5, "\"<\""}, {{"run.adb", 30, "Pair_Sorting"}}, true},
  };
  std::vector<std::string> Unused;
  for (const char* File : {"names.ads", "parsers.ads", "run.adb"}) {
    for (const std::string& Line : this->Unused(C, File)) Unused.push_back(Line);
  }
  for (const Row& Each : Rows) {
    EXPECT_EQ(L(C, Each.Subprogram), Sorted_Locations(Each.Instances)) << Each.What << ": L";
    if (Each.Born_Used) continue;
    EXPECT_EQ(std::count(Unused.begin(), Unused.end(), Location(Each.Subprogram)) > 0, Each.Instances.empty())
        << Each.What << ": A";
  }
  // Inside the generic, a call of the formal denotes the formal.
  Check_Uses(C, {}, {{{"tabs.adb", 4, "Check_Matched"}, {"tabs.ads", 2, "Check_Matched"}}});
}

}  // namespace
