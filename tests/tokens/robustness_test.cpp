// Seeded robustness runs of the lexer: random bytes of every value, text made
// of the pieces that stress the scanners (underscores, quotes, apostrophes,
// based and huge numbers, comments, CR/LF/FF mixes), lines around the column
// limit, and random mutations of the compiler's runtime sources; in every
// language mode, from a file and from the client's buffer. Each seed is
// fixed, so a failure names the seed and case that shows it.
//
// Every list must hold, whatever the text:
//   - it runs from File_Begin to File_End, linked consistently both ways,
//     and its line tokens are exactly the chain from Last_Line backwards;
//   - every lexical token's image is the text that the source gave at the
//     token's line and column, over its span ("!" for "|", "%" for a
//     string's quotation marks); every comment is the text from its column
//     to the end of its line; the error token of a scan stopped past
//     column 4095 is the list's last lexical token, stands in column 4096
//     with an empty span, on a line of at least 4095 characters or on the
//     line the source could not give;
//   - it counts no more lines than the source gave;
//   - after Release_Tokens the same text in the same mode gives the same
//     dump, identities included.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/seeded_random.hpp"
#include "lexing.hpp"
#include "random_texts.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "source/ada_95-source-file.hpp"

namespace {

using namespace Ada_95::Token;
using Kit::Seeded_Random;
using namespace Random_Texts;

// The lines the source hands out, read as the lexer reads them; a failure
// (a line over 4095 characters) ends them, as it ends the scan.
std::vector<std::string> Lines_Of(Ada_95::Source::Object& Source) {
  std::vector<std::string> Lines;
  try {
    Source.Open();
    while (!Source.End_Of_File()) {
      Lines.emplace_back(Source.Get_Line());
    }
  } catch (const std::exception&) {
  }
  try {
    Source.Close();
  } catch (const std::exception&) {
  }
  return Lines;
}

// Text(Column ..) starts with Image.
bool Text_At(const std::vector<std::string>& Lines, std::int64_t Line, std::int64_t Column,
             std::string_view Image) {
  if (Line < 1 || Line > static_cast<std::int64_t>(Lines.size()) || Column < 1) {
    return false;
  }
  const std::string& Text = Lines[static_cast<std::size_t>(Line - 1)];
  const auto First = static_cast<std::size_t>(Column - 1);
  return First <= Text.size() && std::string_view(Text).substr(First, Image.size()) == Image;
}

// The first fault of List against the lines its source gave; "" when none.
std::string Check(const Token_List& List, const std::vector<std::string>& Lines) {
  std::ostringstream Fault;
  if (dynamic_cast<const File_Begin*>(List.First) == nullptr || List.First->Previous != nullptr) {
    return "the list does not open with a File_Begin";
  }
  if (dynamic_cast<const File_End*>(List.Last) == nullptr || List.Last->Next != nullptr) {
    return "the list does not close with a File_End";
  }
  std::vector<const Line_Object*> Line_Tokens;
  std::int64_t Line = 1;
  std::size_t Count = 0;
  for (const Object* T = List.First; T != List.Last; T = T->Next) {
    if (T->Next == nullptr || T->Next->Previous != T) {
      Fault << "links broken after token " << Count;
      return Fault.str();
    }
    if (++Count > 50'000'000) {
      return "the list does not end (a cycle)";
    }
    if (T != List.First && (dynamic_cast<const File_Begin*>(T) != nullptr ||
                            dynamic_cast<const File_End*>(T) != nullptr)) {
      Fault << "a file token inside the list at token " << Count;
      return Fault.str();
    }
    const auto* Error = dynamic_cast<const Error_Object*>(T);
    if (Error != nullptr && Error->Column == Limit_Column) {
      const Token_Span Span = T->Span();
      const bool Long_Line = Line > static_cast<std::int64_t>(Lines.size()) ||
                             Lines[static_cast<std::size_t>(Line - 1)].size() >= std::size_t{Last_Column};
      if (Error->Error != Error_Kind::NOT_IMPLEMENTED || !Error->Text.empty() || Span.First_Column != Limit_Column ||
          Span.Last_Column != Last_Column || T->Next != List.Last || !Long_Line) {
        Fault << "line " << Line << ": a stray error token at column 4096";
        return Fault.str();
      }
      continue;
    }
    if (const auto* L = dynamic_cast<const Lexical_Object*>(T)) {
      std::string Image = T->Image();
      const Token_Span Span = T->Span();
      // The replacement characters: "!" for "|", "%" for the quotation
      // marks of a string without '"'.
      if (Image == "|" && Text_At(Lines, Line, L->Column, "!")) {
        Image = "!";
      } else if (Image.size() >= 2 && Image.front() == '"' && Text_At(Lines, Line, L->Column, "%")) {
        Image.front() = '%';
        Image.back() = '%';
      }
      // A name after a leading underscore keeps it as an empty first word:
      // its token stands at the letter, just after the error token of the
      // underscore, and its image begins with that underscore.
      const bool Underscored = dynamic_cast<const Identifier*>(T) != nullptr &&
                               dynamic_cast<const Error_Object*>(T->Previous) != nullptr &&
                               Image.size() > 1 && Image[0] == '_' &&
                               Text_At(Lines, Line, L->Column - 1, Image);
      if (Underscored) Image.erase(0, 1);
      if (!Text_At(Lines, Line, L->Column, Image) || Span.First_Column != L->Column ||
          Span.Last_Column + 1u != L->Column + Image.size() + Underscored) {
        Fault << "line " << Line << ": " << Dump::Class_Name_Of(*T) << " at " << L->Column
              << " is not \"" << Image << "\" over " << Span.First_Column << ".." << Span.Last_Column;
        return Fault.str();
      }
    } else if (const auto* C = dynamic_cast<const Line_End_Comment*>(T)) {
      if (!Text_At(Lines, Line, C->Column(), "--" + std::string(C->Text)) ||
          Lines[static_cast<std::size_t>(Line - 1)].size() != C->Column() + 1 + C->Text.size()) {
        Fault << "line " << Line << ": comment at " << C->Column() << " is not --" << C->Text;
        return Fault.str();
      }
    } else if (const auto* B = dynamic_cast<const Comment_Lines*>(T)) {
      for (std::int32_t I = 1; I <= B->Count; ++I) {
        const std::string Text = "--" + std::string(B->Text_Of(I));
        const std::int64_t At = Line + I - 1;
        if (!Text_At(Lines, At, B->Column(), Text) ||
            Lines[static_cast<std::size_t>(At - 1)].size() + 1 != B->Column() + Text.size()) {
          Fault << "line " << At << ": comment line at " << B->Column() << " is not " << Text;
          return Fault.str();
        }
      }
    }
    if (const auto* L = dynamic_cast<const Line_Object*>(T)) {
      Line_Tokens.push_back(L);
      Line += L->Line_Count();
    }
  }
  const Line_Object* L = List.Last_Line;
  for (auto It = Line_Tokens.rbegin(); It != Line_Tokens.rend(); ++It) {
    if (L != *It) {
      return "the Previous_Line chain is not the list's line tokens";
    }
    L = L->Previous_Line;
  }
  if (L != nullptr) {
    return "the Previous_Line chain runs past the list's first line token";
  }
  if (Line - 1 > static_cast<std::int64_t>(Lines.size())) {
    Fault << (Line - 1) << " lines in the list, " << Lines.size() << " from the source";
    return Fault.str();
  }
  return {};
}

// Lexes Text in every mode, from a file and from the buffer, checks each
// list and the dump of a second scan after a release; returns the first
// fault with the mode and the source, or "".
class Runner {
 public:
  Runner() {
    char Template[] = "/tmp/ada95-lexer-robustness-XXXXXX";
    Directory_ = mkdtemp(Template);
    File_ = (Directory_ / "case.adb").string();
  }
  ~Runner() {
    std::error_code Ignored;
    std::filesystem::remove_all(Directory_, Ignored);
  }
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Modes: 0 .. Last_Mode.
  std::string Run(const std::string& Text, Language_Mode Last_Mode = Last_Language_Mode) {
    {
      std::ofstream Out(File_, std::ios::binary | std::ios::trunc);
      Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    }
    for (Language_Mode Mode = 0; Mode <= Last_Mode; ++Mode) {
      for (const bool From_File : {true, false}) {
        const std::string Fault = Run_Once(Text, Mode, From_File);
        if (!Fault.empty()) {
          return std::string(From_File ? "file" : "buffer") + ", mode " + std::to_string(Mode) + ": " + Fault;
        }
      }
    }
    return {};
  }

