// Files as they are on disk, through the real server: a file named with a
// folder is the file the path finds, or no file; a unit whose file changed
// or went since it was read is read again (the folder index's change
// notices tell, so a warm request looks at no file); a unit read while a
// unit it needs was missing is read again once that unit's file appears;
// a unit that needs a unit that cannot be read answers that unit's error,
// not one of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/log_capture.hpp"
#include "platform/pools.hpp"
#include "platform/windows-files-index.hpp"
#include "server/ada_95-server.hpp"
#include "server/command.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};
const Replies No_Errors{"No errors found", "."};

// The server runs in its own directory, the parent of Root.
class Files_On_Disk : public Testing::Rooted_Tree {
 protected:
  Files_On_Disk() : Rooted_Tree("Disk", true) {}

  // The replies to Requests of a server started afresh beside the test's
  // (in the same pipe folder) with the search path Path.
  std::vector<Replies> Fresh_Replies(const std::string& Path, const std::vector<std::string>& Requests) const {
    Testing::Server_Process Fresh({"Disk_Fresh"}, {"QUILLMOOR_PIPE_DIR=" + Server->Pipe_Directory()}, {}, true);
    std::vector<Replies> Answers;
    {
      Client C("Disk_Fresh");
      EXPECT_EQ(C.Request("P " + Path), End);
      for (const std::string& Request : Requests) Answers.push_back(C.Request(Request));
      EXPECT_EQ(C.Request("T 0"), End);
    }
    EXPECT_EQ(Fresh.Wait(), 0);
    return Answers;
  }
  // The replies of C to Requests equal a fresh server's.
  void Expect_As_Fresh(Client& C, const std::string& Path, const std::vector<std::string>& Requests) const {
    std::vector<Replies> Answers;
    for (const std::string& Request : Requests) Answers.push_back(C.Request(Request));
    EXPECT_EQ(Answers, Fresh_Replies(Path, Requests));
  }
};

// S, O, R, L and A on a file named with a folder: when that file exists and
// is not the file the path finds for its unit (another checkout, a backup
// copy), each command answers as for a file that is not found; a link to
// the file found, a relative spelling, another letter case, a name without
// a folder and a name of a file that does not exist reach the file found.
// A name without a folder keeps its meaning, the unit's file on the path,
// even while the server's working directory holds another file of that
// name ("./lmain.adb" names that one).
TEST_F(Files_On_Disk, AFileNamedWithAFolderIsTheFileThePathFindsOrNone) {
  const fs::path Server_Directory = Root.parent_path();
  const std::string Clean = "procedure LMain is\n   X : Integer := 1;\nbegin\n   X := X + 1;\nend LMain;\n";
  const std::string Wrong = "procedure LMain is\n   X : Integer := ;\nbegin\n   null;\nend LMain;\n";
  Put("lmain.adb", Clean);
  fs::create_directories(Server_Directory / "other");
  std::ofstream(Server_Directory / "other/lmain.adb") << Wrong;
  std::ofstream(Server_Directory / "lmain.adb") << Wrong;
  fs::create_directories(Server_Directory / "Linked");
  fs::create_symlink(Root / "lmain.adb", Server_Directory / "Linked/LMain.adb");
  const std::string Unknown = At("nothing.adb");  // not found anywhere
  const struct {
    std::string Name;
    bool Is_The_Path_File;
  } Cases[] = {
      {(Server_Directory / "other/lmain.adb").string(), false},
      {(Server_Directory / "other/../other/LMAIN.ADB").string(), false},
      {(Server_Directory / "Linked/LMain.adb").string(), true},
      {(Server_Directory / "LINKED/lmain.adb").string(), true},
      {(Server_Directory / "other/../src/lmain.adb").string(), true},
      {fs::relative(Root / "lmain.adb", Server_Directory).string(), true},
      {(Server_Directory / "missing/lmain.adb").string(), true},
      {"lmain.adb", true},
      {"LMain.adb", true},
      {"./lmain.adb", false},
  };
  Client C("Disk");
  ASSERT_EQ(C.Request("P " + Root.string()), End);
  const auto Requests = [&C](const std::string& File) {
    std::vector<Replies> Answers;
    for (const std::string& Request : {"S " + File, "O " + File, "R " + File + "<4,4>", "L " + File + "<2,4>", "A " + File}) {
      Answers.push_back(C.Request(Request));
    }
    return Answers;
  };
  const std::vector<Replies> Not_Found = Requests(Unknown);
  ASSERT_EQ(Not_Found[0], (Replies{"<File Unknown", "."}));
  const std::vector<Replies> Path_File = Requests(At("lmain.adb"));
  ASSERT_EQ(Path_File[0], No_Errors);
  ASSERT_EQ(Path_File[2], (Replies{Place("lmain.adb", 2, 4), "."}));
  for (const auto& Case : Cases) {
    EXPECT_EQ(Requests(Case.Name), Case.Is_The_Path_File ? Path_File : Not_Found) << Case.Name;
  }
}

