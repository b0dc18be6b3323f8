#include "engines/sums/SumRules.h"

#include <array>
#include <bit>

#include "platform/core/Bits.h"
#include "platform/core/Threads.h"

namespace sums {
namespace {

// All digit sets, by count and total, worked out once on first use.
struct SetTable {
  std::array<std::array<std::vector<Mask>, 46>, 10> sets;
  std::array<std::array<Mask, 46>, 10> digits{};

  SetTable() {
    for (unsigned m = 0; m < 512; ++m) {
      const Mask set = static_cast<Mask>(m << 1);
      int total = 0;
      for (int d = 1; d <= 9; ++d)
        if (set & DigitBit(d)) total += d;
      const int count = platform::BitCount(m);
      if (count == 0) continue;
      sets[count][total].push_back(set);
      digits[count][total] |= set;
    }
  }
};

const SetTable& Table() {
  static const SetTable table;
  return table;
}

// The squares' candidates restricted to one digit set, with the set's digits
// renumbered 0..n-1 (bit j for the j-th smallest digit of the set).
struct Compressed {
  int n = 0;
  std::array<int, 9> digit{};      // digit of bit j
  std::array<unsigned, 9> cand{};  // per square
};

bool Compress(Mask set, std::span<const Mask> candidates, Compressed& out) {
  out.n = static_cast<int>(candidates.size());
  int j = 0;
  for (int d = 1; d <= 9; ++d)
    if (set & DigitBit(d)) out.digit[j++] = d;
  for (int i = 0; i < out.n; ++i) {
    unsigned c = 0;
    for (int k = 0; k < out.n; ++k)
      if (candidates[i] & DigitBit(out.digit[k])) c |= 1u << k;
    if (!c) return false;
    out.cand[i] = c;
  }
  return true;
}

// forward[S]: the first BitCount(S) squares can hold exactly the digits S.
// backward[S]: the last BitCount(S) squares can.
void Reach(const Compressed& c, bool fromEnd, std::array<std::uint8_t, 512>& reach) {
  const unsigned full = (1u << c.n) - 1;
  std::fill_n(reach.begin(), full + 1, 0);
  reach[0] = 1;
  for (unsigned s = 0; s < full; ++s) {
    if (!reach[s]) continue;
    const int k = platform::BitCount(s);
    unsigned free = c.cand[fromEnd ? c.n - 1 - k : k] & ~s;
    while (free) {
      const unsigned b = free & (~free + 1);
      reach[s | b] = 1;
      free ^= b;
    }
  }
}

bool Fits(Mask set, std::span<const Mask> candidates, Compressed& c, std::array<std::uint8_t, 512>& forward) {
  if (!Compress(set, candidates, c)) return false;
  Reach(c, false, forward);
  return forward[(1u << c.n) - 1] != 0;
}

}  // namespace

std::span<const Mask> DigitSets(int count, int total) {
  if (count < 1 || count > 9 || total < 1 || total > 45) return {};
  return Table().sets[count][total];
}

Mask CombinationDigits(int count, int total) {
  if (count < 1 || count > 9 || total < 1 || total > 45) return 0;
  return Table().digits[count][total];
}

std::vector<Mask> FittingDigitSets(int total, std::span<const Mask> candidates) {
  std::vector<Mask> out;
  Compressed c;
  std::array<std::uint8_t, 512> forward;
  for (Mask set : DigitSets(static_cast<int>(candidates.size()), total))
    if (Fits(set, candidates, c, forward)) out.push_back(set);
  return out;
}

bool SupportedDigits(int total, std::span<const Mask> candidates, std::span<Mask> supported) {
  const int n = static_cast<int>(candidates.size());
  for (Mask& m : supported) m = 0;
  if (n < 1 || n > 9 || supported.size() != candidates.size()) return false;
  Mask any = 0;
  for (Mask m : candidates) any |= m;
  std::array<unsigned, 9> cand;
  for (Mask set : DigitSets(n, total)) {
    if (set & ~any) continue;
    // Each square's candidates within the set.
    bool fits = true, open = true;  // open: every square can take every digit
    for (int i = 0; i < n && fits; ++i) {
      cand[i] = candidates[i] & set;
      fits = cand[i] != 0;
      open = open && cand[i] == set;
    }
    if (!fits) continue;
    if (open) {
      for (int i = 0; i < n; ++i) supported[i] |= set;
      continue;
    }
    // One way to give the squares the set's digits (a matching of squares
    // to digits, found by augmenting paths).
    std::array<int, 9> digitOf{};
    std::array<int, 10> squareOf;
    squareOf.fill(-1);
    bool matched = true;
    for (int i = 0; i < n && matched; ++i) {
      unsigned seen = 0;
      auto place = [&](auto&& self, int square) -> bool {
        for (unsigned free = cand[square] & ~seen; free; free &= free - 1) {
          const int d = std::countr_zero(free);
          seen |= 1u << d;
          if (squareOf[d] < 0 || self(self, squareOf[d])) {
            squareOf[d] = square;
            digitOf[square] = d;
            return true;
          }
        }
        return false;
      };
      matched = place(place, i);
    }
    if (!matched) continue;
    // Square i can take square j's digit in another way exactly when i can
    // and the squares can pass digits round from j back to i: each square
    // on the way taking the digit of the next. reach[j]: the squares j
    // passes to, directly or on.
    std::array<unsigned, 9> reach{};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        if (j != i && (cand[i] >> digitOf[j]) & 1) reach[i] |= 1u << j;
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < n; ++i)
        if ((reach[i] >> k) & 1) reach[i] |= reach[k];
    for (int i = 0; i < n; ++i) {
      supported[i] |= DigitBit(digitOf[i]);
      for (int j = 0; j < n; ++j)
        if (j != i && (cand[i] >> digitOf[j]) & 1 && (reach[j] >> i) & 1) supported[i] |= DigitBit(digitOf[j]);
    }
  }
  return supported[0] != 0;
}

}  // namespace sums

