// Legal Ada that the parser once refused, end to end: units of the test's
// own beside predefined/'s files, analysed by ada95-server (a child
// process). S finds no error in them; R at the names inside and after the
// once-refused forms answers their declarations; an edit from a refused
// neighbour to the legal form is analysed afresh. The forms: aggregates
// whose first row holds "others" or "|" (an enumeration first index), string
// literals as rows of arrays of characters, parenthesised relations that
// begin with a character literal, entry families bounded by enumeration
// literals, asynchronous selects with statements after the triggering
// delay or entry call, and the rarer forms of names and aggregates (the
// attribute Wide_Width, slices of calls and of string attributes, array
// choices that are subtype marks with a range, "null record" of an unknown
// type).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/source_cuts.hpp"
#include "served_tree.hpp"

namespace {

using Testing::Client;

// R at the Nth (from 1) Word on Line answers the To_Nth To_Word on To_Line
// of the same file.
struct Link {
  int Line;
  const char* Word;
  int To_Line;
  const char* To_Word;
  int Nth = 1;
  int To_Nth = 1;
};

// A legal unit: its file (lower case), its text and the links to check.
struct Legal_Unit {
  const char* File;
  std::string Text;
  std::vector<Link> Links;
};

class Accepted_Forms : public Testing::Served_Tree {
 protected:
  Accepted_Forms() : Served_Tree("Accepted_Forms") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root();
  }

  // Writes each unit (its write time moved on, so that a unit written again
  // counts as changed); S is clean on it and R answers every link.
  void Expect_Legal(Client& C, const std::vector<Legal_Unit>& Units) const {
    for (const Legal_Unit& U : Units) {
      const std::string Path = Written(Root, U.File, U.Text);
      Touch(Root / U.File);  // changed for the server also when written again within its clock's tick
      EXPECT_EQ(First_Line(C, Path), "No errors found") << U.Text;
      for (const Link& L : U.Links) {
        EXPECT_EQ(R(C, Path, L.Line, Word_Column(U.Text, L.Line, L.Word, L.Nth)),
                  At(Path, L.To_Line, Word_Column(U.Text, L.To_Line, L.To_Word, L.To_Nth)))
            << U.File << ": " << L.Word << " on line " << L.Line;
      }
    }
  }
  // S's line for a text whose first error is at the "@" it holds.
  void Refused(Client& C, const std::string& File, const std::string& Text, const std::string& Kind) const {
    const Kit::Marked_Text M = Kit::Marked(Text);
    const std::string Path = Written(Root, File, M.Text);
    EXPECT_EQ(First_Line(C, Path),
              "<" + Kind + "> " + Path + "/" + std::to_string(M.Line) + "/" + std::to_string(M.Column))
        << M.Text;
  }

  std::filesystem::path Root;
};

