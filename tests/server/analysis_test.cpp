// The analysis commands end to end: ada95-server as a child process over
// small source trees of the test's own, its log read back after it ended.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};
const Replies Syntax_Error{"<Command syntax error"};
const std::string No_Standard = "Standard not found on the path: put the predefined folder last on it (see P)";

class Analysis_Test : public Testing::Served_Tree {
 protected:
  Analysis_Test() : Served_Tree("Analysis") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root(Testing::Empty_Standard, fs::path("Src") / "Sub Dir");
  }
  // The path as a client spells it: the directories in lower case.
  std::string Lower(const std::string& Name) const {
    return (fs::path(Server->Directory()) / "src" / "sub dir" / Name).string();
  }
  std::string On_Disk(const std::string& Name) const { return (Root / Name).string(); }
  void Check(Client& C, const std::vector<std::pair<std::string, Replies>>& Exchanges) {
    for (const auto& [Request, Expected] : Exchanges) EXPECT_EQ(C.Request(Request), Expected) << Request;
  }

  // The reply to N. The word where the parser stops at a rule it does not
  // read yet is its error token (class 109): it is shown as the word it
  // stands for ("package" a keyword, a digit an integer literal, any other
  // an identifier).
  static std::string Next(Client& C) {
    const Replies Reply = C.Request("N");
    if (Reply.size() != 1) return "(" + std::to_string(Reply.size()) + " messages)";
    if (Reply[0].rfind("109,", 0) != 0) return Reply[0];
    const bool Keyword = Reply[0].size() > 8 && Reply[0].substr(Reply[0].size() - 8) == ",package";
    const char First = Reply[0][Reply[0].rfind(',') + 1];
    return (Keyword ? "22" : First >= '0' && First <= '9' ? "106" : "104") + Reply[0].substr(3);
  }

  fs::path Root;
};

TEST_F(Analysis_Test, ErrorLinesAndLocationFormats) {
  Write(Root / "r.ads", "package R is\n   A : Integer;\n   Y :$ 1;\nend R;\n");
  const fs::path Odd = fs::path(Server->Directory()) / "a%rb";
  fs::create_directories(Odd);
  Write(Odd / "w.ads", "package W is\n   $\nend W;\n");
  const std::string R = Lower("r.ads");
  const std::string Line = "<Unknown Character";
  {
    Client C("Analysis");
    Check(C, {{"P " + fs::path(Root).parent_path().string() + "/SUB DIR;" + Odd.string(), End},
              {"E 1", End},
              {"S " + R, {Line + "> " + On_Disk("r.ads") + "/3/7", "."}},
              {"F %r:%c:%f", End},
              {"S " + R, {Line + "> 3:7:" + On_Disk("r.ads"), "."}},
              {"F %r%r", End},
              {"S " + R, {Line + "> 3%r", "."}},
              {"F X%F", End},
              {"S " + R, {Line + "> X%F", "."}},
              {"F", End},
              {"S " + R, {Line + "> ", "."}},
              {"F %f", End},
              // A "%r" that the path brings is copied as it stands.
              {"S " + (Odd / "w.ads").string(), {Line + "> " + (Odd / "w.ads").string(), "."}},
              {"S " + Lower("nowhere.ads"), {"<File Unknown", "."}},
              {"E 0", End}});
  }
  {
    // E and F set by one client hold for the next.
    Client C("Analysis");
    Check(C, {{"S " + R, {"No errors found", "."}}, {"E 1", End}, {"S " + R, {Line + "> " + On_Disk("r.ads"), "."}}});
  }
}

TEST_F(Analysis_Test, MalformedReferencesAreSyntaxErrorsAndPlacesPastTheEndNameNothing) {
  Write(Root / "p.ads", "package P is\n   X : Integer;\n\n-- the end\nend P;\n");
  const std::string P = Lower("p.ads");
  Client C("Analysis");
  Check(C, {{"P " + Root.string(), End}, {"E 0", End}});
  for (const std::string& Argument :
       {P + "2,4>", P + "<2 4>", P + "<0,4>", P + "<2,4"}) {
    EXPECT_EQ(C.Request("R " + Argument), Syntax_Error) << Argument;
  }
  // No name there (a line past the last one, of any number, included):
  // nothing, or "NO REFERENCE" once an index argument is set.
  Check(C, {{"R " + P + "<2,0>", End}, {"R " + P + "<2,3>", End}, {"R " + P + "<3,1>", End},
            {"R " + P + "<1048576,4>", End}, {"R " + P + "<2,4096>", End},
            {"R " + P + "<99,4>", End}, {"R " + P + "<7,1>", End}, {"I x", End},
            {"R " + P + "<2,0>", {"NO REFERENCE", "."}}, {"R " + P + "<4,3>", {"NO REFERENCE", "."}},
            {"R " + P + "<99,4>", {"NO REFERENCE", "."}}});
}