namespace KakuroCreate {

void InitKakuroData() {
  for (int n = 1; n <= 9; ++n) {
    for (int t = 1; t <= 45; ++t) {
      KakuroData[n][t] = "000000000";
      platform::Yield();
    }
    platform::Yield();
  }
  for (int n = 1; n <= 9; ++n)
    for (int t = sums::MinTotal(n); t <= sums::MaxTotal(n); ++t) {
      const sums::Mask m = sums::CombinationDigits(n, t);
      std::string& entry = KakuroData[n][t];
      for (int k = 1; k <= 9; ++k) entry[k - 1] = (m & sums::DigitBit(k)) ? '1' : '0';
      platform::Yield();
    }
}

namespace {

// Pairs that share exactly one digit but are kept out of the table.
bool LeftOut(int a, int b, int t1, int t2) {
  if (a == 4 && b == 4) return (t1 == 12 && t2 == 29) || (t1 == 29 && t2 == 12);
  if (a == 4 && b == 6) return (t1 == 10 && t2 == 38) || (t1 == 11 && t2 == 39) || (t1 == 29 && t2 == 21);
  return false;
}

}  // namespace

void InitTotalsEasy() {
  for (int a = 2; a <= 4; ++a) {
    for (int b = a; b <= 6; ++b) {
      int i = 0;
      for (int t1 = sums::MinTotal(a); t1 <= sums::MaxTotal(a); ++t1)
        for (int t2 = sums::MinTotal(b); t2 <= sums::MaxTotal(b); ++t2) {
          const sums::Mask both = sums::CombinationDigits(a, t1) & sums::CombinationDigits(b, t2);
          if (platform::BitCount(both) != 1 || LeftOut(a, b, t1, t2)) continue;
          TotalsEasy[a][b][i][0] = static_cast<std::int8_t>(t1);
          TotalsEasy[a][b][i][1] = static_cast<std::int8_t>(t2);
          ++i;
          platform::Yield();
        }
      platform::Yield();
    }
    platform::Yield();
  }
}

namespace {

void LookUp(std::int32_t count, std::int32_t total, sums::TPossArray& poss, std::int32_t& err) {
  err = 0;
  if (count < 1 || count > 9 || total < 1 || total > 45) {
    err = 1;
    return;
  }
  const std::string& entry = KakuroData[count][total];
  for (int k = 1; k <= 9; ++k)
    poss[k] = (static_cast<std::size_t>(k) <= entry.size() && entry[k - 1] == '1') ? 1 : 0;
}

}  // namespace

void GetNumberData(std::int32_t count, std::int32_t total, TKakuroInfo, sums::TPossArray& poss,
                   std::int32_t& err) {
  LookUp(count, total, poss, err);
}

}  // namespace KakuroCreate

namespace HexagonCreate {

void GetNumberData(std::int32_t count, std::int32_t total, sums::TPossArray& poss, std::int32_t& err) {
  KakuroCreate::LookUp(count, total, poss, err);
}

}  // namespace HexagonCreate
