// A test fixture around one ada95-server child process: started before each
// test on the pipe Pipe, ended through its protocol after it (or earlier by
// Stop, after which its log can be read).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/source_cuts.hpp"
#include "server_process.hpp"
#include "test_client.hpp"

namespace Testing {

// The small Standard packages the tests write for a tree of their own: one
// that declares nothing, and one with Boolean and a 32-bit Integer.
inline const std::string Empty_Standard = "package Standard is\nend Standard;\n";
inline const std::string Boolean_And_Integer_Standard =
    "package Standard is\n   type Boolean is (False, True);\n"
    "   type Integer is range -2_147_483_648 .. 2_147_483_647;\nend Standard;\n";

// The source tree of a test: the folder Sub of Server's directory, made with
// a standard.ads of Standard_Text in it unless that text is empty.
inline std::filesystem::path Source_Root(const Server_Process& Server, const std::string& Standard_Text = {},
                                         const std::filesystem::path& Sub = "src") {
  const std::filesystem::path Root = std::filesystem::path(Server.Directory()) / Sub;
  std::filesystem::create_directories(Root);
  if (!Standard_Text.empty()) std::ofstream(Root / "standard.ads") << Standard_Text;
  return Root;
}

// A name in a source: the Nth Word (standing alone) on Line of File.
struct Place {
  std::string File;
  int Line;
  std::string Word;
  int Nth = 1;
};

// The column of P's name in Text, the text of P.File; a failure and 0 when
// there is none.
inline int Column_Of(const Place& P, const std::string& Text) {
  const Kit::Marked_Text At = Kit::Word_Place(Text, P.Word, P.Nth, P.Line);
  if (At.Line == 0) ADD_FAILURE() << "no " << P.Word << " on line " << P.Line << " of " << P.File;
  return At.Column;
}

// R at Call answers Declared.
struct Choice {
  Place Call;
  Place Declared;
  std::string Why;
};

class Served_Tree : public ::testing::Test {
 protected:
  // In_Own_Directory: the server runs in its own directory (the parent of
  // the source tree), so names without a folder are looked for there.
  explicit Served_Tree(std::string Pipe, bool In_Own_Directory = false)
      : Pipe_(std::move(Pipe)), In_Own_Directory_(In_Own_Directory) {}

  void SetUp() override {
    Server.emplace(std::vector<std::string>{Pipe_}, std::vector<std::string>{}, std::string{}, In_Own_Directory_);
    Server->Use_Pipe_Directory();
  }
  void TearDown() override {
    if (!Stopped) Stop();
  }
  // Ends the server with "T 0" from a client of its own (no other client
  // may be connected then).
  void Stop() {
    Stopped = true;
    {
      Client Last(Pipe_);
      EXPECT_EQ(Last.Request("T 0"), std::vector<std::string>{"."});
    }
    EXPECT_EQ(Server->Wait(), 0);
  }
  static void Write(const std::filesystem::path& File, const std::string& Text) { std::ofstream(File) << Text; }
  // The source tree of the test's server (Testing::Source_Root).
  std::filesystem::path Source_Root(const std::string& Standard_Text = {},
                                    const std::filesystem::path& Sub = "src") const {
    return Testing::Source_Root(*Server, Standard_Text, Sub);
  }
  // Writes Text to File below Root and returns the file's path.
  static std::string Written(const std::filesystem::path& Root, const std::string& File, const std::string& Text) {
    Write(Root / File, Text);
    return (Root / File).string();
  }
  // The column of the Nth Word (standing alone) on Line of Text; a failure
  // when there is none.
  static int Word_Column(const std::string& Text, int Line, const std::string& Word, int Nth = 1) {
    const Kit::Marked_Text Place = Kit::Word_Place(Text, Word, Nth, Line);
    if (Place.Line == 0) ADD_FAILURE() << "no " << Word << " on line " << Line;
    return Place.Column;
  }
  // Sets C's search path to Root, then predefined/, and one error line per
  // reply.
  static void Use_Root_And_Predefined(Client& C, const std::filesystem::path& Root) {
    EXPECT_EQ(C.Request("P " + Root.string() + ";" ADA95_SOURCE_DIR "/predefined"), std::vector<std::string>{"."});
    EXPECT_EQ(C.Request("E 1"), std::vector<std::string>{"."});
  }
  // Moves File's write time on by 5 s: the server takes it as changed.
  static void Touch(const std::filesystem::path& File) {
    std::filesystem::last_write_time(File, std::filesystem::last_write_time(File) + std::chrono::seconds(5));
  }
  // The parses of the unit Name of the class Kind so far, told by the log's
  // "*** new" traces (the log is read once the server has ended).
  long Parses(const std::string& Kind, const std::string& Name) const {
    long Count = 0;
    for (const std::string& Record : Server->Log_Records()) Count += Record == "*** new " + Kind + " " + Name;
    return Count;
  }
  // R's location line for the name at Line, Column of File ("> FILE/L/C"),
  // or "." when it denotes nothing (the error lines after it left out).
  static std::string R(Client& C, const std::string& File, int Line, int Column) {
    const std::vector<std::string> Reply =
        C.Request("R " + File + "<" + std::to_string(Line) + "," + std::to_string(Column) + ">");
    return !Reply.empty() && Reply.front().rfind("> ", 0) == 0 ? Reply.front() : ".";
  }
  // S's line for File of an error written "Kind Words LINE/COLUMN" ("Syntax
  // Error 3/4"), or "No errors found" for "none".
  static std::string Error_Line(const std::string& File, const std::string& Error) {
    if (Error == "none") return "No errors found";
    const auto Blank = Error.rfind(' ');
    return "<" + Error.substr(0, Blank) + "> " + File + "/" + Error.substr(Blank + 1);
  }
  // The location line of Line, Column in File.
  static std::string At(const std::string& File, int Line, int Column) {
    return "> " + File + "/" + std::to_string(Line) + "/" + std::to_string(Column);
  }