// R at a specification's own defining name answers its completion in the
// body: a subprogram's body, and the full type of an incomplete type
// declared in the private part; a private type, completed in the private
// part, answers its full view there.
TEST_F(Analysis_Test, ReferencesLeadFromASpecificationToItsCompletionsInTheBody) {
  Write(Root / "p.ads",
        "package P is\n   type Handle is private;\n   procedure Op (H : Handle);\nprivate\n   type Cell;\n"
        "   type Handle is access Cell;\nend P;\n");
  Write(Root / "p.adb",
        "package body P is\n   type Cell is record\n      N : Integer;\n   end record;\n"
        "   procedure Op (H : Handle) is begin null; end Op;\nend P;\n");
  const std::string P = Lower("p.ads");
  Client C("Analysis");
  Check(C, {{"P " + Root.string(), End},
            {"E 0", End},
            {"S " + P, {"No errors found", "."}},
            {"R " + P + "<5,9>", {"> " + On_Disk("p.adb") + "/2/9", "."}},
            {"R " + P + "<3,14>", {"> " + On_Disk("p.adb") + "/5/14", "."}},
            {"R " + P + "<2,9>", {"> " + On_Disk("p.ads") + "/6/9", "."}}});
}

TEST_F(Analysis_Test, TheTokenStream) {
  Write(Root / "s.ads",
        "-->style: QUILLMOOR\npackage S is\n   X : constant := 1;\n   --  a\n   --  b\n   --  c\n"
        "   Y : Integer; -- trailing\n\n\nend S;\n");
  Write(Root / "v.ads", "package V is\n   overriding\nend V;\n");
  const std::string S = Lower("s.ads");
  {
    Client C("Analysis");
    Check(C, {{"N", {"0"}}, {"P " + Root.string(), End}, {"E 0", End}, {"O " + S, {"QUILLMOOR", "."}}});
    std::vector<std::string> Stream;
    for (int I = 0; I < 32; ++I) Stream.push_back(Next(C));
    const std::vector<std::string> Expected{
        "2,1,-->style: QUILLMOOR", "3,1,",  "22,1,package", "104,9,S", "9,11,is",  "3,13,",
        "104,4,X",   "95,6,:",      "24,8,constant",        "79,17,:=", "106,20,1", "76,21,;",
        "3,22,",     "1,4,--  a",   "3,4,",                 "1,4,--  b", "3,4,",    "1,4,--  c",
        "3,4,",      "104,4,Y",     "95,6,:",               "104,8,Integer", "76,15,;", "1,17,-- trailing",
        "3,17,",     "3,1,",        "3,1,",                 "8,1,end",  "104,5,S",  "76,6,;",
        "3,7,",      "0"};
    EXPECT_EQ(Stream, Expected);
    Check(C, {{"N", {"0"}}, {"D", {"0"}}, {"D any", {"0"}}, {"O " + Lower("none.ads"), {"<File Unknown", "."}},
              {"N", {"0"}}});
  }
  {
    // A stream whose unit was analysed again answers as at the file's end.
    Client C("Analysis");
    Check(C, {{"O " + S, {"QUILLMOOR", "."}}, {"N", {"2,1,-->style: QUILLMOOR"}}});
    Touch(Root / "s.ads");
    Check(C, {{"S " + S, {"No errors found", "."}}, {"N", {"0"}}, {"N", {"0"}}, {"O " + S, {"QUILLMOOR", "."}},
              {"N", {"2,1,-->style: QUILLMOOR"}}, {"X gnat_05", End}, {"P " + Root.string() + ";", End},
              {"N", {"0"}}, {"O " + Lower("v.ads"), {"NONE", "."}}});
    for (const char* Element : {"22,1,package", "104,9,V", "9,11,is", "3,13,", "5,4,overriding"}) {
      EXPECT_EQ(Next(C), Element);
    }
  }
}

