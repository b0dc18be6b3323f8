// The bit helpers on digit masks and on the 128-bit square sets.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Bits.h"

namespace {

using U128 = unsigned __int128;

U128 Bit(int i) { return U128(1) << i; }

TEST(Bits, CountLowestAndHighestOfNarrowAndWideMasks) {
  EXPECT_EQ(platform::BitCount(0u), 0);
  EXPECT_EQ(platform::BitCount(0x3FEu), 9);
  EXPECT_EQ(platform::BitCount(0xFFFFFFFFu), 32);
  EXPECT_EQ(platform::BitCount(std::uint16_t{0x0204}), 2);
  EXPECT_EQ(platform::LowestBit(std::uint16_t{0x0204}), 2);
  EXPECT_EQ(platform::HighestBit(std::uint16_t{0x0204}), 9);
  EXPECT_EQ(platform::LowestBit(0x80000000u), 31);

  // Squares on either side of the 64-bit halves, and all 81 of a board.
  struct Case {
    U128 mask;
    int count, lowest, highest;
  };
  const Case cases[] = {
      {Bit(0), 1, 0, 0},
      {Bit(63) | Bit(64), 2, 63, 64},
      {Bit(64), 1, 64, 64},
      {Bit(80) | Bit(5), 2, 5, 80},
      {Bit(81) - 1, 81, 0, 80},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::BitCount(c.mask), c.count) << c.lowest << " " << c.highest;
    EXPECT_EQ(platform::LowestBit(c.mask), c.lowest);
    EXPECT_EQ(platform::HighestBit(c.mask), c.highest);
  }
}

// The table count agrees with the plain count inside the table, across its
// end and far above it.
TEST(Bits, TableCountAgreesWithTheCountAtAndBeyondTheTable) {
  for (unsigned m = 0; m < 4096; ++m) ASSERT_EQ(platform::SmallBitCount(m), platform::BitCount(m)) << m;
  for (unsigned m : {0x10000u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x80000401u})
    EXPECT_EQ(platform::SmallBitCount(m), platform::BitCount(m)) << m;
}

}  // namespace
