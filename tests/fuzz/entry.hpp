// The fuzzing targets' common start, called from each entry point's
// LLVMFuzzerInitialize: under the fuzz build the mutators' dictionary (the
// -dict file libFuzzer is given), then the harness's start-up. Included by
// the entry points alone, which are all built alike.
#pragma once

#include "harness.hpp"
#ifdef ADA95_FUZZ_MUTATORS
#include "mutation.hpp"
#endif

namespace Fuzz {

inline void Initialize(int* Argc, char*** Argv) {
#ifdef ADA95_FUZZ_MUTATORS
  Mutation::Load_Dictionary(*Argc, *Argv);
#else
  static_cast<void>(Argc);
  static_cast<void>(Argv);
#endif
  Start_Up();
}

}  // namespace Fuzz