  // S's error line for File itself (the first of the reply, when it names
  // File), or "No errors found" when it has none; the lines of the other
  // loaded units are not File's.
  static std::string First_Line(Client& C, const std::string& File) {
    const std::vector<std::string> Reply = C.Request("S " + File);
    if (Reply.empty()) return "(nothing)";
    if (Reply.front().find("> " + File + "/") != std::string::npos) return Reply.front();
    for (const std::string& Line : Reply) {
      if (Line.find("> " + File + "/") != std::string::npos) return "(not first) " + Line;
    }
    return "No errors found";
  }

  // The places in From + 1 .. To - 1 where Text can be cut right after one
  // of its tokens (Kit::Token_Ends: a two-character delimiter is one token).
  static std::vector<std::size_t> Token_Ends(const std::string& Text, std::size_t From, std::size_t To) {
    std::vector<std::size_t> Cuts;
    for (const std::size_t End : Kit::Token_Ends(Text)) {
      if (End > From && End < To) Cuts.push_back(End);
    }
    return Cuts;
  }

  std::optional<Server_Process> Server;
  bool Stopped = false;

 private:
  std::string Pipe_;
  bool In_Own_Directory_;
};

// A served tree whose source folder Root holds a Standard of Boolean and
// Integer, with its files named by their names in Root.
class Rooted_Tree : public Served_Tree {
 protected:
  explicit Rooted_Tree(std::string Pipe, bool In_Own_Directory = false)
      : Served_Tree(std::move(Pipe), In_Own_Directory) {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root(Boolean_And_Integer_Standard);
  }
  void Put(const std::string& Name, const std::string& Text) const { Write(Root / Name, Text); }
  // The path of Name in Root.
  std::string At(const std::string& Name) const { return (Root / Name).string(); }
  // R's location line for the name at Line, Column of Name, or "." for none.
  std::string R(Client& C, const std::string& Name, int Line, int Column) const {
    return Served_Tree::R(C, At(Name), Line, Column);
  }
  // The location line of Line, Column in Name.
  std::string Place(const std::string& Name, int Line, int Column) const {
    return Served_Tree::At(At(Name), Line, Column);
  }

