// The request target's mutator: whole requests stay whole (their lengths
// written afresh), the dictionary's words land in requests' arguments, an
// input that does not read as whole requests gets byte mutations, and the
// cross-over takes whole requests of the other input.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "mutation.hpp"
#include "mutation_stub.hpp"

// Each seed below makes a separate call to this, and the result is read back with Unframed.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size,
                                               unsigned int Seed);
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* Data_1, std::size_t Size_1,
                                                 const std::uint8_t* Data_2, std::size_t Size_2, std::uint8_t* Out,
                                                 std::size_t Max_Out_Size, unsigned int Seed);

namespace {

using Requests = std::vector<std::string>;

// Each request is written after a two-byte length, low byte first, so "N" becomes 0x01 0x00 'N';
// only lengths below 65536 come back unchanged through Unframed.
std::string Framed(const Requests& All) {
  std::string Result;
  for (const std::string& R : All) {
    Result += static_cast<char>(R.size() & 0xFF);
    Result += static_cast<char>(R.size() >> 8);
    Result += R;
  }
  return Result;
}

// Unframed returns nullopt when one byte is left where a length should be, or when a length runs
// past the end; an empty input gives an empty vector, not nullopt.
std::optional<Requests> Unframed(const std::string& Bytes) {
  Requests Result;
  for (std::size_t At = 0; At < Bytes.size();) {
    if (Bytes.size() - At < 2) return std::nullopt;
    // Little-endian: the bytes 0x11 0x00 give 17.
    const std::size_t Length = static_cast<std::uint8_t>(Bytes[At]) | (static_cast<std::uint8_t>(Bytes[At + 1]) << 8);
    At += 2;
    if (Bytes.size() - At < Length) return std::nullopt;
    Result.push_back(Bytes.substr(At, Length));
    At += Length;
  }
  return Result;
}

class Request_Mutator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The function-local static makes the dictionary load only once per process, however often the
    // suite is set up; the three words are two command letters with a space and one argument.
    static const bool Loaded = [] {
      Mutation_Test::Load("c1=\"R \"\nc2=\"S \"\na3=\"magic.adb\"\n");
      return true;
    }();
    static_cast<void>(Loaded);
  }
};

TEST_F(Request_Mutator, RequestsStayWholeAndWordsLandInArguments) {
  const Requests Original = {"S main.adb", "R shapes.adb<3,4>", "N"};
  const std::string Input = Framed(Original);
  int Framed_Outputs = 0;
  int Magic_Argument = 0;
  int Other_Counts = 0;
  for (unsigned Seed = 1; Seed <= 3000; ++Seed) {
    Mutation_Test::Byte_Mutations.clear();
    std::string Buffer = Input;
    // The buffer is grown to 256 so the Max_Size passed below is backed by storage the mutator may
    // write into.
    Buffer.resize(256);
    const std::size_t Size =
        LLVMFuzzerCustomMutator(reinterpret_cast<std::uint8_t*>(Buffer.data()), Input.size(), 256, Seed);
    ASSERT_LE(Size, 256U);
    Buffer.resize(Size);
    // Libfuzzer's bytes on the whole input are the one way to break the frames.
    const bool Whole = std::find(Mutation_Test::Byte_Mutations.begin(), Mutation_Test::Byte_Mutations.end(), Input) !=
                       Mutation_Test::Byte_Mutations.end();
    const std::optional<Requests> Output = Unframed(Buffer);
    // These seeds are skipped before the check, because byte mutation of the whole input may leave
    // frames that no longer parse.
    if (Whole) continue;
    ASSERT_TRUE(Output.has_value()) << Seed;
    ++Framed_Outputs;
    // This counts outputs whose request count differs from the three of Original, showing that
    // requests were added or removed.
    if (Output->size() != Original.size()) ++Other_Counts;
    for (const std::string& Request : *Output) {
      // The letter stays when an argument word is replaced: "R magic.adb<3,4>".
      if (Request.size() > 2 && Request.substr(1, 10) == " magic.adb") ++Magic_Argument;
    }
  }
  // These are lower bounds over 3000 seeds rather than exact counts, because the changes are drawn
  // at random.
  EXPECT_GT(Framed_Outputs, 2500);
  EXPECT_GT(Magic_Argument, 30);
  EXPECT_GT(Other_Counts, 100);
}

TEST_F(Request_Mutator, BrokenFramesGetByteMutationsOfTheWhole) {
  // The second frame claims 9 bytes but only 4 follow, so Unframed fails on this input; every seed
  // must then record exactly one byte mutation, of the whole input.
  const std::string Input = Framed({"S main.adb"}) + std::string("\x09\x00S ma", 6);
  for (unsigned Seed = 1; Seed <= 100; ++Seed) {
    Mutation_Test::Byte_Mutations.clear();
    std::string Buffer = Input;
    Buffer.resize(64);
    LLVMFuzzerCustomMutator(reinterpret_cast<std::uint8_t*>(Buffer.data()), Input.size(), 64, Seed);
    ASSERT_EQ(Mutation_Test::Byte_Mutations, std::vector<std::string>{Input}) << Seed;
  }
}

TEST_F(Request_Mutator, CrossOverTakesWholeRequestsOfTheOther) {
  const std::string First = Framed({"S main.adb", "N"});
  const std::string Second = Framed({"O stacks.ads", "D 1"});
  int Taken = 0;
  for (unsigned Seed = 1; Seed <= 500; ++Seed) {
    Mutation_Test::Byte_Mutations.clear();
    std::string Out(128, '\0');
    // Out has 128 bytes, and that size is passed as Max_Out_Size.
    const std::size_t Size = LLVMFuzzerCustomCrossOver(
        reinterpret_cast<const std::uint8_t*>(First.data()), First.size(),
        reinterpret_cast<const std::uint8_t*>(Second.data()), Second.size(), reinterpret_cast<std::uint8_t*>(Out.data()),
        Out.size(), Seed);
    ASSERT_LE(Size, Out.size());
    Out.resize(Size);
    // Seeds whose only recorded byte mutation was of First are skipped, since that path may break
    // the frames.
    if (Mutation_Test::Byte_Mutations.size() == 1 && Mutation_Test::Byte_Mutations[0] == First) continue;
    const std::optional<Requests> Output = Unframed(Out);
    ASSERT_TRUE(Output.has_value()) << Seed;
    // This counts outputs that hold at least one whole request of Second.
    if (std::find(Output->begin(), Output->end(), "O stacks.ads") != Output->end() ||
        std::find(Output->begin(), Output->end(), "D 1") != Output->end()) {
      ++Taken;
    }
  }
  EXPECT_GT(Taken, 100);
}

}  // namespace
