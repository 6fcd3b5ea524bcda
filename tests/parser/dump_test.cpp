// lexer-dump's parse mode on a small tree: the unit, the identifiers' links,
// the first error and the log records of each file, and the units loaded
// from the search path.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text.hpp"

namespace {

std::string Output_Of(const std::string& Command) {
  std::string Output;
  FILE* Pipe = ::popen(Command.c_str(), "r");
  if (Pipe == nullptr) {
    return "<no pipe>";
  }
  std::array<char, 4096> Buffer;
  std::size_t Count;
  while ((Count = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0) {
    Output.append(Buffer.data(), Count);
  }
  const int Status = ::pclose(Pipe);
  return Output + "exit " + std::to_string(WEXITSTATUS(Status)) + "\n";
}

class Parse_Dump : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Pattern = (std::filesystem::temp_directory_path() / "ada95-parse-dump-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
    Root = Pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Root); }

  void Write(const std::string& Name, const std::string& Text) { std::ofstream(Root + "/" + Name) << Text; }

  const std::string Tool = ADA95_BINARY_DIR "/lexer-dump";
  std::string Root;
};

TEST_F(Parse_Dump, LinksErrorsRecordsAndLoadedUnits) {
  Write("standard.ads", "package Standard is end Standard;\n");
  Write("a.ads", "package A is end A;\n");
  Write("a-b.ads", "with A;\npackage A.B is\nend A.B;\n");
  Write("a-c.adb", "package A.C is end;\n");
  Write("p.adb", "-- cut off\nprocedure P (X : Integer");
  Write("q.ads", "-- nothing but a comment\n");
  // Units loaded from the search path get the lower-case name they were
  // looked up by.
  const std::string Loaded = Text::To_Lower(Root);
  EXPECT_EQ(Output_Of(Tool + " -p '" + Root + "' -u " + Root + "/a-b.ads " + Root + "/a-c.adb " + Root +
                      "/p.adb " + Root + "/q.ads"),
            "== " + Root + "/a-b.ads\n"
            "unit Library_Package_Specification 2 A.B\n"
            "1:6 A - - - -\n"
            "2:9 A Library_Package_Specification 2 " + Loaded + "/a.ads:1:9 unused\n"
            "2:11 B - - - -\n"
            "3:5 A - - - -\n"
            "3:7 B - - - -\n"
            "error none\n"
            "log *** new Library_Package_Specification A.B\n"
            "log *** new Library_Package_Specification A\n"
            "log *** new Library_Package_Specification Standard\n"
            "== " + Root + "/a-c.adb\n"
            "unit none\n"
            "1:9 A - - - -\n"
            "error 1:11 UNIT_KIND_ERROR C\n"
            "log !!! UNIT_KIND_ERROR: MARK -> C\n"
            "== " + Root + "/p.adb\n"
            "unit none\n"
            "2:11 P - - - -\n"
            "2:14 X - - - -\n"
            "2:18 Integer - - - -\n"
            "error 2:24 NOT_IMPLEMENTED  \n"
            "log !!! NOT_IMPLEMENTED\n"
            "== " + Root + "/q.ads\n"
            "unit none\n"
            "error none\n"
            "== " + Loaded + "/a.ads (loaded)\n"
            "unit Library_Package_Specification 2 A\n"
            "1:9 A - - - -\n"
            "1:18 A - - - -\n"
            "error none\n"
            "== " + Loaded + "/standard.ads (loaded)\n"
            "unit Library_Package_Specification 2 Standard\n"
            "1:9 Standard - - - -\n"
            "1:25 Standard - - - -\n"
            "error none\n"
            "exit 0\n");
}

TEST_F(Parse_Dump, RefusesWrongCommandLines) {
  Write("a.ads", "package A is end A;\n");
  const std::string File = " " + Root + "/a.ads";
  EXPECT_EQ(Output_Of(Tool + " -u" + File + " 2>/dev/null"), "exit 2\n") << "-u needs the parse mode";
  EXPECT_EQ(Output_Of(Tool + " -p '" + Root + "' -m 3" + File + " 2>/dev/null"), "exit 2\n");
  EXPECT_EQ(Output_Of(Tool + " -p ';'" + File + " 2>/dev/null"), "exit 1\n") << "an empty path entry";
}

}  // namespace
