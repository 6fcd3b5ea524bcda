// The predefined library (predefined/) through the real server: every file
// analysed with only that folder on the path, in each language mode, and R
// at every identifier of the files that analyse without error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const std::string Folder = ADA95_SOURCE_DIR "/predefined";

// The files whose analysis still stops at a construct the parser does not
// read yet: the first error line's kind, line and column, and what clears it.
struct Expected_Failure {
  const char* File;
  int Line;
  int Column;
  const char* Reason;
  const char* Error = "Not Implemented";
};
const char* const Syntax_Error = "Syntax Error";

// Every file analyses to its end now; a file listed here again would be
// checked as the loop below says.
const std::vector<Expected_Failure> Expected_Failures = {};

// The words that a listed file holds from its stop on, in lower case: a name
// of a clean file that R cannot answer must be one of them (its declaration
// lies where the parse of a listed file did not reach).
std::set<std::string> Words_Not_Reached() {
  std::set<std::string> Words;
  for (const Expected_Failure& Entry : Expected_Failures) {
    std::ifstream Source(Folder + "/" + Entry.File);
    std::string Line;
    for (int Number = 1; std::getline(Source, Line); ++Number) {
      if (Number < Entry.Line) continue;
      std::string Word;
      for (const char Character : Line + " ") {
        if (std::isalnum(static_cast<unsigned char>(Character)) || Character == '_') {
          Word += static_cast<char>(std::tolower(static_cast<unsigned char>(Character)));
        } else {
          if (!Word.empty()) Words.insert(Word);
          Word.clear();
        }
      }
    }
  }
  return Words;
}

// Whether a "!!! " record of the analysis is one that the listed files'
// errors write: a construct not read yet, or a syntax error. With no file
// listed, no such record is.
bool Is_Listed_Record(const std::string& Record) {
  for (const Expected_Failure& Entry : Expected_Failures) {
    if (std::string(Entry.Error) == Syntax_Error && Record.rfind("!!! SYNTAX_ERROR: ", 0) == 0) return true;
    for (const char* Prefix : {"!!! NOT_IMPLEMENTED: ", "!!! Parse_", "!!! Aggregate: "}) {
      if (Record.rfind(Prefix, 0) == 0) return true;
    }
  }
  return false;
}

struct Position {
  int Line = 0;
  int Column = 0;
  bool operator<(const Position& Other) const {
    return Line != Other.Line ? Line < Other.Line : Column < Other.Column;
  }
};

class Predefined_Library : public Testing::Served_Tree {
 protected:
  Predefined_Library() : Served_Tree("Predefined") {}

  static std::vector<std::string> Files() {
    std::vector<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Folder)) {
      if (Entry.path().extension() == ".ads") Names.push_back(Entry.path().filename().string());
    }
    std::sort(Names.begin(), Names.end());
    return Names;
  }

  // The first error line of File, when it names File: its kind and place.
  static std::optional<std::pair<std::string, Position>> Own_Error(Client& C, const std::string& File) {
    const Replies Reply = C.Request("S " + Folder + "/" + File);
    EXPECT_FALSE(Reply.empty()) << File;
    if (Reply.empty()) return std::nullopt;
    const std::string& Line = Reply.front();
    const std::string Where = "> " + Folder + "/" + File + "/";
    const auto At = Line.find(Where);
    if (Line.rfind("<", 0) != 0 || At == std::string::npos) return std::nullopt;
    Position Place;
    if (std::sscanf(Line.c_str() + At + Where.size(), "%d/%d", &Place.Line, &Place.Column) != 2) {
      ADD_FAILURE() << Line;
    }
    return std::make_pair(Line.substr(1, At - 1), Place);
  }

  // R at every identifier of File outside pragmas and end names, walked
  // with O and N; the names (in lower case) where R answers nothing.
  static std::vector<std::pair<std::string, Position>> Unanswered_In(Client& C, const std::string& File) {
    const std::string Path = Folder + "/" + File;
    std::vector<std::pair<std::string, Position>> Names;
    EXPECT_EQ(C.Request("O " + Path).size(), 2u) << File;
    int Line = 1;
    bool Skipping = false;
    for (;;) {
      const Replies Element = C.Request("N");
      if (Element.size() != 1 || Element[0] == "0") break;
      int Class = 0;
      int Column = 0;
      int Text_At = 0;
      if (std::sscanf(Element[0].c_str(), "%d,%d,%n", &Class, &Column, &Text_At) != 2) break;
      const std::string Text = Element[0].substr(static_cast<std::size_t>(Text_At));
      if (Class == 3) ++Line;
      // "end" and "pragma": what follows up to ";" is no use of a name.
      if (Text == "end" || Text == "pragma") Skipping = true;
      if (Text == ";") Skipping = false;
      if (Class == 104 && !Skipping) {
        std::string Lower;
        for (const char Character : Text) Lower += static_cast<char>(std::tolower(static_cast<unsigned char>(Character)));
        Names.push_back({Lower, {Line, Column}});
      }
    }
    std::vector<std::pair<std::string, Position>> Missing;
    for (const auto& Name : Names) {
      const Replies Reply = C.Request("R " + Path + "<" + std::to_string(Name.second.Line) + "," +
                                      std::to_string(Name.second.Column) + ">");
      if (Reply.empty() || Reply.front().rfind("> ", 0) != 0) Missing.push_back(Name);
    }
    EXPECT_GT(Names.size(), 0u) << File;
    return Missing;
  }
};

