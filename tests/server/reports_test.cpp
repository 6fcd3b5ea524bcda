// The reports of usages (L) and of unused declarations (A) end to end:
// ada95-server as a child process, the stand-in index server Lorvex beside
// it (tests/programs/Lorvex.cpp) recording what it receives, and the
// server's log read back.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/pipe_support.hpp"
#include "platform/windows-files.hpp"
#include "server/server.hpp"
#include "served_tree.hpp"
#include "server_process.hpp"
#include "test_client.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Testing::Server_Process;
using Replies = std::vector<std::string>;

const Replies End{"."};

std::string Integer(std::uint32_t N) {
  return {static_cast<char>(N), static_cast<char>(N >> 8), static_cast<char>(N >> 16), static_cast<char>(N >> 24)};
}

class Reports_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char Template[] = "/tmp/ada95-reports-XXXXXX";
    Scratch = mkdtemp(Template);
    Record = (Scratch / "record.txt").string();
  }
  void TearDown() override {
    if (Server && !Stopped) Stop();
    std::error_code Ignored;
    fs::remove_all(Scratch, Ignored);
  }
  // A server whose Lorvex answers as Mode says; Program: another copy of
  // the server.
  void Start(const std::string& Mode = "ack", const std::string& Program = {}) {
    Server.emplace(std::vector<std::string>{"Reports"},
                   std::vector<std::string>{"LORVEX_RECORD=" + Record, "LORVEX_MODE=" + Mode}, Program);
    Server->Use_Pipe_Directory();
    Root = Testing::Source_Root(*Server, Testing::Empty_Standard, "Src");
  }
  void Stop() {
    Stopped = true;
    {
      Client Last("Reports");
      EXPECT_EQ(Last.Request("T 0"), End);
    }
    EXPECT_EQ(Server->Wait(), 0);
  }
  // Stops the server and starts a fresh one in a fresh directory.
  void Restart() {
    Stop();
    Server.reset();
    Stopped = false;
    Start();
  }
  void Write(const std::string& Name, const std::string& Text) const { std::ofstream(Root / Name) << Text; }
  // p.ads declares X, used by no one; q.ads and q.adb name P in their with
  // clauses.
  void Write_P_And_Q() const {
    Write("p.ads", "package P is\n   procedure X;\nend P;\n");
    Write("q.ads", "with P;\npackage Q is\nend Q;\n");
    Write("q.adb", "with P;\npackage body Q is\nend Q;\n");
  }
  std::string File(const std::string& Name) const { return (Root / Name).string(); }
  static void Check(Client& C, const std::vector<std::pair<std::string, Replies>>& Exchanges) {
    for (const auto& [Request, Expected] : Exchanges) EXPECT_EQ(C.Request(Request), Expected) << Request;
  }

  // The lines Lorvex recorded so far.
  std::vector<std::string> Recorded() const {
    std::vector<std::string> Lines;
    std::ifstream In(Record, std::ios::binary);
    for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
    return Lines;
  }
  // Waits (at most 30 s) until Lorvex recorded Line.
  bool Wait_For(const std::string& Line) const {
    for (int I = 0; I < 3000; ++I) {
      const auto Lines = Recorded();
      if (std::find(Lines.begin(), Lines.end(), Line) != Lines.end()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // The messages Lorvex received, decoded.
  std::vector<std::string> Messages() const {
    std::vector<std::string> Result;
    for (const std::string& Line : Recorded()) {
      if (Line.rfind("message", 0) != 0) continue;
      std::string Bytes;
      for (std::size_t I = 8; I + 1 < Line.size(); I += 2) {
        Bytes += static_cast<char>(std::stoi(Line.substr(I, 2), nullptr, 16));
      }
      Result.push_back(Bytes);
    }
    return Result;
  }
  std::vector<std::string> Arguments() const {
    std::vector<std::string> Result;
    for (const std::string& Line : Recorded()) {
      if (Line.rfind("arg ", 0) == 0) Result.push_back(Line.substr(4));
    }
    return Result;
  }
  void Forget_Record() const { fs::remove(Record); }
  // The log's records in order: the seconds since midnight and the text.
  std::vector<std::pair<double, std::string>> Timed_Records() const {
    std::vector<std::pair<double, std::string>> Records;
    std::ifstream In(Server->Directory() + "/server.log", std::ios::binary);
    for (std::string Line; std::getline(In, Line);) {
      if (!Line.empty() && Line.back() == '\r') Line.pop_back();
      const std::size_t Arrow = Line.find(") => ");
      if (Arrow != std::string::npos) Records.push_back({std::stod(Line), Line.substr(Arrow + 5)});
    }
    return Records;
  }

  fs::path Scratch;
  std::string Record;
  std::optional<Server_Process> Server;
  fs::path Root;
  bool Stopped = false;
};

TEST_F(Reports_Test, UsagesGoToTheClient) {
  Start();
  Write_P_And_Q();
  Write("v.ads", "package V is\n   $\nend V;\n");
  Write("w.ads", "package W is\n   $\nend W;\n");
  const std::string P = File("p.ads");
  const std::string Error_V = "<Unknown Character> " + File("v.ads") + "/2/4";
  const std::string Error_W = "<Unknown Character> " + File("w.ads") + "/2/4";
  Client C("Reports");
  Check(C, {{"P " + Root.string(), End},
            {"E 0", End},
            {"S " + File("q.ads"), {"No errors found", "."}},
            // q.adb is not loaded yet: it is not scanned.
            {"L " + P + "<1,9>", {"> " + File("q.ads") + "/1/6", "."}},
            {"S " + File("q.adb"), {"No errors found", "."}},
            // A specification's uses come before its body's; the defining
            // name itself never comes.
            {"L " + P + "<1,9>", {"> " + File("q.ads") + "/1/6", "> " + File("q.adb") + "/1/6", "."}},
            {"L " + P + "<1,9)", {"> " + File("q.ads") + "/1/6", "> " + File("q.adb") + "/1/6", "."}},
            // A use, an unused declaration, a reserved word, a line past the
            // end, a file that is not found.
            {"L " + File("q.ads") + "<1,6>", End},
            {"L " + P + "<2,14>", End},
            {"L " + P + "<1,1>", {"Declaration not used", "."}},
            {"L " + P + "<9,1>", {"Declaration not used", "."}},
            {"L " + File("none.ads") + "<1,1>", {"Declaration not used", "."}},
            {"S " + File("v.ads"), {"No errors found", "."}},
            {"E 1", End},
            // Column 0 and malformed positions: "Internal Error"; a column 0
            // still selects the file's errors.
            {"L " + P + "<1,0>", {"Internal Error", Error_V, "."}},
            {"L " + P + "<0,1>", {"Internal Error", "."}},
            {"L " + P, {"Internal Error", "."}},
            {"L " + P + "<1>", {"Internal Error", "."}},
            {"L " + P + "<x,1>", {"Internal Error", "."}},
            {"E 2", End},
            {"L " + P + "<1,9>", {"> " + File("q.ads") + "/1/6", "> " + File("q.adb") + "/1/6", Error_V, "."}},
            // A selects nothing: its lines continue the last selection (O
            // sends its file's error, A the other one).
            {"S " + File("w.ads"), {Error_W, Error_V, "."}},
            {"O " + File("v.ads"), {Error_V, "."}},
            {"A " + File("none.ads"), {Error_W, "."}}});
  C.Close();
  Stop();
  EXPECT_EQ(Server->Count_Starting("Locations_Of_Usage: Exception = CONSTRAINT_ERROR"), 5);
}

// Per file, the lines of its findings ("file|line|column" each).
std::vector<std::pair<std::string, std::vector<std::string>>> By_File(const Replies& Reply) {
  std::vector<std::pair<std::string, std::vector<std::string>>> Files;
  for (const std::string& Line : Reply) {
    if (Line.rfind("> ", 0) != 0) continue;
    const std::string Place = Line.substr(2);
    const std::string Name = fs::path(Place.substr(0, Place.find('|'))).filename().string();
    if (Files.empty() || Files.back().first != Name) Files.push_back({Name, {}});
    Files.back().second.push_back(Place.substr(Place.find('|') + 1));
  }
  return Files;
}

std::vector<std::string> Names_Of(const std::vector<std::pair<std::string, std::vector<std::string>>>& Files) {
  std::vector<std::string> Names;
  for (const auto& F : Files) Names.push_back(F.first);
  return Names;
}

bool Has(const std::vector<std::pair<std::string, std::vector<std::string>>>& Files, const std::string& Name,
         const std::string& Place) {
  for (const auto& F : Files) {
    if (F.first == Name && std::find(F.second.begin(), F.second.end(), Place) != F.second.end()) return true;
  }
  return false;
}

// The procedure X of p.ads is called twice in p.adb (before its body, so
// the calls denote the declaration) and once in m.adb; V is local to p.adb
// and called once there.
TEST_F(Reports_Test, UsesAcrossUnits) {
  const auto Write_P = [this] {
    Write("p.ads", "package P is\n   procedure X;\n   procedure Q;\nend P;\n");
    Write("p.adb",
          "package body P is\n   procedure V is\n   begin\n      X;\n   end V;\n   procedure Q is\n   begin\n"
          "      X;\n      V;\n   end Q;\n   procedure X is\n   begin\n      null;\n   end X;\nend P;\n");
  };
  Start();
  Write_P();
  Write("m.adb", "with P;\nprocedure M is\nbegin\n   P.X;\nend M;\n");
  const std::string At_X = "L " + File("p.ads") + "<2,14>";
  const std::string In_Body_1 = "> " + File("p.adb") + "/4/7";
  const std::string In_Body_2 = "> " + File("p.adb") + "/8/7";
  const std::string In_M = "> " + File("m.adb") + "/4/6";
  {
    Client C("Reports");
    Check(C, {{"P " + Root.string(), End},
              {"E 0", End},
              {"S " + File("p.adb"), {"No errors found", "."}},
              // m.adb is not loaded yet: it is not scanned.
              {At_X, {In_Body_1, In_Body_2, "."}},
              {"S " + File("m.adb"), {"No errors found", "."}}});
    // The units in the library's order, each one's uses in token order.
    const Replies Uses = C.Request(At_X);
    EXPECT_TRUE(Uses == (Replies{In_Body_1, In_Body_2, In_M, "."}) || Uses == (Replies{In_M, In_Body_1, In_Body_2, "."}))
        << ::testing::PrintToString(Uses);
    // X's body: the uses of the declaration it completes, in the same order.
    EXPECT_EQ(C.Request("L " + File("p.adb") + "<11,14>"), Uses);
    Check(C, {// V: its body only. A use finds nothing.
              {"L " + File("p.adb") + "<2,14>", {"> " + File("p.adb") + "/9/7", "."}},
              {"L " + File("p.adb") + "<4,7>", End},
              {"I x", End},
              {"L " + File("p.adb") + "<2,14>", {"Declaration used", "."}}});
    ASSERT_TRUE(Wait_For("end of session"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Local usage of P.V", Windows::Files::Real_Path(File("p.adb")),
                                                    "\x01", "      V;", Integer(9), Integer(7), "", ""}));
    Forget_Record();
    Check(C, {{At_X, {"Declaration used", "."}}});
    ASSERT_TRUE(Wait_For("end of session"));
    EXPECT_EQ(Messages()[0], "Usage of P.X");
  }
  // A fresh server: A on p.ads does not load p.adb, so X counts as unused
  // there; A on p.adb loads it.
  Restart();
  Write_P();
  Client C("Reports");
  Check(C, {{"P " + Root.string(), End}, {"E 0", End}, {"F %f|%r|%c", End}});
  EXPECT_TRUE(Has(By_File(C.Request("A " + File("p.ads"))), "p.ads", "2|14"));
  const auto With_Body = By_File(C.Request("A " + File("p.adb")));
  EXPECT_EQ(Names_Of(With_Body), (std::vector<std::string>{"p.ads"}));
  EXPECT_FALSE(Has(With_Body, "p.ads", "2|14"));
  EXPECT_TRUE(Has(With_Body, "p.ads", "3|14"));
}

// The same over objects: p.ads declares X, Y := X and a procedure Q; p.adb
// assigns X twice over and has an object V of its own, used once; m.adb
// assigns P.X. L at X: its four uses, p.ads's (the spec) before p.adb's;
// never the defining name. A on p.ads alone counts only the uses of p.ads;
// with p.adb loaded, Y's and V's uses count.
TEST_F(Reports_Test, UsesOfObjects) {
  const auto Write_Tree = [this] {
    Write("standard.ads", "package Standard is\n   type Integer is range -2147483648 .. 2147483647;\nend Standard;\n");
    Write("p.ads", "package P is\n   X : Integer := 1;\n   Y : Integer := X;\n   procedure Q;\nend P;\n");
    Write("p.adb",
          "package body P is\n   V : Integer := 2;\n   procedure Q is\n   begin\n      X := V;\n      Y := X;\n"
          "   end Q;\nend P;\n");
    Write("m.adb", "with P;\nprocedure M is\nbegin\n   P.X := 0;\nend M;\n");
  };
  Start();
  Write_Tree();
  const std::string At_X = "L " + File("p.ads") + "<2,4>";
  const std::string In_Spec = "> " + File("p.ads") + "/3/19";
  const std::string In_Body_1 = "> " + File("p.adb") + "/5/7";
  const std::string In_Body_2 = "> " + File("p.adb") + "/6/12";
  const std::string In_M = "> " + File("m.adb") + "/4/6";
  {
    Client C("Reports");
    Check(C, {{"P " + Root.string(), End},
              {"E 0", End},
              {"S " + File("p.adb"), {"No errors found", "."}},
              {"S " + File("m.adb"), {"No errors found", "."}}});
    const Replies Uses = C.Request(At_X);
    EXPECT_TRUE(Uses == (Replies{In_Spec, In_Body_1, In_Body_2, In_M, "."}) ||
                Uses == (Replies{In_M, In_Spec, In_Body_1, In_Body_2, "."}))
        << ::testing::PrintToString(Uses);
    Check(C, {// V: its body's line only; a use and a reserved word find nothing.
              {"L " + File("p.adb") + "<2,4>", {"> " + File("p.adb") + "/5/12", "."}},
              {"L " + File("p.adb") + "<5,7>", End},
              {"L " + File("p.ads") + "<1,1>", {"Declaration not used", "."}},
              {"I x", End},
              {"L " + File("p.adb") + "<2,4>", {"Declaration used", "."}}});
    ASSERT_TRUE(Wait_For("end of session"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Local usage of P.V", Windows::Files::Real_Path(File("p.adb")),
                                                    "\x01", "      X := V;", Integer(5), Integer(12), "", ""}));
  }
  Restart();
  Write_Tree();
  Client C("Reports");
  Check(C, {{"P " + Root.string(), End}, {"E 0", End}, {"F %f|%r|%c", End}});
  const auto Alone = By_File(C.Request("A " + File("p.ads")));
  EXPECT_FALSE(Has(Alone, "p.ads", "2|4")) << "X is used by Y";
  EXPECT_TRUE(Has(Alone, "p.ads", "3|4")) << "Y is used only in p.adb";
  const auto With_Body = By_File(C.Request("A " + File("p.adb")));
  EXPECT_FALSE(Has(With_Body, "p.ads", "2|4"));
  EXPECT_FALSE(Has(With_Body, "p.ads", "3|4"));
  EXPECT_FALSE(Has(With_Body, "p.adb", "2|4")) << "V";
}