// O starts no stream only for its own file's error (or the error of a unit
// it needs and cannot read), never for another loaded unit's; an O that
// starts no stream ends the one before, so N answers "0" until the next O.
TEST_F(Analysis_Test, OnlyTheFilesOwnErrorKeepsItsStreamFromStarting) {
  Write(Root / "lmain.adb", "procedure Lmain is\nbegin\n   null;\nend Lmain;\n");
  Write(Root / "bad.adb", "procedure Bad is\nbegin\n   null\nend Bad;\n");
  Write(Root / "q.ads", "package Q with Pure is\nend Q;\n");
  Write(Root / "q-c.ads", "package Q.C is\nend Q.C;\n");
  const Replies Bad{"<Syntax Error> " + On_Disk("bad.adb") + "/4/1", "."};
  const Replies First{"14,1,procedure"};
  Client C("Analysis");
  Check(C, {{"P " + Root.string(), End},
            {"S " + Lower("bad.adb"), Bad},
            {"O " + Lower("lmain.adb"), {"NONE", "."}},
            {"N", First},
            {"O " + Lower("bad.adb"), Bad},
            {"N", {"0"}},
            {"N", {"0"}},
            {"O " + Lower("lmain.adb"), {"NONE", "."}},
            {"N", First},
            {"O " + Lower("none.adb"), {"<File Unknown", "."}},
            {"N", {"0"}},
            {"O " + Lower("lmain.adb"), {"NONE", "."}},
            {"N", First},
            {"O " + Lower("q-c.ads"), {"<Syntax Error> " + On_Disk("q.ads") + "/1/11", "."}},
            {"N", {"0"}}});
}

// The other loaded units' error lines, and L's location lines, come in the
// order of unit names, whatever order the units were read in: here Zeta and
// U_Zeta are read first.
TEST_F(Analysis_Test, OtherUnitsComeInTheOrderOfUnitNames) {
  for (const std::string Name : {"Zeta", "Alpha"}) {
    std::string File = Name;
    for (char& Ch : File) Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
    Write(Root / (File + ".ads"), "package " + Name + " is\n   X : Integer := ;\nend " + Name + ";\n");
    Write(Root / ("u_" + File + ".ads"),
          "with Base;\npackage U_" + Name + " is\n   Y : Integer := Base.X;\nend U_" + Name + ";\n");
  }
  Write(Root / "base.ads", "package Base is\n   X : Integer;\nend Base;\n");
  Write(Root / "main.adb", "procedure Main is\nbegin\n   null;\nend Main;\n");
  const std::string Alpha = "<Syntax Error> " + On_Disk("alpha.ads") + "/2/19";
  const std::string Zeta = "<Syntax Error> " + On_Disk("zeta.ads") + "/2/19";
  Client C("Analysis");
  Check(C, {{"P " + Root.string(), End},
            {"S " + Lower("zeta.ads"), {Zeta, "."}},
            {"S " + Lower("u_zeta.ads"), {Zeta, "."}},
            {"S " + Lower("alpha.ads"), {Alpha, Zeta, "."}},
            {"S " + Lower("u_alpha.ads"), {Alpha, Zeta, "."}},
            {"S " + Lower("main.adb"), {Alpha, Zeta, "."}},
            {"R " + Lower("main.adb") + "<1,11>", {"> " + On_Disk("main.adb") + "/1/11", Alpha, Zeta, "."}},
            {"L " + Lower("base.ads") + "<2,4>",
             {"> " + On_Disk("u_alpha.ads") + "/3/24", "> " + On_Disk("u_zeta.ads") + "/3/24", Alpha, Zeta, "."}},
            {"E 1", End},
            {"S " + Lower("main.adb"), {Alpha, "."}}});
}

// Entries of P that name no folder (an empty item of an editor's list, a
// "*" with nothing before it) are skipped, as a trailing ";" is.
TEST_F(Analysis_Test, PathEntriesThatNameNoFolderAreSkipped) {
  const fs::path Other = fs::path(Server->Directory()) / "other";
  fs::create_directories(Other);
  Write(Other / "o.ads", "package O is\nend O;\n");
  Write(Root / "r.ads", "package R is\nend R;\n");
  const Replies Clean{"No errors found", "."};
  const Replies Unknown{"<File Unknown", "."};
  Client C("Analysis");
  Check(C, {{"P " + Root.string() + ";;" + Other.string(), End},
            {"S " + On_Disk("r.ads"), Clean},
            {"S " + (Other / "o.ads").string(), Clean},
            {"P ; *;" + Other.string() + "; ;", End},
            {"S " + (Other / "o.ads").string(), {"No errors found", No_Standard, "."}},
            {"S r.ads", Unknown},
            {"P *", End},
            {"S o.ads", Unknown},
            {"P " + Root.string(), End},
            {"S r.ads", Clean}});
}

