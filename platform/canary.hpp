// A planted fault for the self-test of the fuzzing harnesses. Built only with
// ADA95_CANARY (an option of the fuzz build, never of the server or the
// tests): ADA95_CANARY_TRIP (Condition) then reads through a null pointer
// when Condition holds, so a harness that reaches the planted places shows
// a crash. Without the option it is nothing, its condition not evaluated.
#pragma once

#ifdef ADA95_CANARY

#include <strings.h>

#include <cstring>
#include <string>
#include <string_view>

namespace Canary {

// Opaque to the optimiser: the read below is never folded away.
inline int* volatile Null_Pointer = nullptr;
inline volatile int Sink = 0;

inline void Trip(bool Condition) {
  if (Condition) Sink = *Null_Pointer;
}

// Whether Text is Word (without regard to case unless Case_Sensitive). The
// comparison goes through the C library, whose comparisons the fuzzer
// watches, as it would see a magic word checked in real code.
inline bool Is(std::string_view Text, const char* Word, bool Case_Sensitive) {
  const std::string Copy(Text);
  return Case_Sensitive ? std::strcmp(Copy.c_str(), Word) == 0 : ::strcasecmp(Copy.c_str(), Word) == 0;
}

}  // namespace Canary

#define ADA95_CANARY_TRIP(Condition) ::Canary::Trip(Condition)

#else

#define ADA95_CANARY_TRIP(Condition) static_cast<void>(0)

#endif
