// Counts the bytes the heap hands out while a counter lives: the sanitizer
// build's allocator calls a hook on every allocation (new, malloc and the
// pools' blocks alike), so a test can tell work in proportion to its input
// from work in proportion to its square, or to a file's whole size, without
// timing anything.
#pragma once

#include <cstddef>

namespace Kit {

class Allocation_Count {
 public:
  // False in a build without the sanitizers' allocator: tests then skip.
  static bool Available();

  // Counts from zero, on every thread, until the counter goes. Counters do
  // not nest.
  Allocation_Count();
  ~Allocation_Count();
  Allocation_Count(const Allocation_Count&) = delete;
  Allocation_Count& operator=(const Allocation_Count&) = delete;

  // The bytes allocated since the counter was made.
  std::size_t Bytes() const;
};

}  // namespace Kit
