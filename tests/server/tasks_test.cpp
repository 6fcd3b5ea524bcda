// Task and protected units end to end: small files of the test's own, over
// predefined/'s core files, analysed by ada95-server (a child process): S's
// error lines, R's answers, A's unused declarations and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/source_cuts.hpp"
#include "kit/task_fixtures.hpp"
#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};

// A place in a source: line and column, from 1.
struct Place {
  int Line = 0;
  int Column = 0;
};

// The place of the Nth (from 1) whole-word occurrence of Word in Text.
Place Place_Of(const std::string& Text, const std::string& Word, int Nth = 1) {
  const Kit::Marked_Text M = Kit::Word_Place(Text, Word, Nth);
  return {M.Line, M.Column};
}

// A file of the test: its path and its text.
struct Source_File {
  std::string Path;
  const std::string& Text;
};

// A name (the Nth whole Word of a text) and where R must answer that it is
// declared: the To_Nth To_Word of the target text, or nothing when To_Word
// is empty.
struct Link {
  std::string Word;
  int Nth;
  std::string To_Word;
  int To_Nth = 1;
  std::string Why = "";
};

class Tasks_Test : public Testing::Served_Tree {
 protected:
  Tasks_Test() : Served_Tree("Tasks") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root();
  }

  // Writes File under Root with Text and a write time of its own (a file
  // written again is seen as changed); returns its path.
  std::string Write(const std::string& File, const std::string& Text) {
    const fs::path Path = Root / File;
    Served_Tree::Write(Path, Text);
    fs::last_write_time(Path, Base_Time + std::chrono::seconds(++Writes));
    return Path.string();
  }

  // Sets C's search path to Root;predefined and one error line per reply.
  void Prepare(Client& C) const { Use_Root_And_Predefined(C, Root); }

  // S's first line for File when it names File, else "No errors found"
  // (another unit's line) or what came.
  static std::string S(Client& C, const std::string& File) {
    const Replies Reply = C.Request("S " + File);
    if (Reply.empty()) return "(nothing)";
    if (Reply.front().find("> " + File + "/") != std::string::npos) return Reply.front();
    return Reply.front() == "No errors found" || Reply.front().rfind("<", 0) == 0 ? "No errors found"
                                                                                    : Reply.front();
  }
  // The location line of P in File.
  static std::string Location(const std::string& File, Place P) { return At(File, P.Line, P.Column); }

  // R at each link's name in From answers its place in To.
  static void Expect_Links(Client& C, const Source_File& From, const Source_File& To, const std::vector<Link>& Links) {
    for (const Link& L : Links) {
      const Place Name = Place_Of(From.Text, L.Word, L.Nth);
      const Place Declaration = L.To_Word.empty() ? Place{} : Place_Of(To.Text, L.To_Word, L.To_Nth);
      const std::string Expected =
          L.To_Word.empty() ? "." : At(To.Path, Declaration.Line, Declaration.Column);
      EXPECT_EQ(R(C, From.Path, Name.Line, Name.Column), Expected)
          << L.Word << " #" << L.Nth << " " << L.Why;
    }
  }

  // Text as m.adb: S answers no error and R each link as Expect_Links;
  // the server then ends, and its log holds no parser exception.
  void Expect_Clean_Links(const std::string& Text, const std::vector<Link>& Links) {
    const std::string File = Write("m.adb", Text);
    {
      Client C("Tasks");
      Prepare(C);
      EXPECT_EQ(S(C, File), "No errors found");
      Expect_Links(C, {File, Text}, {File, Text}, Links);
    }
    Stop();
    EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
  }

  fs::path Root;
  fs::file_time_type Base_Time = fs::file_time_type::clock::now() - std::chrono::hours(24);
  int Writes = 0;
};

// -- S: first errors ------------------------------------------------------------------

struct Row {
  std::string Text;   // "@" before the erroneous token; from "package" or
                      // "-->" a whole specification, else M's declarations
  std::string Error;  // "none", or the error's kind in words
};

