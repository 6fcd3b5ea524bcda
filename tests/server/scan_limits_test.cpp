// What S answers for a file whose scan stops at a fixed width, and for the
// replacement characters of based literals, choices and strings, through
// ada95-server (a child process).
//
// The limits: a line of more than 4095 characters, or one of 4095 whose
// code or blanks reach its last column (the error at column 4096; a comment
// may end there), a word of more than 64 characters
// (at its first character), a name of more than 20 words (at its first
// character), a file of more than 1_048_575 lines (at column 1 of line
// 1_048_575). S answers "Not Implemented" there, never "No errors found",
// R still answers the names read before the place, and R and L after it
// answer as where nothing is named.
//
// The replacement characters: ":" for "#" in a based literal, "!" for "|",
// "%" for the quotation marks of a string that holds no '"'. Units written
// with them are clean and their names resolve; a mixed or malformed form
// has its error where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;

class Scan_Limits : public Testing::Served_Tree {
 protected:
  Scan_Limits() : Served_Tree("Scan_Limits") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root();
  }
  std::filesystem::path Root;
};

struct Stopped_Unit {
  const char* File;
  std::string Text;
  const char* Error;  // "Kind Words LINE/COLUMN", as Error_Line takes it
};

TEST_F(Scan_Limits, SNamesThePlaceWhereTheScanStopped) {
  std::string Words = "W";
  for (int I = 2; I <= 21; ++I) Words += "_W";
  const std::string Long_Word(65, 'y');
  const std::string Twenty = Words.substr(2);  // 20 words: read
  const std::vector<Stopped_Unit> Units = {
      // A one-line licence header longer than 4095 characters; what follows
      // holds a syntax error, which is not read.
      {"a.ads", "-- " + std::string(5000, 'x') + "\npackage A is X : Integer := ; end A;\n",
       "Not Implemented 1/4096"},
      // A long line comment after code on a later line.
      {"b.ads", "package B is\n   X : Integer := 1; -- " + std::string(5000, 'z') + "\nend B;\n",
       "Not Implemented 2/4096"},
      // A code line of exactly 4095 characters.
      {"c.ads", "package C is\n   X : Integer := 1" + std::string(4094 - 19, ' ') + ";\nend C;\n",
       "Not Implemented 2/4096"},
      {"d.ads", "package D is\n   X : Integer := 1;\n   " + Long_Word + " : Integer := 2;\nend D;\n",
       "Not Implemented 3/4"},
      {"e.ads", "package E is\n   X : Integer := 1;\n   Y : Integer := X + Ab_" + Long_Word + ";\nend E;\n",
       "Not Implemented 3/26"},
      {"f.ads", "package F is\n   X : Integer := 1;\n   " + Words + " : Integer := 2;\nend F;\n",
       "Not Implemented 3/4"},
      {"g.ads", "package G is\n   " + Twenty + " : Integer := 2;\n   X : Integer := " + Twenty + ";\nend G;\n",
       "none"},
      // A run of more than 1_048_575 blank lines before the unit.
      {"h.ads", std::string(1'048'576, '\n') + "package H is X : Integer := ; end H;\n",
       "Not Implemented 1048575/1"},
  };
  Client C("Scan_Limits");
  Use_Root_And_Predefined(C, Root);
  for (const Stopped_Unit& U : Units) {
    const std::string Path = Written(Root, U.File, U.Text);
    EXPECT_EQ(First_Line(C, Path), Error_Line(Path, U.Error)) << U.File;
    if (std::string(U.Error) != "none") {
      // No line of the reply says the file is clean.
      for (const std::string& Line : C.Request("S " + Path)) EXPECT_NE(Line, "No errors found") << U.File;
    }
  }
  // The names before the place are read: R at X in "X + Ab_..." answers X.
  const std::string E = (Root / "e.ads").string();
  EXPECT_EQ(R(C, E, 3, 20), At(E, 2, 4));

  // After the place nothing was read: R and L there answer as where nothing
  // is named, with the file's error line, as does a line past the last one.
  struct After_Stop {
    const char* File;
    int Line;
    int Column;
  };
  for (const After_Stop& A : {After_Stop{"a.ads", 2, 21}, After_Stop{"a.ads", 1, 4095}, After_Stop{"b.ads", 3, 1},
                              After_Stop{"d.ads", 4, 19}, After_Stop{"d.ads", 3, 40}, After_Stop{"e.ads", 4, 1},
                              After_Stop{"f.ads", 4, 4}, After_Stop{"h.ads", 1'048'575, 9},
                              After_Stop{"d.ads", 99, 1}}) {
    const Stopped_Unit& U = *std::find_if(Units.begin(), Units.end(),
                                          [&A](const Stopped_Unit& S) { return std::string(S.File) == A.File; });
    const std::string Path = (Root / A.File).string();
    const std::string Place = "<" + std::to_string(A.Line) + "," + std::to_string(A.Column) + ">";
    const std::vector<std::string> Error{Error_Line(Path, U.Error), "."};
    EXPECT_EQ(C.Request("R " + Path + Place), Error) << A.File << Place;
    std::vector<std::string> Not_Used{"Declaration not used"};
    Not_Used.insert(Not_Used.end(), Error.begin(), Error.end());
    EXPECT_EQ(C.Request("L " + Path + Place), Not_Used) << A.File << Place;
  }
}

