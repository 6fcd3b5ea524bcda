// Requests at the edges of what a client may ask, through ada95-server (a
// child process): R and L at any line and column a request can spell, past
// what the file holds or past where its scan stopped, and N with no stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

class Far_Places : public Testing::Served_Tree {
 protected:
  Far_Places() : Served_Tree("Far_Places") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root();
  }
  std::filesystem::path Root;
};

// A place past the lines a file holds, past the column of a line's last
// character, or past where the scan stopped is a place where nothing is
// named: R answers nothing, L "Declaration not used", each with the file's
// error line, however large the line or column (up to 2,147,483,647).
TEST_F(Far_Places, RAndLAtAnyLineAndColumnNameNothingPastTheFile) {
  // The scan stops at line 1,048,575 of a file of 1,048,578 lines.
  std::string Far = "package Far is\n   X : Integer := 1;\n";
  Far += std::string(1'048'575 - 3, '\n');
  Far += "\n\n   Y : Integer := X;\nend Far;\n";
  // A line of more than 4095 characters: the scan stops at its column 4096.
  const std::string Pcol = "package Pcol is\n   X : Integer := 1;\n   Y : Integer := X; -- " + std::string(5000, 'c') +
                           "\nend Pcol;\n";
  const std::string Clean =
      "package Clean is\n   X : Integer := 1;\n   procedure Run\n     (A : Integer);\nend Clean;\n";
  Client C("Far_Places");
  Use_Root_And_Predefined(C, Root);
  const std::string Far_Path = Written(Root, "far.ads", Far);
  const std::string Pcol_Path = Written(Root, "pcol.ads", Pcol);
  const std::string Clean_Path = Written(Root, "clean.ads", Clean);
  const std::string Far_Error = Error_Line(Far_Path, "Not Implemented 1048575/1");
  const std::string Pcol_Error = Error_Line(Pcol_Path, "Not Implemented 3/4096");
  EXPECT_EQ(First_Line(C, Far_Path), Far_Error);
  EXPECT_EQ(First_Line(C, Pcol_Path), Pcol_Error);
  EXPECT_EQ(First_Line(C, Clean_Path), "No errors found");

  struct Case {
    std::string File;
    std::string Place;
    std::string Error;  // the first error line: the file's, else another loaded unit's
  };
  const Case Cases[] = {
      {Far_Path, "<1048576,19>", Far_Error},
      {Far_Path, "<1048577,4>", Far_Error},
      {Far_Path, "<2147483647,1>", Far_Error},
      // At the very place S names, and past it on that line.
      {Pcol_Path, "<3,4096>", Pcol_Error},
      {Pcol_Path, "<3,5000>", Pcol_Error},
      {Pcol_Path, "<3,2147483647>", Pcol_Error},
      {Clean_Path, "<2000000,5>", Far_Error},
      {Clean_Path, "<2147483647,1>", Far_Error},
      {Clean_Path, "<2,4096>", Far_Error},
      {Clean_Path, "<2,16#7FFF_FFFF#>", Far_Error},
      {Clean_Path, "<6,1>", Far_Error},
      // Past the end of a line that ends in a defining name.
      {Clean_Path, "<3,18>", Far_Error},
      {Clean_Path, "<3,4096>", Far_Error},
  };
  for (const Case& K : Cases) {
    const Replies R_Reply{K.Error, "."};
    EXPECT_EQ(C.Request("R " + K.File + K.Place), R_Reply) << K.File << K.Place;
    Replies L_Reply{"Declaration not used"};
    L_Reply.insert(L_Reply.end(), R_Reply.begin(), R_Reply.end());
    EXPECT_EQ(C.Request("L " + K.File + K.Place), L_Reply) << K.File << K.Place;
  }
  // The names read before the places still answer.
  EXPECT_EQ(R(C, Pcol_Path, 2, 4), At(Pcol_Path, 2, 4));
  EXPECT_EQ(R(C, Clean_Path, 2, 4), At(Clean_Path, 2, 4));

  // What no request spells stays malformed: a number that is none, out of
  // the integers, below 1 for a line or below 0 for a column; a column of 0
  // is a place for R and a failure of L, as before.
  const Replies Syntax_Error{"<Command syntax error"};
  for (const char* Place : {"<2 4>", "<0,4>", "<2,-1>", "<2,4", "<2147483648,1>", "<2,2147483648>", "<2,x>"}) {
    EXPECT_EQ(C.Request("R " + Clean_Path + Place), Syntax_Error) << Place;
    EXPECT_EQ(C.Request("L " + Clean_Path + Place), Replies({"Internal Error", "."})) << Place;
  }
  EXPECT_EQ(C.Request("R " + Clean_Path + "<2,0>"), Replies({Far_Error, "."}));
  EXPECT_EQ(C.Request("L " + Clean_Path + "<2,0>"), Replies({"Internal Error", Far_Error, "."}));
}

// N with no stream answers as at the end of a file: before any O, after P
// before any O, and after an O that started none; an O that starts one
// makes N read it.
TEST_F(Far_Places, NWithoutAStreamAnswersTheEndOfAFile) {
  const std::string Clean = Written(Root, "clean.ads", "package Clean is\nend Clean;\n");
  {
    Client C("Far_Places");
    EXPECT_EQ(C.Request("N"), Replies{"0"});
    EXPECT_EQ(C.Request("N"), Replies{"0"});
    Use_Root_And_Predefined(C, Root);
    EXPECT_EQ(C.Request("N"), Replies{"0"});
    EXPECT_EQ(C.Request("O " + (Root / "none.ads").string()), Replies({"<File Unknown", "."}));
    EXPECT_EQ(C.Request("N"), Replies{"0"});
    EXPECT_EQ(C.Request("O " + Clean), Replies({"NONE", "."}));
    EXPECT_EQ(C.Request("N"), Replies{"22,1,package"});
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("Command failed"), 0);
}

}  // namespace