// A unit whose file another program changed, or deleted, since it was read
// is read again with the units that link into it, whichever file the
// request names: lines inserted at the top (written in place, as a
// generator does, and saved through a new file renamed over it, as an
// editor does) move the declaration R answers, a deleted file answers
// nothing and no location names it. A warm request in between looks at no
// file: it parses nothing and no change is logged.
TEST_F(Files_On_Disk, AUnitWhoseFileChangedOrWentIsReadAgain) {
  const std::string Lib = "package Lib is\n   V : Integer := 1;\nend Lib;\n";
  Put("lib.ads", Lib);
  Put("main.adb", "with Lib;\nprocedure Main is\nbegin\n   Lib.V := 2;\nend Main;\n");
  const std::string Main = At("main.adb");
  const std::string R_At_V = "R " + Main + "<4,8>";
  {
    Client C("Disk");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(C.Request("S " + Main), No_Errors);
    EXPECT_EQ(C.Request(R_At_V), (Replies{Place("lib.ads", 2, 4), "."}));
    EXPECT_EQ(C.Request(R_At_V), (Replies{Place("lib.ads", 2, 4), "."})) << "warm";
    // Written in place by another program: two lines at the top.
    Put("lib.ads", "--  generated\n--  do not edit\n" + Lib);
    EXPECT_EQ(C.Request(R_At_V), (Replies{Place("lib.ads", 4, 4), "."}));
    EXPECT_EQ(C.Request(R_At_V), (Replies{Place("lib.ads", 4, 4), "."})) << "warm";
    // Saved as an editor saves: a new file renamed over the old one.
    Put("lib.ads.tmp", "--  one more\n--  generated\n--  do not edit\n" + Lib);
    fs::rename(Root / "lib.ads.tmp", Root / "lib.ads");
    EXPECT_EQ(C.Request(R_At_V), (Replies{Place("lib.ads", 5, 4), "."}));
    EXPECT_EQ(C.Request("S " + Main), No_Errors) << "warm";
    // Deleted: the with clause names no unit now.
    fs::remove(Root / "lib.ads");
    EXPECT_EQ(C.Request(R_At_V), End);
    EXPECT_EQ(C.Request(R_At_V), End) << "warm";
    EXPECT_EQ(C.Request("S " + Main), No_Errors);
  }
  Stop();
  EXPECT_EQ(Parses("Library_Package_Specification", "Lib"), 3);
  EXPECT_EQ(Parses("Library_Subprogram_Body", "Main"), 4);
  // Each change named once (the file as the search names it, in lower
  // case); the units that link into it are not named.
  EXPECT_EQ(Server->Count_Starting("+++ changed File - "), 3);
  for (const std::string& Record : Server->Log_Records()) {
    if (Record.starts_with("+++ changed File - ")) {
      EXPECT_TRUE(Record.ends_with("/src/lib.ads")) << Record;
    }
  }
  EXPECT_EQ(Server->Count_Starting("+++ check Loaded Units"), 0) << "no notice was lost";
}

// Several files changed at once are logged in the order of their names,
// whatever order the units were read in (here half in that order, half in
// the reverse), so the same changes give the same log in every run.
TEST_F(Files_On_Disk, FilesChangedTogetherAreLoggedInTheOrderOfTheirNames) {
  const std::vector<std::string> Names{"lib_a", "lib_b", "lib_c", "lib_d", "lib_e",
                                       "lib_f", "lib_g", "lib_h", "lib_i", "lib_j"};
  const auto Package = [](const std::string& Name, const std::string& Object) {
    return "package " + Name + " is\n   " + Object + " : Integer := 1;\nend " + Name + ";\n";
  };
  std::string Withs;
  for (std::size_t Index = 0; Index < Names.size(); ++Index) {
    const std::string& Name = Index < 5 ? Names[Index] : Names[Names.size() - 1 - (Index - 5)];
    Put(Name + ".ads", Package(Name, "V"));
    Withs += "with " + Name + ";\n";
  }
  Put("main.adb", Withs + "procedure Main is\nbegin\n   null;\nend Main;\n");
  {
    Client C("Disk");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    ASSERT_EQ(C.Request("S " + At("main.adb")), No_Errors);
    for (const std::string& Name : Names) Put(Name + ".ads", Package(Name, "W"));
    ASSERT_EQ(C.Request("S " + At("main.adb")), No_Errors);
  }
  Stop();
  std::vector<std::string> Logged;
  for (const std::string& Record : Server->Log_Records()) {
    if (Record.find("+++ changed File - ") != std::string::npos) {
      Logged.push_back(Record.substr(Record.rfind('/') + 1));
    }
  }
  std::vector<std::string> Expected;
  for (const std::string& Name : Names) Expected.push_back(Name + ".ads");
  EXPECT_EQ(Logged, Expected);
}

