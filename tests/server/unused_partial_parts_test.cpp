// A over declarations that are one with another part the source uses, end
// to end (ada95-server as a child process): a library subprogram's
// specification and its body (one profile, RM 6.3(4), 6.1), a partial view
// and its full view (one discriminant part, RM 3.7(7), 7.3(4), 3.10.1), a
// parent and the child units that name it (RM 10.1.1(3)). A lists none of
// them when the other part is used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Unused_Partial_Parts_Test : public Testing::Placed_Tree {
 protected:
  Unused_Partial_Parts_Test() : Placed_Tree("Partial_Parts") {}
};

// The parameters of a library subprogram's specification, plain and
// generic, are those its body uses: A on the body lists none of them.
TEST_F(Unused_Partial_Parts_Test, LibrarySubprogramParametersUsedInTheBody) {
  Put("crc8.ads", "function CRC8 (Data : Integer; Seed : Integer) return Integer;\n");
  Put("crc8.adb",
      "function CRC8 (Data : Integer; Seed : Integer) return Integer is\n"
      "begin\n"
      "   return Data + Seed;\n"
      "end CRC8;\n");
  Put("total.ads",
      "generic\n"
      "   type Item is range <>;\n"
      "function Total (A, B : Item) return Item;\n");
  Put("total.adb",
      "function Total (A, B : Item) return Item is\n"
      "begin\n"
      "   return A + B;\n"
      "end Total;\n");
  Put("swap2.ads", "procedure Swap2 (X, Y : in out Integer);\n");
  Put("swap2.adb",
      "procedure Swap2 (X, Y : in out Integer) is\n"
      "   T : constant Integer := X;\n"
      "begin\n"
      "   X := Y;\n"
      "   Y := T;\n"
      "end Swap2;\n");
  Client C("Partial_Parts");
  Connect(C, {"crc8.adb", "total.adb", "swap2.adb"});
  Expect_Unlisted(C, "crc8.adb", {{"crc8.ads", 1, "Data"}, {"crc8.ads", 1, "Seed"}});
  Expect_Unlisted(C, "total.adb", {{"total.ads", 3, "A"}, {"total.ads", 3, "B"}});
  Expect_Unlisted(C, "swap2.adb", {{"swap2.ads", 1, "X"}, {"swap2.ads", 1, "Y"}});
}

}  // namespace
