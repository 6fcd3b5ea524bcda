// Seeded robustness runs of the token queries on the lists of random texts:
// Token_At at every kind of position (line and column 0, negative, past the
// end, at the column limit, the extremes of the integer range), and the
// queries a server asks of the token it gets back, and the line shown with
// every identifier (Comment_Of). Nothing may crash; a line
// below 1 is a Constraint_Error; a token returned lies on the asked line, or
// is the token right before that line's first token (a position before the
// first token of a line); null comes only for a line past the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "declarations/ada_95-token-data.hpp"
#include "kit/seeded_random.hpp"
#include "lexing.hpp"
#include "random_texts.hpp"

namespace {

using namespace Ada_95::Token;
using Kit::Seeded_Random;
using namespace Random_Texts;

// The lines a token lies on, counted along the list: a line token covers the
// lines it ends, any other token the current line.
struct Line_Range {
  std::int64_t First;
  std::int64_t Last;
  bool Holds(std::int64_t Line) const { return First <= Line && Line <= Last; }
};

std::unordered_map<const Object*, Line_Range> Ranges_Of(const Token_List& List) {
  std::unordered_map<const Object*, Line_Range> Ranges;
  std::int64_t Line = 1;
  for (const Object* T = List.First; T != nullptr; T = T->Next) {
    if (const auto* L = dynamic_cast<const Line_Object*>(T)) {
      Ranges[T] = {Line, Line + std::max(L->Line_Count(), 1) - 1};
      Line += L->Line_Count();
    } else {
      Ranges[T] = {Line, Line};
    }
  }
  return Ranges;
}

// The first fault of the queries on List; "" when none.
std::string Check_Queries(const Token_List& List, Seeded_Random& R) {
  std::ostringstream Fault;
  const auto Ranges = Ranges_Of(List);
  const std::int32_t Total = Line_Count_Of(List);
  bool Lexical_After_Last_Line = false;
  for (const Object* T = List.Last_Line == nullptr ? List.First : List.Last_Line->Next; T != nullptr;
       T = T->Next) {
    Lexical_After_Last_Line = Lexical_After_Last_Line || Is_Lexical(T);
  }
  // Line_Of of every token is the first line of its range.
  for (const auto& [T, Range] : Ranges) {
    if (Line_Of(T) != Range.First) {
      Fault << "Line_Of gives " << Line_Of(T) << " for a " << Dump::Class_Name_Of(*T) << " of line "
            << Range.First;
      return Fault.str();
    }
  }
  // The line shown with a usage: the server asks it of identifiers only. It
  // holds the identifier at its column; but a name after a leading
  // underscore shows that underscore twice (in the error token and in its
  // image), which moves what follows it up to the next blank.
  for (const Object* T = List.First; T != nullptr; T = T->Next) {
    const auto* Id = dynamic_cast<const Identifier*>(T);
    if (Id == nullptr) continue;
    bool Moved = false;
    for (const Object* P = T; Is_Lexical(P); P = P->Previous) {
      const auto* Name = dynamic_cast<const Identifier*>(P);
      Moved = Moved || (Name != nullptr && Name->Image().front() == '_');
    }
    const std::string Image = T->Image();
    const std::string Line = Comment_Of(T);
    const std::size_t At = Id->Column - 1u;  // a moved name stands at column 2 or later
    if (Moved ? Line.find(Image, At - 1) == std::string::npos
              : Line.size() < At || Line.compare(At, Image.size(), Image) != 0) {
      Fault << "Comment_Of gives \"" << Line << "\" for " << Image << " at " << Id->Column;
      return Fault.str();
    }
  }
  // Directives are read from any special comment.
  for (const Object* T = List.First; T != nullptr; T = T->Next) {
    if (const auto* C = dynamic_cast<const Special_Comment*>(T)) {
      for (const char* Keyword : {"Style", "", ":", "style :", "\r"}) (void)Directive_Value(Keyword, C);
    }
  }
  constexpr std::int32_t Low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t High = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::int32_t> Edge_Lines = {Low, -1, 0, 1, 2, Total - 1, Total, Total + 1, Total + 2,
                                                1'048'575, 1'048'576, High};
  const std::vector<std::int32_t> Edge_Columns = {Low, -1, 0, 1, 2, 4094, 4095, 4096, 65'535, 65'536, High};
  for (int Probe = 0; Probe < 400; ++Probe) {
    const std::int32_t Line = R.Percent(25) ? R.Pick(Edge_Lines)
                                            : static_cast<std::int32_t>(R.Between(1, Total + 2));
    const std::int32_t Column =
        R.Percent(25) ? R.Pick(Edge_Columns) : static_cast<std::int32_t>(R.Between(0, 120));
    Fault << "Token_At (" << Line << ", " << Column << ") of " << Total << " lines: ";
    Object* T = nullptr;
    try {
      const Object* Start = Line_Start_Of(List, Line);
      if (Ranges.find(Start) == Ranges.end()) {
        Fault << "Line_Start_Of gives a token of no list";
        return Fault.str();
      }
      T = Token_At(List, Line, Column);
    } catch (const Constraint_Error&) {
      if (Line >= 1) {
        Fault << "Constraint_Error";
        return Fault.str();
      }
      Fault.str("");
      continue;
    }
    if (Line < 1) {
      Fault << "no Constraint_Error";
      return Fault.str();
    }
    const bool Past_End = Line > Total + 1 || (Line == Total + 1 && !Lexical_After_Last_Line);
    if (T == nullptr) {
      if (!Past_End) {
        Fault << "null inside the list";
        return Fault.str();
      }
      Fault.str("");
      continue;
    }
    if (Past_End) {
      Fault << "a token past the end";
      return Fault.str();
    }
    const auto Found = Ranges.find(T);
    if (Found == Ranges.end()) {
      Fault << "a token of no list";
      return Fault.str();
    }
    const auto Next = T->Next == nullptr ? Ranges.end() : Ranges.find(T->Next);
    const bool Before_Line_Start = (Is_Line(T) || T == List.First) && Next != Ranges.end() &&
                                   Next->second.Holds(Line) && !Found->second.Holds(Line);
    if (!Found->second.Holds(Line) && !Before_Line_Start) {
      Fault << "a " << Dump::Class_Name_Of(*T) << " of lines " << Found->second.First << ".."
            << Found->second.Last;
      return Fault.str();
    }
    // What a server asks of the token it got.
    try {
      (void)Column_Of(T);
      (void)File_Name_Of(T);
      (void)Defining_Token_Of(T);
      (void)Declaration_Token_Of(T);
      (void)Is_Used(T);
      (void)Is_Unused_Declaration(T);
    } catch (const std::exception& X) {
      Fault << "a query of the token raised " << X.what();
      return Fault.str();
    }
    Fault.str("");
  }
  return {};
}

std::string Query_Run(const std::string& Text, Language_Mode Mode) {
  try {
    Lexing::Start(Mode);
    const Token_List List = Lexing::Lex(Text);
    (void)Style_Of(List.First);
    Seeded_Random R(Text.size());
    return Check_Queries(List, R);
  } catch (const std::exception& X) {
    return std::string("exception: ") + X.what();
  }
}

// A line that ended the scan (it reached column 4096) has no line token: its
// tokens are found all the same, up to the File_End.
TEST(Token_Query_Robustness, TheLineThatEndedTheScanHoldsItsTokens) {
  Lexing::Start(0);
  std::string Long = "B C";
  Long.resize(4095, ' ');
  const Token_List List = Lexing::Lex("A;\n" + Long + "\nD;\n");
  ASSERT_EQ(Line_Count_Of(List), 1);
  struct Case {
    std::int32_t Line, Column;
    const char* Image;  // null for no token
  };
  for (const Case& C : {Case{1, 5, ";"}, Case{2, 0, ""}, Case{2, 1, "B"}, Case{2, 2, "B"}, Case{2, 3, "C"},
                        Case{2, 4095, "C"}, Case{3, 1, nullptr}}) {
    const Object* T = Token_At(List, C.Line, C.Column);
    if (C.Image == nullptr) {
      EXPECT_EQ(T, nullptr) << C.Line << ":" << C.Column;
    } else {
      ASSERT_NE(T, nullptr) << C.Line << ":" << C.Column;
      EXPECT_EQ(T->Image(), C.Image) << C.Line << ":" << C.Column;
    }
  }
}

TEST(Token_Query_Robustness, PositionsInRandomTexts) {
  for (std::uint64_t Seed = 1; Seed <= 40; ++Seed) {
    Seeded_Random R(3000 + Seed);
    const std::string Text =
        Seed % 2 == 0 ? Random_Pieces(R, 20 + R.Below(300)) : Random_Bytes(R, 200 + R.Below(3000));
    const std::string Fault = Query_Run(Text, static_cast<Language_Mode>(Seed % 3));
    ASSERT_EQ(Fault, "") << "seed " << 3000 + Seed << ", text " << Escaped_Head(Text);
  }
}

TEST(Token_Query_Robustness, PositionsInMutatedRuntimeSources) {
  const std::vector<std::string> Files = Runtime_Files();
  if (Files.empty()) {
    GTEST_SKIP() << "no Ada runtime sources in \"" << ADA95_ADAINCLUDE_DIR << "\"";
  }
  for (std::uint64_t Seed = 1; Seed <= 30; ++Seed) {
    Seeded_Random R(4000 + Seed);
    const std::string& Path = Files[R.Below(Files.size())];
    const std::string Text = Mutated(R, Contents_Of(Path).substr(0, 30'000));
    const std::string Fault = Query_Run(Text, static_cast<Language_Mode>(Seed % 3));
    ASSERT_EQ(Fault, "") << "seed " << 4000 + Seed << ", " << Path;
  }
}

}  // namespace