// Without a Standard on the path, S says so after its error lines: the
// syntax error that an index subtype then makes is not the file's fault.
TEST_F(Analysis_Test, SSaysThatStandardIsNotOnThePath) {
  const fs::path Other = fs::path(Server->Directory()) / "other";
  fs::create_directories(Other);
  const std::string Arr = (Other / "arr.ads").string();
  Write(Arr, "package Arr is\n   type A is array (Natural range <>) of Integer;\nend Arr;\n");
  Client C("Analysis");
  Check(C, {{"P " + Other.string(), End},
            {"S " + Arr, {"<Syntax Error> " + Arr + "/2/35", No_Standard, "."}},
            {"P " + Other.string() + ";" ADA95_SOURCE_DIR "/predefined", End},
            {"S " + Arr, {"No errors found", "."}}});
}

TEST_F(Analysis_Test, LoadsOfAUnitBeingLoadedAreRefused) {
  Write(Root / "standard.ads", "package STANDARD is\nend STANDARD;\n");
  Write(Root / "p.ads", "package P.Q is new G;\n");
  {
    Client C("Analysis");
    Check(C, {{"P " + Root.string(), End}, {"E 0", End}});
    for (const char* File : {"standard.ads", "p.ads"}) {
      EXPECT_EQ(C.Request("S " + Lower(File)), (Replies{"No errors found", "."})) << File;
    }
    EXPECT_EQ(C.Request("S " + Lower("nowhere.ads")), (Replies{"<File Unknown", "."}));
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("??? Library.Add - Standard is being loaded"), 1);
  EXPECT_EQ(Server->Count_Starting("??? Library.Add - P is being loaded"), 1);
}

// Units that need a unit whose file holds none that could be read (its
// pre-parse stops at a construct it does not read): S answers that unit's
// error, in its file, in the place of theirs (they are not to blame), and no
// analysis ends in an exception.
TEST_F(Analysis_Test, UnitsNeedingAnUnreadUnitAnswerItsError) {
  Write(Root / "q.ads", "package Q with Pure is\nend Q;\n");
  Write(Root / "q.adb", "package body Q is\nend Q;\n");
  Write(Root / "q-c.ads", "package Q.C is\nend Q.C;\n");
  Write(Root / "q-c-d.ads", "package Q.C.D is\nend Q.C.D;\n");
  {
    Client C("Analysis");
    Check(C, {{"P " + Root.string(), End},
              {"S " + Lower("q.ads"), {"<Syntax Error> " + On_Disk("q.ads") + "/1/11", "."}},
              {"S " + Lower("q.adb"), {"<Syntax Error> " + On_Disk("q.ads") + "/1/11", "."}},
              {"S " + Lower("q-c.ads"), {"<Syntax Error> " + On_Disk("q.ads") + "/1/11", "."}},
              {"S " + Lower("q-c-d.ads"), {"<Syntax Error> " + On_Disk("q.ads") + "/1/11", "."}}});
  }
  Stop();
  for (const std::string& Record : Server->Log_Records()) EXPECT_EQ(Record.find("EXCEPTION"), std::string::npos) << Record;
}

// Units read again replace their earlier reads: a unit that stops at its
// name and a file read into no unit, both with-ed by U, change on disk and
// are asked for again; U's with clauses then lead to the new reads (U is
// analysed again), never into the storage of the old ones.
TEST_F(Analysis_Test, UnitsReadAgainReplaceTheirEarlierReads) {
  Write(Root / "s.ads", "--> Style : Quillmoor\npackage s is\nend s;\n");
  Write(Root / "q.ads", "package Q with Pure is\nend Q;\n");
  Write(Root / "u.ads", "with S;\nwith Q;\npackage U is\nend U;\n");
  {
    Client C("Analysis");
    Check(C, {{"P " + Root.string(), End},
              {"S " + Lower("u.ads"), {"No errors found", "."}},
              {"R " + Lower("u.ads") + "<1,6>", {"> " + On_Disk("s.ads") + "/2/9", "."}}});
    Write(Root / "s.ads", "--> Style : Quillmoor\n--  moved\n--  down\n\npackage s is\nend s;\n");
    Write(Root / "q.ads", "--  moved\n\npackage Q with Pure is\nend Q;\n");
    Touch(Root / "s.ads");
    Touch(Root / "q.ads");
    Check(C, {{"S " + Lower("s.ads"), {"<Style Error> " + On_Disk("s.ads") + "/5/9", "."}},
              {"S " + Lower("q.ads"), {"<Syntax Error> " + On_Disk("q.ads") + "/3/11", "."}},
              {"R " + Lower("u.ads") + "<1,6>", {"> " + On_Disk("s.ads") + "/5/9", "."}},
              {"R " + Lower("u.ads") + "<2,6>", End}});
  }
  Stop();
  EXPECT_EQ(Server->Standard_Error(), "");
  EXPECT_EQ(Server->Count_Starting("*** new Library_Package_Specification U"), 2);
}

}  // namespace

