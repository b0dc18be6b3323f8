#pragma once
#include <cstdint>
#include <random>
#include <utility>

namespace platform {

// The program's random generator.
class Random {
 public:
  Random();                         // seeded from the clock / OS entropy
  explicit Random(std::uint64_t seed);  // deterministic, for tests
  void Seed(std::uint64_t seed);
  // A whole number between lo and hi, both included. lo > hi is swapped.
  // Inline: the engines draw it in their innermost loops.
  int InRange(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    std::uniform_int_distribution<int> d(lo, hi);
    return d(gen_);
  }
  // A number in [0, 1).
  double Number();

 private:
  std::mt19937_64 gen_;
};

}  // namespace platform
