#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "fresh_tables.hpp"
#include "platform/storage.hpp"
#include "platform/windows-files.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "source/ada_95-source-file.hpp"
#include "source/file_search.hpp"
#include "temporary_directory.hpp"

namespace {

using File_Search::File_Kind;
using File_Search::Path_List;

class File_Search_Test : public Fresh_Tables {
 protected:
  void SetUp() override {
    Fresh_Tables::SetUp();
    Keywords::Initialize(0);
  }
  void TearDown() override {
    File_Search::Set_Path_1("");
    File_Search::Set_Path_2("");
    File_Search::Set_Path_3("");
    Fresh_Tables::TearDown();
  }
  // The directory name of Relative inside the temporary tree, as the list
  // spells it.
  std::string Dir(std::string_view Relative = "") const {
    return File_Search::Directory_Of(Root / std::string(Relative));
  }
  Temporary_Directory Root;
};

std::vector<std::string> Lines_Of(Ada_95::Source::Object& Source) {
  std::vector<std::string> Lines;
  Source.Open();
  while (!Source.End_Of_File()) Lines.emplace_back(Source.Get_Line());
  Source.Close();
  return Lines;
}

// Folders keep their spelling: an entry as written (blanks trimmed, "\\" as
// "/"), a folder below a tree entry as on disk, so that two siblings that
// differ only in letter case are both listed.
TEST_F(File_Search_Test, TreeEntriesListEveryDirectoryBelowInLowerCaseOrder) {
  for (const char* Directory : {"Src", "Lib/Zeta", "Lib/alpha/Deep", "Lib/Beta/Inner", "Lib/Beta.Old", "Lib/.Hidden",
                                "Lib/beta"}) {
    Root.Make_Directory(Directory);
  }
  Root.Write("Lib/Beta/File.ads", "");
  // Byte order of the names on disk would be .Hidden, Beta, Beta.Old, Zeta,
  // alpha, beta; "beta" comes before "beta.old" (its paths' final "/" does
  // not count), and Beta before beta.
  File_Search::Set_Path_1("  " + Root.Path().string() + "\\SRC ; " + Root.Path().string() +
                          "/LIB* ;");
  const Path_List Expected = {Dir("SRC"),       Dir("LIB"),      Dir("LIB/.Hidden"),
                              Dir("LIB/alpha"), Dir("LIB/alpha/Deep"), Dir("LIB/Beta"),
                              Dir("LIB/Beta/Inner"), Dir("LIB/beta"), Dir("LIB/Beta.Old"), Dir("LIB/Zeta")};
  EXPECT_EQ(File_Search::List(1), Expected);
  for (const std::string& Directory : Expected) EXPECT_EQ(Directory.back(), '/');
  EXPECT_EQ(File_Search::Path_List_Of(Root / "Lib*;"), File_Search::Path_List_Of(" " + Root / "Lib*"));
  // A directory that does not exist is listed but has nothing below it.
  EXPECT_EQ(File_Search::Path_List_Of(Root / "None*"), Path_List{Dir("None")});
  EXPECT_TRUE(File_Search::Path_List_Of("   ").empty());
  EXPECT_EQ(File_Search::Path_List_Of("C:\\Src; D:\\Lib\\"), (Path_List{"C:/Src/", "D:/Lib/"}));
}

TEST_F(File_Search_Test, EntriesThatNameNoDirectoryAreSkipped) {
  const Path_List A_B{"a/", "b/"};
  for (const std::string Text : {"a;;b", "a; *;b", ";a;b", "a; ;b", " * ;a;;b;"}) {
    EXPECT_EQ(File_Search::Path_List_Of(Text), A_B) << Text;
  }
  for (const std::string Text : {"*", " *", "  *  ;", ";", ";;"}) {
    EXPECT_TRUE(File_Search::Path_List_Of(Text).empty()) << Text;
  }
  File_Search::Set_Path_1(" ");
  EXPECT_TRUE(File_Search::List(1).empty());
  EXPECT_THROW(File_Search::List(4), Constraint_Error);
}

TEST_F(File_Search_Test, TreeWalkEndsOnSymbolicLinkLoops) {
  Root.Make_Directory("top/a/deep");
  Root.Make_Directory("top/b");
  std::filesystem::create_directory_symlink(Root.Path() / "top", Root.Path() / "top/a/back");
  std::filesystem::create_directory_symlink(Root.Path() / "top/a", Root.Path() / "top/a/deep/up");
  std::filesystem::create_directory_symlink(Root.Path() / "top/b", Root.Path() / "top/a/to_b");
  // to_b is met first (depth first), so b itself is the copy left out.
  EXPECT_EQ(File_Search::Path_List_Of(Root / "top*"),
            (Path_List{Dir("top"), Dir("top/a"), Dir("top/a/deep"), Dir("top/a/to_b")}));
}

TEST_F(File_Search_Test, UnitsAndKindsThatFileNamesAnnounce) {
  const struct {
    const char* File_Name;
    File_Kind Kind;
    std::string Unit;  // dotted, lower case; "" for no unit
  } Cases[] = {
      {"C:\\Src\\Ada-Text_IO.ads", File_Kind::Spec_Kind, "ada.text_io"},
      {"/src/ada-text_io.adb", File_Kind::Body_Kind, "ada.text_io"},
      {"foo_.ada", File_Kind::Spec_Kind, "foo"},
      {"foo.ada", File_Kind::Body_Kind, "foo"},
      {"x.dat", File_Kind::Spec_Kind, "x"},
      {"dir/Parent-Child.SPC", File_Kind::Spec_Kind, "parent.child"},
      {" y.bdy ", File_Kind::Body_Kind, "y"},
      {"a.b/c.ads", File_Kind::Spec_Kind, "c"},
      {"x.txt", File_Kind::No_Kind, ""},
      {".ads", File_Kind::No_Kind, ""},
      {"x.adx", File_Kind::No_Kind, ""},
      {"ads", File_Kind::No_Kind, ""},
      {"", File_Kind::No_Kind, ""},
  };
  for (const auto& Case : Cases) {
    const File_Search::Unit_File Unit = File_Search::Unit_Of_File(Case.File_Name);
    EXPECT_EQ(Unit.Kind, Case.Kind) << Case.File_Name;
    EXPECT_EQ(Compound_Names::Expanded_Image_Of(Unit.Parts, '.'), Case.Unit) << Case.File_Name;
    EXPECT_EQ(Unit.Count, static_cast<std::int32_t>(Unit.Parts.size())) << Case.File_Name;
  }
  // Names that cannot be split name no unit instead of raising.
  std::string Deep = "p1";
  for (int I = 2; I <= 41; ++I) Deep += "-p" + std::to_string(I);
  EXPECT_EQ(File_Search::Unit_Of_File(Deep + ".ads").Count, 0);
  EXPECT_EQ(File_Search::Unit_Of_File(std::string(65, 'w') + ".ads").Count, 0);
  EXPECT_EQ(File_Search::Unit_Of_File(std::string(65, 'w') + ".ads").Kind, File_Kind::No_Kind);
}

TEST_F(File_Search_Test, CandidatesAreTriedListByListDirectoryByDirectoryExtensionByExtension) {
  const struct {
    std::vector<std::string> Files;  // relative to the root: d1, d2 (list 1), d3 (list 2)
    File_Kind Kind;
    std::string Found;  // relative; "" for nothing
    File_Kind Found_Kind;
    int Path_Index;
  } Cases[] = {
      {{"d2/ada-text_io_.ada", "d1/ada-text_io.ads"}, File_Kind::Spec_Kind, "d1/ada-text_io.ads",
       File_Kind::Spec_Kind, 1},
      {{"d1/ada-text_io.spc", "d1/ada-text_io_.ada"}, File_Kind::Spec_Kind,
       "d1/ada-text_io_.ada", File_Kind::Spec_Kind, 1},
      {{"d3/ada-text_io.ads"}, File_Kind::Spec_Kind, "d3/ada-text_io.ads", File_Kind::Spec_Kind, 2},
      {{"d1/ada-text_io.bdy", "d3/ada-text_io.spc"}, File_Kind::No_Kind, "d3/ada-text_io.spc",
       File_Kind::Spec_Kind, 2},
      {{"d2/ada-text_io.adb", "d1/ada-text_io.bdy", "d2/ada-text_io.ada"}, File_Kind::No_Kind,
       "d1/ada-text_io.bdy", File_Kind::Body_Kind, 1},
      {{"d2/ada-text_io.adb", "d2/ada-text_io.ada"}, File_Kind::Body_Kind, "d2/ada-text_io.ada",
       File_Kind::Body_Kind, 1},
      {{"d1/ada-text_io.ads"}, File_Kind::Body_Kind, "", File_Kind::No_Kind, 0},
      {{"d1/ada-text_io.ads/x"}, File_Kind::Spec_Kind, "", File_Kind::No_Kind, 0},
      {{"d1/ada-text_io.adc"}, File_Kind::No_Kind, "", File_Kind::No_Kind, 0},
  };
  const Compound_Names::Name_Array Unit = Compound_Names::Names_Of("Ada.Text_IO", '.');
  for (const auto& Case : Cases) {
    Temporary_Directory Tree;
    for (const std::string& File : Case.Files) Tree.Write(File, "-- " + File + "\n");
    File_Search::Set_Path_1(Tree / "d1" + ";" + Tree / "d2");
    File_Search::Set_Path_2(Tree / "d3");
    const File_Search::Source_Location Found = File_Search::Locate_Unit(Unit, Case.Kind);
    SCOPED_TRACE(Case.Files.front());
    EXPECT_EQ(Found.Kind, Case.Found_Kind);
    EXPECT_EQ(Found.Path_Index, Case.Path_Index);
    if (Case.Found.empty()) {
      EXPECT_FALSE(Found.Is_Found());
      EXPECT_EQ(Found.Version, Ada_95::Source::Version{});
      continue;
    }
    ASSERT_TRUE(Found.Is_Found());
    EXPECT_EQ(Found.Source->Name(), File_Search::Search_Name(Tree / Case.Found));
    EXPECT_EQ(Lines_Of(*Found.Source), std::vector<std::string>{"-- " + Case.Found});
  }
}

// A day of edits between searches over a tree entry: each search must find
// what a walk of the directories in the list's order would find now (tree in
// pre-order, the first match wins), not what was there at an earlier search.
TEST_F(File_Search_Test, SearchesOverATreeSeeEveryChangeMadeSinceTheLastSearch) {
  for (const char* Directory : {"tree/a/deep/deeper", "tree/b", "tree/C", "second", "outside"}) {
    Root.Make_Directory(Directory);
  }
  Root.Write("tree/b/u.ads", "");
  Root.Write("tree/a/deep/deeper/u.ads", "");
  File_Search::Set_Path_1(Root / "tree*");
  File_Search::Set_Path_2(Root / "second");
  const auto Remove = [this](const char* Relative) { std::filesystem::remove_all(Root / Relative); };
  const auto Rename = [this](const char* From, const char* To) { std::filesystem::rename(Root / From, Root / To); };
  const struct {
    std::function<void()> Change;
    const char* Unit;
    File_Kind Kind;
    std::string Found;  // relative to the root; "" for nothing
  } Steps[] = {
      {[] {}, "u", File_Kind::Spec_Kind, "tree/a/deep/deeper/u.ads"},
      // A file added to a folder before the one found, then one before it
      // in the same folder.
      {[&] { Root.Write("tree/a/U.SPC", ""); }, "u", File_Kind::Spec_Kind, "tree/a/u.spc"},
      {[&] { Root.Write("tree/a/u_.ada", ""); }, "u", File_Kind::No_Kind, "tree/a/u_.ada"},
      {[&] { Remove("tree/a/u_.ada"); }, "u", File_Kind::Spec_Kind, "tree/a/u.spc"},
      {[&] { Remove("tree/a/U.SPC"); }, "u", File_Kind::Spec_Kind, "tree/a/deep/deeper/u.ads"},
      {[&] { Remove("tree/a/deep/deeper/u.ads"); }, "u", File_Kind::Spec_Kind, "tree/b/u.ads"},
      // A directory of a file's name is no file; a file replacing it is.
      {[&] { Root.Make_Directory("tree/a/u.ads"); }, "u", File_Kind::Spec_Kind, "tree/b/u.ads"},
      {[&] { Remove("tree/a/u.ads"); Root.Write("tree/a/u.ads", ""); }, "u", File_Kind::Spec_Kind, "tree/a/u.ads"},
      {[&] { Remove("tree/a/u.ads"); Remove("tree/b/u.ads"); }, "u", File_Kind::Spec_Kind, ""},
      {[&] { Root.Write("second/u.ads", ""); }, "u", File_Kind::Spec_Kind, "second/u.ads"},
      // A late unit in a deep folder, and the folder on its way renamed.
      {[&] { Root.Write("tree/a/deep/deeper/late.adb", ""); }, "late", File_Kind::No_Kind,
       "tree/a/deep/deeper/late.adb"},
      {[&] { Rename("tree/a/deep", "tree/a/moved"); }, "late", File_Kind::Body_Kind, ""},
      {[&] { Rename("tree/a/moved", "tree/a/Deep"); }, "late", File_Kind::Body_Kind,
       "tree/a/deep/deeper/late.adb"},
      // The list's tree/C/ keeps its spelling: a sibling spelt tree/c made
      // later is not it (nor on the list: the tree was walked at P).
      {[&] { Root.Write("tree/C/w.ads", ""); }, "w", File_Kind::Spec_Kind, "tree/C/w.ads"},
      {[&] { Root.Make_Directory("tree/c"); }, "w", File_Kind::Spec_Kind, "tree/C/w.ads"},
      // A link to a file elsewhere counts while its target is there.
      {[&] {
         Root.Write("outside/target.ads", "");
         std::filesystem::create_symlink(Root / "outside/target.ads", Root / "tree/b/u.ads");
       },
       "u", File_Kind::Spec_Kind, "tree/b/u.ads"},
      {[&] { Remove("outside/target.ads"); }, "u", File_Kind::Spec_Kind, "second/u.ads"},
      {[&] { Root.Write("outside/target.ads", ""); }, "u", File_Kind::Spec_Kind, "tree/b/u.ads"},
  };
  int Number = 0;
  for (const auto& Step : Steps) {
    Step.Change();
    const File_Search::Source_Location Found =
        File_Search::Locate_Unit(Compound_Names::Names_Of(Step.Unit, '.'), Step.Kind);
    SCOPED_TRACE("step " + std::to_string(Number++));
    if (Step.Found.empty()) {
      EXPECT_FALSE(Found.Is_Found()) << Found.Source->Name();
      continue;
    }
    ASSERT_TRUE(Found.Is_Found());
    EXPECT_EQ(Found.Source->Name(), File_Search::Search_Name(Root / Step.Found));
    EXPECT_EQ(Found.Path_Index, Step.Found.starts_with("second") ? 2 : 1);
  }
}

TEST_F(File_Search_Test, AFileIsFoundWhateverItsLetterCaseAndNamedInLowerCase) {
  const std::string On_Disk = Root.Write("Src/Foo.ADS", "package Foo is\nend Foo;\n");
  File_Search::Set_Path_1(Root / "Src");
  const File_Search::Source_Location Found =
      File_Search::Locate_Unit(Compound_Names::Names_Of("FOO", '.'), File_Kind::No_Kind);
  ASSERT_TRUE(Found.Is_Found());
  EXPECT_EQ(Found.Source->Name(), Dir("Src") + "foo.ads");
  EXPECT_EQ(Found.Kind, File_Kind::Spec_Kind);
  EXPECT_EQ(Found.Version.Time_Stamp, Windows::Files::Information(On_Disk).Last_Write_Time);
  EXPECT_EQ(Lines_Of(*Found.Source), (std::vector<std::string>{"package Foo is", "end Foo;"}));
  EXPECT_EQ(Windows::Files::Real_Path(Found.Source->Name()), Windows::Files::Real_Path(On_Disk));
  EXPECT_EQ(std::filesystem::path(Windows::Files::Real_Path(Found.Source->Name())).filename(),
            "Foo.ADS");
}

TEST_F(File_Search_Test, AmongSpellingsOfOneNameTheExactOneWinsThenTheFirstInByteOrder) {
  File_Search::Set_Path_1(Root / "src");
  const Compound_Names::Name_Array Unit = Compound_Names::Names_Of("Bar", '.');
  Root.Write("src/Bar.ads", "-- Bar.ads\n");
  Root.Write("src/BAR.ads", "-- BAR.ads\n");
  auto Found = File_Search::Locate_Unit(Unit, File_Kind::Spec_Kind);
  ASSERT_TRUE(Found.Is_Found());
  EXPECT_EQ(Lines_Of(*Found.Source), std::vector<std::string>{"-- BAR.ads"});
  Root.Write("src/bar.ads", "-- bar.ads\n");
  Found = File_Search::Locate_Unit(Unit, File_Kind::Spec_Kind);
  ASSERT_TRUE(Found.Is_Found());
  EXPECT_EQ(Lines_Of(*Found.Source), std::vector<std::string>{"-- bar.ads"});
}

TEST_F(File_Search_Test, LocateFileKeepsTheNamedSourceWhenItIsTheFileFound) {
  Root.Write("Src/Foo.ads", "package Foo is end;\n");
  File_Search::Set_Path_1(Root / "SRC");
  Ada_95::Source::Buffer::Set_Text("package Foo is\n   X : Integer;\nend Foo;\n");
  const auto Buffer = Ada_95::Source::Buffer::Create(Root / "Src/Foo.ads");
  const File_Search::Source_Location Found = File_Search::Locate_File(*Buffer);
  ASSERT_TRUE(Found.Is_Found());
  EXPECT_EQ(typeid(*Found.Source), typeid(Ada_95::Source::Buffer::Object));
  EXPECT_NE(Found.Source, Buffer) << "the location owns a copy";
  EXPECT_EQ(Found.Source->Name(), Buffer->Name());
  EXPECT_EQ(Found.Kind, File_Kind::Spec_Kind);
  EXPECT_EQ(Found.Path_Index, 1);
  EXPECT_EQ(Lines_Of(*Found.Source).size(), 3u);

  // A file source named in another spelling is the file found too.
  const auto File = Ada_95::Source::File::Create(Root / "SRC/FOO.ADS");
  const File_Search::Source_Location Again = File_Search::Locate_File(*File);
  ASSERT_TRUE(Again.Is_Found());
  EXPECT_EQ(Again.Source->Name(), File->Name());
  EXPECT_TRUE(File_Search::Is_Same(Again, File_Search::Locate_File(*File)));

  // A name of a file that does not exist: the unit's file on the paths is
  // found. Another file of that name outside the paths is not that file:
  // nothing is found; a link to the file found, or a spelling of its
  // folder with "..", names the file found.
  const auto Nowhere = Ada_95::Source::File::Create(Root / "other/foo.ads");
  const File_Search::Source_Location On_Path = File_Search::Locate_File(*Nowhere);
  ASSERT_TRUE(On_Path.Is_Found());
  EXPECT_EQ(On_Path.Source->Name(), Dir("SRC") + "foo.ads");
  const auto Elsewhere = Ada_95::Source::File::Create(Root.Write("other/foo.ads", ""));
  EXPECT_FALSE(File_Search::Locate_File(*Elsewhere).Is_Found());
  std::filesystem::create_directories(Root / "linked");
  std::filesystem::create_symlink(Root / "Src/Foo.ads", Root / "linked/foo.ads");
  for (const std::string& Same : {Root / "linked/foo.ads", Root / "other/../SRC/foo.ads"}) {
    const File_Search::Source_Location Linked = File_Search::Locate_File(*Ada_95::Source::File::Create(Same));
    ASSERT_TRUE(Linked.Is_Found()) << Same;
    EXPECT_EQ(Linked.Source->Name(), Dir("SRC") + "foo.ads") << Same;
  }
  // A name that announces no unit finds nothing (no file is named ".ads").
  EXPECT_FALSE(File_Search::Locate_File(*Ada_95::Source::File::Create(Root / "Src/Foo.txt"))
                   .Is_Found());
}

// A file named through a folder reached by a symbolic link while another
// program replaces it again and again (a new file renamed over it, about
// every millisecond): the named file and the file found are looked at one
// after the other, so a replacement between the two looks shows two
// identities; the file always exists and is always the file found.
TEST_F(File_Search_Test, AFileReplacedWhileItIsNamedThroughALinkIsFound) {
  Root.Write("src/p.ads", "package P is end P;\n");
  std::filesystem::create_directory_symlink(Root / "src", Root / "linked");
  File_Search::Set_Path_1(Root / "src");
  const auto Named = Ada_95::Source::File::Create(Root / "linked/p.ads");
  std::atomic<bool> Done = false;
  std::thread Replacer([&] {
    for (int Round = 0; !Done; ++Round) {
      Root.Write("src/p.tmp", "package P is end P;\n-- " + std::to_string(Round) + "\n");
      std::filesystem::rename(Root / "src/p.tmp", Root / "src/p.ads");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  int Missed = 0;
  for (int Look = 0; Look < 500; ++Look) {
    Missed += File_Search::Locate_File(*Named).Is_Found() ? 0 : 1;
  }
  Done = true;
  Replacer.join();
  EXPECT_EQ(Missed, 0) << "of 500";
}

// Names compared normalised; versions compared whole: a rewrite that keeps
// the write time changes the change time, and maybe the size or the inode.
TEST_F(File_Search_Test, IsSameComparesNormalisedNamesAndVersions) {
  Root.Write("src/Baz.adb", "");
  File_Search::Set_Path_1(Root / "src");
  File_Search::Source_Location Left;
  Left.Source = Ada_95::Source::File::Create(Root / "src/Baz.adb");
  Left.Version = {42, 7, 100, 12345};
  File_Search::Source_Location Right;
  Right.Source = Ada_95::Source::File::Create("  " + File_Search::Normalized(Root / "SRC\\BAZ.ADB"));
  Right.Version = Left.Version;
  Right.Kind = File_Kind::Body_Kind;
  EXPECT_TRUE(File_Search::Is_Same(Left, Right));
  using Ada_95::Source::Version;
  for (std::uint64_t Version::*Field : {&Version::Time_Stamp, &Version::Change_Time, &Version::Size, &Version::Index}) {
    Right.Version = Left.Version;
    ++(Right.Version.*Field);
    EXPECT_FALSE(File_Search::Is_Same(Left, Right));
  }
  EXPECT_THROW(File_Search::Is_Same(Left, File_Search::Source_Location{}), Constraint_Error);
}

TEST_F(File_Search_Test, PredefinedUnitNames) {
  const auto N = [](const char* Text) { return Compound_Names::Names_Of(Text, '.'); };
  EXPECT_TRUE(File_Search::Is_Standard(N("STANDARD")));
  EXPECT_TRUE(File_Search::Is_Standard(N("standard")));
  EXPECT_FALSE(File_Search::Is_Standard(N("Standard.Child")));
  EXPECT_FALSE(File_Search::Is_Standard(N("System")));
  EXPECT_TRUE(File_Search::Is_System_Or_Standard(N("System")[0]));
  EXPECT_TRUE(File_Search::Is_System_Or_Standard(N("Standard")[0]));
  EXPECT_FALSE(File_Search::Is_System_Or_Standard(N("SYSTEM")[0]));
}

// A long-running server analyses the same files again and again: names and
// searches must not make the name pool grow after their first use.
TEST_F(File_Search_Test, RepeatedNamesAndSearchesDoNotGrowTheNamePool) {
  Root.Write("src/ada-text_io.ads", "");
  Root.Write("src/main.adb", "");
  File_Search::Set_Path_1(Root / "src");
  const auto Pass = [this] {
    for (const char* Text : {"Put_Line", "X", "Ada_95", "\"and\"", "\"+\"", "A__B", "Text_IO"}) {
      Compound_Names::Name_Of(Text);
    }
    // As the lexer reads "_Alpha" and "A__B": word by word on the stack.
    for (const std::vector<std::string>& Words :
         {std::vector<std::string>{"", "Alpha"}, {"A", "", "B"}, {"Single"}}) {
      for (const std::string& Word : Words) Compound_Names::Push_Word(Word);
      Compound_Names::Take_Name();
    }
    Compound_Names::Names_Of("Ada.Text_IO", '.');
    const auto Named = Ada_95::Source::File::Create(Root / "SRC/Main.adb");
    EXPECT_TRUE(File_Search::Locate_File(*Named).Is_Found());
    EXPECT_TRUE(File_Search::Locate_Unit(Compound_Names::Names_Of("Ada.Text_IO", '.'),
                                         File_Kind::No_Kind)
                    .Is_Found());
  };
  Expect_Name_Pool_Steady(Pass);
}

}  // namespace