TEST_F(Reports_Test, UnusedDeclarationsInTheOrderOfTheClosure) {
  Start();
  // A chain: p.ads withs Q, p.adb withs R; each unit and body declares one
  // procedure that nothing calls.
  Write("q.ads", "package Q is\n   procedure Q1;\nend Q;\n");
  Write("q.adb", "package body Q is\n   procedure Q2;\nend Q;\n");
  Write("r.ads", "package R is\n   procedure R1;\nend R;\n");
  Write("r.adb", "package body R is\n   procedure R2;\nend R;\n");
  Write("p.ads", "with Q;\npackage P is\n   procedure P1;\nend P;\n");
  Write("p.adb", "with R;\npackage body P is\n   procedure P2;\nend P;\n");
  // A cycle: c.ads withs D, d.adb withs C.
  Write("c.ads", "with D;\npackage C is\n   procedure C1;\nend C;\n");
  Write("c.adb", "package body C is\n   procedure C2;\nend C;\n");
  Write("d.ads", "package D is\nend D;\n");
  Write("d.adb", "with C;\npackage body D is\nend D;\n");
  // A unit named System, and a unit reached only through it.
  Write("s.ads", "with System;\nwith Missing;\npackage S is\n   procedure S1;\nend S;\n");
  Write("system.ads", "with Below;\npackage System is\n   procedure Sys;\nend System;\n");
  Write("below.ads", "package Below is\n   procedure B1;\nend Below;\n");
  Client C("Reports");
  Check(C, {{"P " + Root.string(), End}, {"E 0", End}, {"F %f|%r|%c", End}});

  const auto Chain = By_File(C.Request("A " + File("p.adb")));
  EXPECT_EQ(Names_Of(Chain), (std::vector<std::string>{"q.ads", "q.adb", "p.ads", "r.ads", "r.adb", "p.adb"}));
  for (const auto& [Name, Place] : std::vector<std::pair<std::string, std::string>>{
           {"q.ads", "2|14"}, {"q.adb", "2|14"}, {"p.ads", "3|14"}, {"r.ads", "2|14"}, {"r.adb", "2|14"},
           {"p.adb", "3|14"}}) {
    EXPECT_TRUE(Has(Chain, Name, Place)) << Name << " " << Place;
  }

  // The requested specification's own body is not loaded, even when a
  // body of the closure withs the specification.
  const auto Cycle = By_File(C.Request("A " + File("c.ads")));
  EXPECT_EQ(Names_Of(Cycle), (std::vector<std::string>{"d.ads", "d.adb", "c.ads"}));
  EXPECT_TRUE(Has(Cycle, "c.ads", "3|14"));
  for (const auto& F : Cycle) {
    std::vector<std::string> Sorted = F.second;
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(std::adjacent_find(Sorted.begin(), Sorted.end()), Sorted.end()) << F.first;
  }

  const auto Skipped = By_File(C.Request("A " + File("s.ads")));
  EXPECT_EQ(Names_Of(Skipped), (std::vector<std::string>{"s.ads"}));
  EXPECT_TRUE(Has(Skipped, "s.ads", "4|14"));
  C.Close();
  Stop();
  EXPECT_FALSE(Server->Logged("*** add Library_Package_Body C"));
  EXPECT_EQ(Server->Count_Starting("*** add Library_Package_Body"), 4);  // Q, R, P and D
  // The unresolved name of s.ads (Missing) is logged; the summary is not.
  EXPECT_TRUE(Server->Logged("___ No Reference in File " + File("s.ads") + " at line 2"));
  EXPECT_EQ(Server->Count_Starting("___ No Reference in File "), 1);
  EXPECT_EQ(Server->Count_Starting("___ Number of unresolved references"), 0);
}

