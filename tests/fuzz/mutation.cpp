/*
 * Reads words from the dictionary files named by -dict= arguments and sorts each word into a
 * lexical class, so a mutator can draw a word of the same class as the piece it replaces. It also
 * provides the tools the mutators share: cutting source text into pieces and finding line starts,
 * random draws, and writing results into libFuzzer's output buffer. The one shared store is Words,
 * which Load_Dictionary fills and which Dictionary, Word_Of and Any_Word read. Until words are
 * loaded, Word_Of and Any_Word return empty views.
 */
#include "mutation.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Fuzz::Mutation {

namespace {

// Each word appears once in All, in load order, and its index appears once in the Of_Class list of
// its class; there is one list for each of the seven Class values.
struct Words {
  std::vector<std::string> All;
  std::array<std::vector<std::size_t>, 7> Of_Class;  // indices into All, by Class
};

Words& The_Words() {
  static Words* const W = new Words;  // never destroyed: the fuzzer may mutate during exit
  return *W;
}

// Returns -1 for any character that is not a hex digit, so callers test for >= 0.
int Hex_Digit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

bool Is_Letter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
bool Is_Digit(char C) { return C >= '0' && C <= '9'; }
// The line feed is left out because Pieces_Of gives it its own class, Line_End.
bool Is_Blank(char C) { return C == ' ' || C == '\t' || C == '\f' || C == '\v' || C == '\r'; }

}  // namespace

// The value is taken between the first and the last quote on each line, so the name before it is
// ignored; lines with fewer than two quotes and empty values are dropped.
std::vector<std::string> Words_Of(std::string_view Dictionary) {
  std::vector<std::string> Result;
  std::size_t At = 0;
  while (At < Dictionary.size()) {
    std::size_t End = Dictionary.find('\n', At);
    if (End == std::string_view::npos) End = Dictionary.size();
    const std::string_view Line = Dictionary.substr(At, End - At);
    // On the last line End equals the size, so At moves past the end and the loop stops.
    At = End + 1;
    const std::size_t First = Line.find_first_not_of(" \t\r");
    if (First == std::string_view::npos || Line[First] == '#') continue;
    const std::size_t Open = Line.find('"');
    const std::size_t Close = Line.rfind('"');
    if (Open == std::string_view::npos || Close <= Open) continue;
    std::string Word;
    for (std::size_t I = Open + 1; I < Close; ++I) {
      // A backslash just before the closing quote has no character to escape, so it is kept as it
      // is.
      if (Line[I] != '\\' || I + 1 >= Close) {
        Word += Line[I];
      } else if (Line[I + 1] == 'x' && I + 3 < Close && Hex_Digit(Line[I + 2]) >= 0 && Hex_Digit(Line[I + 3]) >= 0) {
        // For example, \x41 gives 4 * 16 + 1 = 65.
        Word += static_cast<char>(Hex_Digit(Line[I + 2]) * 16 + Hex_Digit(Line[I + 3]));
        I += 3;
      } else {
        Word += Line[++I];  // \\ and \"
      }
    }
    if (!Word.empty()) Result.push_back(std::move(Word));
  }
  return Result;
}

void Load_Dictionary(int Argc, char** Argv) {
  constexpr std::string_view Flag = "-dict=";
  Words& W = The_Words();
  for (int I = 1; I < Argc; ++I) {
    const std::string_view Argument = Argv[I];
    if (Argument.substr(0, Flag.size()) != Flag) continue;
    std::ifstream In(std::string(Argument.substr(Flag.size())), std::ios::binary);
    if (!In) {
      // An unreadable file is reported and skipped; several -dict= flags add to the same store.
      std::fprintf(stderr, "mutation: cannot read the dictionary %s\n", Argv[I] + Flag.size());
      continue;
    }
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    for (std::string& Word : Words_Of(Text)) {
      // The index is All's size before the push, which is the position the word is about to take.
      W.Of_Class[static_cast<std::size_t>(Class_Of(Word))].push_back(W.All.size());
      W.All.push_back(std::move(Word));
    }
  }
}

const std::vector<std::string>& Dictionary() { return The_Words().All; }

std::size_t Below(Random& R, std::size_t Count) { return static_cast<std::size_t>(R() % Count); }

// Taking the smaller of two draws favours early places: for a Count of 2, place 0 comes out about
// 3 times in 4.
std::size_t Earlier(Random& R, std::size_t Count) { return std::min(Below(R, Count), Below(R, Count)); }

// For example, Chance(R, 1, 4) is true when R() % 4 is 0.
bool Chance(Random& R, unsigned Numerator, unsigned Denominator) { return R() % Denominator < Numerator; }

