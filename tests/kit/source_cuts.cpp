/*
 * Scans test sources with a small tokenizer of its own. A word is a run of letters, digits and
 * underscores; any other non-space character starts a delimiter of one character, or one of eight
 * two-character pairs. Token_Ends and Token_At share that rule. Marked turns the offset of an '@'
 * into a line and column, and Word_Place inserts that '@' before a chosen occurrence of a word.
 */
#include "kit/source_cuts.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Kit {

namespace {

bool Is_Word(const std::string& Text, std::size_t I) {
  return std::isalnum(static_cast<unsigned char>(Text[I])) || Text[I] == '_';
}

// The length of the delimiter at I.
std::size_t Delimiter_Length(const std::string& Text, std::size_t I) {
  for (const char* Pair : {"..", "=>", ":=", "/=", "<=", ">=", "**", "<>"}) {
    // Near the end, compare takes the shorter rest, so a lone final '.' is one character.
    if (Text.compare(I, 2, Pair) == 0) return 2;
  }
  return 1;
}

}  // namespace

std::vector<std::size_t> Token_Ends(const std::string& Text) {
  std::vector<std::size_t> Ends;
  for (std::size_t I = 0; I < Text.size();) {
    if (std::isspace(static_cast<unsigned char>(Text[I]))) {
      ++I;
      continue;
    }
    if (Is_Word(Text, I)) {
      while (I < Text.size() && Is_Word(Text, I)) ++I;
    } else {
      I += Delimiter_Length(Text, I);
    }
    Ends.push_back(I);
  }
  return Ends;
}

Marked_Text Marked(std::string Text) {
  Marked_Text Result;
  const std::size_t Mark = Text.find('@');
  if (Mark != std::string::npos) {
    Text.erase(Mark, 1);
    Result.Offset = Mark;
    Result.Line = 1;
    std::size_t Line_Start = 0;
    for (std::size_t I = 0; I < Mark; ++I) {
      if (Text[I] == '\n') {
        ++Result.Line;
        Line_Start = I + 1;
      }
    }
    Result.Column = static_cast<int>(Mark - Line_Start) + 1;
  }
  Result.Text = std::move(Text);
  return Result;
}

Marked_Text Word_Place(const std::string& Text, const std::string& Word, int Nth, int Line) {
  int Here = 1;
  std::size_t Counted = 0;
  for (std::size_t I = Word.empty() ? std::string::npos : Text.find(Word); I != std::string::npos;
       I = Text.find(Word, I + 1)) {
    Here += static_cast<int>(
        std::count(Text.begin() + static_cast<long>(Counted), Text.begin() + static_cast<long>(I), '\n'));
    Counted = I;
    const std::size_t End = I + Word.size();
    // A hit inside a longer word, such as X in "XY", is skipped before Nth is counted.
    if ((I > 0 && Is_Word(Text, I - 1)) || (End < Text.size() && Is_Word(Text, End))) continue;
    if (Line != 0 && Here != Line) continue;
    if (--Nth == 0) return Marked(Text.substr(0, I) + "@" + Text.substr(I));
  }
  return {Text};
}

std::string Token_At(const std::string& Text, std::size_t Offset) {
  if (Offset >= Text.size()) return "";
  std::size_t End = Offset + 1;
  if (Is_Word(Text, Offset)) {
    while (End < Text.size() && Is_Word(Text, End)) ++End;
  } else {
    End = Offset + Delimiter_Length(Text, Offset);
  }
  return Text.substr(Offset, End - Offset);
}

}  // namespace Kit
