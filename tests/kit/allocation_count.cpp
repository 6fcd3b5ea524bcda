#include "kit/allocation_count.hpp"

#include <atomic>

// The sanitizers' allocator: hooks called on every allocation and release;
// absent (null) in a build without it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*Allocated)(const volatile void*, std::size_t),
                                                         void (*Released)(const volatile void*))
    __attribute__((weak));

namespace Kit {

namespace {

std::atomic<bool> Counting{false};
std::atomic<std::size_t> Counted{0};

void Count_Allocation(const volatile void*, std::size_t Size) {
  if (Counting.load(std::memory_order_relaxed)) Counted.fetch_add(Size, std::memory_order_relaxed);
}

void Ignore_Release(const volatile void*) {}

// The hooks stay installed once installed: only the flag turns them on.
bool Installed() {
  static const bool Done = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                           __sanitizer_install_malloc_and_free_hooks(Count_Allocation, Ignore_Release) != 0;
  return Done;
}

}  // namespace

bool Allocation_Count::Available() { return Installed(); }

Allocation_Count::Allocation_Count() {
  Installed();
  Counted = 0;
  Counting = true;
}

Allocation_Count::~Allocation_Count() { Counting = false; }

std::size_t Allocation_Count::Bytes() const { return Counted.load(); }

}  // namespace Kit
