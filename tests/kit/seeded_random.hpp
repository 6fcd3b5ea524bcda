// A small seeded generator for the robustness tests: the same seed gives the
// same stream on every platform and library (splitmix64, no standard
// distributions), so a failing seed can be run again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Kit {

class Seeded_Random {
 public:
  explicit Seeded_Random(std::uint64_t Seed) : State_(Seed) {}

  std::uint64_t Next() {
    State_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t Z = State_;
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
    return Z ^ (Z >> 31);
  }
  // 0 .. N - 1 (0 for N = 0).
  std::size_t Below(std::size_t N) { return N == 0 ? 0 : static_cast<std::size_t>(Next() % N); }
  // From .. To, both included.
  long Between(long From, long To) {
    return From + static_cast<long>(Below(static_cast<std::size_t>(To - From + 1)));
  }
  bool Percent(unsigned P) { return Below(100) < P; }
  char Byte() { return static_cast<char>(Below(256)); }
  template <class T>
  const T& Pick(const std::vector<T>& Items) {
    return Items[Below(Items.size())];
  }

 private:
  std::uint64_t State_;
};

}  // namespace Kit