// Notices lost (here: the listed folder's own attributes changed, so the
// index reads everything again): every loaded unit's file is then looked
// at once, and the unit whose file changed meanwhile is read again.
TEST_F(Files_On_Disk, AfterLostNoticesEveryLoadedUnitIsLookedAt) {
  const std::string Lib = "package Lib is\n   V : Integer := 1;\nend Lib;\n";
  Put("lib.ads", Lib);
  Put("main.adb", "with Lib;\nprocedure Main is\nbegin\n   Lib.V := 2;\nend Main;\n");
  const std::string R_At_V = "R " + At("main.adb") + "<4,8>";
  {
    Client C("Disk");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(C.Request(R_At_V), (Replies{Place("lib.ads", 2, 4), "."}));
    fs::permissions(Root, fs::status(Root).permissions());
    Put("lib.ads", "--  generated\n--  do not edit\n" + Lib);
    Touch(Root / "lib.ads");
    EXPECT_EQ(C.Request(R_At_V), (Replies{Place("lib.ads", 4, 4), "."}));
    EXPECT_EQ(C.Request(R_At_V), (Replies{Place("lib.ads", 4, 4), "."})) << "warm";
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("+++ check Loaded Units - change notices lost"), 1);
  EXPECT_EQ(Server->Count_Starting("+++ changed File - "), 1);
  EXPECT_EQ(Parses("Library_Package_Specification", "Lib"), 2);
}

// A rewrite that keeps the file's write time (a copy that keeps times, as
// cp -p, tar or rsync -t make; two writes within one clock tick) is seen by
// what it still changes: its change time, and its inode when a new file is
// renamed over it. Here the new text has the old one's size, with an error
// at its end: after lost notices, when every loaded unit is looked at, and
// by S on a file of a folder reached through a symbolic link (probed, never
// watched).
TEST_F(Files_On_Disk, ARewriteThatKeepsTheWriteTimeIsSeen) {
  const std::string Lib = "package Lib is\n   V : Integer := 1;\nend Lib;\n";
  const std::string Lob = "package Lib is\n   V : Integer := 1;\nend Lob;\n";
  fs::create_directory_symlink(Root, Root.parent_path() / "linked");
  const struct {
    std::string Folder;  // each spelt otherwise, so that P starts afresh
    bool Renamed;        // a new file renamed over the old one, else written in place
  } Cases[] = {
      {Root.string(), false},
      {Root.string() + "/.", true},
      {(Root.parent_path() / "linked").string(), false},
  };
  Client C("Disk");
  for (const auto& Case : Cases) {
    Put("lib.ads", Lib);
    const std::string File = Case.Folder + "/lib.ads";
    ASSERT_EQ(C.Request("P " + Case.Folder), End);
    EXPECT_EQ(C.Request("S " + File), No_Errors) << File;
    // Past one tick of the file system's clock, which the change time then
    // moves by; the listed folder's attributes touched: notices are lost.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    fs::permissions(Root, fs::status(Root).permissions());
    const fs::file_time_type Kept = fs::last_write_time(Root / "lib.ads");
    const fs::path Written = Case.Renamed ? Root / "lib.tmp" : Root / "lib.ads";
    Write(Written, Lob);
    fs::last_write_time(Written, Kept);
    if (Case.Renamed) fs::rename(Written, Root / "lib.ads");
    EXPECT_EQ(C.Request("S " + File), (Replies{"<Designator Expected> " + File + "/3/5", "."})) << File;
  }
}

