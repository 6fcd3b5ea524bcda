/*
 * Gives the custom-mutator tests a byte mutator that records each input in Byte_Mutations and
 * changes only the first byte, and a Load that hands the mutators a dictionary through a temporary
 * file named in a -dict= argument.
 */
#include "mutation_stub.hpp"

#include <filesystem>
#include <fstream>
#include <random>

#include "mutation.hpp"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size) {
  Mutation_Test::Byte_Mutations.emplace_back(reinterpret_cast<const char*>(Data), Size);
  if (Size == 0) {
    // An empty input with room for one byte becomes "x"; with no room it stays empty.
    if (Max_Size == 0) return 0;
    Data[0] = 'x';
    return 1;
  }
  // XOR with 0x20 turns 'a' (0x61) into 'A' (0x41), so the size is kept and only the first byte
  // differs.
  Data[0] = static_cast<std::uint8_t>(Data[0] ^ 0x20);
  return Size;
}

namespace Mutation_Test {

void Load(const std::string& Text) {
  const std::filesystem::path File =
      std::filesystem::temp_directory_path() / ("ada95-mutation-" + std::to_string(std::random_device()()) + ".dict");
  { std::ofstream(File, std::ios::binary) << Text; }
  std::string Flag = "-dict=" + File.string();
  char Program[] = "test";
  char* Argv[] = {Program, Flag.data(), nullptr};
  Fuzz::Mutation::Load_Dictionary(2, Argv);
  std::filesystem::remove(File);
}

}  // namespace Mutation_Test
