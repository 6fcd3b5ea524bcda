// Renaming declarations and representation clauses end to end: small
// packages of the test's own beside predefined/'s files, analysed by
// ada95-server (a child process); S, R and A answer, the log is read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/command_output.hpp"
#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};

class Renamings_Test : public Testing::Served_Tree {
 protected:
  Renamings_Test() : Served_Tree("Renamings") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root();
  }

  // Writes File (a name in lower case) and returns its path.
  std::string Source(const std::string& File, const std::string& Text) const { return Written(Root, File, Text); }
  // Sets C's search path to Root and predefined/, one error line per reply.
  void Connect(Client& C) const { Use_Root_And_Predefined(C, Root); }

  // R's location line for the Nth (from 1) Word on Line of File, "." when
  // it denotes nothing; the location line of that word.
  static std::string R(Client& C, const std::string& File, const std::string& Text, int Line,
                       const std::string& Word, int Nth = 1) {
    return Served_Tree::R(C, File, Line, Column(Text, Line, Word, Nth));
  }
  static std::string At(const std::string& File, const std::string& Text, int Line, const std::string& Word,
                        int Nth = 1) {
    return Served_Tree::At(File, Line, Column(Text, Line, Word, Nth));
  }
  // The column of the Nth Word (standing alone) on Line of Text.
  static int Column(const std::string& Text, int Line, const std::string& Word, int Nth = 1) {
    return Word_Column(Text, Line, Word, Nth);
  }
  // A file of the test: its path and its text.
  struct Source_File {
    std::string Path;
    const std::string& Text;
  };
  // A name (the Nth Word on Line) and where R must answer that it is
  // declared: the Nth To_Word on To_Line of the target file, or nothing
  // when To_Line is 0.
  struct Link {
    int Line;
    std::string Word;
    int To_Line;
    std::string To_Word;
    std::string Why = "";
    int Nth = 1;
  };
  // R at each link's name in From answers its place in To.
  static void Expect_Links(Client& C, const Source_File& From, const Source_File& To, const std::vector<Link>& Links) {
    for (const Link& L : Links) {
      const std::string Expected = L.To_Line == 0 ? "." : At(To.Path, To.Text, L.To_Line, L.To_Word);
      EXPECT_EQ(R(C, From.Path, From.Text, L.Line, L.Word, L.Nth), Expected)
          << L.Word << " on line " << L.Line << " " << L.Why;
    }
  }
  // A's location lines for File.
  static Replies Unused(Client& C, const std::string& File) {
    Replies Lines;
    for (const std::string& Line : C.Request("A " + File)) {
      if (Line.rfind("> ", 0) == 0) Lines.push_back(Line);
    }
    return Lines;
  }
  static bool Lists(const Replies& Lines, const std::string& Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }

  // Text cut right after each of its tokens from the unit's "is" to its
  // last ";": each cut is written to a file of its own (the unit renamed
  // CutN), and S answers an error line for it.
  void Check_Cuts(const std::string& Text, const std::string& Unit) {
    const std::vector<std::size_t> Cuts = Token_Ends(Text, Text.find(" is"), Text.rfind(';'));
    Client C("Renamings");
    Connect(C);
    int N = 0;
    for (const std::size_t Cut : Cuts) {
      const std::string Name = "Cut" + std::to_string(++N);
      std::string Cut_Text = Text.substr(0, Cut);
      Cut_Text.replace(Cut_Text.find("package " + Unit) + 8, Unit.size(), Name);
      const std::string File = Source("cut" + std::to_string(N) + ".ads", Cut_Text);
      EXPECT_EQ(First_Line(C, File).rfind("<", 0), 0u) << Cut_Text;
    }
  }

  fs::path Root;
};

// -- Subprogram renamings ----------------------------------------------------

