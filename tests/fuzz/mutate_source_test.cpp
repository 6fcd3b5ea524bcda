// The source targets' mutator: the header line kept, the size bound kept,
// the body changed at its seams with the dictionary's words; and the
// dictionary and the character classes it works with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "mutation.hpp"
#include "mutation_stub.hpp"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size,
                                               unsigned int Seed);
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* Data_1, std::size_t Size_1,
                                                 const std::uint8_t* Data_2, std::size_t Size_2, std::uint8_t* Out,
                                                 std::size_t Max_Out_Size, unsigned int Seed);

namespace {

using namespace Fuzz::Mutation;

class Source_Mutator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const bool Loaded = [] {
      Mutation_Test::Load("# words\nw1=\"begin\"\nx2=\"Magic_Word\"\n\nd3=\":=\"\nq4=\"a\\\"b\\\\c\\x41\"\n\"\\x0A\"\n");
      return true;
    }();
    static_cast<void>(Loaded);
  }

  static std::string Mutated(const std::string& Input, std::size_t Max_Size, unsigned Seed) {
    std::string Buffer = Input;
    // The buffer is sized to the larger of the bound and the input, so it holds the input and
    // still leaves room up to Max_Size.
    Buffer.resize(std::max(Max_Size, Input.size()));
    const std::size_t Size =
        LLVMFuzzerCustomMutator(reinterpret_cast<std::uint8_t*>(Buffer.data()), Input.size(), Max_Size, Seed);
    // This is EXPECT rather than ASSERT, so a breach is reported and the helper still returns the
    // cut buffer.
    EXPECT_LE(Size, Max_Size);
    Buffer.resize(Size);
    return Buffer;
  }
};

// The tests treat the first character as a mode digit, which may change, and the rest up to the
// line feed as fixed.
const std::string Header = "0 limits.ads\n";
const std::string Body =
    "package Limits is\n"
    "   Lowest_Level : constant := 0;\n"
    "   Retry_Window : Duration := 0.5;  -- a comment\n"
    "   Last_Message : String (1 .. 12) := \"none\";\n"
    "end Limits;\n";

TEST_F(Source_Mutator, DictionaryValuesAndTheirEscapes) {
  EXPECT_EQ(Words_Of("# c\nw=\"x\\x41\\\\\\\"y\"\n  \nkw=\"\" \n\"z\"\nbroken\n"),
            (std::vector<std::string>{"xA\\\"y", "z"}));
  // The words come back in file order, with the escapes already resolved.
  EXPECT_EQ(Dictionary(), (std::vector<std::string>{"begin", "Magic_Word", ":=", "a\"b\\cA", "\n"}));
}

TEST_F(Source_Mutator, PiecesByCharacterClass) {
  const std::string Text = "X := 16#FF# + Y.Z;\t-- note\n\"s t\" 1..2 'A";
  std::string Shown;
  for (const Piece& P : Pieces_Of(Text)) {
    // The short names follow the order of the Class values, so a piece's Kind indexes them
    // directly.
    static const char* const Names[] = {"N", "#", "S", "D", "_", "C", "L"};
    Shown += Names[static_cast<int>(P.Kind)] + std::string("(") + Text.substr(P.Start, P.Length) + ")";
  }
  EXPECT_EQ(Shown,
            "N(X)_( )D(:=)_( )#(16#FF#)_( )D(+)_( )N(Y)D(.)N(Z)D(;)_(\t)C(-- note)L(\n)S(\"s t\")_( )#(1)D(..)#(2)_( )"
            "D(')N(A)");
  EXPECT_EQ(Class_Of("Ada.Text_IO"), Class::Name);
  EXPECT_EQ(Class_Of("begin"), Class::Name);
  EXPECT_EQ(Class_Of("16#FF#"), Class::Number);
  EXPECT_EQ(Class_Of("'Image"), Class::Delimiter);
  // "Ada." is two pieces, an even count, so it is not a dotted name.
  EXPECT_EQ(Class_Of("Ada."), Class::Delimiter);
}

TEST_F(Source_Mutator, KeepsTheHeaderAndTheBoundAndPutsWordsAtNames) {
  const std::string Input = Header + Body;
  int Named = 0;
  int Changed = 0;
  for (unsigned Seed = 1; Seed <= 3000; ++Seed) {
    const std::string Output = Mutated(Input, Input.size() + 64, Seed);
    // Empty outputs are skipped, as they have no header to check.
    if (Output.empty()) continue;
    ASSERT_GE(Output.size(), Header.size()) << Seed;
    // Only the language mode of the header may change.
    EXPECT_EQ(Output.substr(1, Header.size() - 1), Header.substr(1)) << Seed;
    EXPECT_TRUE(Output[0] >= '0' && Output[0] <= '2') << Seed;
    if (Output != Input) ++Changed;
    // The dictionary's name where a name of the body stood: "Magic_Word :".
    if (Output.find("Magic_Word :") != std::string::npos) ++Named;
  }
  EXPECT_GT(Changed, 2900);
  // Named requires a dictionary name followed by " :", which only a replaced declaration name in
  // the body gives.
  EXPECT_GT(Named, 10);
  // Without room to grow, nothing grows past the bound.
  for (unsigned Seed = 1; Seed <= 500; ++Seed) Mutated(Input, Input.size(), Seed);
}

TEST_F(Source_Mutator, AnInputWithoutHeaderIsAllBody) {
  Mutation_Test::Byte_Mutations.clear();
  // Two bytes with no line feed have no header line, so every recorded byte mutation must be of
  // this input whole.
  for (unsigned Seed = 1; Seed <= 200; ++Seed) Mutated("\x01\x02", 16, Seed);
  ASSERT_FALSE(Mutation_Test::Byte_Mutations.empty());
  for (const std::string& Bytes : Mutation_Test::Byte_Mutations) EXPECT_EQ(Bytes, "\x01\x02");
}

TEST_F(Source_Mutator, CrossOverTakesWholeLinesOfTheOther) {
  const std::string First = Header + Body;
  const std::string Second = "0 other.adb\nOther_Line_1;\nOther_Line_2;\n";
  int Spliced = 0;
  for (unsigned Seed = 1; Seed <= 500; ++Seed) {
    // Out is sized to hold both inputs, so room never limits the splice.
    std::string Out(First.size() + Second.size(), '\0');
    const std::size_t Size = LLVMFuzzerCustomCrossOver(
        reinterpret_cast<const std::uint8_t*>(First.data()), First.size(),
        reinterpret_cast<const std::uint8_t*>(Second.data()), Second.size(), reinterpret_cast<std::uint8_t*>(Out.data()),
        Out.size(), Seed);
    ASSERT_LE(Size, Out.size());
    Out.resize(Size);
    // Seeds that took nothing from Second are not counted or checked.
    if (Out.find("Other_Line") == std::string::npos) continue;
    ++Spliced;
    // The header of First must survive, except for its mode digit.
    EXPECT_EQ(Out.substr(1, Header.size() - 1), Header.substr(1)) << Seed;
    // Whole lines: each taken line starts a line of the result.
    for (std::size_t At = Out.find("Other_Line"); At != std::string::npos; At = Out.find("Other_Line", At + 1)) {
      EXPECT_EQ(Out[At - 1], '\n') << Seed;
    }
  }
  EXPECT_GT(Spliced, 100);
}

}  // namespace