// A first row holding "others" or "|" is a positional row, not a choice of
// the first index type; rows of a character type may be string literals
// (Character, a subtype of it, an enumeration type with character
// literals), named, positional or after "others".
TEST_F(Accepted_Forms, AggregatesOfRowsAndStrings) {
  Client C("Accepted_Forms");
  Use_Root_And_Predefined(C, Root);
  Expect_Legal(C, {
      {"agg7.adb",
       "procedure Agg7 is\n"
       "   type Color is (Red, Green, Blue);\n"
       "   type Grid is array (Color range <>, Integer range <>) of Integer;\n"
       "   G : Grid (Red .. Green, 1 .. 2) := ((1, others => 3), others => (2, 4));\n"
       "   type Table is array (Color, Color) of Integer;\n"
       "   T : Table := ((Red => 1, others => 0), others => (Green | Blue => 5, others => 0));\n"
       "   type Pair is record A, B : Integer; end record;\n"
       "   type Pairs is array (Color) of Pair;\n"
       "   P : Pairs := ((A => 1, others => 2), (others => 3), (1, 2));\n"
       "begin\n"
       "   G (Red, 1) := T (Blue, Red) + P (Green).B;\n"
       "end Agg7;\n",
       {{6, "Red", 2, "Red"},
        {6, "Green", 2, "Green"},
        {6, "Blue", 2, "Blue"},
        {9, "A", 7, "A"},
        {11, "G", 4, "G"},
        {11, "T", 6, "T"},
        {11, "P", 9, "P"},
        {11, "B", 7, "B"}}},
      {"str13.adb",
       "procedure Str13 is\n"
       "   type Cell is ('.', '#', 'O');\n"
       "   type Board is array (1 .. 2, 1 .. 3) of Cell;\n"
       "   B : Board := (\"..#\", \"O.#\");\n"
       "   type Grid is array (1 .. 2, 1 .. 2) of Character;\n"
       "   G : Grid := (1 => \"ab\", others => \"cd\");\n"
       "   subtype Digit is Character range '0' .. '9';\n"
       "   type Cube is array (Boolean, 1 .. 2, 1 .. 2) of Digit;\n"
       "   Q : Cube := ((\"01\", \"23\"), others => (\"45\", \"67\"));\n"
       "begin\n"
       "   B (1, 1) := '#';\n"
       "   G := (\"xy\", ('z', 'w'));\n"
       "   Q (True, 1, 1) := G (1, 2);\n"
       "end Str13;\n",
       {{11, "B", 4, "B"}, {12, "G", 6, "G"}, {13, "Q", 9, "Q"}, {13, "G", 6, "G"}}},
  });
  // The user's edit: string rows of an Integer matrix stay refused; with
  // Character components the same unit is read to its end.
  const std::string Rows = "procedure Rows is\n   type M is array (1 .. 2, 1 .. 2) of Integer;\n"
                           "   V : M := (@\"ab\", \"cd\");\nbegin\n   V (1, 1) := V (2, 2);\nend Rows;\n";
  Refused(C, "rows.adb", Rows, "Syntax Error");
  std::string Legal = Kit::Marked(Rows).Text;
  Legal.replace(Legal.find("Integer"), 7, "Character");
  Expect_Legal(C, {{"rows.adb", Legal, {{5, "V", 3, "V"}, {5, "V", 3, "V", 2}}}});
}

// A character literal that an operator or a membership test follows begins
// the relation in the parentheses (no expected type: a condition).
TEST_F(Accepted_Forms, ParenthesisedRelationsOfCharacterLiterals) {
  Client C("Accepted_Forms");
  Use_Root_And_Predefined(C, Root);
  Expect_Legal(C, {
      {"rel11.adb",
       "procedure Rel11 is\n"
       "   C : Character := 'x';\n"
       "   N : Integer := 0;\n"
       "begin\n"
       "   if ('c' not in Character'Range) then\n"
       "      N := 1;\n"
       "   elsif ('a' < C) then\n"
       "      N := 2;\n"
       "   end if;\n"
       "   while ('a' <= C and C <= 'z') loop\n"
       "      C := Character'Pred (C);\n"
       "   end loop;\n"
       "   N := N + Boolean'Pos (('q' = C));\n"
       "end Rel11;\n",
       {{6, "N", 3, "N"}, {7, "C", 2, "C"}, {10, "C", 2, "C", 2}, {11, "C", 2, "C", 2}, {13, "C", 2, "C"}}},
  });
}

// An entry family bounded by enumeration literals stays a family though its
// type is unknown: accepts and calls read its index; an accept without one
// is refused.
TEST_F(Accepted_Forms, EntryFamiliesOfEnumerationLiterals) {
  Client C("Accepted_Forms");
  Use_Root_And_Predefined(C, Root);
  const std::string Unit =
      "procedure Fam9 is\n"
      "   type Level is (Low, Mid, High);\n"
      "   X : Integer := 0;\n"
      "   task T is\n"
      "      entry E (False .. True);\n"
      "      entry F (Low .. High) (Item : Integer);\n"
      "   end T;\n"
      "   task body T is\n"
      "   begin\n"
      "      accept E@;\n"
      "      accept F (Mid) (Item : Integer) do\n"
      "         X := Item;\n"
      "      end F;\n"
      "   end T;\n"
      "begin\n"
      "   T.E (False);\n"
      "   T.F (High) (1);\n"
      "end Fam9;\n";
  Refused(C, "fam9.adb", Unit, "Syntax Error");
  std::string Legal = Unit;
  Legal.replace(Legal.find("@"), 1, " (True)");
  Expect_Legal(C, {{"fam9.adb",
                    Legal,
                    {{10, "E", 5, "E"},
                     {11, "F", 6, "F"},
                     {12, "X", 3, "X"},
                     {12, "Item", 11, "Item"},
                     {16, "E", 5, "E"},
                     {17, "F", 6, "F"}}}});
}