// A path entry spelt with "." or ".." (a project's "../lib" or "./src", from
// "/" or from the server's current directory) is watched as its plain
// spelling is: a file rewritten there is read again at the next request,
// whichever file it names, as a fresh server reads it. Location lines keep
// the entry's spelling.
TEST_F(Files_On_Disk, AnEntrySpeltWithDotsIsWatchedAsItsPlainSpelling) {
  fs::create_directories(Root / "sp");
  fs::create_directories(Root / "x");
  const std::string P_Text = "package P is\n   X : Integer := 1;\nend P;\n";
  Put("sp/q.ads", "with P;\npackage Q is\n   Z : Integer := P.X;\nend Q;\n");
  const std::string R_At_X = "R " + At("sp/q.ads") + "<3,21>";
  Client C("Disk");
  for (const std::string& Entry : {At("x/../sp"), At("./sp"), At("sp/."), fs::relative(Root, Root.parent_path()).string() + "/x/../sp"}) {
    Put("sp/p.ads", P_Text);
    ASSERT_EQ(C.Request("P " + Entry + ";" + Root.string()), End);
    EXPECT_EQ(C.Request("S " + At("sp/q.ads")), No_Errors) << Entry;
    EXPECT_EQ(C.Request(R_At_X), (Replies{Served_Tree::At(Entry + "/p.ads", 2, 4), "."})) << Entry;
    Put("sp/p.ads", "--  moved\n" + P_Text);
    EXPECT_EQ(C.Request(R_At_X), (Replies{Served_Tree::At(Entry + "/p.ads", 3, 4), "."})) << Entry;
  }
}

// Requests answered in the test's own process, which can count the file
// system of its tree as one that sends no notices of what other hosts write
// (as NFS, 9p or FUSE): the folder is probed, as one that cannot be watched,
// and the log says so. A file made there is found, a deleted one is
// "<File Unknown", a rewritten one answers its new lines.
TEST(Files_On_Disk_In_Process, AFolderOnAFileSystemWithoutNoticesIsProbed) {
  class Collector final : public Server::Reply_Channel {
   public:
    void Write(std::string_view Message) override { Messages.emplace_back(Message); }
    Replies Messages;
  };
  Pools::Initialize();
  Server::Initialize();
  Ada_95::Server::Clear_Library();
  Library::Unit_Lookup* const Previous = Library::Install(&Library::Loader());
  const Kit::Log_Capture Log;
  const fs::path Root = fs::temp_directory_path() / ("ada95-silent-" + std::to_string(::getpid()));
  fs::remove_all(Root);
  fs::create_directories(Root);
  std::ofstream(Root / "standard.ads") << Testing::Boolean_And_Integer_Standard;
  std::ofstream(Root / "lib.ads") << "package Lib is\n   V : Integer := 1;\nend Lib;\n";
  Windows::Files::Count_As_Sending_No_Notices(Root.string());
  Duration Timeout;
  const auto Ask = [&Timeout](const std::string& Request) {
    Collector Channel;
    EXPECT_TRUE(Command::Answer(Request, Timeout, Channel)) << Request;
    return Channel.Messages;
  };
  const std::string Lib = (Root / "lib.ads").string();
  const std::string Made = (Root / "made.ads").string();
  EXPECT_EQ(Ask("P " + Root.string()), End);
  EXPECT_EQ(Ask("R " + Lib + "<2,4>"), (Replies{"> " + Lib + "/2/4", "."}));
  std::ofstream(Made) << "package Made is\nend Made;\n";
  EXPECT_EQ(Ask("S " + Made), No_Errors);
  fs::remove(Made);
  EXPECT_EQ(Ask("S " + Made), (Replies{"<File Unknown", "."}));
  std::ofstream(Root / "lib.ads") << "--  rewritten\npackage Lib is\n   V : Integer := 1;\nend Lib;\n";
  EXPECT_EQ(Ask("R " + Lib + "<3,4>"), (Replies{"> " + Lib + "/3/4", "."}));
  EXPECT_EQ(Log.Starting_With("--- folder without change notices, probed - ").size(), 1u);
  Windows::Files::Count_As_Sending_No_Notices("");
  Ada_95::Server::Clear_Library();
  Library::Install(Previous);
  Server::Initialize();
  fs::remove_all(Root);
}