TEST_F(Predefined_Library, EveryFileAnalysesInEveryModeSaveTheListedOnes) {
  std::map<std::string, const Expected_Failure*> Listed;
  for (const Expected_Failure& Entry : Expected_Failures) Listed[Entry.File] = &Entry;
  const std::set<std::string> Not_Reached = Words_Not_Reached();
  const std::vector<std::string> Names = Files();
  ASSERT_GT(Names.size(), 70u);
  for (const auto& [File, Entry] : Listed) {
    EXPECT_TRUE(fs::exists(Folder + "/" + File)) << "listed but missing: " << File;
  }
  std::vector<std::string> Cleared;
  for (const char* Mode : {"0", "gnat_95", "gnat_05"}) {
    Client C("Predefined");
    // A mode is taken by the next new path: an empty path first, then the folder.
    ASSERT_EQ(C.Request(std::string("X ") + Mode), Replies{"."});
    ASSERT_EQ(C.Request("P " + Folder + "/none"), Replies{"."});
    ASSERT_EQ(C.Request("P " + Folder), Replies{"."});
    ASSERT_EQ(C.Request("E 1"), Replies{"."});
    std::vector<std::string> Clean;
    for (const std::string& File : Names) {
      const auto Error = Own_Error(C, File);
      const auto Entry = Listed.find(File);
      if (!Error) {
        if (Entry == Listed.end()) {
          Clean.push_back(File);
        } else if (std::string(Mode) == "0") {
          Cleared.push_back(File + " (" + Entry->second->Reason + ")");
        }
        continue;
      }
      if (Entry == Listed.end()) {
        ADD_FAILURE() << "mode " << Mode << ": " << File << " fails: " << Error->first << " at "
                      << Error->second.Line << "/" << Error->second.Column;
        continue;
      }
      // A listed file may stop later than listed (the parser reads more
      // now), never earlier nor with another kind of error.
      const Position Listed_At{Entry->second->Line, Entry->second->Column};
      EXPECT_EQ(Error->first, Entry->second->Error) << File;
      EXPECT_FALSE(Error->second < Listed_At) << "mode " << Mode << ": " << File << " now stops at "
                                              << Error->second.Line << "/" << Error->second.Column;
      if (Listed_At < Error->second && std::string(Mode) == "0") {
        Cleared.push_back(File + " (stops later now: " + std::to_string(Error->second.Line) + "/" +
                          std::to_string(Error->second.Column) + ")");
      }
    }
    ASSERT_EQ(C.Request("E 0"), Replies{"."});
    for (const std::string& File : Clean) {
      for (const auto& [Name, Place] : Unanswered_In(C, File)) {
        if (Not_Reached.count(Name) == 0) {
          ADD_FAILURE() << "mode " << Mode << ": R answers nothing for " << Name << " at " << File << "<"
                        << Place.Line << "," << Place.Column << ">";
        }
      }
    }
  }
  // Entries that the parser has outgrown: the list should lose them.
  for (const std::string& Entry : Cleared) std::printf("[ stale    ] expected failure cleared: %s\n", Entry.c_str());
  Stop();
  for (const std::string& Record : Server->Log_Records()) {
    if (Record.rfind("!!! ", 0) == 0) {
      EXPECT_TRUE(Is_Listed_Record(Record)) << Record;
    }
    EXPECT_NE(Record.rfind("??? ", 0), 0u) << Record;
  }
}

