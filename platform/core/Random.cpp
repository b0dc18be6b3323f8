/*
 * Seeds and draws the program's 64-bit Mersenne Twister: the default constructor mixes entropy
 * with a steady-clock reading, while a given seed restarts one fixed sequence.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <utility>

namespace platform {

Random::Random() {
  std::random_device rd;
  // The clock's count is XORed in so that two runs differ even where random_device gives the same
  // numbers each time.
  std::uint64_t s = (std::uint64_t(rd()) << 32) ^ rd() ^
                    std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  gen_.seed(s);
}

Random::Random(std::uint64_t seed) : gen_(seed) {}

void Random::Seed(std::uint64_t seed) { gen_.seed(seed); }

double Random::Number() {
  std::uniform_real_distribution<double> d(0.0, 1.0);
  return d(gen_);
}

}  // namespace platform