// A unit that needs a unit that cannot be read (a parent, or a body's
// specification, whose file holds a syntax error, a form the server does
// not read, a style error on its name) answers that unit's first error, in
// its file, and nothing of its own, even with E 5; O answers the same line.
// A parent's file that holds no unit and no error (empty, comments only)
// is answered as a Unit Name Error at its start; S on that file itself
// still finds no error.
// A parent whose file is not found leaves the child's names of it
// unresolved, as a with clause of such a unit does. Once the parent is
// mended, the child is read whole.
TEST_F(Files_On_Disk, AUnitOfAnUnreadableParentAnswersTheParentsError) {
  Put("par3.ads", "pakage Par3 is X : Integer := 1; end Par3;\n");
  Put("par3-kid.ads", "package Par3.Kid is Y : Integer := 1; end Par3.Kid;\n");
  Put("par3-kid-sub.ads", "package Par3.Kid.Sub is Z : Integer := 1; end Par3.Kid.Sub;\n");
  Put("par3.adb", "package body Par3 is end Par3;\n");
  Put("par4-kid.ads", "package Par4.Kid is Y : Integer := 1; end Par4.Kid;\n");
  Put("par6.ads", "procedure Par6 renames Elsewhere;\n");
  Put("par6-kid.ads", "package Par6.Kid is Y : Integer := 1; end Par6.Kid;\n");
  Put("p.ads", "--> Style : Quillmoor\npackage p is\nend p;\n");
  Put("p-c.ads", "package p.C is\nend p.C;\n");
  Put("par5.ads", "");
  Put("par5-kid.ads", "package Par5.Kid is Y : Integer := 1; end Par5.Kid;\n");
  Put("par7.ads", "--  to be written\n");
  Put("par7-kid.ads", "package Par7.Kid is Y : Integer := 1; end Par7.Kid;\n");
  const std::string Par3_Error = "<Syntax Error> " + Place("par3.ads", 1, 1).substr(2);
  const struct {
    const char* File;
    Replies Reply;
  } Cases[] = {
      {"par3-kid.ads", {Par3_Error, "."}},
      {"par3-kid-sub.ads", {Par3_Error, "."}},
      {"par3.adb", {Par3_Error, "."}},
      {"par6-kid.ads", {"<Not Implemented> " + Place("par6.ads", 1, 16).substr(2), "."}},
      {"p-c.ads", {"<Style Error> " + Place("p.ads", 2, 9).substr(2), "."}},
      {"par4-kid.ads", No_Errors},
      {"par5-kid.ads", {"<Unit Name Error> " + Place("par5.ads", 1, 1).substr(2), "."}},
      {"par7-kid.ads", {"<Unit Name Error> " + Place("par7.ads", 1, 1).substr(2), "."}},
      {"par7.ads", No_Errors},
  };
  Client C("Disk");
  ASSERT_EQ(C.Request("P " + Root.string()), End);
  ASSERT_EQ(C.Request("E 5"), End);
  for (const auto& Case : Cases) {
    EXPECT_EQ(C.Request("S " + At(Case.File)), Case.Reply) << Case.File;
    const Replies Opened = Case.Reply == No_Errors ? Replies{"NONE", "."} : Case.Reply;
    EXPECT_EQ(C.Request("O " + At(Case.File)), Opened) << Case.File;
  }
  Put("par3.ads", "package Par3 is X : Integer := 1; end Par3;\n");
  EXPECT_EQ(C.Request("S " + At("par3-kid-sub.ads")), No_Errors);
  EXPECT_EQ(C.Request("R " + At("par3-kid-sub.ads") + "<1,10>"), (Replies{Place("par3.ads", 1, 9), "."}));
}

