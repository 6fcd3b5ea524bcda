// The limits that end the scan of a file: columns beyond 4095, more than
// 1_048_575 lines, long words and names. The list then holds the tokens made
// so far and the error token NOT_IMPLEMENTED where the scan stopped, closed
// by the pending lines and a File_End; the failure is logged, and the next
// file starts afresh. Other failures propagate.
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
            "3:1 Identifier IDENTIFIER X\n"
            "3:4096 Error_Object ERROR NOT_IMPLEMENTED\n");
  EXPECT_EQ(List.First_Error, List.Last->Previous);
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
  EXPECT_EQ(Compact(Lex(Name)), "1:1 Error_Object ERROR NOT_IMPLEMENTED W\n");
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
  // A limit of the source is its line of more than 4095 characters.
  EXPECT_EQ(Compact(Ada_95::Lexer::Tokens_For(Limited)),
            "1:1 Identifier IDENTIFIER X\n1:2 Delimiter SEMICOLON ;\n1:3 Line_End\n"
            "2:4096 Error_Object ERROR NOT_IMPLEMENTED\n");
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
    EXPECT_EQ(Tokens, "1:1 Identifier IDENTIFIER X\n1:2 Delimiter SEMICOLON ;\n1:3 Line_End\n"
                      "2:4096 Error_Object ERROR NOT_IMPLEMENTED\n");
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

// A list counts lines 1 .. 1_048_575: the scan reads line 1_048_575 only
// when it is the file's last, and stops at its column 1 otherwise (the run
// of blank lines is the cheapest way there).
TEST_F(Limits, AFileOfMoreThan1048575LinesStopsAtItsLastCountedLine) {
  namespace fs = std::filesystem;
  const fs::path File = fs::temp_directory_path() / ("ada95-lines-" + std::to_string(::getpid()) + ".adb");
  const auto Lex_File = [&](const std::string& Text) {
    std::ofstream(File, std::ios::binary | std::ios::trunc) << Text;
    return Ada_95::Lexer::Tokens_For(*Ada_95::Source::File::Create(File.string()));
  };
  // Line 1_048_575 is the file's last: read whole.
  const Token_List Whole = Lex_File(std::string(Last_Line_Count - 1, '\n') + "Y;\n");
  EXPECT_EQ(Whole.First_Error, nullptr);
  EXPECT_EQ(Compact(Whole).substr(Compact(Whole).find('\n') + 1),
            "1048575:1 Identifier IDENTIFIER Y\n1048575:2 Delimiter SEMICOLON ;\n1048575:3 Line_End\n");
  // One line more: the scan stops at line 1_048_575.
  const Token_List List = Lex_File(std::string(Last_Line_Count, '\n') + "Y;\n");
  EXPECT_EQ(Compact(List), "1:1 Lines 1048574\n1048575:1 Error_Object ERROR NOT_IMPLEMENTED\n");
  EXPECT_EQ(List.First_Error, List.Last->Previous);
  EXPECT_EQ(Line_Of(List.First_Error), Last_Line_Count);
  fs::remove(File);
}

// Where each limit stops the scan: the error token NOT_IMPLEMENTED at the
// first column past 4095, or at the first character of the word of more
// than 64 characters or of the name of more than 20 words; it is the list's
// last lexical token and, unless a lexical error came before, its first
// error. From the buffer and from a file alike.
TEST_F(Limits, EachLimitStopsTheScanWithAnErrorAtItsPlace) {
  std::string Words = "W";
  for (int I = 2; I <= 21; ++I) Words += "_W";
  const std::string Long_Word(65, 'y');
  const std::string Long_Code = "   X : Integer := 1" + std::string(4094 - 19, ' ') + ";";
  struct Case {
    std::string Text;
    int Line, Column;
    std::string Error_Text;
  };
  const std::vector<Case> Cases = {
      {"-- " + std::string(5000, 'x') + "\npackage A is X : Integer := ; end A;\n", 1, 4096, ""},
      {"package B is\n   X : Integer := 1; -- " + std::string(5000, 'z') + "\nend B;\n", 2, 4096, ""},
      {"package C is\n" + Long_Code + "\nend C;\n", 2, 4096, ""},            // a 4095-character line
      {"package C is\n" + std::string(4095, ' ') + "\nend C;\n", 2, 4096, ""},  // of blanks only
      {"package D is\n   " + Long_Word + " : Integer;\nend D;\n", 2, 4, "y"},
      {"package D is\n   Ab_" + Long_Word + " : Integer;\nend D;\n", 2, 7, "y"},
      {"package D is\n   Ab_" + Long_Word + "__C : Integer;\nend D;\n", 2, 7, "y"},  // a malformed name
      {"package E is\n   " + Words + " : Integer;\nend E;\n", 2, 4, "W"},
      {"package E is\n   _" + Words.substr(2) + " : Integer;\nend E;\n", 2, 4, "_"},  // after an underscore
      {"package E is\n   " + Words + "__ : Integer;\nend E;\n", 2, 4, "W"},
      {"package E is\n   A_" + Words + " : Integer;\nend E;\n", 2, 4, "A"},
      {"package E is\n   X : Integer := 1; " + Words + " : Integer;\nend E;\n", 2, 22, "W"},
  };
  namespace fs = std::filesystem;
  const fs::path File = fs::temp_directory_path() / ("ada95-limits-" + std::to_string(::getpid()) + ".ads");
  for (const Case& C : Cases) {
    std::ofstream(File, std::ios::binary | std::ios::trunc) << C.Text;
    auto From_File = Ada_95::Source::File::Create(File.string());
    for (const Token_List& List : {Lex(C.Text), Ada_95::Lexer::Tokens_For(*From_File)}) {
      const Lexical_Object* Last = nullptr;
      for (const Object* T = List.First; T != nullptr; T = T->Next) {
        if (const auto* L = dynamic_cast<const Lexical_Object*>(T)) Last = L;
      }
      const auto* Error = dynamic_cast<const Error_Object*>(Last);
      ASSERT_NE(Error, nullptr) << C.Text.substr(0, 40);
      EXPECT_EQ(Error->Error, Error_Kind::NOT_IMPLEMENTED);
      EXPECT_EQ(Line_Of(Error), C.Line) << C.Text.substr(0, 40);
      EXPECT_EQ(Column_Of(Error), C.Column) << C.Text.substr(0, 40);
      EXPECT_EQ(Error->Text, C.Error_Text);
      // A name after a leading underscore has its lexical error first.
      EXPECT_EQ(List.First_Error == Error, C.Error_Text != "_") << C.Text.substr(0, 40);
    }
  }
  fs::remove(File);
}

}  // namespace
