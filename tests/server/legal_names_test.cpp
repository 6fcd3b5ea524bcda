// Legal Ada 95 names, constraints and renamings that the parser once stopped
// at with a Syntax Error, end to end through ada95-server (a child process):
// each unit of a case is clean for S, and R at the names after the once
// refused construct answers their declarations (the parse went on).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/source_cuts.hpp"
#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};

// One unit of a case: its file name and text.
struct Unit {
  const char* File;
  const char* Text;
};

// R at the Nth Word on Line of the case's unit From answers the To_Nth
// To_Word on To_Line of the unit To (indexes into the case's units).
struct Link {
  int From;
  int Line;
  const char* Word;
  int To;
  int To_Line;
  const char* To_Word;
  int Nth = 1;
  int To_Nth = 1;
};

struct Case {
  const char* What;
  std::vector<Unit> Units;
  std::vector<Link> Links;
};

class Legal_Names : public Testing::Served_Tree {
 protected:
  Legal_Names() : Served_Tree("Legal_Names") {}

  // The column of the Nth Word (standing alone) on Line of Text.
  static int Column(const std::string& Text, int Line, const std::string& Word, int Nth) {
    const Kit::Marked_Text Place = Kit::Word_Place(Text, Word, Nth, Line);
    if (Place.Line == 0) ADD_FAILURE() << "no " << Word << " on line " << Line;
    return Place.Column;
  }

  // Writes every case's units in one tree, then asks S of each unit and R
  // at each link's name, from one client of one server.
  void Check(const std::vector<Case>& Cases) {
    const auto Root = Source_Root();
    std::vector<std::vector<std::string>> Paths;
    for (const Case& Each : Cases) {
      Paths.emplace_back();
      for (const Unit& U : Each.Units) {
        Write(Root / U.File, U.Text);
        Paths.back().push_back((Root / U.File).string());
      }
    }
    {
      Client C("Legal_Names");
      EXPECT_EQ(C.Request("P " + Root.string() + ";" ADA95_SOURCE_DIR "/predefined"), End);
      EXPECT_EQ(C.Request("E 1"), End);
      for (std::size_t I = 0; I < Cases.size(); ++I) {
        const Case& Each = Cases[I];
        for (const std::string& Path : Paths[I]) {
          EXPECT_EQ(First_Line(C, Path), "No errors found") << Each.What;
        }
        for (const Link& L : Each.Links) {
          const std::string From_Text = Each.Units[L.From].Text;
          const std::string To_Text = Each.Units[L.To].Text;
          EXPECT_EQ(R(C, Paths[I][L.From], L.Line, Column(From_Text, L.Line, L.Word, L.Nth)),
                    At(Paths[I][L.To], L.To_Line, Column(To_Text, L.To_Line, L.To_Word, L.To_Nth)))
              << Each.What << ": " << L.Word << " on line " << L.Line;
        }
      }
    }
    Stop();
    EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
  }
};

