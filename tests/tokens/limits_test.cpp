// The limits that end the scan of a file: columns beyond 4095, long runs of
// blank lines, long words and names. The list then holds the tokens made so
// far, closed by the pending lines and a File_End, the failure is logged,
// and the next file starts afresh. Other failures propagate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "lexing.hpp"
#include "kit/allocation_count.hpp"
#include "kit/log_capture.hpp"
#include "platform/pools.hpp"
#include "platform/windows-files.hpp"
#include "source/ada_95-source-file.hpp"

namespace {

using namespace Ada_95::Token;

using Lexing::Compact;
using Lexing::Lex;

class Limits : public Lexing::Test {};

TEST_F(Limits, A4094CharacterLineIsScannedWhole) {
  const std::string Line = "X" + std::string(4092, ' ') + ";";
  EXPECT_EQ(Compact(Lex(Line)),
            "1:1 Identifier IDENTIFIER X\n"
            "1:4094 Delimiter SEMICOLON ;\n"
            "1:4095 Line_End\n");
  // A comment may run to column 4095.
  const std::string Comment = "--" + std::string(4093, 'c');
  const Token_List List = Lex(Comment + "\nY;");
  EXPECT_EQ(List.First->Next->Span(), (Token_Span{1, 4095, 0}));
  EXPECT_EQ(Compact(List).substr(Compact(List).find("\n2:")),
            "\n2:1 Identifier IDENTIFIER Y\n2:2 Delimiter SEMICOLON ;\n2:3 Line_End\n");
}

TEST_F(Limits, ScanEndsAtColumn4096AndTheNextFileStartsAfresh) {
  const std::string Next_File = "\nF (\"+\");\nC";
  const std::string Fresh = Compact(Lex(Next_File));
  Kit::Log_Capture Log;
  // A 4095-character code line: the scan ends when it steps past column
  // 4095, inside a pragma, after a pending comment line.
  const std::string Long = "X" + std::string(4093, ' ') + ";";
  const Token_List List = Lex("pragma P (\n-- c\n" + Long + "\nB;");
  EXPECT_EQ(Compact(List),
            "1:1 Reserved_Word IS_PRAGMA pragma\n"
            "1:8 Identifier IDENTIFIER P\n"
            "1:10 Delimiter LEFT_PARENTHESIS (\n"
            "1:11 Line_End\n"
            "2:1 Comment_Lines 1 -- c\n"
            "3:1 Identifier IDENTIFIER X\n");
  EXPECT_NE(dynamic_cast<const File_End*>(List.Last), nullptr);
  EXPECT_EQ(Log.Starting_With("!!! Lexer.Tokens_For").size(), 1u);
  EXPECT_EQ(Compact(Lex(Next_File)), Fresh);

  // A line of more than 4095 characters, and a word of more than 64
  // characters in the middle of a name: the words read so far are dropped.
  for (const std::string& Failing :
       {std::string(4096, ' '), "A_B_" + std::string(65, 'x')}) {
    const Token_List Failed = Lex("pragma P\n" + Failing);
    EXPECT_EQ(Compact(Failed).substr(0, 34), "1:1 Reserved_Word IS_PRAGMA pragma") << Failing;
    EXPECT_NE(dynamic_cast<const File_End*>(Failed.Last), nullptr);
    EXPECT_EQ(Compact(Lex(Next_File)), Fresh) << Failing;
  }
  // A name of 21 words.
  std::string Name = "W";
  for (int I = 2; I <= 21; ++I) {
    Name += "_W";
  }
  EXPECT_EQ(Compact(Lex(Name)), "");
  EXPECT_EQ(Compact(Lex(Name.substr(2))), "1:1 Identifier IDENTIFIER " + Name.substr(2) + "\n1:40 Line_End\n");
  EXPECT_EQ(Log.Starting_With("!!! Lexer.Tokens_For").size(), 4u);
}

// Failures that are no limit of the scan are the caller's: a file that
// cannot be read, no storage for the tokens. They propagate with the source
// closed and no limit record, and the next file starts afresh.
TEST_F(Limits, OtherFailuresPropagateAndTheNextFileStartsAfresh) {
  const std::string Next_File = "\nF (\"+\");\nC";
  const std::string Fresh = Compact(Lex(Next_File));
  Kit::Log_Capture Log;
  auto Missing = Ada_95::Source::File::Create("/nonexistent/directory/unit.adb");
  EXPECT_THROW(Ada_95::Lexer::Tokens_For(*Missing), Windows::Files::File_Not_Found);
  EXPECT_EQ(Compact(Lex(Next_File)), Fresh);

  // Pools that hold no block to spare (freshly made), and a text whose
  // tokens need more than their first blocks: the heap refuses the next
  // block in the middle of the scan.
  Ada_95::Lexer::Release_Tokens();
  Pools::Finalize();
  Pools::Initialize();
  Ada_95::Lexer::Set_Language_Mode(0);
  std::string Long;
  for (int I = 0; I < 20'000; ++I) Long += "Name_" + std::to_string(I) + " := 1; -- comment\n";
  Storage::Testing::Refuse_Heap_Requests(1);
  EXPECT_THROW(Lex(Long), Storage_Error);
  Storage::Testing::Refuse_Heap_Requests(0);
  EXPECT_EQ(Compact(Lex(Next_File)), Fresh);
  EXPECT_TRUE(Log.Starting_With("!!! Lexer.Tokens_For").empty());
}

// A source whose second line fails with Failure: a check that failed
// (Constraint_Error) is no limit of the scan, while a limit is.
template <class Failure>
class Failing_Source final : public Ada_95::Source::Object {
 public:
  Failing_Source() : Object("failing.adb") {}
  Ada_95::Source::Time Time_Stamp() const override { return 0; }
  void Open() override { Lines_ = 0; }
  std::string_view Get_Line() override {
    if (++Lines_ == 2) throw Failure("a check that failed");
    return "X;";
  }
  bool End_Of_File() const override { return Lines_ >= 3; }
  void Close() override {}
  Ada_95::Source::Object* Copy_Into(Storage::Pool&) const override { throw Program_Error("no copy"); }
  std::shared_ptr<Ada_95::Source::Object> Clone() const override { throw Program_Error("no copy"); }

 private:
  int Lines_ = 0;
};

TEST_F(Limits, OnlyALimitEndsTheScanNotAnyConstraintError) {
  Kit::Log_Capture Log;
  Failing_Source<Constraint_Error> Failing;
  EXPECT_THROW(Ada_95::Lexer::Tokens_For(Failing), Constraint_Error);
  EXPECT_TRUE(Log.Starting_With("!!! Lexer.Tokens_For").empty());
  Failing_Source<Bound_Constraint_Error> Limited;
  EXPECT_EQ(Compact(Ada_95::Lexer::Tokens_For(Limited)),
            "1:1 Identifier IDENTIFIER X\n1:2 Delimiter SEMICOLON ;\n1:3 Line_End\n");
  EXPECT_EQ(Log.Starting_With("!!! Lexer.Tokens_For").size(), 1u);
}

// A huge file (sparse: 256 MiB of zero bytes and no line feed) ends the
// scan at its first line, of which no more is read than the limit needs:
// the heap hands out a small part of the file's size.
TEST_F(Limits, AHugeFileIsReadNoFurtherThanTheScanGoes) {
  namespace fs = std::filesystem;
  const fs::path File = fs::temp_directory_path() / ("ada95-huge-" + std::to_string(::getpid()) + ".adb");
  std::ofstream(File) << "X;\n";
  fs::resize_file(File, std::uintmax_t{256} << 20);
  Kit::Log_Capture Log;
  {
    auto Huge = Ada_95::Source::File::Create(File.string());
    std::string Tokens;
    std::size_t Bytes = 0;
    {
      const Kit::Allocation_Count Count;
      Tokens = Compact(Ada_95::Lexer::Tokens_For(*Huge));
      Bytes = Count.Bytes();
    }
    EXPECT_EQ(Tokens, "1:1 Identifier IDENTIFIER X\n1:2 Delimiter SEMICOLON ;\n1:3 Line_End\n");
    if (Kit::Allocation_Count::Available()) {
      EXPECT_LT(Bytes, std::size_t{1} << 20);
    }
  }
  EXPECT_EQ(Log.Starting_With("!!! Lexer.Tokens_For").size(), 1u);
  fs::remove(File);
}

// Lexing needs the vocabulary: after the names are released, and before it is
// entered again, ordinary identifiers would get the reserved words'
// identities, so the scan refuses to start.
TEST_F(Limits, LexingWithoutTheVocabularyRaises) {
  Ada_95::Lexer::Release_Tokens();
  EXPECT_THROW(Lex("package P is end P;"), Program_Error);
  Ada_95::Lexer::Set_Language_Mode(0);
  EXPECT_EQ(Compact(Lex("abort Abort_It;")),
            "1:1 Reserved_Word IS_ABORT abort\n"
            "1:7 Identifier IDENTIFIER Abort_It\n"
            "1:15 Delimiter SEMICOLON ;\n"
            "1:16 Line_End\n");
}

TEST_F(Limits, ARunOfMoreThan1048575BlankLinesEndsTheScan) {
  const Token_List List = Lex(std::string(Last_Line_Count + 1, '\n'));
  const auto* Run = dynamic_cast<const Lines*>(List.First->Next);
  ASSERT_NE(Run, nullptr);
  EXPECT_EQ(Run->Line_Count(), Last_Line_Count);
  EXPECT_EQ(Run->Next, List.Last);
}

}  // namespace