// A unit read while a unit it needs could not be found (the unit of a with
// clause, a parent whose file was missing or was a folder, a body's
// specification) is read again once a file of that unit appears, whichever
// file the request names: R then finds the new unit, and every answer is a
// fresh server's. The file is logged once; a warm request reads nothing.
TEST_F(Files_On_Disk, AUnitReadWhileAUnitItNeedsWasMissingSeesItAppear) {
  const struct {
    const char* Appearing;  // the file made
    std::string Text;
    const char* Reader;  // the file read while Appearing was missing
    std::string Reader_Text;
    int Line, Column;  // a name in Reader that denotes a declaration of Appearing
    int To_Line, To_Column;
  } Cases[] = {
      {"a1.ads", "package A1 is\n   X : Integer := 1;\nend A1;\n", "b1.ads",
       "with A1;\npackage B1 is\n   Z : Integer := A1.X;\nend B1;\n", 3, 22, 2, 4},
      {"a2.ads", "package A2 is\n   X : Integer := 1;\nend A2;\n", "a2-c.ads",
       "package A2.C is\n   Z : Integer := A2.X;\nend A2.C;\n", 2, 22, 2, 4},
      {"a3.ads", "package A3 is\n   procedure Run;\nend A3;\n", "a3.adb",
       "package body A3 is\n   procedure Run is\n   begin\n      null;\n   end Run;\nend A3;\n", 2, 14, 2, 14},
      {"a4.ads", "package A4 is\n   X : Integer := 1;\nend A4;\n", "a4-c.ads",
       "package A4.C is\n   Z : Integer := A4.X;\nend A4.C;\n", 2, 22, 2, 4},
  };
  fs::create_directories(Root / "a4.ads");  // a folder where the parent's file goes
  for (const auto& Case : Cases) Put(Case.Reader, Case.Reader_Text);
  std::vector<std::string> Requests;
  for (const auto& Case : Cases) {
    Requests.push_back("S " + At(Case.Reader));
    Requests.push_back("R " + At(Case.Reader) + "<" + std::to_string(Case.Line) + "," + std::to_string(Case.Column) + ">");
  }
  {
    Client C("Disk");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    for (const auto& Case : Cases) {
      EXPECT_NE(R(C, Case.Reader, Case.Line, Case.Column), Place(Case.Appearing, Case.To_Line, Case.To_Column));
    }
    for (const auto& Case : Cases) {
      fs::remove(Root / Case.Appearing);
      Put(Case.Appearing, Case.Text);
      EXPECT_EQ(R(C, Case.Reader, Case.Line, Case.Column), Place(Case.Appearing, Case.To_Line, Case.To_Column))
          << Case.Reader;
      EXPECT_EQ(R(C, Case.Reader, Case.Line, Case.Column), Place(Case.Appearing, Case.To_Line, Case.To_Column))
          << Case.Reader << " warm";
    }
    Expect_As_Fresh(C, Root.string(), Requests);
  }
  Stop();
  // Each file named once, as the search names it (in lower case).
  std::vector<std::string> Appeared;
  for (const std::string& Record : Server->Log_Records()) {
    if (Record.starts_with("+++ appeared File - ")) Appeared.push_back(Record.substr(Record.rfind('/') + 1));
  }
  EXPECT_EQ(Appeared, (std::vector<std::string>{"a1.ads", "a2.ads", "a3.ads", "a4.ads"}));
  EXPECT_EQ(Parses("Library_Package_Specification", "B1"), 2);
}

// A listed folder renamed away and back: the units read while it was away
// (one read before and dropped when it went, one read first meanwhile) find
// its units again, as a fresh server does.
TEST_F(Files_On_Disk, AFolderRenamedAwayAndBackIsSeenAgain) {
  const fs::path Lib = Root.parent_path() / "lib";
  fs::create_directories(Lib);
  Write(Lib / "lib.ads", "package Lib is\n   V : Integer := 1;\nend Lib;\n");
  Put("main.adb", "with Lib;\nprocedure Main is\nbegin\n   Lib.V := 2;\nend Main;\n");
  Put("other.adb", "with Lib;\nprocedure Other is\nbegin\n   Lib.V := 3;\nend Other;\n");
  const std::string Path = Root.string() + ";" + Lib.string();
  const std::string Lib_V = "> " + (Lib / "lib.ads").string() + "/2/4";
  const std::vector<std::string> Requests{"S " + At("main.adb"), "R " + At("main.adb") + "<4,8>",
                                          "S " + At("other.adb"), "R " + At("other.adb") + "<4,8>"};
  Client C("Disk");
  ASSERT_EQ(C.Request("P " + Path), End);
  EXPECT_EQ(R(C, "main.adb", 4, 8), Lib_V);
  fs::rename(Lib, Root.parent_path() / "lib.away");
  EXPECT_EQ(R(C, "main.adb", 4, 8), ".");
  EXPECT_EQ(R(C, "other.adb", 4, 8), ".");
  fs::rename(Root.parent_path() / "lib.away", Lib);
  EXPECT_EQ(R(C, "main.adb", 4, 8), Lib_V);
  EXPECT_EQ(R(C, "other.adb", 4, 8), Lib_V);
  Expect_As_Fresh(C, Path, Requests);
  C.Close();
  Stop();
  // The folder came back with notices lost: the file is found by a look.
  EXPECT_EQ(Server->Count_Starting("+++ appeared File - "), 1);
  for (const std::string& Record : Server->Log_Records()) {
    if (Record.starts_with("+++ appeared File - ")) {
      EXPECT_TRUE(Record.ends_with("/lib/lib.ads")) << Record;
    }
  }
}

}  // namespace