// One file per row; a row's error at the marked token.
TEST_F(Tasks_Test, FirstErrors) {
  const std::string Task_E = "task T is entry E; entry F (1 .. 3); end T;\ntask body T is\nbegin\n";
  auto Select = [&](const std::string& Statements) { return Task_E + Statements + "\nend T;"; };
  const Row Rows[] = {
      {"protected P@;", "Not Implemented"},
      {"protected type P@;", "Syntax Error"},
      {"protected type P (D : Integer)@;", "Syntax Error"},
      {"task T is end @U;", "Designator Expected"},
      {"task T is end t;\ntask U is end;", "none"},
      {"task T is private private @end T;", "Syntax Error"},
      {"protected P is @X : Integer; end P;", "Syntax Error"},
      {"task type T is @new I with entry E; end T;", "Syntax Error"},
      {"protected type P is procedure Q is begin null; end Q; end P;", "none"},
      {"package Q is\n   protected type P is procedure R @is begin null; end R; end P;\nend Q;\n", "Syntax Error"},
      {"task T;\ntask body T is @null; end T;", "Syntax Error"},
      {"protected P is end P;\nprotected body P is @X : Integer; end P;", "Syntax Error"},
      {"protected P is entry E; end P;\nprotected body P is entry E when True is begin null; end @F; end P;",
       "Designator Expected"},
      {Select("   accept F@;"), "Syntax Error"},
      {"--> Style : Quillmoor\npackage Q is\n   task @worker;\nend Q;\n", "Style Error"},
      // Select statements.
      {Select("   select accept E; or terminate; end select;"), "none"},
      {Select("   select when True => accept E; or when True => terminate; end select;"), "none"},
      {Select("   select terminate; end select;"), "none"},
      {Select("   select delay 1.0; or accept E; end select;"), "none"},
      {Select("   select E; null; else null; end select;"), "none"},
      {Select("   select E; or delay 1.0; null; end select;"), "none"},
      {Select("   select delay 1.0; then abort null; end select;"), "none"},
      {Select("   select E; then abort null; end select;"), "none"},
      {Select("   select E; @end select;"), "Syntax Error"},
      {Select("   select E; null; @end select;"), "Syntax Error"},
      {Select("   select E; or delay 1.0; @or delay 2.0; end select;"), "Syntax Error"},
      {Select("   select delay 1.0; null; then abort null; end select;"), "none"},
      {Select("   select E; null; then abort null; end select;"), "none"},
      {Select("   select accept E; or @F; end select;"), "Syntax Error"},
      {Select("   select @end select;"), "Syntax Error"},
      {Select("   select accept E; else @end select;"), "Syntax Error"},
  };
  {
    Client C("Tasks");
    Prepare(C);
    int N = 0;
    for (const Row& Row : Rows) {
      const bool Is_Spec = Row.Text.find("package Q") != std::string::npos;
      const std::string Unit = (Is_Spec ? "Q" : "M") + std::to_string(++N);
      std::string Text = Row.Text;
      if (Is_Spec) {
        for (std::size_t I = Text.find("Q"); I != std::string::npos; I = Text.find("Q", I + Unit.size())) {
          if (Text.compare(I, 3, "Q i") == 0 || Text.compare(I, 3, "Q;\n") == 0) Text.replace(I, 1, Unit);
        }
      } else {
        Text = "procedure " + Unit + " is\n" + Text + "\nbegin\n   null;\nend " + Unit + ";\n";
      }
      const Kit::Marked_Text M = Kit::Marked(Text);
      std::string Name;
      for (const char Letter : Unit) Name += static_cast<char>(std::tolower(static_cast<unsigned char>(Letter)));
      const std::string File = Write(Name + (Is_Spec ? ".ads" : ".adb"), M.Text);
      const std::string Expected = Row.Error == "none" ? "No errors found"
                                                       : "<" + Row.Error + "> " + File + "/" + std::to_string(M.Line) +
                                                             "/" + std::to_string(M.Column);
      EXPECT_EQ(S(C, File), Expected) << M.Text;
    }
  }
  Stop();
  EXPECT_TRUE(Server->Logged("!!! Incomplete protected definition"));
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// -- R and A: the two objects of a task type, accepts ------------------------------

const std::string& Two_Objects = Kit::Task_Two_Objects;

// The accept answers the entry its profile chooses, and that one is used:
// A lists the other homograph. The discriminant is seen in the body only.
TEST_F(Tasks_Test, AcceptsAndTheEntriesTheyChoose) {
  const std::string File = Write("m.adb", Two_Objects);
  const std::string& T = Two_Objects;
  Client C("Tasks");
  Prepare(C);
  EXPECT_EQ(S(C, File), "No errors found");
  Expect_Links(C, {File, T}, {File, T},
               {{"E", 3, "E", 1, "the accept: the Integer entry"},
                {"X", 5, "X", 4, "the accept's parameter"},
                {"E", 4, "E", 3, "the end name: the accept"},
                {"D", 2, "", 1, "outside the body"},
                {"D", 3, "D", 1, "inside the body"}});
  const Place W_T = Place_Of(T, "T", 3);
  EXPECT_NE(R(C, File, W_T.Line, W_T.Column), ".");
  const Place E_Integer = Place_Of(T, "E", 1), E_Float = Place_Of(T, "E", 2);

  const Replies Unused = C.Request("A " + File);
  auto Listed = [&](Place P) {
    return std::find(Unused.begin(), Unused.end(), Location(File, P)) != Unused.end();
  };
  EXPECT_TRUE(Listed(E_Float)) << testing::PrintToString(Unused);
  EXPECT_FALSE(Listed(E_Integer)) << testing::PrintToString(Unused);
  EXPECT_FALSE(Listed(Place_Of(T, "F", 1)));
  EXPECT_FALSE(Listed(Place_Of(T, "G", 1)));
}

// An accept of a discriminant is no error and no failure; an accept in a
// procedure inside the task body looks in the procedure's specification.
TEST_F(Tasks_Test, AcceptsThatFindNoEntry) {
  const std::string Text =
      "procedure M is\n"
      "   task type T (D : Integer) is entry E; end T;\n"
      "   task body T is\n"
      "      Y : Integer;\n"
      "      procedure Q is begin accept E; end Q;\n"
      "   begin\n"
      "      accept D;\n"
      "      Y := 1;\n"
      "   end T;\n"
      "begin\n"
      "   null;\n"
      "end M;\n";
  Expect_Clean_Links(Text, {{"D", 2, ""}, {"E", 2, ""}, {"Y", 2, "Y", 1}});
}

// Representation clauses among a task's or protected unit's items: their
// names are read in the unit (an entry, a component, an operation) and
// around it.
TEST_F(Tasks_Test, RepresentationClausesInUnits) {
  const std::string Text =
      "procedure M is\n"
      "   A : Integer;\n"
      "   task T is\n"
      "      entry E;\n"
      "      for E'Address use A;\n"
      "   end T;\n"
      "   protected P is\n"
      "      procedure Q;\n"
      "      for Q'Address use A;\n"
      "   private\n"
      "      C : Integer;\n"
      "      for C'Size use 32;\n"
      "   end P;\n"
      "   task body T is begin null; end T;\n"
      "   protected body P is\n"
      "      for Q'Address use A;\n"
      "      procedure Q is begin null; end Q;\n"
      "   end P;\n"
      "begin\n"
      "   null;\n"
      "end M;\n";
  Expect_Clean_Links(Text, {{"E", 2, "E", 1, "the entry"},
                            {"A", 2, "A", 1},
                            {"Q", 2, "Q", 1, "the operation in the definition"},
                            {"C", 2, "C", 1, "the component"},
                            {"A", 3, "A", 1},
                            {"Q", 3, "Q", 1, "in the body"},
                            {"A", 4, "A", 1, "in the body"}});
}

// -- R: completions ----------------------------------------------------------------

const std::string P_Spec =
    "package P is\n"
    "   protected type PT is\n"
    "      entry E;\n"
    "      entry E2 (1 .. 10) (X : Integer);\n"
    "      procedure Q;\n"
    "   private\n"
    "      C : Integer := 0;\n"
    "   end PT;\n"
    "end P;\n";
const std::string P_Body =
    "package body P is\n"
    "   protected body PT is\n"
    "      entry E when C > 0 is begin null; end E;\n"
    "      entry E2 (for I in 1 .. 10) (X : Integer) when I > 0 is begin null; end E2;\n"
    "      procedure Q is begin null; end Q;\n"
    "   end PT;\n"
    "end P;\n";

// Across units: the body's entries and operations lead to their
// declarations and back; the barrier sees the components and the index.
TEST_F(Tasks_Test, CompletionAcrossUnits) {
  const std::string Spec = Write("p.ads", P_Spec);
  const std::string Body = Write("p.adb", P_Body);
  Client C("Tasks");
  Prepare(C);
  EXPECT_EQ(S(C, Body), "No errors found");
  Expect_Links(C, {Body, P_Body}, {Spec, P_Spec}, {{"E", 1, "E", 1}, {"C", 1, "C", 1, "in the barrier"}});
  Expect_Links(C, {Body, P_Body}, {Body, P_Body}, {{"I", 2, "I", 1, "the index in the barrier"}});
  Expect_Links(C, {Spec, P_Spec}, {Body, P_Body}, {{"Q", 1, "Q", 1}, {"PT", 1, "PT", 1}});
}

// In one unit a task's declaration and body lead to each other.
TEST_F(Tasks_Test, CompletionInOneUnit) {
  const std::string Text =
      "procedure M is\n"
      "   task T is entry E; end T;\n"
      "   task body T is begin accept E; end T;\n"
      "begin\n"
      "   null;\n"
      "end M;\n";
  Expect_Clean_Links(Text, {{"T", 1, "T", 3}, {"T", 3, "T", 1}, {"E", 2, "E", 1}});
}

// -- Cut-off files ---------------------------------------------------------------

// The fixtures cut after each token before their last ";": S answers an
// error line of the file every time, and nothing fails.
TEST_F(Tasks_Test, CutOffFixtures) {
  const std::string Select =
      "procedure M is\n   task T is entry E; end T;\n   task body T is\n   begin\n"
      "      select accept E; or delay 1.0; or terminate; end select;\n"
      "      select E; or delay 1.0; null; end select;\n"
      "      select delay 1.0; then abort null; end select;\n   end T;\nbegin\n   null;\nend M;\n";
  struct Fixture {
    const char* File;
    std::string Text;
  };
  const Fixture Fixtures[] = {{"m.adb", Two_Objects}, {"m.adb", Select}, {"p.ads", P_Spec}, {"p.adb", P_Body}};
  Write("p.ads", P_Spec);
  {
    Client C("Tasks");
    Prepare(C);
    for (const Fixture& F : Fixtures) {
      const std::size_t Last = F.Text.rfind(';');
      for (const std::size_t Cut : Kit::Token_Ends(F.Text)) {
        if (Cut > Last) break;
        const std::string File = Write(F.File, F.Text.substr(0, Cut));
        const std::string Line = S(C, File);
        EXPECT_EQ(Line.rfind("<", 0), 0u) << F.Text.substr(0, Cut) << "\n-> " << Line;
      }
      Write(F.File, F.Text);
    }
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

}  // namespace

namespace {

// An entry's name before an attribute denotes the entry, a family's
// without an index (E'Caller in its body, RM C.7.1), where a family's name
// otherwise takes an index: in a family's body and in a plain entry's.
TEST_F(Tasks_Test, TheCallerOfAnEntryFamilyAndOfAnEntry) {
  const std::string Text =
      "with Ada.Task_Identification;\n"
      "procedure M is\n"
      "   protected Door is\n"
      "      entry Lounge (Boolean) (N : Integer);\n"
      "      entry Single (N : Integer);\n"
      "   end Door;\n"
      "   protected body Door is\n"
      "      entry Lounge (for Toggle in Boolean) (N : Integer) when True is\n"
      "         Id : Ada.Task_Identification.Task_Id := Lounge'Caller;\n"
      "      begin\n"
      "         null;\n"
      "      end Lounge;\n"
      "      entry Single (N : Integer) when True is\n"
      "         Id : Ada.Task_Identification.Task_Id := Single'Caller;\n"
      "      begin\n"
      "         null;\n"
      "      end Single;\n"
      "   end Door;\n"
      "begin\n"
      "   Door.Lounge (True) (1);\n"
      "end M;\n";
  Expect_Clean_Links(Text, {{"Lounge", 3, "Lounge", 2, "the family's 'Caller in its body"},
                            {"Single", 3, "Single", 2, "the entry's 'Caller in its body"},
                            {"Lounge", 5, "Lounge", 1, "a call of a member after the body"}});
}

}  // namespace
