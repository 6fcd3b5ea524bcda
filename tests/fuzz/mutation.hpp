// Structure-aware mutation for the fuzzing targets (fuzz build only: the
// targets' LLVMFuzzerCustomMutator and LLVMFuzzerCustomCrossOver live in
// mutate-source.cpp and mutate-requests.cpp, over the pieces here).
//
// libFuzzer's own mutations work on bytes: they rarely put a word where a
// name stands, and they break the framing of a request sequence. The custom
// mutators split an input as the target reads it (a source body into
// tokens and lines, a request sequence into its requests and their words),
// change it at those seams and write it back whole; a share of the
// mutations stays libFuzzer's own (LLVMFuzzerMutate, which also draws on the
// dictionary and the comparisons it saw). The words are those of the
// dictionary libFuzzer is given (-dict=FILE), read at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size);
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size,
                                               unsigned int Seed);

namespace Fuzz::Mutation {

// The words of the dictionary files named by "-dict=FILE" on the command
// line (libFuzzer's own flag). Once, from LLVMFuzzerInitialize.
void Load_Dictionary(int Argc, char** Argv);

// The values of a dictionary text: lines NAME="VALUE" (or "VALUE"), with the
// escapes \\, \" and \xNN; blank lines and lines starting with # are none.
std::vector<std::string> Words_Of(std::string_view Dictionary);

const std::vector<std::string>& Dictionary();

using Random = std::minstd_rand;

// A number of 0 .. Count - 1 (Count > 0).
std::size_t Below(Random& R, std::size_t Count);

// One of Count places (Count > 0), the earlier the likelier (the earlier of
// two drawn): an analysis ends at its first error, a command reads its
// argument from the front; a change at a late place of a broken input is
// never read, and most inputs of a corpus are broken somewhere.
std::size_t Earlier(Random& R, std::size_t Count);

// True with the chance Numerator / Denominator.
bool Chance(Random& R, unsigned Numerator, unsigned Denominator);

// A change drawn by weight: each stands in the draw as many times as its
// weight says.
template <typename Change, std::size_t Count>
Change Drawn(Random& R, const std::array<std::pair<Change, unsigned>, Count>& Weights) {
  unsigned Total = 0;
  for (const auto& W : Weights) Total += W.second;
  unsigned Draw = static_cast<unsigned>(Below(R, Total));
  for (const auto& W : Weights) {
    if (Draw < W.second) return W.first;
    Draw -= W.second;
  }
  return Weights.front().first;
}

// The cross-over's other half: Data (cut to Max_Out_Size) copied to Out and
// changed there by the target's own mutator.
std::size_t Mutated_Copy(const std::uint8_t* Data, std::size_t Size, std::uint8_t* Out, std::size_t Max_Out_Size,
                         Random& R);

// The lexical classes of a source text, told by characters alone (no
// reserved words: "begin" is a Name).
enum class Class : std::uint8_t { Name, Number, String, Delimiter, Blank, Comment, Line_End };

struct Piece {
  std::size_t Start;
  std::size_t Length;
  Class Kind;
};

// Text cut into pieces end to end: a Name is a letter and the letters,
// digits and underscores after it; a Number a digit and the letters,
// digits, "_", "#" and single "." after it; a String from " to the next "
// on its line; a Comment from "--" to the end of the line; a Blank a run of
// blanks, tabs and form feeds; a Line_End one line feed; a Delimiter a
// two-character delimiter (=> .. ** := /= >= <= << >> <>) or any other byte.
std::vector<Piece> Pieces_Of(std::string_view Text);

// The class of a dictionary word: that of its one piece; a dotted name
// (Ada.Text_IO) is a Name; any other word of several pieces a Delimiter.
Class Class_Of(std::string_view Word);

// A word of the dictionary of class Kind, or of any class when the
// dictionary has none of it (empty when it is empty).
std::string_view Word_Of(Random& R, Class Kind);
std::string_view Any_Word(Random& R);

// The offsets of the starts of Text's lines (0 and every offset after a
// line feed that is not the end).
std::vector<std::size_t> Line_Starts_Of(std::string_view Text);

// Copies Text into Out when it fits in Max_Size; its size, or 0.
std::size_t Written(std::string_view Text, std::uint8_t* Out, std::size_t Max_Size);

}  // namespace Fuzz::Mutation
