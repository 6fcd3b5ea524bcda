// Units read while a unit they need was missing, through ada95-server (a
// child process): once that unit is there they answer as a fresh server's,
// whether a change notice told of its file or a request loaded it, and
// whether the unit that missed it was the request's own file or one that
// another unit withs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};
const Replies No_Errors{"No errors found", "."};

class Missed_Units : public Testing::Rooted_Tree {
 protected:
  Missed_Units() : Rooted_Tree("Missed_Units") {}
};

const std::string P_Text = "package P is\n   X : Integer := 1;\nend P;\n";
const std::string Q_Text = "with P;\npackage Q is\n   Z : Integer := P.X;\nend Q;\n";

// The path reaches the folder through a symbolic link, which the server
// probes (no notices come from there): p.ads made later is not announced,
// but once a request loads P, by its own file or through a unit that withs
// it, q.ads, read while P was missing, answers as a fresh server's.
TEST_F(Missed_Units, AUnitLoadedThroughAProbedFolderReleasesTheUnitsThatMissedIt) {
  const fs::path Link = Root.parent_path() / "lnk";
  fs::create_directory_symlink(Root, Link);
  const std::string Q = (Link / "q.ads").string();
  const std::string P = (Link / "p.ads").string();
  struct Case {
    const char* Loader;  // the file whose S loads P
    const char* Text;    // its text, when it is not p.ads
  };
  for (const Case& K : {Case{"p.ads", nullptr}, Case{"r.ads", "with P;\npackage R is\nend R;\n"}}) {
    fs::remove(Root / "p.ads");
    Put("q.ads", Q_Text);
    if (K.Text != nullptr) Put(K.Loader, K.Text);
    Client C("Missed_Units");
    ASSERT_EQ(C.Request("P " + Link.string()), End);
    EXPECT_EQ(C.Request("S " + Q), No_Errors) << K.Loader;
    EXPECT_EQ(R(C, Q, 3, 19), ".") << K.Loader;
    Put("p.ads", P_Text);
    EXPECT_EQ(C.Request("S " + (Link / K.Loader).string()), No_Errors) << K.Loader;
    EXPECT_EQ(R(C, Q, 3, 19), Served_Tree::At(P, 1, 9)) << K.Loader;
    EXPECT_EQ(R(C, Q, 3, 21), Served_Tree::At(P, 2, 4)) << K.Loader;
    EXPECT_EQ(C.Request("L " + P + "<2,4>"), Replies({Served_Tree::At(Q, 3, 21), "."})) << K.Loader;
    ASSERT_EQ(C.Request("P"), End);
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("+++ found Missed Unit - "), 2);
}

// main.adb withs q.ads, which withs p.ads while it is missing; S names
// main.adb only. Once p.ads is made (a notice tells), R at P in q.ads
// answers it: q.ads itself is read again, not only the request's file.
TEST_F(Missed_Units, AUnitThatMissedAUnitThroughAnotherIsReadAgain) {
  Put("q.ads", Q_Text);
  Put("main.adb", "with Q;\nprocedure Main is\n   V : Integer := Q.Z;\nbegin\n   null;\nend Main;\n");
  Client C("Missed_Units");
  ASSERT_EQ(C.Request("P " + Root.string()), End);
  EXPECT_EQ(C.Request("S " + At("main.adb")), No_Errors);
  EXPECT_EQ(R(C, "q.ads", 3, 19), ".");
  Put("p.ads", P_Text);
  EXPECT_EQ(R(C, "q.ads", 3, 19), Place("p.ads", 1, 9));
  EXPECT_EQ(R(C, "q.ads", 3, 21), Place("p.ads", 2, 4));
  EXPECT_EQ(R(C, "main.adb", 3, 21), Place("q.ads", 3, 4));
}

// both.ads misses two units, P and S2; notices tell of p.ads, then of
// s2.ads (no request loads either): each time both.ads is read again, once,
// answers the unit whose file appeared and still misses the other until its
// file appears too.
TEST_F(Missed_Units, AUnitThatMissedTwoUnitsIsReadAgainAsEachFileAppears) {
  Put("both.ads", "with P, S2;\npackage Both is\n   Z : Integer := P.X + S2.Y;\nend Both;\n");
  {
    Client C("Missed_Units");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(C.Request("S " + At("both.ads")), No_Errors);
    EXPECT_EQ(R(C, "both.ads", 3, 21), ".");
    Put("p.ads", P_Text);
    EXPECT_EQ(R(C, "both.ads", 3, 21), Place("p.ads", 2, 4));
    EXPECT_EQ(R(C, "both.ads", 3, 28), ".");
    Put("s2.ads", "package S2 is\n   Y : Integer := 2;\nend S2;\n");
    EXPECT_EQ(R(C, "both.ads", 3, 28), Place("s2.ads", 2, 4));
    EXPECT_EQ(R(C, "both.ads", 3, 21), Place("p.ads", 2, 4));
  }
  Stop();
  EXPECT_EQ(Parses("Library_Package_Specification", "Both"), 3);
}

// Several units miss one unit, one of them by another spelling, and one
// misses two: through a probed folder, a request that loads P releases all
// three, and the unit that also missed S2, read again, misses S2 alone until
// a request loads it.
TEST_F(Missed_Units, EveryUnitThatMissedAUnitIsReleasedByItsLoadOnce) {
  const fs::path Link = Root.parent_path() / "lnk";
  fs::create_directory_symlink(Root, Link);
  const auto In_Link = [&](const std::string& File) { return (Link / File).string(); };
  Put("q1.ads", "with P;\npackage Q1 is\n   Z : Integer := P.X;\nend Q1;\n");
  Put("q2.ads", "with p;\npackage Q2 is\n   Z : Integer := p.X;\nend Q2;\n");
  Put("both.ads", "with P, S2;\npackage Both is\n   Z : Integer := P.X + S2.Y;\nend Both;\n");
  {
    Client C("Missed_Units");
    ASSERT_EQ(C.Request("P " + Link.string()), End);
    for (const char* File : {"q1.ads", "q2.ads", "both.ads"}) {
      EXPECT_EQ(C.Request("S " + In_Link(File)), No_Errors) << File;
      EXPECT_EQ(R(C, In_Link(File), 3, 21), ".") << File;
    }
    Put("p.ads", P_Text);
    EXPECT_EQ(C.Request("S " + In_Link("p.ads")), No_Errors);
    for (const char* File : {"q1.ads", "q2.ads", "both.ads"}) {
      EXPECT_EQ(R(C, In_Link(File), 3, 21), Served_Tree::At(In_Link("p.ads"), 2, 4)) << File;
    }
    EXPECT_EQ(R(C, In_Link("both.ads"), 3, 28), ".");
    Put("s2.ads", "package S2 is\n   Y : Integer := 2;\nend S2;\n");
    EXPECT_EQ(C.Request("S " + In_Link("s2.ads")), No_Errors);
    EXPECT_EQ(R(C, In_Link("both.ads"), 3, 28), Served_Tree::At(In_Link("s2.ads"), 2, 4));
    EXPECT_EQ(R(C, In_Link("q1.ads"), 3, 21), Served_Tree::At(In_Link("p.ads"), 2, 4));
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("+++ found Missed Unit - "), 2);
}

}  // namespace
