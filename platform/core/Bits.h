#pragma once
// Bit helpers for the candidate and square masks of the engines and the
// play modules. Every unsigned integer type is accepted, unsigned __int128
// included (it is counted as two 64-bit halves).
#include <bit>
#include <cstdint>

namespace platform {

// Number of set bits of a 64-bit word. Without the processor's own count
// instruction std::popcount becomes a library call; the engines count bits
// in their innermost loops, so they count in registers instead.
constexpr int BitCount64(std::uint64_t m) {
#if defined(__POPCNT__)
  return std::popcount(m);
#else
  m = m - ((m >> 1) & 0x5555555555555555ull);
  m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((m * 0x0101010101010101ull) >> 56);
#endif
}

// Number of set bits of m.
template <typename U>
constexpr int BitCount(U m) {
  if constexpr (sizeof(U) > sizeof(std::uint64_t)) {
    return BitCount64(static_cast<std::uint64_t>(m)) + BitCount64(static_cast<std::uint64_t>(m >> 64));
  } else {
    return BitCount64(static_cast<std::uint64_t>(m));
  }
}

// Number of set bits of m: by table below 1024 (every digit or position mask
// of the engines), by counting above.
inline int SmallBitCount(unsigned m) {
  static constexpr auto kCounts = [] {
    struct Table {
      std::uint8_t n[1024];
    } t{};
    for (unsigned i = 1; i < 1024; ++i) t.n[i] = static_cast<std::uint8_t>(t.n[i >> 1] + (i & 1));
    return t;
  }();
  return m < 1024 ? kCounts.n[m] : BitCount(m);
}

// Index of the lowest set bit of a non-zero m.
template <typename U>
constexpr int LowestBit(U m) {
  if constexpr (sizeof(U) > sizeof(std::uint64_t)) {
    const auto lo = static_cast<std::uint64_t>(m);
    return lo ? std::countr_zero(lo) : 64 + std::countr_zero(static_cast<std::uint64_t>(m >> 64));
  } else {
    return std::countr_zero(static_cast<std::uint64_t>(m));
  }
}

// Index of the highest set bit of a non-zero m.
template <typename U>
constexpr int HighestBit(U m) {
  if constexpr (sizeof(U) > sizeof(std::uint64_t)) {
    const auto hi = static_cast<std::uint64_t>(m >> 64);
    return hi ? 127 - std::countl_zero(hi) : 63 - std::countl_zero(static_cast<std::uint64_t>(m));
  } else {
    return 63 - std::countl_zero(static_cast<std::uint64_t>(m));
  }
}

}  // namespace platform