namespace {

// Names: a procedure calling itself by its own name (its body's region
// counts for the name without a link, the call links it), a name found
// nowhere, skipped with its traces, and a file cut off right after a name.
TEST_F(Analysis_Test, OwnNamesSkippedNamesAndACutOffName) {
  Write(Root / "p.adb", "procedure P is\nbegin\n   P;\n   Foo.Bar.Baz;\nend P;\n");
  Write(Root / "q.adb", "procedure Q is\nbegin\n   Q");
  const std::string Cut_Off = "<End Of File Error> " + On_Disk("q.adb") + "/3/4";
  {
    Client C("Analysis");
    Check(C, {{"P " + Root.string(), End},
              {"S " + Lower("p.adb"), {"No errors found", "."}},
              {"R " + Lower("p.adb") + "<3,4>", {"> " + On_Disk("p.adb") + "/1/11", "."}},
              {"R " + Lower("p.adb") + "<4,4>", End},  // Foo: nothing
              {"S " + Lower("q.adb"), {Cut_Off, "."}},
              // Served on: p.adb has no error, q.adb's follows.
              {"S " + Lower("p.adb"), {Cut_Off, "."}}});
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("%%% START SKIP"), 1);
  EXPECT_EQ(Server->Count_Starting("%%% SKIP TOKEN "), 4);
  EXPECT_TRUE(Server->Logged("%%% SKIP TOKEN Baz"));
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

}  // namespace

namespace {

// The order of lookups end to end: a name of the region, a declaration of
// Standard until a local one hides it, the body's own name before "." (the
// body linked), with-ed units and the children named in with clauses, a
// context clause's use of a with-ed unit (R goes on to the unit), and a
// name found nowhere.
TEST_F(Analysis_Test, NamesLookedUpInOrder) {
  Write(Root / "standard.ads",
        "package Standard is\n   type Integer is range -2_147_483_648 .. 2_147_483_647;\nend Standard;\n");
  Write(Root / "p.ads",
        "package P is\n   X : Integer;\n   Y : Integer := X;\n   type Integer is range 0 .. 9;\n"
        "   Z : Integer := Foo.Bar.Baz;\nend P;\n");
  Write(Root / "p.adb", "package body P is\n   W : Integer := P.X;\nend P;\n");
  Write(Root / "p-q.ads", "package P.Q is\n   R : Integer;\nend P.Q;\n");
  Write(Root / "u.ads", "with P.Q;\nuse P;\npackage U is\n   V : Integer := P.Q.R;\nend U;\n");
  {
    Client C("Analysis");
    Check(C, {{"P " + Root.string(), End},
              {"S " + Lower("p.ads"), {"No errors found", "."}},
              {"R " + Lower("p.ads") + "<3,19>", {"> " + On_Disk("p.ads") + "/2/4", "."}},
              {"R " + Lower("p.ads") + "<3,8>", {"> " + On_Disk("standard.ads") + "/2/9", "."}},
              {"R " + Lower("p.ads") + "<5,8>", {"> " + On_Disk("p.ads") + "/4/9", "."}},
              {"S " + Lower("p.adb"), {"No errors found", "."}},
              {"R " + Lower("p.adb") + "<2,19>", {"> " + On_Disk("p.adb") + "/1/14", "."}},
              {"R " + Lower("p.adb") + "<2,21>", {"> " + On_Disk("p.ads") + "/2/4", "."}},
              {"S " + Lower("u.ads"), {"No errors found", "."}},
              {"R " + Lower("u.ads") + "<4,24>", {"> " + On_Disk("p-q.ads") + "/2/4", "."}},
              {"R " + Lower("u.ads") + "<2,5>", {"> " + On_Disk("p.ads") + "/1/9", "."}}});
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("%%% START SKIP"), 1);
  EXPECT_EQ(Server->Count_Starting("%%% SKIP TOKEN "), 4);
}

}  // namespace
