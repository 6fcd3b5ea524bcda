// A on declarations that the program uses without a name written at the
// use, end to end (ada95-server as a child process): a task runs from its
// activation, so declaring it is its use (RM 9.2).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Implicit_Uses_Test : public Testing::Placed_Tree {
 protected:
  Implicit_Uses_Test() : Placed_Tree("Implicit_Uses") {}
};

// A single task, objects of a task type without entries (directly, through
// a subtype, a derived type and a private type completed by a task type)
// are used by their declarations; an object of another type is not.
TEST_F(Implicit_Uses_Test, ATaskIsUsedByItsDeclaration) {
  Put("jobs.ads",
      "package Jobs is\n"
      "   type Agent is limited private;\n"
      "private\n"
      "   task type Agent;\n"
      "end Jobs;\n");
  Put("jobs.adb",
      "package body Jobs is\n"
      "   task body Agent is\n"
      "   begin\n"
      "      null;\n"
      "   end Agent;\n"
      "end Jobs;\n");
  Put("run.adb",
      "with Jobs;\n"
      "procedure Run is\n"
      "   task Periodic;\n"
      "   task body Periodic is\n"
      "   begin\n"
      "      loop\n"
      "         delay 1.0;\n"
      "      end loop;\n"
      "   end Periodic;\n"
      "   task type Worker;\n"
      "   task body Worker is\n"
      "   begin\n"
      "      null;\n"
      "   end Worker;\n"
      "   subtype Named_Worker is Worker;\n"
      "   type Other_Worker is new Worker;\n"
      "   W : Worker;\n"
      "   N : Named_Worker;\n"
      "   O : Other_Worker;\n"
      "   A : Jobs.Agent;\n"
      "   Count : Integer;\n"
      "begin\n"
      "   null;\n"
      "end Run;\n");
  Client C("Implicit_Uses");
  Connect(C, {"run.adb"});
  Expect_Unlisted(C, "run.adb",
                  {{"run.adb", 3, "Periodic"},
                   {"run.adb", 10, "Worker"},
                   {"run.adb", 17, "W"},
                   {"run.adb", 18, "N"},
                   {"run.adb", 19, "O"},
                   {"run.adb", 20, "A"}});
  const std::vector<std::string> Unused = this->Unused(C, "run.adb");
  EXPECT_EQ(std::count(Unused.begin(), Unused.end(), Location({"run.adb", 21, "Count"})), 1);
}

}  // namespace
