// The compiler's runtime copy (scripts/copy-runtime, made by the test
// runtime-copy, on which these tests depend) beside predefined/, through the
// real server, in the order that README.md gives: the project, predefined/,
// then the copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "server_process.hpp"
#include "test_client.hpp"

namespace {

using Replies = std::vector<std::string>;

const std::string Predefined = ADA95_SOURCE_DIR "/predefined";
const std::string Copy = ADA95_RUNTIME_COPY_DIR;

// A clean unit of the project that uses predefined/'s Ada.Strings.Unbounded
// and GNAT.OS_Lib, which only the copy has.
const char* const Main_Text =
    "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"
    "with GNAT.OS_Lib;\n"
    "procedure Main is\n"
    "   U : Unbounded_String := To_Unbounded_String (\"x\");\n"
    "   S : String := To_String (U);\n"
    "   H : GNAT.OS_Lib.String_Access := GNAT.OS_Lib.Getenv (\"HOME\");\n"
    "begin\n"
    "   null;\n"
    "end Main;\n";

// The replies of a server in its own directory, with ./src holding Main, to
// P Path and then Requests.
std::vector<Replies> Replies_With(const std::string& Name, const std::string& Path,
                                  const std::vector<std::string>& Requests) {
  Testing::Server_Process Server({Name}, {}, {}, true);
  Server.Use_Pipe_Directory();
  std::filesystem::create_directories(Server.Directory() + "/src");
  std::ofstream(Server.Directory() + "/src/main.adb") << Main_Text;
  std::vector<Replies> Answers;
  {
    Testing::Client C(Name);
    EXPECT_EQ(C.Request("P " + Path), Replies{"."});
    for (const std::string& Request : Requests) Answers.push_back(C.Request(Request));
    EXPECT_EQ(C.Request("T 0"), Replies{"."});
  }
  EXPECT_EQ(Server.Wait(), 0);
  return Answers;
}

bool Starts_With(const Replies& R, const std::string& Prefix) { return !R.empty() && R[0].starts_with(Prefix); }

}  // namespace

// predefined/ before the copy: Ada.* from predefined/, GNAT.OS_Lib from the
// copy, no error anywhere. The copy first: its Ada.* files, of a later Ada,
// stop at an error that every reply carries, and To_String denotes nothing.
TEST(Runtime_Copy_Order, PredefinedBeforeTheCopyAnswersBothAndTheOtherOrderDoesNot) {
  if (!std::filesystem::exists(Copy + "/gnat-os_lib.ads")) {
    GTEST_SKIP() << "no runtime copy in " << Copy << ": ctest makes it first (test runtime-copy)";
  }
  const std::vector<std::string> Requests = {"S ./src/main.adb", "R ./src/main.adb<5,19>",
                                             "R ./src/main.adb<6,50>"};
  const auto Good = Replies_With("Order_Good", "./src;" + Predefined + ";" + Copy, Requests);
  ASSERT_EQ(Good.size(), 3u);
  EXPECT_EQ(Good[0], (Replies{"No errors found", "."}));
  EXPECT_TRUE(Starts_With(Good[1], "> " + Predefined + "/ada-strings-unbounded.ads/")) << Good[1][0];
  EXPECT_EQ(Good[1].size(), 2u);
  EXPECT_TRUE(Starts_With(Good[2], "> " + Copy + "/")) << Good[2][0];
  EXPECT_EQ(Good[2].size(), 2u);

  const auto Bad = Replies_With("Order_Bad", "./src;" + Copy + ";" + Predefined, Requests);
  ASSERT_EQ(Bad.size(), 3u);
  const std::string Error = "<Syntax Error> " + Copy + "/";
  EXPECT_TRUE(Starts_With(Bad[0], Error)) << Bad[0][0];
  EXPECT_EQ(Bad[1], (Replies{Bad[0][0], "."})) << "R at To_String answers nothing, then the copy's error";
}
