// Helpers shared by the benchmarks of the declaration model.
#pragma once

#include "platform/pools.hpp"
#include "tokens/ada_95-lexer.hpp"

namespace Bench {

// As the library starts: empty tables and pools, the vocabulary of language
// mode 0 entered (so source words get identities from the shift register, as
// in a real analysis).
inline void Fresh_Tables() {
  Pools::Initialize();
  Ada_95::Lexer::Release_Tokens();
  Ada_95::Lexer::Set_Language_Mode(0);
}

// Runs Do with a bucket of its own as the current one, freed afterwards (as
// the library frees a unit analysed again).
template <class Work>
void In_Bucket(Work&& Do) {
  Storage::Bucket B = Pools::New_Bucket();
  Pools::Set_Current_Bucket(B);
  Do();
  Pools::Use_Default_Bucket();
  Pools::Free_Bucket(B);
}

}  // namespace Bench
