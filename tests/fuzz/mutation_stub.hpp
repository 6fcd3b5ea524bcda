// The tests of the custom mutators: libFuzzer's byte mutation stood in for
// (each call recorded, the bytes' first one changed), and a dictionary file
// of a few words loaded as the fuzzer's -dict gives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Mutation_Test {

// Every call of the stand-in LLVMFuzzerMutate: the bytes it was given.
inline std::vector<std::string> Byte_Mutations;

// Writes Text as a dictionary file and loads it (once per process).
void Load(const std::string& Text);

}  // namespace Mutation_Test
