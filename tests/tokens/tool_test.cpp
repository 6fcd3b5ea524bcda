// The development driver lexer-dump on a small tree: its directory walk, its
// file headers and its token lines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/command_output.hpp"

namespace {

using Kit::Output_Of;

TEST(Lexer_Dump, PrintsEveryTokenOfEveryAdaFileInTheTree) {
  // mkdtemp fills the trailing XXXXXX of Pattern in place and creates that directory, so Pattern
  // must be a writable buffer; Root takes the name only after the call has filled it in.
  std::string Pattern = (std::filesystem::temp_directory_path() / "ada95-dump-XXXXXX").string();
  ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
  const std::filesystem::path Root = Pattern;
  std::filesystem::create_directories(Root / "sub");
  // Each temporary ofstream is closed at the end of its statement, so the file's text is on disk
  // before the tool runs.
  std::ofstream(Root / "sub" / "b.adb") << "X'Img;\n";
  std::ofstream(Root / "a.ads") << "-- Spec\npackage A is end;";
  // notes.txt gets no header in the expected dump, so the walk takes only the .ads and .adb files.
  std::ofstream(Root / "notes.txt") << "not Ada\n";
  const std::string Tool = ADA95_BINARY_DIR "/lexer-dump";
  const std::string Root_Name = Root.string();
  // With -m 1 the Img after the apostrophe is an Attribute; the dump lists a.ads before sub/b.adb,
  // each under its own "==" header.
  EXPECT_EQ(Output_Of(Tool + " -m 1 " + Root_Name),
            "== " + Root_Name + "/a.ads\n"
            "1:0 0-0+0 File_Begin\n"
            "1:1 1-7+0 Comment_Lines 1 -- Spec\n"
            "2:1 1-7+0 Reserved_Word IS_PACKAGE #19 package\n"
            "2:9 9-9+0 Identifier IDENTIFIER #320 A\n"
            "2:11 11-12+0 Reserved_Word IS_IS #6 is\n"
            "2:14 14-16+0 Reserved_Word IS_END #5 end\n"
            "2:17 17-17+0 Delimiter SEMICOLON ;\n"
            "2:18 18-0+1 Line_End\n"
            "3:0 0-0+0 File_End\n"
            "== " + Root_Name + "/sub/b.adb\n"
            "1:0 0-0+0 File_Begin\n"
            "1:1 1-1+0 Identifier IDENTIFIER #322 X\n"
            "1:2 2-2+0 Delimiter APOSTROPHE '\n"
            "1:3 3-5+0 Attribute ATTRIBUTE/56 #125 Img\n"
            "1:6 6-6+0 Delimiter SEMICOLON ;\n"
            "1:7 7-0+1 Line_End\n"
            "2:0 0-0+0 File_End\n");
  // With -c and no -m the same Img is an Identifier, and each line drops the span and name id that
  // the first dump shows.
  EXPECT_EQ(Output_Of(Tool + " -c " + Root_Name + "/sub/b.adb"),
            "== " + Root_Name + "/sub/b.adb\n"
            "1:0 File_Begin\n"
            "1:1 Identifier IDENTIFIER X\n"
            "1:2 Delimiter APOSTROPHE '\n"
            "1:3 Identifier IDENTIFIER Img\n"
            "1:6 Delimiter SEMICOLON ;\n"
            "1:7 Line_End\n"
            "2:0 File_End\n");
  std::filesystem::remove_all(Root);
}

// A file that cannot be read is no empty file: the tool names it on
// standard error, dumps the others and ends with status 1.
TEST(Lexer_Dump, ReportsAFileItCannotReadAndExitsWithOne) {
  std::string Pattern = (std::filesystem::temp_directory_path() / "ada95-dump-XXXXXX").string();
  ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
  const std::filesystem::path Root = Pattern;
  std::ofstream(Root / "a.ads") << "X;";
  const std::string Tool = ADA95_BINARY_DIR "/lexer-dump";
  const std::string Errors = (Root / "errors.txt").string();
  const std::string Missing = (Root / "missing.adb").string();
  const std::string Present = (Root / "a.ads").string();
  // Reads errors.txt in binary and whole on every call, so each check sees what the latest run
  // wrote.
  const auto Said = [&Errors] {
    std::ifstream In(Errors, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  };
  int Status = -1;
  // Missing comes first on the command line: the tool still dumps Present after it, while the
  // shell redirects only standard error to errors.txt.
  EXPECT_EQ(Output_Of(Tool + " -c " + Missing + " " + Present + " 2>" + Errors, &Status),
            "== " + Present + "\n"
            "1:0 File_Begin\n"
            "1:1 Identifier IDENTIFIER X\n"
            "1:2 Delimiter SEMICOLON ;\n"
            "1:3 Line_End\n"
            "2:0 File_End\n");
  EXPECT_EQ(Status, 1);
  EXPECT_EQ(Said(), "lexer-dump: cannot read " + Missing + "\n");
  // The parse mode alike.
  const std::string Parsed = Output_Of(Tool + " -p " + Root.string() + " " + Missing + " " + Present + " 2>" +
                                       Errors, &Status);
  // Only the first header is pinned, because the rest of the parse output is not checked here.
  EXPECT_EQ(Parsed.rfind("== " + Present + "\n", 0), 0u) << Parsed;
  EXPECT_EQ(Status, 1);
  // The second run's 2> truncates errors.txt, so seeing the message again shows that this run also
  // wrote it.
  EXPECT_EQ(Said(), "lexer-dump: cannot read " + Missing + "\n");
  std::filesystem::remove_all(Root);
}

}  // namespace
