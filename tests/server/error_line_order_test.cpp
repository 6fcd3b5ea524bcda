// The order of the other units' error lines, through ada95-server (a child
// process): by unit name with letter case ignored, whatever case the names
// are written in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

class Error_Line_Order : public Testing::Rooted_Tree {
 protected:
  Error_Line_Order() : Rooted_Tree("Error_Line_Order") {}
};

// ZETA and alpha, named so in the with clauses and in their files, each
// with an error: alpha's line comes first ("Z" comes before "a" in byte
// order, not when case is ignored), from either unit's own S too.
TEST_F(Error_Line_Order, NamesThatDifferInCaseAreOrderedWithCaseIgnored) {
  Put("zeta.ads", "package ZETA is\n   X : Integer := ;\nend ZETA;\n");
  Put("alpha.ads", "package alpha is\n   Y : Integer := ;\nend alpha;\n");
  Put("mid.ads", "package Mid is\n   W : Integer := ;\nend Mid;\n");
  Put("main.ads", "with ZETA;\nwith Mid;\nwith alpha;\npackage Main is\nend Main;\n");
  const std::string Alpha = "<Syntax Error> " + At("alpha.ads") + "/2/19";
  const std::string Mid = "<Syntax Error> " + At("mid.ads") + "/2/19";
  const std::string Zeta = "<Syntax Error> " + At("zeta.ads") + "/2/19";
  Client C("Error_Line_Order");
  ASSERT_EQ(C.Request("P " + Root.string()), Replies{"."});
  EXPECT_EQ(C.Request("S " + At("main.ads")), Replies({Alpha, Mid, Zeta, "."}));
  EXPECT_EQ(C.Request("S " + At("zeta.ads")), Replies({Zeta, Alpha, Mid, "."}));
  EXPECT_EQ(C.Request("R " + At("main.ads") + "<1,6>"), Replies({Place("zeta.ads", 1, 9), Alpha, Mid, Zeta, "."}));
}

}  // namespace
