// lexer-dump's parse mode on a small tree: the unit, the identifiers' links,
// the first error and the log records of each file, and the units loaded
// from the search path.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/command_output.hpp"
#include "platform/text.hpp"

namespace {

// The tool's output, then "exit STATUS".
std::string Output_Of(const std::string& Command) {
  int Status = 0;
  std::string Output = Kit::Output_Of(Command, &Status);
  return Output + "exit " + std::to_string(Status) + "\n";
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

// The lines of Output's section "== Heading", up to the next section.
std::vector<std::string> Section_Of(const std::string& Output, const std::string& Heading) {
  std::vector<std::string> Lines;
  std::istringstream In(Output);
  bool Inside = false;
  for (std::string Line; std::getline(In, Line);) {
    if (Line.starts_with("== ") || Line.starts_with("exit ")) {
      Inside = Line == "== " + Heading;
    } else if (Inside) {
      Lines.push_back(Line);
    }
  }
  return Lines;
}

// Whether Wanted are lines of Lines, in that order.
bool Has_In_Order(const std::vector<std::string>& Lines, const std::vector<std::string>& Wanted) {
  std::size_t Next = 0;
  for (const std::string& Line : Lines) {
    if (Next < Wanted.size() && Line == Wanted[Next]) {
      ++Next;
    }
  }
  return Next == Wanted.size();
}

std::string Joined(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) {
    Text += Line + "\n";
  }
  return Text;
}

TEST_F(Parse_Dump, LinksErrorsRecordsAndLoadedUnits) {
  Write("standard.ads", "package Standard is end Standard;\n");
  Write("a.ads", "package A is end A;\n");
  Write("a-b.ads", "with A;\npackage A.B is\nend A.B;\n");
  Write("a-c.adb", "package A.C is end;\n");
  Write("p.adb", "-- cut off\nprocedure P (X : Integer");
  Write("q.ads", "-- nothing but a comment\n");
  // Units loaded from the search path carry the lower-case name they were
  // looked up by.
  const std::string Loaded = Text::To_Lower(Root);
  const std::string Output = Output_Of(Tool + " -p '" + Root + "' -u " + Root + "/a-b.ads " + Root +
                                       "/a-c.adb " + Root + "/p.adb " + Root + "/q.ads " + Root + "/a.ads");
  struct Row {
    std::string Heading;
    std::vector<std::string> Lines;  // among the section's lines, in this order
  };
  const Row Rows[] = {
      // The parent is loaded by the constructor, Standard by the parent's;
      // the prefix is linked to the parent's defining name.
      {Root + "/a-b.ads",
       {"unit Library_Package_Specification 2 A.B", "1:6 A Library_Package_Specification 2 " + Loaded + "/a.ads:1:9 unused",
        "2:9 A Library_Package_Specification 2 " + Loaded + "/a.ads:1:9 unused",
        "2:11 B Library_Package_Specification 2 " + Root + "/a-b.ads:2:11 unused",
        "log *** new Library_Package_Specification A.B", "log *** new Library_Package_Specification A",
        "log *** new Library_Package_Specification Standard"}},
      // The pre-parser's error: no unit, so no parse.
      {Root + "/a-c.adb",
       {"unit none", "1:9 A - - - -", "error 1:11 UNIT_KIND_ERROR C", "log !!! UNIT_KIND_ERROR: MARK -> C"}},
      // A file cut off inside the unit's first words: one error at its end.
      {Root + "/p.adb",
       {"unit none", "2:11 P - - - -", "2:18 Integer - - - -", "error 2:24 NOT_IMPLEMENTED  ",
        "log !!! NOT_IMPLEMENTED"}},
      {Root + "/q.ads", {"unit none", "error none"}},
      // Analysed once, for a-b.ads: named later, it is shown, not analysed
      // again.
      {Root + "/a.ads", {"unit Library_Package_Specification 2 A", "1:18 A End_Identifier 0 " + Loaded + "/a.ads:1:9 unused"}},
      {Loaded + "/standard.ads (loaded)", {"unit Library_Package_Specification 2 Standard"}},
  };
  for (const Row& R : Rows) {
    const auto Lines = Section_Of(Output, R.Heading);
    EXPECT_TRUE(Has_In_Order(Lines, R.Lines)) << R.Heading << ":\n" << Joined(Lines);
  }
  EXPECT_EQ(Section_Of(Output, Root + "/q.ads"), (std::vector<std::string>{"unit none", "error none"}));
  for (const std::string& Line : Section_Of(Output, Root + "/a.ads")) {
    EXPECT_FALSE(Line.starts_with("log ")) << Line;
  }
  EXPECT_EQ(Output.find("== " + Loaded + "/a.ads (loaded)"), std::string::npos);
  EXPECT_TRUE(Output.ends_with("exit 0\n")) << Output;
}

// A body's statements: a spec and its body share one library node (the body
// completes the spec); a for loop's parameter and a handler's choice
// parameter are objects with their type and the blocks they lie in.
TEST_F(Parse_Dump, ObjectsShowTheirTypeAndBlocksTheirRegion) {
  Write("standard.ads", "package Standard is end Standard;\n");
  Write("p.ads", "package P is\nend P;\n");
  Write("p.adb",
        "package body P is\nbegin\n   Outer : loop\n      for I in 1 .. 2 loop\n         null;\n"
        "      end loop;\n   end loop Outer;\nexception\n   when E : others => null;\nend P;\n");
  const std::string Output = Output_Of(Tool + " -p '" + Root + "' " + Root + "/p.adb");
  const auto Lines = Section_Of(Output, Root + "/p.adb");
  EXPECT_TRUE(Has_In_Order(
      Lines, {"unit Library_Package_Body 1 P",
              "1:14 P Library_Package_Body 1 " + Text::To_Lower(Root) + "/p.ads:1:9 used",
              "3:4 Outer Block 17 " + Root + "/p.adb:3:4 unused parent P",
              "4:11 I Object 33 " + Root + "/p.adb:4:11 unused type - parent block@block:Outer@P",
              "7:13 Outer End_Identifier 0 " + Root + "/p.adb:3:4 unused",
              "9:9 E Object 33 " + Root + "/p.adb:9:9 unused type - parent block@P", "error none",
              "log ??? New_Handler_Block - Ada.Exceptions unavailable"}))
      << Joined(Lines);
}

TEST_F(Parse_Dump, RefusesWrongCommandLines) {
  Write("a.ads", "package A is end A;\n");
  const std::string File = " " + Root + "/a.ads";
  EXPECT_EQ(Output_Of(Tool + " -u" + File + " 2>/dev/null"), "exit 2\n") << "-u needs the parse mode";
  EXPECT_EQ(Output_Of(Tool + " -p '" + Root + "' -m 3" + File + " 2>/dev/null"), "exit 2\n");
  EXPECT_EQ(Output_Of(Tool + " -p ';'" + File + " 2>/dev/null"), "exit 1\n") << "an empty path entry";
}

}  // namespace