// Each case is one group of legal forms; all its units are clean for S and
// R at the names on and after the form answers their declarations.
const std::vector<Case> Cases = {
    // An index constraint or a slice written as a subtype mark with a range, in
    // one and two dimensions, enumeration literals read against the index type.
    {"index subtype with a range",
     {{"row2.adb",
       "procedure Row2 is\n"
       "   type Small is range 1 .. 10;\n"
       "   type Vec is array (Small range <>) of Integer;\n"
       "   V : Vec (Small range 1 .. 3);\n"
       "   type Color is (Red, Green, Blue);\n"
       "   type Map is array (Color range <>, Small range <>) of Integer;\n"
       "   M : Map (Color range Red .. Green, Small range 1 .. 2);\n"
       "   N : Integer := V'Length + M'Length;\n"
       "begin\n"
       "   V (Small range 1 .. 2) := (0, 0);\n"
       "end Row2;\n"}},
     {{0, 4, "Small", 0, 2, "Small"},
      {0, 7, "Green", 0, 5, "Green"},
      {0, 7, "Small", 0, 2, "Small"},
      {0, 8, "V", 0, 4, "V"},
      {0, 8, "M", 0, 7, "M"},
      {0, 10, "Small", 0, 2, "Small"}}},
    // T (X) converts to a task or protected type T; T (Id => 1) stays a
    // discriminant constraint, the object keeping its type (its entry found).
    {"conversion to a task or protected type",
     {{"row3.adb",
       "procedure Row3 is\n"
       "   task type T;\n"
       "   protected type P is\n"
       "      procedure Q;\n"
       "   end P;\n"
       "   X : T;\n"
       "   Y : P;\n"
       "   function F (Z : T) return Integer is begin return 0; end F;\n"
       "   function G (Z : P) return Integer is begin return 1; end G;\n"
       "   N : Integer := F (T (X)) + G (P (Y));\n"
       "   task type W (Id : Integer) is entry Start; end W;\n"
       "   W1 : W (Id => 1);\n"
       "   W2 : W (2);\n"
       "   task body T is begin null; end T;\n"
       "   protected body P is procedure Q is begin null; end Q; end P;\n"
       "   task body W is begin accept Start; end W;\n"
       "begin\n"
       "   N := N + 1;\n"
       "   W1.Start;\n"
       "   W2.Start;\n"
       "end Row3;\n"}},
     {{0, 10, "X", 0, 6, "X"},
      {0, 10, "G", 0, 9, "G"},
      {0, 10, "Y", 0, 7, "Y"},
      {0, 18, "N", 0, 10, "N"},
      {0, 19, "Start", 0, 11, "Start"},
      {0, 20, "W2", 0, 13, "W2"},
      {0, 20, "Start", 0, 11, "Start"}}},
    // Inside a task or protected body the unit's own name takes attributes:
    // T'Callable and T'Terminated give Boolean.
    {"attributes of a task or protected unit inside its body",
     {{"row4.adb",
       "procedure Row4 is\n"
       "   task T;\n"
       "   task body T is\n"
       "      B : Boolean := T'Callable;\n"
       "      C : Boolean := not T'Terminated and B;\n"
       "   begin\n"
       "      null;\n"
       "   end T;\n"
       "   protected P is\n"
       "      function Size return Integer;\n"
       "   end P;\n"
       "   protected body P is\n"
       "      function Size return Integer is begin return P'Size; end Size;\n"
       "   end P;\n"
       "begin\n"
       "   null;\n"
       "end Row4;\n"}},
     {{0, 4, "T", 0, 3, "T"}, {0, 5, "B", 0, 4, "B"}, {0, 13, "P", 0, 12, "P"}, {0, 14, "P", 0, 12, "P"}}},
    // An expanded name of a character literal, inside the package that declares
    // its type and from a unit that withs it.
    {"expanded name of a character literal",
     {{"marks.ads",
       "package Marks is\n"
       "   type E is ('A', 'B');\n"
       "   V : E := Marks.'A';\n"
       "   W : E := V;\n"
       "end Marks;\n"},
      {"mark_user.adb",
       "with Marks;\n"
       "procedure Mark_User is\n"
       "   V : Marks.E := Marks.'B';\n"
       "   W : Marks.E := V;\n"
       "begin\n"
       "   W := Marks.'A';\n"
       "end Mark_User;\n"}},
     {{0, 3, "Marks", 0, 1, "Marks"},
      {0, 4, "V", 0, 3, "V"},
      {1, 3, "Marks", 0, 1, "Marks", 2},
      {1, 4, "V", 1, 3, "V"},
      {1, 6, "W", 1, 4, "W"},
      {1, 6, "Marks", 0, 1, "Marks"}}},
    // A character literal as the renamed entity of a function renaming (which
    // declares the function) and as a formal function's default.
    {"character literal renamed or as a default",
     {{"row6.adb",
       "procedure Row6 is\n"
       "   function C return Character renames 'C';\n"
       "   generic\n"
       "      with function K return Character is 'S';\n"
       "   package G is\n"
       "      X : Character := K;\n"
       "   end G;\n"
       "   package I is new G;\n"
       "   D : Character := C;\n"
       "begin\n"
       "   D := I.X;\n"
       "end Row6;\n"}},
     {{0, 9, "C", 0, 2, "C"},
      {0, 6, "K", 0, 4, "K"},
      {0, 8, "G", 0, 5, "G"},
      {0, 11, "D", 0, 9, "D"},
      {0, 11, "I", 0, 8, "I"}}},
    // A "|" choice in a discriminant constraint on an access subtype, in an
    // object and a subtype declaration; the access type stays the mark's type.
    {"choice list on an access subtype",
     {{"row8.adb",
       "procedure Row8 is\n"
       "   type R (D1, D2 : Integer) is null record;\n"
       "   type A is access R;\n"
       "   X : A (D1 | D2 => 1);\n"
       "   subtype S is A (D2 | D1 => 2);\n"
       "   Y : S := X;\n"
       "   Z : Integer := Y.D1;\n"
       "begin\n"
       "   null;\n"
       "end Row8;\n"}},
     {{0, 4, "A", 0, 3, "A"},
      {0, 5, "A", 0, 3, "A"},
      {0, 6, "S", 0, 5, "S"},
      {0, 6, "X", 0, 4, "X"},
      {0, 7, "Y", 0, 6, "Y"},
      {0, 7, "D1", 0, 2, "D1"}}},
};

TEST_F(Legal_Names, ReadToTheEndWithTheirNamesResolved) { Check(Cases); }

}  // namespace
