// Path entries spelt longer than the system opens, through ada95-server (a
// child process started with a buffer large enough for such a P): an entry
// that resolves to a short folder serves that folder's files under its
// short path, and one that does not resolve names no folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

class Long_Path_Entries : public Testing::Served_Tree {
 protected:
  Long_Path_Entries() : Served_Tree("Long_Path_Entries") {}
  void SetUp() override {
    Server.emplace(std::vector<std::string>{"Long_Path_Entries", "65536"});
    Server->Use_Pipe_Directory();
    Root = Source_Root();
    std::filesystem::create_directory(Root / "x");
  }
  // Root's spelling followed by "/x/.." Count times.
  std::string Winding(const std::filesystem::path& Start, int Count) const {
    std::string Entry = Start.string();
    for (int I = 0; I < Count; ++I) Entry += "/x/..";
    return Entry;
  }
  std::filesystem::path Root;
};

const std::string P_Text = "package P is\n   X : Integer := 1;\nend P;\n";
const std::string Q_Text = "with P;\npackage Q is\n   Z : Integer := P.X;\nend Q;\n";

// 800 windings fit in the system's path limit, 820 do not (4,133
// characters): every answer is the same, and no request fails; the
// location lines keep the entry's spelling where it fits, and name the
// folder by its plain path where it does not.
TEST_F(Long_Path_Entries, AnEntryThatResolvesServesItsFolder) {
  Written(Root, "p.ads", P_Text);
  const std::string Q = Written(Root, "q.ads", Q_Text);
  for (const int Count : {800, 820}) {
    const std::string Entry = Winding(Root, Count);
    const std::string Folder = Count == 800 ? Entry : Root.string();
    const std::string P_At = Folder + "/p.ads";
    const std::string Q_At = Folder + "/q.ads";
    Client C("Long_Path_Entries");
    EXPECT_EQ(C.Request("P " + Entry + ";" ADA95_SOURCE_DIR "/predefined"), Replies{"."}) << Count;
    EXPECT_EQ(C.Request("E 1"), Replies{"."});
    EXPECT_EQ(C.Request("S " + Q), Replies({"No errors found", "."})) << Count;
    EXPECT_EQ(C.Request("O " + Q), Replies({"NONE", "."})) << Count;
    EXPECT_EQ(R(C, Q, 3, 21), At(P_At, 2, 4)) << Count;
    EXPECT_EQ(C.Request("L " + (Root / "p.ads").string() + "<2,4>"), Replies({At(Q_At, 3, 21), "."})) << Count;
    EXPECT_EQ(C.Request("A " + Q), Replies({At(Q_At, 2, 9), At(Q_At, 3, 4), "."})) << Count;
    // A change of p.ads is seen through the folder's notices.
    Write(Root / "p.ads", "package P is\n   Y : Integer := 2;\n   X : Integer := 1;\nend P;\n");
    EXPECT_EQ(R(C, Q, 3, 21), At(P_At, 3, 4)) << Count;
    Write(Root / "p.ads", P_Text);
    EXPECT_EQ(R(C, Q, 3, 21), At(P_At, 2, 4)) << Count;
    // A new P afresh for the next count.
    EXPECT_EQ(C.Request("P"), Replies{"."});
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("Command failed"), 0);
}

// Through a symbolic link the index does not resolve the entry, and the
// system cannot open its spelling: it names no folder, as an entry of a
// folder that does not exist, and the log says so.
TEST_F(Long_Path_Entries, AnEntryThatCannotBeOpenedNamesNoFolder) {
  const std::filesystem::path Link = Root.parent_path() / "lnk";
  std::filesystem::create_directory_symlink(Root, Link);
  Written(Root, "p.ads", P_Text);
  const std::string Q = Written(Root, "q.ads", Q_Text);
  {
    Client C("Long_Path_Entries");
    EXPECT_EQ(C.Request("P " + Winding(Link, 820) + ";" ADA95_SOURCE_DIR "/predefined"), Replies{"."});
    EXPECT_EQ(C.Request("E 1"), Replies{"."});
    EXPECT_EQ(C.Request("S " + Q), Replies({"<File Unknown", "."}));
    EXPECT_EQ(C.Request("O " + Q), Replies({"<File Unknown", "."}));
    EXPECT_EQ(C.Request("R " + Q + "<3,21>"), Replies{"."});
    EXPECT_EQ(C.Request("L " + Q + "<3,4>"), Replies({"Declaration not used", "."}));
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("Command failed"), 0);
  // Known when P was read, once, and logged so.
  EXPECT_EQ(Server->Count_Starting("--- path entry names no folder - "), 1);
  EXPECT_TRUE(Server->Logged("--- path entry names no folder - " + Winding(Link, 820) + "/"));
}

}  // namespace
