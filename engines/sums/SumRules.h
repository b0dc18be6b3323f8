#pragma once
// The combination rules of the sum puzzles (Kakuro runs, Hexagon rings):
// which sets of distinct digits 1..9 a group of squares can hold for a given
// total, and which digits each square of the group can still take.
//
// Two forms: digit masks (bit d set for digit d) for the engines' own
// searches, always available; and the text table KakuroCreate::KakuroData
// with its lookups GetNumberData, built once at start-up.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engines/sums/KakuroInfo.h"
#include "records/Records.h"

namespace sums {

using Mask = std::uint16_t;                 // bit d set: digit d (1..9)
inline constexpr Mask AllDigits = 0x3FE;    // digits 1..9
inline constexpr Mask DigitBit(int d) { return static_cast<Mask>(1u << d); }


// Smallest and largest total of `count` distinct digits.
inline constexpr int MinTotal(int count) { return count * (count + 1) / 2; }
inline constexpr int MaxTotal(int count) { return count * (19 - count) / 2; }

// Every set of `count` distinct digits adding up to `total`, in ascending
// order of their masks. Empty for a count outside 1..9 or a total that no
// such set reaches.
std::span<const Mask> DigitSets(int count, int total);

// The digits that belong to at least one of those sets; 0 when none does.
Mask CombinationDigits(int count, int total);

// The sets of candidates.size() distinct digits adding up to `total` that
// the squares of one group can hold: each square one digit of its own
// candidate mask, no digit twice, the digits making up the set exactly.
std::vector<Mask> FittingDigitSets(int total, std::span<const Mask> candidates);

// For each square of the group, the digits it holds in at least one such
// filling (supported[i] for candidates[i]). Returns false, with every
// supported mask 0, when the group cannot be filled at all. The spans have
// the same length, 1..9 squares; any other length has no filling.
bool SupportedDigits(int total, std::span<const Mask> candidates, std::span<Mask> supported);

// The ten-digit array of the table lookups: index d is 1 while digit d can
// appear; index 0 is not a digit.
using TPossArray = records::Array<std::int32_t, 10>;

}  // namespace sums

namespace KakuroCreate {

// KakuroData(count, total), count 1..9 and total 1..45: nine characters "0"
// or "1"; character k is "1" when digit k belongs to some set of `count`
// distinct digits adding up to `total` ("000000000" when there is none).
// Entries with count 0 or total 0 stay empty.
inline records::Grid<std::string, 10, 46> KakuroData;

// TotalsEasy(a, b, i, j): for a run of a squares (2..4) crossing a run of b
// squares (a..6), pair i of the totals (t1 in j = 0, t2 in j = 1) for which
// exactly one digit is possible in both runs, in order of t1 then t2. Every
// entry not in a list is 0.
inline records::Array<records::Array<records::Array<records::Array<std::int8_t, 2>, 26>, 7>, 5> TotalsEasy;

// Builds KakuroData; once, at start-up.
void InitKakuroData();
// Builds TotalsEasy; once, right after InitKakuroData.
void InitTotalsEasy();

// Writes into poss(1..9) which digits can appear in a run of `count`
// squares adding up to `total` (1 can, 0 cannot), from KakuroData; poss(0)
// is never written. err := 0, or 1 for a count outside 1..9 or a total
// outside 1..45, which leaves poss as it was. The header is not consulted.
void GetNumberData(std::int32_t count, std::int32_t total, TKakuroInfo info, sums::TPossArray& poss,
                   std::int32_t& err);

}  // namespace KakuroCreate

namespace HexagonCreate {

// The same lookup over the same table, for the rings of a Hexagon puzzle.
void GetNumberData(std::int32_t count, std::int32_t total, sums::TPossArray& poss, std::int32_t& err);

}  // namespace HexagonCreate