  std::filesystem::path Root;
};

// A served tree whose source folder Root (no Standard of its own: the tests
// put predefined/ after it) keeps the texts it was given, so that a Place in
// them names its column.
class Placed_Tree : public Served_Tree {
 protected:
  using Served_Tree::Served_Tree;
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root();
  }
  void Put(const std::string& File, const std::string& Text) {
    Texts[File] = Text;
    Write(Root / File, Text);
  }
  // The path of File in Root.
  std::string Path(const std::string& File) const { return (Root / File).string(); }
  int Column(const Place& P) const { return Column_Of(P, Texts.at(P.File)); }
  // The location line of P.
  std::string Location(const Place& P) const { return Served_Tree::At(Path(P.File), P.Line, Column(P)); }
  // The location lines of a reply, sorted.
  static std::vector<std::string> Sorted_Lines(const std::vector<std::string>& Reply) {
    std::vector<std::string> Lines;
    for (const std::string& Line : Reply) {
      if (Line.rfind("> ", 0) == 0) Lines.push_back(Line);
    }
    std::sort(Lines.begin(), Lines.end());
    return Lines;
  }
  // The location lines of A's reply on File, sorted.
  std::vector<std::string> Unused(Client& C, const std::string& File) const {
    return Sorted_Lines(C.Request("A " + Path(File)));
  }
  // The location lines of Places, sorted.
  std::vector<std::string> Sorted_Locations(const std::vector<Place>& Places) const {
    std::vector<std::string> Lines;
    for (const Place& P : Places) Lines.push_back(Location(P));
    std::sort(Lines.begin(), Lines.end());
    return Lines;
  }
  // The reply to the request Letter at P ("R file<line,column>").
  std::vector<std::string> Ask_At(Client& C, const std::string& Letter, const Place& P) const {
    return C.Request(Letter + " " + Path(P.File) + "<" + std::to_string(P.Line) + "," + std::to_string(Column(P)) +
                     ">");
  }
  // The location lines of L at P, sorted.
  std::vector<std::string> L(Client& C, const Place& P) const { return Sorted_Lines(Ask_At(C, "L", P)); }
  // Sets C's path to Root, then predefined/, and E 0; S finds each of Clean
  // clean.
  void Connect(Client& C, const std::vector<std::string>& Clean = {}) const {
    EXPECT_EQ(C.Request("P " + Root.string() + ";" ADA95_SOURCE_DIR "/predefined"), std::vector<std::string>{"."});
    EXPECT_EQ(C.Request("E 0"), std::vector<std::string>{"."});
    for (const std::string& File : Clean) {
      EXPECT_EQ(C.Request("S " + Path(File)), (std::vector<std::string>{"No errors found", "."})) << File;
    }
  }
  // A on File lists each of Unused_Ones once and none of Used.
  void Expect_Unused(Client& C, const std::string& File, const std::vector<Place>& Unused_Ones,
                     const std::vector<Place>& Used) const {
    const std::vector<std::string> Listed = Unused(C, File);
    for (const Place& Each : Unused_Ones) {
      EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Location(Each)), 1)
          << "A on " << File << " misses " << Each.Word << " of line " << Each.Line;
    }
    for (const Place& Each : Used) {
      EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Location(Each)), 0)
          << "A on " << File << " lists " << Each.Word << " of line " << Each.Line;
    }
  }
  // A on File (C on Root and predefined/) lists none of Used.
  void Expect_Unlisted(Client& C, const std::string& File, const std::vector<Place>& Used) const {
    const std::vector<std::string> Unused = C.Request("A " + Path(File));
    for (const Place& Each : Used) {
      EXPECT_EQ(std::count(Unused.begin(), Unused.end(), Location(Each)), 0)
          << "A on " << File << " lists " << Each.Word << " of line " << Each.Line << " of " << Each.File;
    }
  }
  // Connect (C, Clean); R at each use answers its declaration.
  void Check_Uses(Client& C, const std::vector<std::string>& Clean,
                  const std::vector<std::pair<Place, Place>>& Uses) const {
    Connect(C, Clean);
    for (const auto& [Use, Declaration] : Uses) {
      EXPECT_EQ(Served_Tree::R(C, Path(Use.File), Use.Line, Column(Use)), Location(Declaration))
          << Use.Word << " (" << Use.Nth << ") on line " << Use.Line << " of " << Use.File;
    }
  }
  // With C on Root and predefined/: S finds each of Clean clean, and R at
  // each call answers its choice.
  void Check_Choices(Client& C, const std::vector<std::string>& Clean, const std::vector<Choice>& Choices) const {
    Use_Root_And_Predefined(C, Root);
    for (const std::string& File : Clean) EXPECT_EQ(First_Line(C, Path(File)), "No errors found") << File;
    for (const Choice& Each : Choices) {
      EXPECT_EQ(R(C, Path(Each.Call.File), Each.Call.Line, Column(Each.Call)), Location(Each.Declared))
          << Each.Call.Word << " on line " << Each.Call.Line << ": " << Each.Why;
    }
  }

  std::filesystem::path Root;
  std::map<std::string, std::string> Texts;
};

}  // namespace Testing