// -- R over a program that withs a wide set of predefined units ----------------

// Each row: a place in the fixture (a text found in it and the name in that
// text) and where R must lead (the file of predefined/ and a text found on
// the declaration's line, which holds the name).
struct Reference_Row {
  const char* Use;
  const char* Name;
  const char* File;
  const char* Declaration;
};

const char* const Fixture_Text =
    "with Ada.Text_IO;\n"
    "with Ada.Integer_Text_IO;\n"
    "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"
    "with Ada.Numerics.Elementary_Functions;\n"
    "with Ada.Calendar;\n"
    "with Ada.Command_Line;\n"
    "with Ada.Exceptions; use Ada.Exceptions;\n"
    "with Interfaces.C;\n"
    "with System;\n"
    "with Text_IO;\n"
    "procedure Fixture is\n"
    "   N : Integer := 1;\n"
    "   K : Natural := 0;\n"
    "   B : Boolean := True;\n"
    "   C : Character := 'x';\n"
    "   S : String (1 .. 3) := \"abc\";\n"
    "   D : Duration := 1.0;\n"
    "   U1, U2 : Unbounded_String;\n"
    "   F : Ada.Text_IO.File_Type;\n"
    "   X : Float := Ada.Numerics.Pi;\n"
    "   Y : Float := Ada.Numerics.Elementary_Functions.Sqrt (X);\n"
    "   T : Ada.Calendar.Time := Ada.Calendar.Clock;\n"
    "   A : String := Ada.Command_Line.Argument (1);\n"
    "   I : Interfaces.C.int := 0;\n"
    "   Where : System.Address;\n"
    "begin\n"
    "   Ada.Text_IO.Put_Line (\"x\");\n"
    "   Ada.Text_IO.Put_Line (F, \"x\");\n"
    "   Ada.Integer_Text_IO.Put (N, Width => 3);\n"
    "   U1 := \"&\" (U1, U2);\n"
    "   Text_IO.Put_Line (\"y\");\n"
    "exception\n"
    "   when E : Constraint_Error => Ada.Text_IO.Put_Line (Exception_Message (E));\n"
    "end Fixture;\n";

// An instantiation of a predefined generic, in a file of its own.
const char* const Instance_Text =
    "with Ada.Unchecked_Deallocation;\n"
    "procedure Instance is\n"
    "   type Int_Access is access Integer;\n"
    "   procedure Free is new Ada.Unchecked_Deallocation (Integer, Int_Access);\n"
    "begin\n"
    "   null;\n"
    "end Instance;\n";

const Reference_Row Reference_Rows[] = {
    {"N : Integer", "Integer", "standard.ads", "type Integer is"},
    {"K : Natural", "Natural", "standard.ads", "subtype Natural"},
    {"B : Boolean", "Boolean", "standard.ads", "type Boolean is"},
    {":= True", "True", "standard.ads", "type Boolean is"},
    {"C : Character", "Character", "standard.ads", "type Character;"},
    {"S : String", "String", "standard.ads", "type String is"},
    {"D : Duration", "Duration", "standard.ads", "type Duration is"},
    {"E : Constraint_Error", "Constraint_Error", "standard.ads", "Constraint_Error : exception"},
    {"with Ada.Text_IO", "Ada", "ada.ads", "package Ada is"},
    {"with Ada.Text_IO", "Text_IO", "ada-text_io.ads", "package Ada.Text_IO is"},
    {"Put_Line (\"x\")", "Put_Line", "ada-text_io.ads", "procedure Put_Line (Item"},
    {"Put_Line (F, \"x\")", "Put_Line", "ada-text_io.ads", "procedure Put_Line (File"},
    {"Put (N, Width", "Put", "ada-text_io.ads", "procedure Put (Item  : in Num;"},
    {"Width => 3", "Width", "ada-text_io.ads", "procedure Put (Item  : in Num;"},
    {"\"&\" (U1", "\"&\"", "ada-strings-unbounded.ads", "function \"&\" (Left, Right"},
    {"Numerics.Pi", "Pi", "ada-numerics.ads", "Pi : constant"},
    {"Sqrt (X)", "Sqrt", "ada-numerics-generic_elementary_functions.ads", "function Sqrt"},
    {"Calendar.Clock", "Clock", "ada-calendar.ads", "function Clock"},
    {"Argument (1)", "Argument", "ada-command_line.ads", "function Argument ("},
    {"Exception_Message (E)", "Exception_Message", "ada-exceptions.ads", "function Exception_Message"},
    {"C.int", "int", "interfaces-c.ads", "type int "},
    {"System.Address", "Address", "system.ads", "type Address is private"},
    {"Text_IO.Put_Line (\"y\")", "Put_Line", "ada-text_io.ads", "procedure Put_Line (Item"},
};

