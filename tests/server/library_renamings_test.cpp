// Library units that rename or instantiate another unit, through the real
// server: each is a unit like any other, analysed once while its file is
// unchanged, and dropped with its users when a unit it depends on changes
// (told by the log's "*** new" traces), with no anomaly record on the way.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

class Library_Renamings : public Testing::Served_Tree {
 protected:
  Library_Renamings() : Served_Tree("Renamed") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root(Testing::Boolean_And_Integer_Standard);
    Write(Root / "g.ads", "generic\n   type T is private;\nprocedure G (X : in out T);\n");
    Write(Root / "r.ads", "with G;\ngeneric procedure R renames G;\n");
    Write(Root / "gp.ads", "generic\npackage GP is\n   X : Integer := 0;\nend GP;\n");
    Write(Root / "i.ads", "with GP;\npackage I is new GP;\n");
    Write(Root / "pr.ads", "with I;\npackage PR renames I;\n");
    Write(Root / "m.adb",
          "with R;\nwith PR;\nprocedure M is\n   procedure P is new R (Integer);\n   N : Integer := PR.X;\n"
          "begin\n   P (N);\nend M;\n");
  }
  std::string Path(const std::string& Name) const { return (Root / Name).string(); }
  long Anomalies() const { return Server->Count_Starting("??? "); }

  fs::path Root;
};

TEST_F(Library_Renamings, AnUnchangedRenamingOrInstanceIsNotAnalysedAgain) {
  {
    Client C("Renamed");
    ASSERT_EQ(C.Request("P " + Root.string()), Replies{"."});
    for (int Round = 0; Round < 3; ++Round) {
      for (const char* File : {"m.adb", "r.ads", "pr.ads", "i.ads"}) {
        EXPECT_EQ(C.Request("S " + Path(File)), (Replies{"No errors found", "."})) << File;
      }
      EXPECT_EQ(R(C, Path("r.ads"), 2, 29), At(Path("g.ads"), 3, 11));
      EXPECT_EQ(R(C, Path("m.adb"), 5, 22), At(Path("gp.ads"), 3, 4));
    }
  }
  Stop();
  EXPECT_EQ(Parses("Generic_Library_Subprogram_Renaming", "R"), 1);
  EXPECT_EQ(Parses("Library_Package_Renaming", "PR"), 1);
  EXPECT_EQ(Parses("Library_Package_Instantiation", "I"), 1);
  EXPECT_EQ(Parses("Library_Subprogram_Body", "M"), 1);
  EXPECT_EQ(Anomalies(), 0);
}

// A library renaming is a declaration of its own, never a body: the names
// that denote it (a with clause, the generic of an instantiation) lead R to
// it, and L on its defining name finds them in the other loaded units.
TEST_F(Library_Renamings, NamesOfARenamingDenoteTheRenaming) {
  Client C("Renamed");
  ASSERT_EQ(C.Request("P " + Root.string()), Replies{"."});
  ASSERT_EQ(C.Request("S " + Path("m.adb")), (Replies{"No errors found", "."}));
  const std::string M = Path("m.adb");
  EXPECT_EQ(R(C, M, 4, 23), At(Path("r.ads"), 2, 19)) << "the generic of P's instantiation";
  EXPECT_EQ(R(C, M, 5, 19), At(Path("pr.ads"), 2, 9)) << "the prefix of PR.X";
  struct Usage {
    const char* File;
    int Line;
    int Column;
    Replies Uses;
  };
  const Usage Cases[] = {
      {"r.ads", 2, 19, {At(M, 1, 6), At(M, 4, 23), "."}},
      // The with clause, and PR in PR.X, which denotes the unit through it.
      {"pr.ads", 2, 9, {At(M, 2, 6), At(M, 5, 19), "."}},
  };
  for (const Usage& Case : Cases) {
    const std::string Place = Path(Case.File) + "<" + std::to_string(Case.Line) + "," + std::to_string(Case.Column) + ">";
    EXPECT_EQ(C.Request("L " + Place), Case.Uses) << Case.File;
  }
}

TEST_F(Library_Renamings, AChangedGenericDropsItsInstanceAndTheUsersOfBoth) {
  {
    Client C("Renamed");
    ASSERT_EQ(C.Request("P " + Root.string()), Replies{"."});
    ASSERT_EQ(C.Request("S " + Path("m.adb")), (Replies{"No errors found", "."}));
    Touch(Root / "gp.ads");
    ASSERT_EQ(C.Request("S " + Path("gp.ads")), (Replies{"No errors found", "."}));
    ASSERT_EQ(C.Request("S " + Path("m.adb")), (Replies{"No errors found", "."}));
    EXPECT_EQ(R(C, Path("m.adb"), 5, 22), At(Path("gp.ads"), 3, 4));
  }
  Stop();
  EXPECT_EQ(Parses("Generic_Library_Package_Declaration", "GP"), 2);
  EXPECT_EQ(Parses("Library_Package_Instantiation", "I"), 2);
  EXPECT_EQ(Parses("Library_Package_Renaming", "PR"), 2);
  EXPECT_EQ(Parses("Library_Subprogram_Body", "M"), 2);
  // The renaming of the unchanged generic procedure stays.
  EXPECT_EQ(Parses("Generic_Library_Subprogram_Renaming", "R"), 1);
  EXPECT_EQ(Anomalies(), 0);
}

}  // namespace