TEST_F(Reports_Test, ReportsToTheIndexServer) {
  Start();
  Write_P_And_Q();
  Write("m.ads", "with Missing;\npackage M is\n   procedure X;\nend M;\n");
  Write("empty.ads", "");
  Client C("Reports");
  Check(C, {{"P " + Root.string(), End},
            {"E 0", End},
            {"I a \"b c\"", End},
            {"S " + File("q.adb"), {"No errors found", "."}},
            // Nothing found: no index server is started.
            {"L " + File("p.ads") + "<2,14>", {"Declaration not used", "."}},
            {"A " + File("empty.ads"), {"No Unused Declarations.", "."}}});
  EXPECT_FALSE(fs::exists(Record));

  Check(C, {{"L " + File("p.ads") + "<1,9>", {"Declaration used", "."}}});
  ASSERT_TRUE(Wait_For("end of session"));
  const std::string Server_Directory = fs::path(ADA95_BINARY_DIR).string() + "/";
  EXPECT_EQ(Arguments(), (std::vector<std::string>{Server_Directory + "Lorvex", "Lorvex_V1.1", "a", "b c"}));
  const std::string Q_Spec = Windows::Files::Real_Path(File("q.ads"));
  const std::string Q_Body = Windows::Files::Real_Path(File("q.adb"));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Usage of P", Q_Spec, "\x01", "with P;", Integer(1), Integer(6), "",
                                                  Q_Body, "\x01", "with P;", Integer(1), Integer(6), "", ""}));

  Forget_Record();
  Check(C, {{"A " + File("m.ads"), {"Found Unused Declarations (Number of unresolved references: 1).", "."}}});
  ASSERT_TRUE(Wait_For("end of session"));
  const std::string M = Windows::Files::Real_Path(File("m.ads"));
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"Unused Declarations for M", M, std::string(1, '\0'), "package M is", Integer(2),
                                      Integer(9), "   procedure X;", Integer(3), Integer(14), "", ""}));
  C.Close();
  Stop();
  EXPECT_TRUE(Server->Logged("___ Number of unresolved references: 0"));
  EXPECT_TRUE(Server->Logged("___ Number of unresolved references: 1"));
}

