// A tree entry on the search path through the real server: the unit found is
// the first in the tree's pre-order, and a file written into a deep folder,
// or removed from it, between two requests is seen by the next request.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/command_output.hpp"
#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;

class Search_Tree_Test : public Testing::Served_Tree {
 protected:
  Search_Tree_Test() : Served_Tree("Search_Tree") {}

  // The column of Word on Line of Text.
  static int Column(const std::string& Text, int Line, const std::string& Word) {
    const Kit::Marked_Text Place = Kit::Word_Place(Text, Word, 1, Line);
    if (Place.Line == 0) ADD_FAILURE() << "no " << Word << " on line " << Line;
    return Place.Column;
  }
};

TEST_F(Search_Tree_Test, TheFirstFileInPreOrderAndEveryChangeBetweenRequests) {
  const fs::path Root = Source_Root(Testing::Boolean_And_Integer_Standard, "tree");
  for (const char* Folder : {"a/b/c", "a/b/d", "e"}) fs::create_directories(Root / Folder);
  const std::string Unit_Text = "package U is\n   V : Integer := 1;\nend U;\n";
  const std::string Main_Text = "with U;\npackage M is\n   X : Integer := U.V;\nend M;\n";
  const std::string Late_Text = "package Late is\n   A : Integer := 1;\n   B : Integer := A;\nend Late;\n";
  Write(Root / "e/u.ads", Unit_Text);
  Write(Root / "a/b/d/u.ads", Unit_Text);
  Write(Root / "e/m.ads", Main_Text);
  const std::string Main = (Root / "e/m.ads").string();
  const std::string Late = (Root / "a/b/c/late.ads").string();

  Client C("Search_Tree");
  ASSERT_EQ(C.Request("P " + Root.string() + "*"), std::vector<std::string>{"."});
  // a/b/d comes before e in the tree's pre-order.
  EXPECT_EQ(R(C, Main, 3, Column(Main_Text, 3, "V")), At((Root / "a/b/d/u.ads").string(), 2, 4));
  // A unit not there yet, then written deep in the tree, then removed.
  const int B_Line = 3;
  const int A_Column = Column(Late_Text, B_Line, "A");
  EXPECT_EQ(R(C, Late, B_Line, A_Column), ".");
  Write(Late, Late_Text);
  EXPECT_EQ(R(C, Late, B_Line, A_Column), At(Late, 2, 4));
  fs::remove(Late);
  EXPECT_EQ(R(C, Late, B_Line, A_Column), ".");
  // Written again into a folder made since the path was set: that folder is
  // not on the path (the tree was read when it was set), its parent is.
  fs::create_directories(Root / "a/b/c/new");
  Write(Root / "a/b/c/new/late.ads", Late_Text);
  EXPECT_EQ(R(C, (Root / "a/b/c/new/late.ads").string(), B_Line, A_Column), ".");
  Write(Late, Late_Text);
  EXPECT_EQ(R(C, Late, B_Line, A_Column), At(Late, 2, 4));
}

}  // namespace
