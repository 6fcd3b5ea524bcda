// Path entries end to end (ada95-server as a child process): two sibling
// folders that differ only in letter case are two folders, each reached
// under its own spelling, named in P or found below a tree entry; an entry
// that names no folder is accepted with "." and named in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

class Folder_Spellings_Test : public Testing::Served_Tree {
 protected:
  Folder_Spellings_Test() : Served_Tree("FolderSpellings") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Base = Source_Root({}, "Base");
    std::filesystem::create_directories(Base / "Src");
    std::filesystem::create_directories(Base / "src");
    Upper = Written(Base / "Src", "alpha.ads", "package Alpha is\n   X : Integer := 1;\nend Alpha;\n");
    Lower = Written(Base / "src", "beta.ads", "with Alpha;\npackage Beta is\n   Y : Integer := Alpha.X;\nend Beta;\n");
    Written(Base / "src", "gamma.ads", "package Gamma is\n   Z : Integer := 2;\nend Gamma;\n");
    Written(Base / "Src", "omega.ads", "with Gamma;\npackage Omega is\n   W : Integer := Gamma.Z;\nend Omega;\n");
  }
  // With P set to Path and predefined/: S finds each file clean, R and L
  // cross from one sibling into the other both ways.
  void Check(const std::string& Path) {
    Client C("FolderSpellings");
    EXPECT_EQ(C.Request("P " + Path + ";" ADA95_SOURCE_DIR "/predefined"), Replies{"."});
    EXPECT_EQ(C.Request("E 1"), Replies{"."});
    for (const std::filesystem::path& File :
         {Base / "Src/alpha.ads", Base / "src/beta.ads", Base / "src/gamma.ads", Base / "Src/omega.ads"}) {
      EXPECT_EQ(C.Request("S " + File.string()), (Replies{"No errors found", "."})) << File << " with P " << Path;
    }
    EXPECT_EQ(R(C, Lower, 3, 25), At(Upper, 2, 4)) << Path;
    EXPECT_EQ(R(C, (Base / "Src/omega.ads").string(), 3, 25), At((Base / "src/gamma.ads").string(), 2, 4)) << Path;
    EXPECT_EQ(C.Request("L " + Upper + "<2,4>"), (Replies{At(Lower, 3, 25), "."})) << Path;
    // A name of a file that its folder lacks reaches the file the path
    // finds, also where the folder's sibling in another case holds it.
    for (const std::filesystem::path& File : {Base / "src/alpha.ads", Base / "Src/beta.ads", Base / "SRC/beta.ads"}) {
      EXPECT_EQ(C.Request("S " + File.string()), (Replies{"No errors found", "."})) << File << " with P " << Path;
    }
  }
  std::filesystem::path Base;
  std::string Upper;  // Base/Src/alpha.ads
  std::string Lower;  // Base/src/beta.ads
};

TEST_F(Folder_Spellings_Test, SiblingsThatDifferOnlyInCaseAreBothReached) {
  Check((Base / "Src").string() + ";" + (Base / "src").string());
  Check((Base / "src").string() + ";" + (Base / "Src").string());
  Check(Base.string() + "*");
}

// An entry of a folder that does not exist, or of a file, names no folder:
// P answers ".", the log names each such entry once, as spelt, and the
// other entries serve their files.
TEST_F(Folder_Spellings_Test, AnEntryThatNamesNoFolderIsLogged) {
  const std::string Nowhere = (Base / "NoWhere").string();
  const std::string File_Entry = Upper;
  {
    Client C("FolderSpellings");
    EXPECT_EQ(C.Request("P " + Nowhere + ";" + (Base / "Src").string() + ";" + File_Entry + ";" +
                        (Base / "src").string() + ";" ADA95_SOURCE_DIR "/predefined"),
              Replies{"."});
    EXPECT_EQ(C.Request("E 1"), Replies{"."});
    EXPECT_EQ(C.Request("S " + Lower), (Replies{"No errors found", "."}));
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("--- path entry names no folder - "), 2);
  EXPECT_TRUE(Server->Logged("--- path entry names no folder - " + Nowhere + "/"));
  EXPECT_TRUE(Server->Logged("--- path entry names no folder - " + File_Entry + "/"));
}

}  // namespace
