// X names the language mode by its word or by its number, the numbers that
// lexer-dump's -m takes, through ada95-server (a child process).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

class Mode_Words : public Testing::Rooted_Tree {
 protected:
  Mode_Words() : Rooted_Tree("Mode_Words") {}
};

// "interface" is a reserved word in mode 2 only: there it cannot name an
// object, a syntax error; in modes 0 and 1 v.ads is clean.
TEST_F(Mode_Words, XTakesTheModesWordOrNumber) {
  Put("v.ads", "package V is\n   Interface : Integer;\nend V;\n");
  struct Case {
    const char* Argument;
    bool Reserved;
  };
  Client C("Mode_Words");
  for (const Case& K : {Case{"2", true}, Case{"Gnat_05", true}, Case{"gnat_05;", true}, Case{" 2 ", true},
                        Case{"0", false}, Case{"1", false}, Case{"Gnat_95", false}, Case{"Ada_95", false},
                        Case{"7", false}, Case{"", false}}) {
    ASSERT_EQ(C.Request("P"), Replies{"."});
    ASSERT_EQ(C.Request(std::string("X ") + K.Argument), Replies{"."});
    ASSERT_EQ(C.Request("P " + Root.string()), Replies{"."});
    const Replies Errors = C.Request("S " + At("v.ads"));
    ASSERT_FALSE(Errors.empty());
    const std::string Expected = K.Reserved ? "<Syntax Error> " + At("v.ads") + "/2/4" : "No errors found";
    EXPECT_EQ(Errors.front(), Expected) << K.Argument;
  }
}

// GNAT's implementation-defined attributes ('Img) are read in the mode of
// the path in force: X takes effect at the next new path, so X must come
// before P (the README's setup), and a P that repeats the path in force
// keeps the library and its mode. In mode 0 'Img is a syntax error at its
// apostrophe, and the name after it is not read.
TEST_F(Mode_Words, ImgIsReadInTheModeOfThePathInForce) {
  Put("count.adb",
      "procedure Count is\n"                   // 1
      "   N : Integer := 3;\n"                  // 2
      "   S : constant String := N'Img;\n"      // 3
      "   M : Integer := N;\n"                  // 4
      "begin\n"                                 // 5
      "   null;\n"                              // 6
      "end Count;\n");
  const std::string Path = "P " + Root.string();
  struct Case {
    std::vector<std::string> Requests;
    bool Read;
    const char* Why;
  };
  const Replies Dot{"."};
  Client C("Mode_Words");
  for (const Case& K : {Case{{"X Gnat_95", Path}, true, "the README's setup: X, then P"},
                        Case{{"X 0", Path, "X Gnat_95"}, false, "X after P waits for the next new path"},
                        Case{{"X Gnat_95", Path, "X 0", Path}, true, "P repeating the path keeps its mode"},
                        Case{{"X 0", Path, "X Gnat_95", Path}, false, "so it keeps mode 0 too"},
                        Case{{"X 0", Path, "X Gnat_95", "P", Path}, true, "an empty P, then the path"}}) {
    ASSERT_EQ(C.Request("P"), Dot);
    for (const std::string& Request : K.Requests) ASSERT_EQ(C.Request(Request), Dot) << Request;
    const Replies Errors = C.Request("S " + At("count.adb"));
    ASSERT_FALSE(Errors.empty());
    EXPECT_EQ(Errors.front(), K.Read ? "No errors found" : "<Syntax Error> " + At("count.adb") + "/3/28") << K.Why;
    EXPECT_EQ(R(C, "count.adb", 4, 19), K.Read ? Place("count.adb", 2, 4) : ".") << K.Why;
  }
}

}  // namespace
