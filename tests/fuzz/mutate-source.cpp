// The custom mutator of the source targets (fuzz-source-file and
// fuzz-source-buffer; fuzz build only). The header line ("M NAME") stays
// as it is but for a rare change of the language mode; the body is changed
// at its seams most of the time: a name replaced by a dictionary word (most
// often a name that begins its line, earlier places likelier) or by
// another name of the input, a token replaced by a dictionary word of
// its class, a dictionary word or a copy of a token inserted between two
// tokens, a token deleted or doubled, a line deleted, doubled, copied
// elsewhere or swapped with another. The rest of the time libFuzzer's own
// mutations change the body's bytes. Half of the cross-overs put lines of
// another input into the body (a run of them inserted at a line's start, or
// the body's first lines followed by the other's last); the other half are
// a mutation of the body alone.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "harness.hpp"
#include "mutation.hpp"

namespace {

using namespace Fuzz::Mutation;

// Out of 64 mutations: the body's seams, and the mode (the rest: the body's
// bytes, by libFuzzer).
constexpr unsigned Seam_Share = 48;
constexpr unsigned Mode_Share = 1;
// Out of 4 replacements of a name by a dictionary word: those of a name
// that begins its line (the rest: any name).
constexpr unsigned Line_Start_Share = 3;
// Out of 4 cross-overs: the lines of another input (the rest: a mutation of
// this input alone; libFuzzer draws the cross-over as often as the mutator).
constexpr unsigned Splice_Share = 2;

enum class Change : std::uint8_t {
  Name_By_Word,
  Name_By_Name,
  Token_By_Word,
  Insert_Word,
  Insert_Token,
  Delete_Token,
  Double_Token,
  Delete_Line,
  Double_Line,
  Copy_Line,
  Swap_Lines
};

// Each change's weight: how many times it stands in the draw.
constexpr std::array<std::pair<Change, unsigned>, 11> Weights = {{{Change::Name_By_Word, 8},
                                                                  {Change::Name_By_Name, 2},
                                                                  {Change::Token_By_Word, 2},
                                                                  {Change::Insert_Word, 3},
                                                                  {Change::Insert_Token, 1},
                                                                  {Change::Delete_Token, 1},
                                                                  {Change::Double_Token, 1},
                                                                  {Change::Delete_Line, 1},
                                                                  {Change::Double_Line, 1},
                                                                  {Change::Copy_Line, 1},
                                                                  {Change::Swap_Lines, 1}}};


std::size_t Header_Size(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const Fuzz::Source_Input Input = Fuzz::Source_Input_Of(Data, Size);
  return static_cast<std::size_t>(Input.Text.data() - reinterpret_cast<const char*>(Data));
}

bool Is_Word_Character(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
}

// Word inserted at At, with a blank on a side where it would run into a
// neighbouring name or number.
void Insert_At(std::string& Body, std::size_t At, std::string_view Word) {
  std::string Padded(Word);
  if (!Word.empty() && Is_Word_Character(Word.back()) && At < Body.size() && Is_Word_Character(Body[At])) {
    Padded += ' ';
  }
  if (!Word.empty() && Is_Word_Character(Word.front()) && At > 0 && Is_Word_Character(Body[At - 1])) {
    Padded.insert(Padded.begin(), ' ');
  }
  Body.insert(At, Padded);
}

// The pieces of Pieces that are tokens (of class Kind, or any but blanks and
// line ends when Any), by index.
std::vector<std::size_t> Tokens_Of(const std::vector<Piece>& Pieces, bool Any, Class Kind) {
  std::vector<std::size_t> Result;
  for (std::size_t I = 0; I < Pieces.size(); ++I) {
    const Class K = Pieces[I].Kind;
    if (Any ? K != Class::Blank && K != Class::Line_End : K == Kind) Result.push_back(I);
  }
  return Result;
}

// The names that are the first token of their line, by index.
std::vector<std::size_t> Line_Start_Names_Of(const std::vector<Piece>& Pieces) {
  std::vector<std::size_t> Result;
  bool At_Start = true;
  for (std::size_t I = 0; I < Pieces.size(); ++I) {
    const Class K = Pieces[I].Kind;
    if (K == Class::Line_End) {
      At_Start = true;
    } else if (K != Class::Blank) {
      if (At_Start && K == Class::Name) Result.push_back(I);
      At_Start = false;
    }
  }
  return Result;
}

// One change of the body's seams; false when the body has no seam for it.
bool Change_Seams(std::string& Body, Random& R, Change What) {
  const std::vector<Piece> Pieces = Pieces_Of(Body);
  const auto Text_Of = [&](std::size_t I) { return Body.substr(Pieces[I].Start, Pieces[I].Length); };
  // A token boundary: the start of a piece, or the end.
  const auto Boundary = [&] {
    const std::size_t I = Below(R, Pieces.size() + 1);
    return I == Pieces.size() ? Body.size() : Pieces[I].Start;
  };
  switch (What) {
    case Change::Name_By_Word:
    case Change::Name_By_Name:
    case Change::Token_By_Word: {
      const std::vector<std::size_t> Tokens = Tokens_Of(Pieces, What == Change::Token_By_Word, Class::Name);
      if (Tokens.empty()) return false;
      std::size_t Chosen = Tokens[Earlier(R, Tokens.size())];
      if (What == Change::Name_By_Word && Chance(R, Line_Start_Share, 4)) {
        // A name that begins its line: where a declaration or a statement
        // starts, the rule that reads it is chosen by it.
        const std::vector<std::size_t> Starts = Line_Start_Names_Of(Pieces);
        if (!Starts.empty()) Chosen = Starts[Earlier(R, Starts.size())];
      }
      const Piece& P = Pieces[Chosen];
      const std::string Word(What == Change::Name_By_Name ? Text_Of(Tokens[Below(R, Tokens.size())])
                                                          : std::string(Word_Of(R, P.Kind)));
      if (Word.empty()) return false;
      Body.replace(P.Start, P.Length, Word);
      return true;
    }
    case Change::Insert_Word: {
      const std::string Word(Any_Word(R));
      if (Word.empty()) return false;
      Insert_At(Body, Boundary(), Word);
      return true;
    }
    case Change::Insert_Token:
    case Change::Delete_Token:
    case Change::Double_Token: {
      const std::vector<std::size_t> Tokens = Tokens_Of(Pieces, true, Class::Name);
      if (Tokens.empty()) return false;
      const std::size_t I = Tokens[Below(R, Tokens.size())];
      const std::string Token = Text_Of(I);
      if (What == Change::Delete_Token) {
        Body.erase(Pieces[I].Start, Pieces[I].Length);
      } else {
        Insert_At(Body, What == Change::Insert_Token ? Boundary() : Pieces[I].Start, Token);
      }
      return true;
    }
    case Change::Delete_Line:
    case Change::Double_Line:
    case Change::Copy_Line:
    case Change::Swap_Lines: {
      const std::vector<std::size_t> Starts = Line_Starts_Of(Body);
      if (Starts.empty()) return false;
      const auto Line_At = [&](std::size_t K) {
        const std::size_t End = K + 1 < Starts.size() ? Starts[K + 1] : Body.size();
        std::string Line = Body.substr(Starts[K], End - Starts[K]);
        if (Line.back() != '\n') Line += '\n';
        return Line;
      };
      const std::size_t K = Below(R, Starts.size());
      const std::string Line = Line_At(K);
      switch (What) {
        case Change::Delete_Line:
          Body.erase(Starts[K], std::min(Line.size(), Body.size() - Starts[K]));
          return true;
        case Change::Double_Line:
          Body.insert(Starts[K], Line);
          return true;
        case Change::Copy_Line:
          Body.insert(Starts[Below(R, Starts.size())], Line);
          return true;
        default: {
          const std::size_t J = Below(R, Starts.size());
          if (J == K) return false;
          const std::size_t First = std::min(J, K);
          const std::size_t Second = std::max(J, K);
          const std::string A = Line_At(First);
          const std::string B = Line_At(Second);
          // Second line first: the offsets of the first stay valid.
          Body.replace(Starts[Second], std::min(B.size(), Body.size() - Starts[Second]), A);
          Body.replace(Starts[First], A.size(), B);
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size,
                                               unsigned int Seed) {
  Random R(Seed);
  const std::size_t Header = Header_Size(Data, Size);
  if (Header > 0 && Chance(R, Mode_Share, 64)) {
    Data[0] = static_cast<std::uint8_t>('0' + Below(R, 3));
    return Size;
  }
  if (Header < Max_Size && Chance(R, Seam_Share, 64)) {
    const std::string_view Old(reinterpret_cast<const char*>(Data) + Header, Size - Header);
    for (int Attempt = 0; Attempt < 4; ++Attempt) {
      std::string Body(Old);
      if (!Change_Seams(Body, R, Drawn(R, Weights)) || Header + Body.size() > Max_Size) continue;
      std::copy(Body.begin(), Body.end(), Data + Header);
      return Header + Body.size();
    }
  }
  if (Header >= Max_Size) return LLVMFuzzerMutate(Data, Size, Max_Size);
  return Header + LLVMFuzzerMutate(Data + Header, Size - Header, Max_Size - Header);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* Data_1, std::size_t Size_1,
                                                 const std::uint8_t* Data_2, std::size_t Size_2, std::uint8_t* Out,
                                                 std::size_t Max_Out_Size, unsigned int Seed) {
  Random R(Seed);
  if (!Chance(R, Splice_Share, 4)) return Mutated_Copy(Data_1, Size_1, Out, Max_Out_Size, R);
  const std::size_t Header_1 = Header_Size(Data_1, Size_1);
  const std::size_t Header_2 = Header_Size(Data_2, Size_2);
  const std::string_view Head(reinterpret_cast<const char*>(Data_1), Header_1);
  const std::string_view Body_1(reinterpret_cast<const char*>(Data_1) + Header_1, Size_1 - Header_1);
  const std::string_view Body_2(reinterpret_cast<const char*>(Data_2) + Header_2, Size_2 - Header_2);
  const std::vector<std::size_t> Lines_1 = Line_Starts_Of(Body_1);
  const std::vector<std::size_t> Lines_2 = Line_Starts_Of(Body_2);
  if (Lines_2.empty()) return 0;
  const auto Line_End = [&](std::size_t K) { return K < Lines_2.size() ? Lines_2[K] : Body_2.size(); };
  std::string Result(Head);
  const std::size_t From = Below(R, Lines_2.size());
  if (Chance(R, 3, 4)) {
    // A run of 1 .. 4 lines of the other inserted at a line of this one.
    const std::size_t To = std::min(Lines_2.size(), From + 1 + Below(R, 4));
    std::string Run(Body_2.substr(Lines_2[From], Line_End(To) - Lines_2[From]));
    if (Run.back() != '\n') Run += '\n';
    const std::size_t At = Lines_1.empty() ? 0 : Lines_1[Below(R, Lines_1.size())];
    Result.append(Body_1.substr(0, At)).append(Run).append(Body_1.substr(At));
  } else {
    // This one's first lines, the other's last.
    const std::size_t Kept = Lines_1.empty() ? 0 : Lines_1[Below(R, Lines_1.size())];
    Result.append(Body_1.substr(0, Kept)).append(Body_2.substr(Lines_2[From]));
  }
  return Written(Result, Out, Max_Out_Size);
}
