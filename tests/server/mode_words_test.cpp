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

}  // namespace
