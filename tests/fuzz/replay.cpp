// The regression driver of the fuzzing targets under g++ (the test preset):
// runs a target's entry point once per file of each folder named on the
// command line, in order of file name, after the target's set-up. A finding
// aborts (see harness.hpp); a folder that cannot be read fails.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness.hpp"

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  int Inputs = 0;
  for (int I = 1; I < argc; ++I) {
    std::error_code Error;
    std::vector<std::filesystem::path> Files;
    for (const auto& Item : std::filesystem::directory_iterator(argv[I], Error)) {
      if (Item.is_regular_file()) Files.push_back(Item.path());
    }
    if (Error) {
      std::fprintf(stderr, "replay: cannot read %s: %s\n", argv[I], Error.message().c_str());
      return 1;
    }
    std::sort(Files.begin(), Files.end());
    for (const auto& File : Files) {
      std::ifstream In(File, std::ios::binary);
      const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
      std::printf("%s\n", File.string().c_str());
      std::fflush(stdout);
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
      ++Inputs;
    }
  }
  std::printf("replay: %d inputs\n", Inputs);
  return 0;
}
