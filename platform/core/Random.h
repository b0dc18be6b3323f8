#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The program's random generator.
class Random {
 public:
  Random();                         // seeded from the clock / OS entropy
  explicit Random(std::uint64_t seed);  // deterministic, for tests
  void Seed(std::uint64_t seed);
  // A whole number between lo and hi, both included. lo > hi is swapped.
  int InRange(int lo, int hi);
  // A number in [0, 1).
  double Number();

 private:
  std::mt19937_64 gen_;
};

}  // namespace platform