// The triggering alternative of an asynchronous select may hold statements
// after its delay or entry call.
TEST_F(Accepted_Forms, AsynchronousSelectsWithTriggeringStatements) {
  Client C("Accepted_Forms");
  Use_Root_And_Predefined(C, Root);
  Expect_Legal(C, {
      {"sel12.adb",
       "procedure Sel12 is\n"
       "   X : Integer := 0;\n"
       "   task T is\n"
       "      entry G;\n"
       "   end T;\n"
       "   task body T is\n"
       "   begin\n"
       "      accept G;\n"
       "   end T;\n"
       "begin\n"
       "   select\n"
       "      delay 1.0;\n"
       "      X := 1;\n"
       "   then abort\n"
       "      X := 2;\n"
       "   end select;\n"
       "   select\n"
       "      T.G;\n"
       "      X := 3;\n"
       "      X := X + 1;\n"
       "   then abort\n"
       "      X := X + 4;\n"
       "   end select;\n"
       "end Sel12;\n",
       {{13, "X", 2, "X"}, {15, "X", 2, "X"}, {18, "G", 4, "G"}, {20, "X", 2, "X", 2}, {22, "X", 2, "X", 2}}},
  });
}

// Rarer forms, each read as its common neighbour is: Wide_Width as Width; a
// slice of a call without actuals (its formals defaulted, or none; its
// result a string or an access to one) and of an attribute that gives a
// string as other slices, a call with a membership test as its actual
// staying a call; an array choice that is a subtype mark with a range as
// a case statement's choice, in a known and in an unknown array type;
// "(null record)" where the type is unknown (of a unit not on the path, or
// a formal package's type seen through an instance of a nested generic).
TEST_F(Accepted_Forms, RarerFormsOfNamesAndAggregates) {
  Client C("Accepted_Forms");
  Use_Root_And_Predefined(C, Root);
  Expect_Legal(C, {
      {"ww1.adb",
       "procedure WW1 is\n"
       "   N : Natural := Integer'Wide_Width;\n"
       "   M : Natural := N + Character'Wide_Width;\n"
       "begin\n"
       "   N := M;\n"
       "end WW1;\n",
       {{3, "N", 2, "N"}, {5, "N", 2, "N"}, {5, "M", 3, "M"}}},
      {"csl.adb",
       "procedure Csl is\n"
       "   function F (N : Integer := 3) return String is\n"
       "   begin\n"
       "      return (1 .. N => 'x');\n"
       "   end F;\n"
       "   type Text is access String;\n"
       "   function G (N : Integer := 1) return Text is\n"
       "   begin\n"
       "      return new String'(1 .. 3 + N => 'y');\n"
       "   end G;\n"
       "   function H return String is\n"
       "   begin\n"
       "      return \"abc\";\n"
       "   end H;\n"
       "   function P (B : Boolean := True) return String is\n"
       "   begin\n"
       "      return Boolean'Image (B);\n"
       "   end P;\n"
       "   function P (N : Integer := 0) return String is\n"
       "   begin\n"
       "      return Integer'Image (N);\n"
       "   end P;\n"
       "   subtype Two is Positive range 1 .. 2;\n"
       "   S : String (1 .. 2) := F (1 .. 2);\n"
       "   T : String (1 .. 2) := H (2 .. 3);\n"
       "   C : Character := F (1) (1);\n"
       "   K : String (1 .. 4) := P (C in 'a' .. 'z');\n"
       "begin\n"
       "   G (2 .. 3) := \"zz\";\n"
       "   S := F (Two range 1 .. 2);\n"
       "   T := G (S'Range);\n"
       "   S (1) := C;\n"
       "   K (1) := T (2);\n"
       "end Csl;\n",
       {{24, "F", 2, "F"},
        {25, "H", 11, "H"},
        {26, "F", 2, "F"},
        {27, "P", 15, "P"},
        {27, "C", 26, "C"},
        {29, "G", 7, "G"},
        {30, "F", 2, "F"},
        {30, "Two", 23, "Two"},
        {31, "G", 7, "G"},
        {31, "S", 24, "S"},
        {32, "C", 26, "C"},
        {33, "K", 27, "K"},
        {33, "T", 25, "T"}}},
      {"ext.adb",
       "procedure Ext is\n"
       "   type T is tagged null record;\n"
       "   E : String (1 .. 2) := T'External_Tag (1 .. 2);\n"
       "   V : String (1 .. 2) := Ext'Version (1 .. 2);\n"
       "   C : Character := T'External_Tag (1);\n"
       "   B : String (1 .. 2) := Ext'Body_Version (1 .. 2);\n"
       "   procedure Put (Item : Character) is\n"
       "   begin\n"
       "      null;\n"
       "   end Put;\n"
       "   procedure Put (Item : String) is\n"
       "   begin\n"
       "      null;\n"
       "   end Put;\n"
       "begin\n"
       "   E := V;\n"
       "   V (1) := C;\n"
       "   B := E;\n"
       "   Put (T'External_Tag (1));\n"
       "   Put (Ext'Version (1 .. 2));\n"
       "end Ext;\n",
       {{4, "Ext", 1, "Ext"},
        {5, "T", 2, "T"},
        {16, "E", 3, "E"},
        {16, "V", 4, "V"},
        {17, "C", 5, "C"},
        {18, "B", 6, "B"},
        {19, "Put", 7, "Put"},
        {20, "Put", 11, "Put"}}},
      {"chs.adb",
       "procedure Chs is\n"
       "   type Vec is array (1 .. 3) of Integer;\n"
       "   type Color is (Red, Green, Blue);\n"
       "   type Counts is array (Color) of Integer;\n"
       "   V : Vec := (Integer range 1 .. 2 => 1, 3 => 0);\n"
       "   C : Counts := (Color range Red .. Green => 1, others => 0);\n"
       "   D : Counts := (Blue | Color range Red .. Red => 1, others => 0);\n"
       "begin\n"
       "   V (3) := C (Blue) + D (Green);\n"
       "end Chs;\n",
       {{6, "Color", 3, "Color"},
        {6, "Red", 3, "Red"},
        {6, "Green", 3, "Green"},
        {7, "Blue", 3, "Blue"},
        {7, "Red", 3, "Red", 2},
        {9, "V", 5, "V"},
        {9, "D", 7, "D"},
        {9, "Green", 3, "Green"}}},
      {"nr.adb",
       "with Missing;\n"
       "procedure Nr is\n"
       "   X : Missing.T := (null record);\n"
       "   Y : Missing.A := (Integer range 1 .. 2 => 0, others => 1);\n"
       "   Z : Integer := 1;\n"
       "begin\n"
       "   Z := Z + 1;\n"
       "end Nr;\n",
       {{7, "Z", 5, "Z"}, {7, "Z", 5, "Z", 2}}},
      {"support.ads",
       "package Support is\n"
       "   generic\n"
       "      type Value is private;\n"
       "   package Value_Signature is\n"
       "   end Value_Signature;\n"
       "   generic\n"
       "      type Item is private;\n"
       "      with package Values is new Value_Signature (<>);\n"
       "   package Tables is\n"
       "      type Table is array (1 .. 10) of Values.Value;\n"
       "      procedure Bind (T : in out Table; I : Item; V : Values.Value);\n"
       "   end Tables;\n"
       "end Support;\n",
       {}},
      {"sets.ads",
       "generic\n"
       "   type Item is private;\n"
       "package Sets is\n"
       "   type Set is tagged record\n"
       "      Size : Natural := 0;\n"
       "   end record;\n"
       "end Sets;\n",
       {}},
      {"sets-bounded.ads",
       "with Support;\n"
       "generic\n"
       "package Sets.Bounded is\n"
       "   type Bounded_Set is new Set with private;\n"
       "   procedure Add (S : in out Bounded_Set; I : Item);\n"
       "private\n"
       "   type Empty is null record;\n"
       "   package Values is new Support.Value_Signature (Empty);\n"
       "   package Tables is new Support.Tables (Item, Values);\n"
       "   type Bounded_Set is new Set with record\n"
       "      Rep : Tables.Table;\n"
       "   end record;\n"
       "end Sets.Bounded;\n",
       {}},
      {"sets-bounded.adb",
       "package body Sets.Bounded is\n"
       "   procedure Add (S : in out Bounded_Set; I : Item) is\n"
       "   begin\n"
       "      Tables.Bind (S.Rep, I, (null record));\n"
       "      S.Size := S.Size + 1;\n"
       "   end Add;\n"
       "end Sets.Bounded;\n",
       {{4, "I", 2, "I"}, {5, "S", 2, "S"}, {5, "S", 2, "S", 2}}},
  });
}

}  // namespace
