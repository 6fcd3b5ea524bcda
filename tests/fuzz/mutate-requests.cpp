// The custom mutator of the request target (fuzz-requests; fuzz build
// only). An input that reads as whole requests (each a 2-byte
// little-endian length and its bytes, nothing left over) is changed request
// by request and written back with the right lengths: one request's bytes
// changed by libFuzzer's own mutations, one of its words (a run between
// blanks and the separators < , > ;) replaced by a dictionary word or by a
// word of another request, a dictionary word inserted at a word's edge, the
// command letter changed; or a request inserted, deleted, doubled or two
// swapped. An input that does not read as whole requests, and a small share
// of the others, get libFuzzer's byte mutations as a whole (so the framing
// errors of the harness stay in reach). Half of the cross-overs take
// requests of another input (one inserted or put in place of one of this
// input's, or this input's first requests followed by the other's last, or
// a word of the other's put in place of one of this input's); the other
// half are a mutation of this input alone.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "mutation.hpp"

namespace {

using namespace Fuzz::Mutation;

using Requests = std::vector<std::string>;

constexpr std::size_t Longest_Request = 0xFFFF;
// Out of 16 mutations of an input of whole requests: libFuzzer's bytes on
// the whole input.
constexpr unsigned Byte_Share = 1;
// Out of 4 cross-overs: the requests of another input (the rest: a mutation
// of this input alone; libFuzzer draws the cross-over as often as the
// mutator).
constexpr unsigned Splice_Share = 2;
// An input of more requests than this gets no more by doubling: a request
// doubled then is deleted instead (the shorter inputs run faster, and each
// change falls on a request with a better chance).
constexpr std::size_t Many_Requests = 8;

enum class Change : std::uint8_t {
  Bytes,
  Word_By_Word,
  Word_By_Other,
  Insert_Word,
  Letter,
  Delete,
  Double,
  Swap
};

// Each change's weight: how many times it stands in the draw.
constexpr std::array<std::pair<Change, unsigned>, 8> Weights = {{{Change::Bytes, 3},
                                                                 {Change::Word_By_Word, 6},
                                                                 {Change::Word_By_Other, 1},
                                                                 {Change::Insert_Word, 1},
                                                                 {Change::Letter, 1},
                                                                 {Change::Delete, 1},
                                                                 {Change::Double, 1},
                                                                 {Change::Swap, 1}}};


std::optional<Requests> Requests_Of(const std::uint8_t* Data, std::size_t Size) {
  Requests Result;
  std::size_t At = 0;
  while (At < Size) {
    if (Size - At < 2) return std::nullopt;
    const std::size_t Length = Data[At] | (std::size_t{Data[At + 1]} << 8);
    At += 2;
    if (Size - At < Length) return std::nullopt;
    Result.emplace_back(reinterpret_cast<const char*>(Data) + At, Length);
    At += Length;
  }
  return Result;
}

std::string Framed(const Requests& All) {
  std::string Result;
  for (const std::string& Request : All) {
    const std::size_t Length = std::min(Request.size(), Longest_Request);
    Result += static_cast<char>(Length & 0xFF);
    Result += static_cast<char>(Length >> 8);
    Result.append(Request, 0, Length);
  }
  return Result;
}

bool Is_Separator(char C) { return C == ' ' || C == '\t' || C == '<' || C == '>' || C == ',' || C == ';'; }

struct Span {
  std::size_t Start;
  std::size_t Length;
};

// The words of a request: runs of bytes between separators.
std::vector<Span> Spans_Of(std::string_view Request) {
  std::vector<Span> Result;
  for (std::size_t I = 0; I < Request.size();) {
    if (Is_Separator(Request[I])) {
      ++I;
      continue;
    }
    const std::size_t Start = I;
    while (I < Request.size() && !Is_Separator(Request[I])) ++I;
    Result.push_back(Span{Start, I - Start});
  }
  return Result;
}

// The dictionary's words without the blanks around them, in two kinds:
// the lone letters ("R " is the letter R), which start commands, and the
// rest, which stand in arguments. Made at the first mutation (the
// dictionary is read before).
struct Word_Kinds {
  std::vector<char> Letters;
  std::vector<std::string> Argument_Words;
};

const Word_Kinds& Kinds() {
  static const Word_Kinds* const K = [] {
    auto* Made = new Word_Kinds;
    for (const std::string& Word : Dictionary()) {
      const std::size_t First = Word.find_first_not_of(" \t");
      if (First == std::string::npos) continue;
      const std::string Trimmed = Word.substr(First, Word.find_last_not_of(" \t") - First + 1);
      if (Trimmed.size() == 1 && std::isalpha(static_cast<unsigned char>(Trimmed[0])) != 0) {
        Made->Letters.push_back(Trimmed[0]);
      } else {
        Made->Argument_Words.push_back(Trimmed);
      }
    }
    return Made;
  }();
  return *K;
}

// A word for an argument, or empty when the dictionary has none.
std::string Argument_Word(Random& R) {
  const std::vector<std::string>& Words = Kinds().Argument_Words;
  return Words.empty() ? std::string() : Words[Below(R, Words.size())];
}

// A letter that starts a command, or any letter when the dictionary has
// none.
char Command_Letter(Random& R) {
  const std::vector<char>& Letters = Kinds().Letters;
  return Letters.empty() ? static_cast<char>('A' + Below(R, 26)) : Letters[Below(R, Letters.size())];
}

// A word of Request replaced by Word, or Word inserted at a word's edge.
// The command letter, when it stands alone, is no word here (Letter changes
// it).
void Put_Word(std::string& Request, Random& R, const std::string& Word, bool Insert) {
  std::vector<Span> Words = Spans_Of(Request);
  if (Words.size() > 1 && Words.front().Start == 0 && Words.front().Length == 1) Words.erase(Words.begin());
  if (Words.empty()) {
    Request += Word;
    return;
  }
  const Span& W = Words[Earlier(R, Words.size())];
  if (Insert) {
    Request.insert(Chance(R, 1, 2) ? W.Start : W.Start + W.Length, Word);
  } else {
    Request.replace(W.Start, W.Length, Word);
  }
}

// A word of one of the requests of From, or empty.
std::string Word_Among(const Requests& From, Random& R) {
  if (From.empty()) return {};
  const std::string& Request = From[Below(R, From.size())];
  const std::vector<Span> Words = Spans_Of(Request);
  if (Words.empty()) return {};
  const Span& W = Words[Below(R, Words.size())];
  return Request.substr(W.Start, W.Length);
}

// One change of the requests; false when it made none.
bool Change_Requests(Requests& All, Random& R, std::size_t Max_Size) {
  if (All.empty()) {
    All.push_back(Argument_Word(R));
    return !All.back().empty();
  }
  const std::size_t I = Below(R, All.size());
  std::string& Request = All[I];
  Change What = Drawn(R, Weights);
  if (What == Change::Double && All.size() > Many_Requests) What = Change::Delete;
  switch (What) {
    case Change::Bytes: {  // libFuzzer's bytes on one request
      const std::size_t Room = std::min(Longest_Request, Max_Size);
      if (Request.size() > Room) return false;
      std::string Bytes = Request;
      Bytes.resize(Room);
      Bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(Bytes.data()), Request.size(), Room));
      Request = std::move(Bytes);
      return true;
    }
    case Change::Word_By_Word:
    case Change::Word_By_Other:
    case Change::Insert_Word: {
      const std::string Word = What == Change::Word_By_Other ? Word_Among(All, R)
                               : What == Change::Word_By_Word ? Argument_Word(R)
                                                              : std::string(Any_Word(R));
      if (Word.empty()) return false;
      Put_Word(Request, R, Word, What == Change::Insert_Word);
      return true;
    }
    case Change::Letter:
      if (Request.empty()) Request += ' ';
      Request[0] = Command_Letter(R);
      return true;
    case Change::Delete:
      All.erase(All.begin() + static_cast<std::ptrdiff_t>(I));
      return true;
    case Change::Double: {  // in place or elsewhere
      const std::string Copy = Request;
      All.insert(All.begin() + static_cast<std::ptrdiff_t>(Chance(R, 1, 2) ? I : Below(R, All.size() + 1)), Copy);
      return true;
    }
    case Change::Swap: {
      const std::size_t J = Below(R, All.size());
      if (J == I) return false;
      std::swap(All[I], All[J]);
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size,
                                               unsigned int Seed) {
  Random R(Seed);
  std::optional<Requests> All = Requests_Of(Data, Size);
  if (All && !Chance(R, Byte_Share, 16)) {
    for (int Attempt = 0; Attempt < 4; ++Attempt) {
      Requests Changed = *All;
      if (!Change_Requests(Changed, R, Max_Size)) continue;
      const std::size_t Written_Size = Written(Framed(Changed), Data, Max_Size);
      if (Written_Size > 0) return Written_Size;
    }
  }
  return LLVMFuzzerMutate(Data, Size, Max_Size);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* Data_1, std::size_t Size_1,
                                                 const std::uint8_t* Data_2, std::size_t Size_2, std::uint8_t* Out,
                                                 std::size_t Max_Out_Size, unsigned int Seed) {
  Random R(Seed);
  if (!Chance(R, Splice_Share, 4)) return Mutated_Copy(Data_1, Size_1, Out, Max_Out_Size, R);
  std::optional<Requests> First = Requests_Of(Data_1, Size_1);
  const std::optional<Requests> Second = Requests_Of(Data_2, Size_2);
  if (!First || !Second || Second->empty()) {
    // Bytes: this input's start, the other's end.
    std::string Result(reinterpret_cast<const char*>(Data_1), Below(R, Size_1 + 1));
    Result.append(reinterpret_cast<const char*>(Data_2) + Below(R, Size_2 + 1),
                  reinterpret_cast<const char*>(Data_2) + Size_2);
    return Written(Result, Out, Max_Out_Size);
  }
  Requests& All = *First;
  const std::string& Taken = (*Second)[Below(R, Second->size())];
  switch (Below(R, 4)) {
    case 0:
      All.insert(All.begin() + static_cast<std::ptrdiff_t>(Below(R, All.size() + 1)), Taken);
      break;
    case 1:
      if (All.empty()) return 0;
      All[Below(R, All.size())] = Taken;
      break;
    case 2: {
      All.resize(Below(R, All.size() + 1));
      const std::size_t From = Below(R, Second->size());
      All.insert(All.end(), Second->begin() + static_cast<std::ptrdiff_t>(From), Second->end());
      break;
    }
    default: {
      const std::string Word = Word_Among(*Second, R);
      if (All.empty() || Word.empty()) return 0;
      Put_Word(All[Below(R, All.size())], R, Word, false);
      break;
    }
  }
  return Written(Framed(All), Out, Max_Out_Size);
}