const std::string Subprograms =
    "package P is\n"                                                                  // 1
    "   type Item is range 1 .. 10;\n"                                                // 2
    "   type Other is range 1 .. 10;\n"                                               // 3
    "   procedure Show (X : Item);\n"                                                 // 4
    "   procedure Show (X : Other);\n"                                                // 5
    "   procedure Put (X : Item) renames Show;\n"                                     // 6
    "   function Plus (L, R : Integer) return Integer renames \"+\";\n"               // 7
    "   procedure Q (X : Integer) renames Nowhere;\n"                                 // 8
    "   function Img (X : Integer) return String renames Integer'Image;\n"            // 9
    "   Y : Integer;\n"                                                               // 10
    "   function Next (X : Item) return Item renames Item'Succ;\n"                    // 11
    "   W : Integer;\n"                                                               // 12
    "   Z : Integer := Plus (1, 2) + Y + W;\n"                                        // 13
    "end P;\n";

// The homograph with the renaming's profile is the one renamed (and used);
// an operator symbol found nowhere renames the predefined operator; a name
// found nowhere declares a renaming all the same; the ";" after a renamed
// attribute ends the declaration.
TEST_F(Renamings_Test, SubprogramRenamings) {
  const std::string P = Source("p.ads", Subprograms);
  {
    Client C("Renamings");
    Connect(C);
    EXPECT_EQ(First_Line(C, P), "No errors found");
    Expect_Links(C, {P, Subprograms}, {P, Subprograms},
                 {{6, "Show", 4, "Show"},
                  {13, "Plus", 7, "Plus"},
                  {8, "Q", 8, "Q", "Q renames what is found nowhere"},
                  {13, "Y", 10, "Y"},
                  {13, "W", 12, "W"}});
    const Replies Lines = Unused(C, P);
    EXPECT_TRUE(Lists(Lines, At(P, Subprograms, 5, "Show"))) << "the other Show";
    EXPECT_FALSE(Lists(Lines, At(P, Subprograms, 4, "Show"))) << "the renamed Show";
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! "), 0);
  // The parse dump shows "+" linked to the predefined operator.
  const std::string Dump =
      Kit::Output_Of(ADA95_BINARY_DIR "/lexer-dump -p '" + Root.string() + ";" ADA95_SOURCE_DIR "/predefined' '" +
                     P + "'");
  EXPECT_NE(Dump.find("\n7:58 \"+\" Predefined_Operator_Type "), std::string::npos) << Dump;
}

// The operations a derived type inherits: a name found nowhere is looked
// up again in the region that declares the parent type.
const std::string Base = "package Base is\n   type T is range 1 .. 10;\n   procedure P (X : T);\nend Base;\n";
const std::string Derived =
    "with Base;\n"
    "package Other is\n"
    "   type D is new Base.T;\n"
    "   procedure Q (X : D) renames P;\n"
    "end Other;\n";

TEST_F(Renamings_Test, RenamingAnInheritedOperation) {
  const std::string B = Source("base.ads", Base);
  const std::string O = Source("other.ads", Derived);
  Client C("Renamings");
  Connect(C);
  EXPECT_EQ(First_Line(C, O), "No errors found");
  Expect_Links(C, {O, Derived}, {B, Base}, {{4, "P", 3, "P"}});
  Expect_Links(C, {O, Derived}, {O, Derived}, {{4, "Q", 4, "Q"}});
}

// -- Package renamings ----------------------------------------------------------

const std::string Util = "package Util is\n   package Text is\n      X : Integer;\n   end Text;\nend Util;\n";
const std::string Renaming =
    "with Util;\n"
    "package Q2 is\n"
    "   package IO renames Util.Text;\n"
    "   V : Integer := IO.X;\n"
    "   package None renames Nowhere.Text;\n"
    "end Q2;\n";

// Both components of the renamed name are linked, the package it denotes
// is used; a name found nowhere still declares the renaming.
TEST_F(Renamings_Test, PackageRenamings) {
  const std::string U = Source("util.ads", Util);
  const std::string Q = Source("q2.ads", Renaming);
  {
    Client C("Renamings");
    Connect(C);
    EXPECT_EQ(First_Line(C, Q), "No errors found");
    Expect_Links(C, {Q, Renaming}, {U, Util}, {{3, "Util", 1, "Util"}, {3, "Text", 2, "Text"}, {4, "X", 3, "X"}});
    Expect_Links(C, {Q, Renaming}, {Q, Renaming}, {{4, "IO", 3, "IO"}, {5, "None", 5, "None"}});
    EXPECT_FALSE(Lists(Unused(C, Q), At(U, Util, 2, "Text")));
  }
  Stop();
  EXPECT_TRUE(Server->Logged("%%% SKIP TOKEN Text"));
}

// -- Representation clauses ---------------------------------------------------

const std::string Clauses =
    "package C is\n"                                                                     // 1
    "   type Int is range 0 .. 255;\n"                                                   // 2
    "   type Color is (Red, Green);\n"                                                   // 3
    "   type Light is (Red, Amber);\n"                                                   // 4
    "   for Color use (Red => 1, Green => 2);\n"                                         // 5
    "   V, A, X : Integer;\n"                                                            // 6
    "   for V use at 16#100#;\n"                                                         // 7
    "   for Int'Size use 8;\n"                                                           // 8
    "   for X'Address use A;\n"                                                          // 9
    "   for Int use record at mod 4; Red at 0 range 0 .. 7; end record;\n"               // 10
    "   for Light use record end record;\n"                                              // 11
    "end C;\n";

// The forms are read, their names linked: the aggregate's choices are the
// entity's literals; a clause whose entity is no record links no component.
TEST_F(Renamings_Test, RepresentationClauses) {
  const std::string F = Source("c.ads", Clauses);
  {
    Client C("Renamings");
    Connect(C);
    EXPECT_EQ(First_Line(C, F), "No errors found");
    Expect_Links(C, {F, Clauses}, {F, Clauses},
                 {{5, "Red", 3, "Red"},
                  {5, "Green", 3, "Green"},
                  {7, "V", 6, "V"},
                  {8, "Int", 2, "Int"},
                  {9, "X", 6, "X"},
                  {9, "A", 6, "A"},
                  {10, "Red", 0, "", "no record: no component"}});
  }
  Stop();
  // (System, loaded for X'Address, has constructs that are not read yet.)
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// Record representation clauses link the components of the record (named
// directly or through a subtype) and mark them used; a clause among a
// record's components reads its names in the enclosing region.
const std::string Records =
    "package RC is\n"                                                                      // 1
    "   type R is record\n"                                                                // 2
    "      A : Integer;\n"                                                                 // 3
    "      B : Integer;\n"                                                                 // 4
    "   end record;\n"                                                                     // 5
    "   for R use record at mod 4; A at 0 range 0 .. 7; B at 1 range 0 .. 15; end record;\n"  // 6
    "   subtype S is R;\n"                                                                 // 7
    "   for S use record A at 0 range 0 .. 7; end record;\n"                               // 8
    "   K : constant := 8;\n"                                                              // 9
    "   type Int is range 0 .. 255;\n"                                                     // 10
    "   type R2 is record\n"                                                               // 11
    "      K : Integer;\n"                                                                 // 12
    "      for Int'Size use K;\n"                                                          // 13
    "   end record;\n"                                                                     // 14
    "end RC;\n";

TEST_F(Renamings_Test, RecordRepresentationClauses) {
  const std::string F = Source("rc.ads", Records);
  {
    Client C("Renamings");
    Connect(C);
    EXPECT_EQ(First_Line(C, F), "No errors found");
    Expect_Links(C, {F, Records}, {F, Records},
                 {{6, "A", 3, "A"},
                  {6, "B", 4, "B"},
                  {8, "S", 7, "S"},
                  {8, "A", 3, "A", "through the subtype"},
                  {13, "K", 9, "K", "the enclosing region's K"}});
    const Replies Lines = Unused(C, F);
    EXPECT_FALSE(Lists(Lines, At(F, Records, 3, "A")));
    EXPECT_FALSE(Lists(Lines, At(F, Records, 4, "B")));
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! "), 0);
}

// Pragmas among component clauses, the shape of Debian's ncurses binding
// (pragma Warnings around one clause): the clause and the rest of the file
// are read, the components after a pragma linked.
const std::string Pragma_Clauses =
    "package RP is\n"                     // 1
    "   type R is record\n"               // 2
    "      A : Integer;\n"                // 3
    "      B : Integer;\n"                // 4
    "   end record;\n"                    // 5
    "   for R use record at mod 4;\n"     // 6
    "      pragma Warnings (Off);\n"      // 7
    "      A at 0 range 0 .. 31;\n"       // 8
    "      pragma Warnings (Off);\n"      // 9
    "      B at 4 range 0 .. 31;\n"       // 10
    "      pragma Warnings (On);\n"       // 11
    "   end record;\n"                    // 12
    "   X : R;\n"                         // 13
    "end RP;\n";

TEST_F(Renamings_Test, PragmasAmongComponentClauses) {
  const std::string F = Source("rp.ads", Pragma_Clauses);
  {
    Client C("Renamings");
    Connect(C);
    EXPECT_EQ(First_Line(C, F), "No errors found");
    Expect_Links(C, {F, Pragma_Clauses}, {F, Pragma_Clauses},
                 {{8, "A", 3, "A"}, {10, "B", 4, "B"}, {13, "R", 2, "R"}});
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! "), 0);
}

// S's first errors: the clause's syntax, each a package of its own with
// its items from line 2.
TEST_F(Renamings_Test, FirstErrors) {
  struct Row {
    const char* Items;
    const char* Error;  // "none", or "Kind Words LINE/COLUMN"
  };
  const Row Rows[] = {
      {"   for R use record A at 0 range 0 .. 7 end record;", "Syntax Error 2/41"},
      {"   for R use record end record;", "none"},
      {"   for R use record at 4; end record;", "Syntax Error 2/24"},
      {"   for R use record A 0 range 0 .. 7; end record;", "Syntax Error 2/23"},
      {"   for R use record A at 0 0 .. 7; end record;", "Syntax Error 2/28"},
      {"   for R use record A at 0 range 0 7; end record;", "Syntax Error 2/36"},
      {"   for R use record A at 0 range 0 .. 7 B at 1 range 0 .. 1; end record;", "Syntax Error 2/41"},
      {"   for R use record 1 end record;", "Syntax Error 2/21"},
      {"   for R use record end;", "Syntax Error 2/24"},
      {"   for R 32;", "Syntax Error 2/10"},
      {"   for R use 32\nend", "Syntax Error 3/1"},
      {"   procedure P renames Q", "Syntax Error 3/1"},
      {"   procedure P renames Integer'Image X;", "Syntax Error 2/38"},
      {"   package P renames Q", "Syntax Error 3/1"},
      {"   package P renames Q.R;\n   package P2 renames Standard;", "none"},
  };
  std::vector<std::string> Files;
  int N = 0;
  for (const Row& Each : Rows) {
    const std::string Name = "F" + std::to_string(++N);
    Files.push_back(Source("f" + std::to_string(N) + ".ads",
                           "package " + Name + " is\n" + Each.Items + "\nend " + Name + ";\n"));
  }
  {
    Client C("Renamings");
    Connect(C);
    for (std::size_t I = 0; I < Files.size(); ++I) {
      EXPECT_EQ(First_Line(C, Files[I]), Error_Line(Files[I], Rows[I].Error)) << Rows[I].Items;
    }
  }
}

// The fixtures cut after every token: an error line each time, never a
// failed parse.
TEST_F(Renamings_Test, CutOffFixtures) {
  Source("util.ads", Util);
  Check_Cuts(Subprograms, "P");
  Check_Cuts(Renaming, "Q2");
  Check_Cuts(Clauses, "C");
  Source("base.ads", Base);
  Check_Cuts(Derived, "Other");
  Check_Cuts(Records, "RC");
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

}  // namespace