// Each piece starts where the last one ended and is at least one byte long, so the pieces cover
// Text end to end with no gaps.
std::vector<Piece> Pieces_Of(std::string_view Text) {
  static constexpr std::array<std::string_view, 10> Compound = {"=>", "..", "**", ":=", "/=",
                                                                ">=", "<=", "<<", ">>", "<>"};
  std::vector<Piece> Result;
  const std::size_t Size = Text.size();
  std::size_t At = 0;
  while (At < Size) {
    const char C = Text[At];
    std::size_t End = At + 1;
    Class Kind = Class::Delimiter;
    if (Is_Letter(C)) {
      Kind = Class::Name;
      while (End < Size && (Is_Letter(Text[End]) || Is_Digit(Text[End]) || Text[End] == '_')) ++End;
    } else if (Is_Digit(C)) {
      Kind = Class::Number;
      while (End < Size && (Is_Letter(Text[End]) || Is_Digit(Text[End]) || Text[End] == '_' || Text[End] == '#' ||
                            (Text[End] == '.' && (End + 1 >= Size || Text[End + 1] != '.')))) {
        ++End;
      }
    } else if (C == '"') {
      Kind = Class::String;
      // The post-increment includes the closing quote in the string; a line feed stops the string
      // before it, so an unclosed string runs to the end of its line.
      while (End < Size && Text[End] != '\n' && Text[End++] != '"') {
      }
    } else if (C == '-' && At + 1 < Size && Text[At + 1] == '-') {
      Kind = Class::Comment;
      while (End < Size && Text[End] != '\n') ++End;
    } else if (Is_Blank(C)) {
      Kind = Class::Blank;
      while (End < Size && Is_Blank(Text[End])) ++End;
    } else if (C == '\n') {
      Kind = Class::Line_End;
    } else {
      for (const std::string_view Two : Compound) {
        // At the last byte substr yields one character, so no two-character delimiter can match,
        // and the piece stays one byte long.
        if (Text.substr(At, 2) == Two) End = At + 2;
      }
    }
    Result.push_back(Piece{At, End - At, Kind});
    At = End;
  }
  return Result;
}

Class Class_Of(std::string_view Word) {
  const std::vector<Piece> Pieces = Pieces_Of(Word);
  // A word that is a single piece takes that piece's class.
  if (Pieces.size() == 1) return Pieces.front().Kind;
  // An empty word has no pieces, so it starts as not a dotted name and ends up a Delimiter.
  bool Dotted_Name = !Pieces.empty();
  for (std::size_t I = 0; I < Pieces.size(); ++I) {
    const bool Is_Dot = Pieces[I].Kind == Class::Delimiter && Word.substr(Pieces[I].Start, Pieces[I].Length) == ".";
    // Even positions must be Names and odd positions single dots; together with the odd count
    // below, this accepts "Ada.Text_IO" and rejects "Ada.".
    if (I % 2 == 0 ? Pieces[I].Kind != Class::Name : !Is_Dot) Dotted_Name = false;
  }
  return Dotted_Name && Pieces.size() % 2 == 1 ? Class::Name : Class::Delimiter;
}

std::string_view Word_Of(Random& R, Class Kind) {
  const Words& W = The_Words();
  const std::vector<std::size_t>& Of_Class = W.Of_Class[static_cast<std::size_t>(Kind)];
  // With no word of the asked class, the draw falls back to any word.
  if (!Of_Class.empty()) return W.All[Of_Class[Below(R, Of_Class.size())]];
  return Any_Word(R);
}

std::string_view Any_Word(Random& R) {
  const Words& W = The_Words();
  return W.All.empty() ? std::string_view() : std::string_view(W.All[Below(R, W.All.size())]);
}

std::vector<std::size_t> Line_Starts_Of(std::string_view Text) {
  std::vector<std::size_t> Starts;
  // "a\nb\n" gives starts {0, 2}: a final line feed starts no line, and empty text gives none.
  if (!Text.empty()) Starts.push_back(0);
  for (std::size_t I = 0; I + 1 < Text.size(); ++I) {
    if (Text[I] == '\n') Starts.push_back(I + 1);
  }
  return Starts;
}

std::size_t Mutated_Copy(const std::uint8_t* Data, std::size_t Size, std::uint8_t* Out, std::size_t Max_Out_Size,
                         Random& R) {
  const std::size_t Kept = std::min(Size, Max_Out_Size);
  if (Kept > 0) std::memcpy(Out, Data, Kept);
  // The seed drawn from R makes one cross-over seed give the same result every time.
  return LLVMFuzzerCustomMutator(Out, Kept, Max_Out_Size, static_cast<unsigned>(R()));
}

std::size_t Written(std::string_view Text, std::uint8_t* Out, std::size_t Max_Size) {
  // A result of 0 means nothing was written, whether because Text is empty or because it does not
  // fit.
  if (Text.empty() || Text.size() > Max_Size) return 0;
  std::memcpy(Out, Text.data(), Text.size());
  return Text.size();
}

}  // namespace Fuzz::Mutation