 private:
  std::shared_ptr<Ada_95::Source::Object> Source_For(const std::string& Text, bool From_File) {
    if (From_File) {
      return Ada_95::Source::File::Create(File_);
    }
    Ada_95::Source::Buffer::Set_Text(Text);
    return Ada_95::Source::Buffer::Create("case.adb");
  }

  std::string Run_Once(const std::string& Text, Language_Mode Mode, bool From_File) {
    try {
      Lexing::Start(Mode);
      auto Source = Source_For(Text, From_File);
      const std::vector<std::string> Lines = Lines_Of(*Source);
      const Token_List First = Ada_95::Lexer::Tokens_For(*Source);
      std::string Fault = Check(First, Lines);
      if (!Fault.empty()) {
        return Fault;
      }
      const std::string Dump = Lexing::Full(First);
      Lexing::Start(Mode);
      Source = Source_For(Text, From_File);
      if (Lexing::Full(Ada_95::Lexer::Tokens_For(*Source)) != Dump) {
        return "a second scan after the release gives another dump";
      }
      return {};
    } catch (const std::exception& X) {
      return std::string("exception: ") + X.what();
    }
  }

  std::filesystem::path Directory_;
  std::string File_;
};

TEST(Lexer_Robustness, RandomBytesOfEveryValue) {
  Runner Run;
  for (std::uint64_t Seed = 1; Seed <= 30; ++Seed) {
    Seeded_Random R(Seed);
    const std::string Text = Random_Bytes(R, 1000 + R.Below(3000));
    const std::string Fault = Run.Run(Text);
    ASSERT_EQ(Fault, "") << "seed " << Seed << ", text " << Escaped_Head(Text);
  }
}

TEST(Lexer_Robustness, PiecesThatStressTheScanners) {
  Runner Run;
  for (std::uint64_t Seed = 1; Seed <= 60; ++Seed) {
    Seeded_Random R(1000 + Seed);
    const std::string Text = Random_Pieces(R, 50 + R.Below(400));
    const std::string Fault = Run.Run(Text);
    ASSERT_EQ(Fault, "") << "seed " << 1000 + Seed << ", text " << Escaped_Head(Text);
  }
}

// Every scanner's text ending just before, at and after the last column that
// a code line may reach, on a line of blanks and on a line of short words
// (in one mode: the modes differ in words only).
TEST(Lexer_Robustness, TextsAtTheColumnLimit) {
  const std::vector<std::string> Tails = {
      "X", "Abc_Def", "A_", "A__B", "_b", "___b", "12", "1_", "16#F", "16#F#", "1.0E+", "\"str\"", "\"str",
      "\"\"", "%s%", "%s", "16:F:", "!", "'x'", "'", "''", "--", "-- c", "-->", ";", ":=", "..", "_", "#", "@", " ", "\r"};
  Runner Run;
  for (const std::string& Tail : Tails) {
    for (int Length = 4093; Length <= 4096; ++Length) {
      for (const std::string& Fill : {std::string(" "), std::string("ab ")}) {
        std::string Line;
        while (Line.size() + Tail.size() < static_cast<std::size_t>(Length)) Line += Fill;
        Line.resize(static_cast<std::size_t>(Length) - Tail.size(), ' ');
        const std::string Text = "A;\n" + Line + Tail + "\nB;\n";
        const std::string Fault = Run.Run(Text, 0);
        ASSERT_EQ(Fault, "") << "tail \"" << Escaped_Head(Tail) << "\" ending at column " << Length
                             << " after \"" << Fill << "\"";
      }
    }
  }
}

// The library lexes file after file into one name table: no state of one
// scan (a pending string, comment or word, a scan that ended early) may
// reach the next, nor may a later scan change an earlier list.
TEST(Lexer_Robustness, TextsInARowAreLexedAsAlone) {
  for (std::uint64_t Seed = 1; Seed <= 20; ++Seed) {
    Seeded_Random R(6000 + Seed);
    const auto Mode = static_cast<Language_Mode>(Seed % 3);
    std::vector<std::string> Texts;
    for (int I = 0; I < 6; ++I) {
      Texts.push_back(R.Percent(70) ? Random_Pieces(R, 10 + R.Below(120)) : Random_Bytes(R, R.Below(1500)));
    }
    std::vector<std::string> Alone;
    for (const std::string& Text : Texts) {
      Lexing::Start(Mode);
      Alone.push_back(Lexing::Compact(Lexing::Lex(Text)));
    }
    Lexing::Start(Mode);
    std::vector<Token_List> Lists;
    for (std::size_t I = 0; I < Texts.size(); ++I) {
      Lists.push_back(Lexing::Lex(Texts[I]));
      ASSERT_EQ(Lexing::Compact(Lists.back()), Alone[I]) << "seed " << 6000 + Seed << ", text " << I;
    }
    for (std::size_t I = 0; I < Texts.size(); ++I) {
      ASSERT_EQ(Lexing::Compact(Lists[I]), Alone[I]) << "seed " << 6000 + Seed << ", text " << I << " afterwards";
    }
  }
}

TEST(Lexer_Robustness, MutatedRuntimeSources) {
  const std::vector<std::string> Files = Runtime_Files();
  if (Files.empty()) {
    GTEST_SKIP() << "no Ada runtime sources in \"" << ADA95_ADAINCLUDE_DIR << "\"";
  }
  Runner Run;
  for (std::uint64_t Seed = 1; Seed <= 30; ++Seed) {
    Seeded_Random R(2000 + Seed);
    const std::string& Path = Files[R.Below(Files.size())];
    const std::string Text = Mutated(R, Contents_Of(Path));
    const std::string Fault = Run.Run(Text);
    ASSERT_EQ(Fault, "") << "seed " << 2000 + Seed << ", " << Path;
  }
}

}  // namespace
