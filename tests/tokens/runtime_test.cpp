// The lexer on real Ada source that nobody here wrote: the runtime sources
// of the installed Ada compiler (ADA95_ADAINCLUDE_DIR). Every file is lexed
// and its list is checked against the file's own bytes:
//   - each lexical token's image is the text at its line and column over its
//     span (identifiers as written);
//   - on every line the tokens and the comment cover every non-blank
//     character exactly once, in order, so no token is dropped or made twice;
//   - the line tokens count the file's lines;
//   - the only error tokens are unknown "[", "]" and "@" (newer Ada syntax
//     that some of these files use).
// After a release of all tokens, the same files in the same mode give the
// same dumps, identities included; in mode 2 instead of 0 only the three
// later reserved words and the mode-dependent attributes change kind.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lexing.hpp"
#include "source/ada_95-source-file.hpp"

namespace {

using namespace Ada_95::Token;

// The lines of a file under the text rules of file sources: a line feed ends
// a line; carriage returns are dropped (but for one that is the very last
// byte); a form feed right after a line feed, or as the first byte, is a page
// break; the file ends where nothing but a line feed (and a form feed) is
// left.
std::vector<std::string> Lines_Of(const std::string& Path) {
  const std::string Bytes = Lexing::Contents_Of(Path);
  std::vector<std::string> Lines;
  std::size_t P = 0;
  const std::size_t N = Bytes.size();
  if (P < N && Bytes[P] == '\f') {
    ++P;
  }
  const auto At_End = [&] {
    const std::string_view Rest = std::string_view(Bytes).substr(P);
    return Rest.empty() || Rest == "\n" || Rest == "\n\f";
  };
  while (!At_End()) {
    std::string Line;
    while (P < N && Bytes[P] != '\n') {
      if (Bytes[P] != '\r' || P + 1 == N) {
        Line += Bytes[P];
      }
      ++P;
    }
    if (P < N) {
      ++P;  // the line feed
      if (P < N && Bytes[P] == '\f') {
        ++P;
      }
    }
    Lines.push_back(Line);
  }
  return Lines;
}

bool Is_Blank(unsigned char C) { return C <= 32 || (C >= 127 && C <= 159); }

// Checks List against the lines of its file; returns the first discrepancy,
// or the empty text.
std::string Check(const Token_List& List, const std::vector<std::string>& File_Lines) {
  std::size_t Line = 1;  // current line
  std::size_t Next = 1;  // first column not yet covered on it
  std::ostringstream Fault;
  const auto Text_Of = [&](std::size_t L) -> const std::string* {
    return L >= 1 && L <= File_Lines.size() ? &File_Lines[L - 1] : nullptr;
  };
  const auto Blank = [](const std::string& Text, std::size_t From, std::size_t To) {
    for (std::size_t C = From; C <= To && C <= Text.size(); ++C) {
      if (!Is_Blank(static_cast<unsigned char>(Text[C - 1]))) {
        return false;
      }
    }
    return true;
  };
  // A comment from Column to the end of the line; the line is then done.
  const auto Comment = [&](std::size_t Column, std::string_view Image) {
    const std::string* Text = Text_Of(Line);
    if (Text == nullptr || Column < Next || !Blank(*Text, Next, Column - 1) ||
        Text->size() < Column - 1 || Text->substr(Column - 1) != Image) {
      Fault << "line " << Line << ": comment at " << Column << " is not " << Image;
      return false;
    }
    ++Line;
    Next = 1;
    return true;
  };
  for (const Object* T = List.First->Next; T != nullptr && T != List.Last; T = T->Next) {
    if (const auto* L = dynamic_cast<const Lexical_Object*>(T)) {
      const Token_Span Span = T->Span();
      const std::string* Text = Text_Of(Line);
      const std::string Image = T->Image();
      const std::size_t First = Span.First_Column;
      if (Text == nullptr || First < Next || !Blank(*Text, Next, First - 1) || First - 1 > Text->size() ||
          Text->substr(First - 1, Image.size()) != Image ||
          Span.Last_Column + 1u != First + Image.size()) {
        Fault << "line " << Line << ": token at " << L->Column << " is not " << Image;
        return Fault.str();
      }
      if (const auto* E = dynamic_cast<const Error_Object*>(T)) {
        if (E->Error != Error_Kind::UNKNOWN_CHARACTER ||
            (E->Text != "[" && E->Text != "]" && E->Text != "@")) {
          Fault << "line " << Line << ": error " << Image_Of(E->Error) << " at " << E->Column;
          return Fault.str();
        }
      }
      Next = Span.Last_Column + 1u;
    } else if (const auto* E = dynamic_cast<const Line_End*>(T)) {
      const std::string* Text = Text_Of(Line);
      if (Text == nullptr || !Blank(*Text, Next, Text->size()) ||
          static_cast<std::size_t>(E->Column()) != Text->size() + 1) {
        Fault << "line " << Line << ": line end at " << E->Column();
        return Fault.str();
      }
      ++Line;
      Next = 1;
    } else if (const auto* C = dynamic_cast<const Line_End_Comment*>(T)) {
      if (!Comment(static_cast<std::size_t>(C->Column()), C->Image())) {
        return Fault.str();
      }
    } else if (const auto* B = dynamic_cast<const Comment_Lines*>(T)) {
      for (std::int32_t I = 1; I <= B->Count; ++I) {
        if (!Comment(static_cast<std::size_t>(B->Column()), "--" + std::string(B->Text_Of(I)))) {
          return Fault.str();
        }
      }
    } else if (const auto* R = dynamic_cast<const Lines*>(T)) {
      for (std::int32_t I = 1; I <= R->Line_Count(); ++I) {
        const std::string* Text = Text_Of(Line);
        if (Text == nullptr || !Blank(*Text, 1, Text->size()) ||
            static_cast<std::size_t>(R->Column()) != Text->size() + 1) {
          Fault << "line " << Line << ": not a blank line of length " << R->Column() - 1;
          return Fault.str();
        }
        ++Line;
      }
    } else {
      return "unexpected token " + std::string(Dump::Class_Name_Of(*T));
    }
  }
  if (Line - 1 != File_Lines.size()) {
    Fault << (Line - 1) << " lines in the list, " << File_Lines.size() << " in the file";
    return Fault.str();
  }
  return {};
}

Token_List Lex_File(const std::string& Path) {
  auto Source = Ada_95::Source::File::Create(Path);
  return Ada_95::Lexer::Tokens_For(*Source);
}

TEST(Runtime_Sources, EveryTokenIsTheTextAtItsPlace) {
  const std::vector<std::string> Files = Lexing::Runtime_Files();
  ASSERT_GT(Files.size(), 1000u) << "no Ada runtime sources in " << ADA95_ADAINCLUDE_DIR;
  int Failures = 0;
  std::size_t Tokens = 0;
  for (const std::string& Path : Files) {
    Lexing::Start(0);
    const Token_List List = Lex_File(Path);
    ASSERT_NE(dynamic_cast<const File_End*>(List.Last), nullptr) << Path;
    const std::string Fault = Check(List, Lines_Of(Path));
    if (!Fault.empty() && ++Failures <= 10) {
      ADD_FAILURE() << Path << ": " << Fault;
    }
    for (const Object* T = List.First; T != nullptr; T = T->Next) {
      ++Tokens;
    }
  }
  EXPECT_EQ(Failures, 0);
  EXPECT_GT(Tokens, 1'000'000u);
}

// Every 16th file keeps this test short; the files are still hundreds of
// thousands of tokens of every kind.
std::vector<std::string> Sample_Files() {
  std::vector<std::string> Sample;
  const std::vector<std::string> Files = Lexing::Runtime_Files();
  for (std::size_t I = 0; I < Files.size(); I += 16) {
    Sample.push_back(Files[I]);
  }
  return Sample;
}

std::vector<std::string> Dumps_Of(const std::vector<std::string>& Files) {
  std::vector<std::string> Dumps;
  for (const std::string& Path : Files) {
    Dumps.push_back(Lexing::Full(Lex_File(Path)));
  }
  return Dumps;
}

TEST(Runtime_Sources, ReleaseAndRelexGiveTheSameDumps) {
  const std::vector<std::string> Files = Sample_Files();
  ASSERT_FALSE(Files.empty());
  Lexing::Start(1);
  const std::vector<std::string> First = Dumps_Of(Files);
  Lexing::Start(1);
  const std::vector<std::string> Second = Dumps_Of(Files);
  ASSERT_EQ(First.size(), Second.size());
  for (std::size_t I = 0; I < First.size(); ++I) {
    EXPECT_EQ(First[I], Second[I]) << Files[I];
  }
}

TEST(Runtime_Sources, ModeTwoChangesOnlyTheLaterWordsAndAttributes) {
  std::vector<std::string> Files = Sample_Files();
  // Files that use the three later reserved words and implementation-defined
  // attributes.
  for (const char* Name : {"a-cbdlli.ads", "a-cbsyqu.ads", "a-coboho.adb", "a-cbdlli.adb"}) {
    Files.push_back(std::string(ADA95_ADAINCLUDE_DIR) + "/" + Name);
  }
  int Words = 0;
  int Attributes = 0;
  for (const std::string& Path : Files) {
    Lexing::Start(0);
    const Token_List Zero = Lex_File(Path);
    // Mode 2 needs a fresh name table, which takes the tokens of mode 0
    // with it: keep what is compared first.
    struct Seen {
      Lexeme_Kind Kind;
      std::int32_t Id;
      bool After_Apostrophe;
    };
    std::vector<Seen> Before;
    bool Apostrophe = false;
    for (const Object* T = Zero.First; T != nullptr; T = T->Next) {
      if (const auto* L = dynamic_cast<const Lexical_Object*>(T)) {
        const auto* N = dynamic_cast<const Name_Object*>(T);
        Before.push_back({L->Kind, N != nullptr ? N->Name->Id : -1, Apostrophe});
        Apostrophe = L->Kind == Lexeme_Kind::APOSTROPHE;
      }
    }
    Lexing::Start(2);
    const Token_List Two = Lex_File(Path);
    std::size_t I = 0;
    for (const Object* T = Two.First; T != nullptr; T = T->Next) {
      const auto* L = dynamic_cast<const Lexical_Object*>(T);
      if (L == nullptr) {
        continue;
      }
      ASSERT_LT(I, Before.size()) << Path;
      const Seen& Old = Before[I++];
      const auto* N = dynamic_cast<const Name_Object*>(T);
      ASSERT_EQ(N != nullptr ? N->Name->Id : -1, Old.Id) << Path << " token " << I;
      if (L->Kind == Old.Kind) {
        continue;
      }
      if (Old.Id >= 1 && Old.Id <= 3) {
        ++Words;  // interface, overriding, synchronized
      } else if (Old.After_Apostrophe && Old.Id >= 123 && Old.Id <= 168 &&
                 L->Kind == Lexeme_Kind::ATTRIBUTE) {
        ++Attributes;
      } else {
        ADD_FAILURE() << Path << ": token " << I << " " << T->Image() << " changed kind";
      }
    }
    EXPECT_EQ(I, Before.size()) << Path;
  }
  EXPECT_GT(Words, 0);
  EXPECT_GT(Attributes, 0);
}

}  // namespace