// R at the Word on Line answers To_Word on To_Line, of the specification
// (rc.ads) or of the same file.
struct Link {
  int Line;
  const char* Word;
  bool In_Spec;
  int To_Line;
  const char* To_Word;
};

struct Legal_Unit {
  const char* File;
  std::string Text;
  std::vector<Link> Links;
};

TEST_F(Scan_Limits, ReplacementCharactersAreReadAsTheCharactersTheyReplace) {
  const std::vector<Legal_Unit> Units = {
      {"rc.ads",
       "package RC is\n"
       "   type Color is (Red, Green, Blue);\n"
       "   Mask : constant := 16:FF:;\n"
       "   Half : constant := 2:0.1:E1 + 16:F.F:E-1;\n"
       "   Name : constant String := %a%%b%;\n"
       "   function %+% (L, R : Color) return Color;\n"
       "   function Pick (C : Color) return Integer;\n"
       "   type Table is array (Color) of Integer;\n"
       "   T : constant Table := (Red ! Blue => Mask, Green => 2);\n"
       "end RC;\n",
       {{9, "Red", true, 2, "Red"}, {9, "Blue", true, 2, "Blue"}, {9, "Mask", true, 3, "Mask"},
        {9, "Green", true, 2, "Green"}}},
      {"rc.adb",
       "package body RC is\n"
       "   function %+% (L, R : Color) return Color is\n"
       "   begin\n"
       "      return L;\n"
       "   end %+%;\n"
       "   function Pick (C : Color) return Integer is\n"
       "      D : constant Color := %+% (C, Blue);\n"
       "   begin\n"
       "      case D is\n"
       "         when Red ! Green => return Mask;\n"
       "         when Blue => return T (C);\n"
       "      end case;\n"
       "   end Pick;\n"
       "end RC;\n",
       {{10, "Red", true, 2, "Red"}, {10, "Green", true, 2, "Green"}, {10, "Mask", true, 3, "Mask"},
        {7, "C", false, 6, "C"}, {7, "Blue", true, 2, "Blue"}}},
  };
  Client C("Scan_Limits");
  Use_Root_And_Predefined(C, Root);
  for (const Legal_Unit& U : Units) Written(Root, U.File, U.Text);
  const std::string Spec = (Root / "rc.ads").string();
  for (const Legal_Unit& U : Units) {
    const std::string Path = (Root / U.File).string();
    EXPECT_EQ(First_Line(C, Path), "No errors found") << U.File;
    for (const Link& L : U.Links) {
      const std::string To_Path = L.In_Spec ? Spec : Path;
      const std::string& To_Text = L.In_Spec ? Units[0].Text : U.Text;
      EXPECT_EQ(R(C, Path, L.Line, Word_Column(U.Text, L.Line, L.Word)),
                At(To_Path, L.To_Line, Word_Column(To_Text, L.To_Line, L.To_Word)))
          << U.File << ": " << L.Word << " on line " << L.Line;
    }
  }
  // The operator symbol "%+%" is the function "+": R at the call answers the
  // body's designator.
  const std::string Body = (Root / "rc.adb").string();
  EXPECT_EQ(R(C, Body, 7, 30), At(Body, 2, 13));

  // A mixed or malformed form: the error where it stands.
  const std::vector<Stopped_Unit> Wrong = {
      {"w1.ads", "package W1 is\n   Mask : constant := 16:FF#;\nend W1;\n", "Based Number Not Terminated 2/28"},
      {"w2.ads", "package W2 is\n   S : constant String := %a\"b%;\nend W2;\n", "Unknown Character 2/27"},
  };
  for (const Stopped_Unit& U : Wrong) {
    const std::string Path = Written(Root, U.File, U.Text);
    EXPECT_EQ(First_Line(C, Path), Error_Line(Path, U.Error)) << U.File;
  }
}

}  // namespace