TEST_F(Reports_Test, AcknowledgementsAndAnswersThatEndAReport) {
  Start();
  Write_P_And_Q();
  // A finding on a line of 1,100 characters.
  Write("long.ads", "with P; --" + std::string(1090, 'x') + "\npackage Long is\nend Long;\n");
  Client C("Reports");
  Check(C, {{"P " + Root.string(), End}, {"E 0", End}, {"S " + File("long.ads"), {"No errors found", "."}}});
  const std::string L_P = "L " + File("p.ads") + "<1,9>";
  for (const char* Mode : {"zero", "ack-more"}) {
    Forget_Record();
    Check(C, {{std::string("I mode=") + Mode, End}, {L_P, {"Declaration used", "."}}});
    EXPECT_TRUE(Wait_For("end of session")) << Mode;
    const auto Got = Messages();
    ASSERT_EQ(Got.size(), 8u) << Mode;
    EXPECT_EQ(Got[3], ("with P; --" + std::string(1090, 'x')).substr(0, 1024));
  }
  for (const char* Mode : {"nak", "empty", "silent"}) {
    Forget_Record();
    Check(C, {{std::string("I mode=") + Mode, End}, {L_P, {"Protocol Error.", "."}}});
    EXPECT_TRUE(Wait_For("closed")) << Mode;
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Usage of P"})) << Mode;
    // A silent index server is waited for 10 s: once is enough.
    if (std::string(Mode) != "silent") Check(C, {{"A " + File("p.ads"), {"Protocol Error.", "."}}});
  }
  Forget_Record();
  Check(C, {{"I mode=close", End}, {L_P, {"Internal Error", "."}}, {"E 0", End}});
  Forget_Record();
  Check(C, {{"I mode=ack", End}, {L_P, {"Declaration used", "."}}});
  C.Close();
  Stop();
  EXPECT_EQ(Server->Count_Starting("Locations_Of_Usage - Protocol Error"), 3);
  EXPECT_EQ(Server->Count_Starting("!!! Server.Show_Unused - Protocol Error"), 2);
  EXPECT_EQ(Server->Count_Starting("Locations_Of_Usage: Exception = "), 1);
}