// The place of Name in the first line of File (predefined/) that holds
// Declaration, outside comments: "FILE/L/C".
std::string Declared_At(const std::string& File, const std::string& Declaration, const std::string& Name) {
  std::ifstream Source(Folder + "/" + File);
  const std::string Text{std::istreambuf_iterator<char>(Source), std::istreambuf_iterator<char>()};
  std::size_t At = 0;
  for (;;) {
    At = Text.find(Declaration, At);
    if (At == std::string::npos) return "(not in " + File + ")";
    const std::size_t Line_Start = Text.rfind('\n', At) + 1;
    if (Text.substr(Line_Start, At - Line_Start).find("--") == std::string::npos) break;
    ++At;
  }
  const std::size_t Name_At = Text.find(Name, At);
  const std::size_t Line_Start = Text.rfind('\n', Name_At) + 1;
  const long Line = std::count(Text.begin(), Text.begin() + static_cast<long>(Name_At), '\n') + 1;
  return Folder + "/" + File + "/" + std::to_string(Line) + "/" + std::to_string(Name_At - Line_Start + 1);
}

// "line,column" of Name inside the first occurrence of Use in Text.
std::string Used_At(const std::string& Text, const std::string& Use, const std::string& Name) {
  const std::size_t Name_At = Text.find(Name, Text.find(Use));
  const std::size_t Line_Start = Text.rfind('\n', Name_At) + 1;
  const long Line = std::count(Text.begin(), Text.begin() + static_cast<long>(Name_At), '\n') + 1;
  return std::to_string(Line) + "," + std::to_string(Name_At - Line_Start + 1);
}

TEST_F(Predefined_Library, ReferencesIntoThePredefinedUnits) {
  const fs::path Root = Source_Root();
  Write(Root / "fixture.adb", Fixture_Text);
  Write(Root / "instance.adb", Instance_Text);
  const std::string Fixture = (Root / "fixture.adb").string();
  Client C("Predefined");
  ASSERT_EQ(C.Request("P " + Root.string() + ";" + Folder), Replies{"."});
  ASSERT_EQ(C.Request("E 1"), Replies{"."});
  const Replies Errors = C.Request("S " + Fixture);
  ASSERT_FALSE(Errors.empty());
  EXPECT_EQ(Errors.front().find(Fixture), std::string::npos) << Errors.front();
  ASSERT_EQ(C.Request("E 0"), Replies{"."});
  for (const Reference_Row& Row : Reference_Rows) {
    const std::string Expected = "> " + Declared_At(Row.File, Row.Declaration, Row.Name);
    const Replies Reply = C.Request("R " + Fixture + "<" + Used_At(Fixture_Text, Row.Use, Row.Name) + ">");
    EXPECT_EQ(Reply, (Replies{Expected, "."})) << Row.Use;
  }
  // The generic name of an instantiation.
  const std::string Instance = (Root / "instance.adb").string();
  const Replies Reply =
      C.Request("R " + Instance + "<" + Used_At(Instance_Text, "is new Ada.", "Unchecked_Deallocation") + ">");
  const std::string Generic =
      "> " + Declared_At("ada-unchecked_deallocation.ads", "procedure Ada.Unchecked_Deallocation", "Unchecked_Deallocation");
  EXPECT_EQ(Reply, (Replies{Generic, "."}));
}

}  // namespace