TEST_F(Reports_Test, IndexServersThatCannotBeReached) {
  // The server alone in a directory: no index server to start.
  const fs::path Alone = Scratch / "alone";
  fs::create_directory(Alone);
  fs::copy_file(fs::path(ADA95_BINARY_DIR) / "ada95-server", Alone / "ada95-server");
  Start("ack", (Alone / "ada95-server").string());
  Write_P_And_Q();
  {
    Client C("Reports");
    Check(C, {{"P " + Root.string(), End},
              {"E 0", End},
              {"I x", End},
              {"S " + File("q.ads"), {"No errors found", "."}},
              {"L " + File("p.ads") + "<1,9>", {"No Index Server Available", "."}},
              {"A " + File("p.ads"), {"No Index Server Available", "."}}});
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("Locations_Of_Usage - No Index Server"), 1);
  EXPECT_EQ(Server->Count_Starting("!!! Server.Show_Unused - No Index Server"), 1);
  EXPECT_EQ(Server->Count_Starting("    No Index Server - retry"), 0);
}

TEST_F(Reports_Test, IndexServersThatDoNotServeThePipe) {
  Start();
  Write_P_And_Q();
  const std::string L_P = "L " + File("p.ads") + "<1,9>";
  Client C("Reports");
  Check(C, {{"P " + Root.string(), End},
            {"E 0", End},
            {"S " + File("q.ads"), {"No errors found", "."}},
            // A stand-in that never creates the pipe: four attempts.
            {"I mode=no-pipe", End},
            {L_P, {"No Index Server Available", "."}},
            {"I mode=ack", End},
            {L_P, {"Declaration used", "."}}});
  ASSERT_TRUE(Wait_For("end of session"));
  {
    // The pipe serves another client already: no attempt is repeated.
    Pipe_Support::Pair Busy(Server::Index_Pipe_Name, 64);
    Check(C, {{L_P, {"No Index Server Available", "."}}});
  }
  Forget_Record();
  Check(C, {{L_P, {"Declaration used", "."}}});
  C.Close();
  Stop();
  // The first report: four attempts a second apart. (A stand-in slow to
  // start on a loaded machine may cost a later report a retry too.) The
  // busy pipe: no attempt repeated.
  const auto Records = Timed_Records();
  std::vector<double> Times;
  int Reports = 0;
  for (const auto& [Time, Text] : Records) {
    if (Text.rfind("<-L ", 0) == 0) ++Reports;
    if (Text.rfind("    No Index Server - retry", 0) != 0) continue;
    if (Reports == 1) {
      EXPECT_EQ(Text, "    No Index Server - retry " + std::to_string(Times.size() + 1));
      Times.push_back(Time);
    }
    EXPECT_NE(Reports, 3) << "a retry with the pipe busy";
  }
  ASSERT_EQ(Times.size(), 4u);
  for (std::size_t I = 1; I < Times.size(); ++I) EXPECT_GE(Times[I] - Times[I - 1], 0.99) << I;
  EXPECT_EQ(Server->Count_Starting("Locations_Of_Usage - No Index Server"), 2);
}

TEST_F(Reports_Test, TenThousandUnresolvedNames) {
  Start();
  // No library unit: the pre-parser's error token takes the first name's
  // place, the other 10,000 are linked to nothing.
  std::string Text;
  for (int I = 0; I <= 10'000; ++I) Text += "N" + std::to_string(I) + (I % 10 == 9 ? "\n" : " ");
  Write("many.ads", Text);
  Client C("Reports");
  Check(C, {{"P " + Root.string(), End},
            {"E 0", End},
            {"A " + File("many.ads"), End},
            {"I x", End},
            {"A " + File("many.ads"), {"No Unused Declarations (Number of unresolved references: 10000).", "."}}});
  C.Close();
  Stop();
  EXPECT_EQ(Server->Count_Starting("___ No Reference in File "), 2 * 9'999);
  EXPECT_TRUE(Server->Logged("___ Number of unresolved references: 10000"));
}

}  // namespace
