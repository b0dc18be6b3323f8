#include "engines/latin/detail/FutoshikiLogic.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>

#include "engines/latin/LatinCommon.h"
#include "platform/core/Bits.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

namespace {

// Every set counted here (digits, squares or lines of a board) fits in ten
// bits, where a table lookup is the cheapest count.
inline int Count(unsigned m) { return platform::SmallBitCount(m); }
inline int Lowest(unsigned m) { return platform::LowestBit(m); }
inline int Highest(unsigned m) { return platform::HighestBit(m); }
// Digits 1..d.
inline Mask UpTo(int d) { return static_cast<Mask>(((2u << d) - 1) & ~1u); }
// Digits d..9.
inline Mask From(int d) { return static_cast<Mask>(0x3FEu & ~((1u << d) - 1)); }

using LatinCommon::Groups;

// At least two bits set.
template <typename U>
bool TwoOrMore(U m) {
  return (m & (m - 1)) != 0;
}

}  // namespace

namespace {

// The first level on one bit set per digit: bit r * (n + 1) + c of Places[d]
// is set while square (r, c) can hold d. Every row is a field of n + 1
// bits whose top bit stays clear, so a sum over all rows carries no bit
// from one row into the next; the board size is a constant, so every loop
// over the digits is laid out in full.
template <int n>
class EasyBoard {
 public:
  using Bits = std::conditional_t<(n * (n + 1) <= 64), std::uint64_t, unsigned __int128>;

  // Reads cand (square (r, c) at r * 9 + c) and the signs.
  EasyBoard(const Mask* cand, const SignPair* signs, int nSigns) {
    for (int d = 1; d <= n; ++d) places_[d] = 0;
    Bits open = 0;  // squares with every digit left
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const unsigned m = cand[r * 9 + c] & kFull;
        const Bits bit = Bits{1} << (r * kStride + c);
        if (m == kFull)
          open |= bit;
        else
          for (unsigned left = m; left; left &= left - 1) places_[Lowest(left)] |= bit;
      }
    for (int d = 1; d <= n; ++d) places_[d] |= open;
    for (int i = 0; i < nSigns; ++i) {
      const int g = signs[i].greater, l = signs[i].less;
      // 0: the smaller square right of the greater, 1 left of it, 2 below, 3 above.
      const int step = l - g;
      const int way = (step < 0 ? 1 : 0) | (step == 9 || step == -9 ? 2 : 0);
      greater_[way] |= Bits{1} << kBitOf[g];
      less_[way ^ 1] |= Bits{1} << kBitOf[l];
    }
  }

  // Reads the clues; every square not given is open.
  explicit EasyBoard(const EasyClues& clues) {
    Bits given = 0;
    for (int d = 1; d <= n; ++d) given |= static_cast<Bits>(clues.given[d]);
    for (int d = 1; d <= n; ++d) places_[d] = static_cast<Bits>(clues.given[d]) | (kCells & ~given);
    for (int way = 0; way < 4; ++way) {
      greater_[way] = static_cast<Bits>(clues.greater[way]);
      less_[way] = static_cast<Bits>(clues.less[way]);
    }
  }

  // Runs the three techniques to their end; true when every square is left
  // with one digit, false when not or on a contradiction.
  bool Finish() {
    Bits cleared = 0;  // singles whose digit has left their row and column
    Bits read[n + 1];  // the places each digit had when last read for hidden singles
    for (int d = 1; d <= n; ++d) read[d] = 0;
    for (;;) {
      // Squares with exactly one digit left; a square without any is a
      // contradiction.
      Bits once = 0, twice = 0;
      for (int d = 1; d <= n; ++d) {
        twice |= once & places_[d];
        once |= places_[d];
      }
      if (once != kCells) return false;
      const Bits single = once & ~twice;
      if (single == kCells) return true;
      // A square with one digit strikes it from the rest of its row and
      // column (once: its digit cannot come back there). New singles are
      // cleared before anything else is looked at.
      if (const Bits fresh = single & ~cleared) {
        cleared = single;
        for (int d = 1; d <= n; ++d) {
          if (!(places_[d] & fresh)) continue;
          const Bits fixed = places_[d] & single;
          const Bits peers = Spread(NonEmptyRows(fixed)) | Columns(FoldRows(fixed).first);
          places_[d] &= ~peers | fixed;
        }
        continue;
      }
      Bits before[n + 1];
      for (int d = 1; d <= n; ++d) before[d] = places_[d];
      // A digit with one place left in a row or column goes there.
      Bits hidden[n + 1], anyHidden = 0;
      for (int d = 1; d <= n; ++d) {
        // Places as they were when last read give what they gave then,
        // which is done.
        const Bits p = places_[d];
        hidden[d] = 0;
        if (p == read[d]) continue;
        read[d] = p;
        if (NonEmptyRows(p) != kRowTops) return false;
        const auto [colOnce, colTwice] = FoldRows(p);
        if (colOnce != kRowMask) return false;
        // Every row holds d somewhere, so taking one from each row borrows
        // nothing from the row above.
        const Bits rowSingles = p & ~Spread(NonEmptyRows(p & (p - kRowBottoms)));
        hidden[d] = rowSingles | (p & Columns(colOnce & ~colTwice));
        if (hidden[d] & anyHidden) return false;
        anyHidden |= hidden[d];
      }
      for (int d = 1; d <= n; ++d) places_[d] &= ~anyHidden | hidden[d];
      // Signs: the greater square keeps a digit only above the smaller's
      // lowest, the smaller only below the greater's highest. The digits go
      // upwards for the first and downwards for the second, so a bound
      // travels along a whole chain of signs in one pass.
      Bits below = 0;  // squares holding a digit below d
      for (int d = 1; d <= n; ++d) {
        places_[d] &= ~((greater_[0] & ~(below >> 1)) | (greater_[1] & ~(below << 1)) |
                        (greater_[2] & ~(below >> kStride)) | (greater_[3] & ~(below << kStride)));
        below |= places_[d];
      }
      Bits above = 0;  // squares holding a digit above d
      for (int d = n; d >= 1; --d) {
        places_[d] &= ~((less_[0] & ~(above >> 1)) | (less_[1] & ~(above << 1)) | (less_[2] & ~(above >> kStride)) |
                        (less_[3] & ~(above << kStride)));
        above |= places_[d];
      }
      Bits moved = 0;
      for (int d = 1; d <= n; ++d) moved |= before[d] ^ places_[d];
      if (!moved) return false;
    }
  }

  // Writes the candidates back into cand.
  void Write(Mask* cand) const {
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) cand[r * 9 + c] = 0;
    for (int d = 1; d <= n; ++d)
      for (Bits p = places_[d]; p; p &= p - 1) {
        const int bit = platform::LowestBit(p);
        cand[bit / kStride * 9 + bit % kStride] |= static_cast<Mask>(1u << d);
      }
  }

 private:
  static constexpr int kStride = n + 1;
  static constexpr Bits kRowMask = (Bits{1} << n) - 1;  // the squares of row 0
  static constexpr Bits kRowBottoms = [] {                // the first square of every row
    Bits b = 0;
    for (int r = 0; r < n; ++r) b |= Bits{1} << (r * kStride);
    return b;
  }();
  static constexpr Bits kCells = kRowMask * kRowBottoms;
  static constexpr Bits kRowTops = kRowBottoms << n;  // the clear top bit of every row
  static constexpr unsigned kFull = ((2u << n) - 1) & ~1u;
  // The bit of square r * 9 + c.
  static constexpr auto kBitOf = [] {
    std::array<std::uint8_t, 81> bits{};
    for (int cell = 0; cell < 81; ++cell) bits[cell] = static_cast<std::uint8_t>(cell / 9 * kStride + cell % 9);
    return bits;
  }();

  // The top bit of every row of x (squares only) that holds a square.
  static Bits NonEmptyRows(Bits x) { return (x + kCells) & kRowTops; }
  // Every square of the rows whose top bit is set.
  static Bits Spread(Bits tops) { return tops - (tops >> n); }
  // Every square of the columns set in cols (row 0's bits).
  static Bits Columns(Bits cols) { return cols * kRowBottoms; }
  // The columns (row 0's bits) holding a square of x, and those holding two
  // or more.
  static std::pair<Bits, Bits> FoldRows(Bits x) {
    Bits once = x, twice = 0;
    for (int rows = n > 8 ? 8 : 4; rows >= 1; rows /= 2) {
      const Bits other = once >> (rows * kStride);
      twice |= (twice >> (rows * kStride)) | (once & other);
      once |= other;
    }
    return {once & kRowMask, twice & kRowMask};
  }

  Bits places_[n + 1];
  // Squares on the greater (less) side of a sign whose other square lies
  // right of, left of, below or above them.
  Bits greater_[4] = {}, less_[4] = {};
};

template <int n>
bool EasyFinishesOf(Mask* cand, const SignPair* signs, int nSigns) {
  EasyBoard<n> board(cand, signs, nSigns);
  const bool finished = board.Finish();
  board.Write(cand);
  return finished;
}

template <int n>
bool EasyFinishesOf(const EasyClues& clues, Mask* cand) {
  EasyBoard<n> board(clues);
  if (board.Finish()) return true;
  board.Write(cand);
  return false;
}

}  // namespace

bool EasyFinishes(int n, const EasyClues& clues, Mask* cand) {
  switch (n) {
    case 5: return EasyFinishesOf<5>(clues, cand);
    case 7: return EasyFinishesOf<7>(clues, cand);
    case 9: return EasyFinishesOf<9>(clues, cand);
    default: return false;
  }
}

bool EasyFinishes(int n, Mask* cand, const SignPair* signs, int nSigns) {
  switch (n) {
    case 5: return EasyFinishesOf<5>(cand, signs, nSigns);
    case 7: return EasyFinishesOf<7>(cand, signs, nSigns);
    case 9: return EasyFinishesOf<9>(cand, signs, nSigns);
    default: return false;
  }
}

Logic::Logic(int n) { Reset(n); }

void Logic::Reset(int n) {
  if (n != n_ || lineBits_[0] == 0) {
    for (int cell = 0; cell < 81; ++cell)
      lineBits_[cell] = (std::uint32_t{1} << (cell / 9)) | (std::uint32_t{1} << (n + cell % 9));
  }
  n_ = n;
  full_ = UpTo(n);
  cand_.fill(0);
  for (int r = 0; r < n_; ++r)
    for (int c = 0; c < n_; ++c) cand_[r * 9 + c] = full_;
  placed_.fill(false);
  nPlaced_ = 0;
  head_ = tail_ = 0;
  nRel_ = 0;
  clean_ = Clean{};
  chainsBuilt_ = false;
  used_ = 0;
}

void Logic::SetFirstLevelEnd(const Mask* cand) {
  // Every single has been cleared from its lines and no line holds a hidden
  // single: the singles are marked as done and the lines as read.
  for (int r = 0; r < n_; ++r)
    for (int c = 0; c < n_; ++c) {
      const int cell = r * 9 + c;
      const Mask m = cand[cell];
      cand_[cell] = m;
      if (m != 0 && (m & (m - 1)) == 0 && !placed_[cell]) {
        placed_[cell] = true;
        ++nPlaced_;
      }
    }
  clean_.lines |= (std::uint64_t{1} << (2 * n_)) - 1;
}

void Logic::AddSign(int r, int c, int r2, int c2, int code) {
  const auto a = static_cast<std::uint8_t>(r * 9 + c), b = static_cast<std::uint8_t>(r2 * 9 + c2);
  if (code != 1 && code != 2) return;
  rel_[nRel_++] = code == 1 ? Relation{a, b} : Relation{b, a};
  chainsBuilt_ = false;
}

bool Logic::Solved() const {
  for (int r = 0; r < n_; ++r)
    for (int c = 0; c < n_; ++c) {
      const Mask m = cand_[r * 9 + c];
      if (m == 0 || (m & (m - 1)) != 0) return false;
    }
  return true;
}

bool Logic::StrikeSome(int cell, Mask m, bool& changed) {
  Mask& x = cand_[cell];
  const Mask lost = static_cast<Mask>(x & m);
  x = static_cast<Mask>(x & ~m);
  Changed(cell, lost);
  changed = true;
  if (x == 0) return false;
  if ((x & (x - 1)) == 0) Queue(cell);
  return true;
}

void Logic::Queue(int cell) {
  if (placed_[cell]) return;
  placed_[cell] = true;
  ++nPlaced_;
  queue_[tail_++] = static_cast<std::uint8_t>(cell);
}

bool Logic::NakedSingles(bool& changed) {
  while (head_ < tail_) {
    const int cell = queue_[head_++];
    const Mask m = cand_[cell];
    if (m == 0) return false;
    const int r = cell / 9, c = cell % 9;
    for (int i = 0; i < n_; ++i) {
      if (i != c && !Strike(r * 9 + i, m, changed)) return false;
      if (i != r && !Strike(i * 9 + c, m, changed)) return false;
    }
  }
  return true;
}

bool Logic::HiddenSingles(bool& changed) {
  for (int l = 0; l < 2 * n_; ++l) {
    const std::uint64_t line = std::uint64_t{1} << l;
    if (clean_.lines & line) continue;
    clean_.lines |= line;  // until a change touches the line
    const int first = LineCell(l, 0), step = l < n_ ? 1 : 9;
    // A digit that only a square fixed to it holds has nothing to do.
    unsigned once = 0, twice = 0, fixed = 0;
    for (int i = 0, cell = first; i < n_; ++i, cell += step) {
      const unsigned m = cand_[cell];
      twice |= once & m;
      once |= m;
      if ((m & (m - 1)) == 0) fixed |= m;
    }
    if ((once & full_) != full_) return false;
    unsigned single = once & ~twice & full_ & ~fixed;
    while (single) {
      const unsigned bit = single & (0u - single);
      single &= single - 1;
      int at = -1;
      for (int i = 0, cell = first; i < n_; ++i, cell += step)
        if (cand_[cell] & bit) at = cell;
      if (at < 0) return false;
      if (cand_[at] != bit) {
        const Mask lost = static_cast<Mask>(cand_[at] & ~bit);
        cand_[at] = static_cast<Mask>(bit);
        Changed(at, lost);
        changed = true;
        Queue(at);
      }
    }
  }
  return true;
}

bool Logic::SignBounds(bool& changed) {
  for (int i = 0; i < nRel_; ++i) {
    const Relation s = rel_[i];
    if (cand_[s.greater] == 0 || cand_[s.less] == 0) return false;
    if (!Strike(s.greater, UpTo(Lowest(cand_[s.less])), changed)) return false;
    if (!Strike(s.less, From(Highest(cand_[s.greater])), changed)) return false;
  }
  return true;
}

bool Logic::Subsets(int k, bool& changed) {
  for (int l = 0; l < 2 * n_; ++l) {
    if (k == 4) {
      if ((clean_.quads >> l) & 1) continue;
      clean_.quads |= 1u << l;  // until a change touches the line
    } else {
      const std::uint64_t line = std::uint64_t{1} << (l + (k == 2 ? kPairsShift : kTriplesShift));
      if (clean_.lines & line) continue;
      clean_.lines |= line;
    }
    int open[9];
    unsigned masks[9];
    int nOpen = 0;
    unsigned placed = 0;
    for (int i = 0; i < n_; ++i) {
      const int cell = LineCell(l, i);
      const Mask m = cand_[cell];
      if (TwoOrMore(m)) {
        open[nOpen] = cell;
        masks[nOpen++] = m;
      } else {
        placed |= m;
      }
    }
    if (nOpen <= k) continue;
    bool broken = false;
    // Naked: k open squares holding only k digits between them.
    Groups(masks, nOpen, k, [&](unsigned chosen, unsigned uni) {
      if (Count(uni) < k) return broken = true;
      for (int i = 0; i < nOpen; ++i) {
        if ((chosen >> i) & 1) continue;
        if (!Strike(open[i], static_cast<Mask>(uni), changed)) return broken = true;
      }
      return changed;
    });
    if (broken) return false;
    if (changed) return true;
    // Hidden: k digits that fit only k open squares.
    unsigned where[10] = {};
    for (int i = 0; i < nOpen; ++i)
      for (unsigned m = masks[i]; m; m &= m - 1) where[Lowest(m)] |= 1u << i;
    unsigned pos[9];
    int digits[9], nDigits = 0;
    for (int d = 1; d <= n_; ++d) {
      if ((placed >> d) & 1) continue;
      const int cnt = Count(where[d]);
      if (cnt >= 2 && cnt <= k) {
        digits[nDigits] = d;
        pos[nDigits++] = where[d];
      }
    }
    if (nDigits < k) continue;
    Groups(pos, nDigits, k, [&](unsigned chosen, unsigned cells) {
      if (Count(cells) < k) return broken = true;
      Mask keep = 0;
      for (int i = 0; i < nDigits; ++i)
        if ((chosen >> i) & 1) keep = static_cast<Mask>(keep | (1u << digits[i]));
      for (int i = 0; i < nOpen; ++i) {
        if (!((cells >> i) & 1)) continue;
        if (!Strike(open[i], static_cast<Mask>(~keep & 0x3FE), changed)) return broken = true;
      }
      return changed;
    });
    if (broken) return false;
    if (changed) return true;
  }
  return true;
}

void Logic::BuildChains() {
  chainsBuilt_ = true;
  if (builtN_ == n_ && nBuiltRel_ == nRel_ &&
      std::equal(rel_.begin(), rel_.begin() + nRel_, builtRel_.begin(), [](const Relation& a, const Relation& b) {
        return a.greater == b.greater && a.less == b.less;
      }))
    return;
  builtN_ = n_;
  nBuiltRel_ = nRel_;
  std::copy(rel_.begin(), rel_.begin() + nRel_, builtRel_.begin());
  using Set = unsigned __int128;  // bit r * 9 + c: square (r, c)
  // Each square's smaller and greater neighbours through one sign.
  std::array<std::array<std::uint8_t, 4>, 81> lower, upper;
  std::array<std::uint8_t, 81> nLower{}, nUpper{};
  for (int i = 0; i < nRel_; ++i) {
    const Relation s = rel_[i];
    if (nLower[s.greater] < 4) lower[s.greater][nLower[s.greater]++] = s.less;
    if (nUpper[s.less] < 4) upper[s.less][nUpper[s.less]++] = s.greater;
  }
  // below[x]: every square under x through a chain of signs; above[x] the
  // same upwards. Found depth first; a circle of signs (a board without a
  // solution) leaves the sets short, which only weakens the bounds. Only
  // squares with a neighbour that way have a set.
  std::array<Set, 81> sets[2];
  std::array<std::uint8_t, 81> state;  // 0 new, 1 in progress, 2 done
  for (int side = 0; side < 2; ++side) {
    const auto& next = side == 0 ? lower : upper;
    const auto& nNext = side == 0 ? nLower : nUpper;
    std::array<Set, 81>& set = sets[side];
    state.fill(0);
    auto close = [&](auto&& self, int x) -> void {
      state[x] = 1;
      set[x] = 0;
      for (int i = 0; i < nNext[x]; ++i) {
        const int to = next[x][i];
        set[x] |= Set{1} << to;
        if (nNext[to] == 0) continue;
        if (state[to] == 0) self(self, to);
        set[x] |= set[to];
      }
      state[x] = 2;
    };
    for (int r = 0; r < n_; ++r)
      for (int x = r * 9; x < r * 9 + n_; ++x)
        if (state[x] == 0 && nNext[x] > 0) close(close, x);
  }
  // Every line holding two or more squares of a set makes a group, rows
  // first, then columns, each with its squares in board order.
  static constexpr auto kColumns = [] {
    std::array<Set, 9> cols{};
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) cols[c] |= Set{1} << (r * 9 + c);
    return cols;
  }();
  groups_.clear();
  auto add = [&](int cell, int side, Set members) {
    Group g{static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(side), 0, {}};
    for (; members; members &= members - 1) g.members[g.count++] = static_cast<std::uint8_t>(platform::LowestBit(members));
    groups_.push_back(g);
  };
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      const int cell = r * 9 + c;
      for (int side = 0; side < 2; ++side) {
        if ((side == 0 ? nLower : nUpper)[cell] == 0) continue;
        const Set set = sets[side][cell];
        if (!TwoOrMore(set)) continue;
        unsigned rowOnce = 0, rowTwice = 0, colOnce = 0, colTwice = 0;
        for (Set m = set; m; m &= m - 1) {
          const int x = platform::LowestBit(m);
          const unsigned row = 1u << (x / 9), col = 1u << (x % 9);
          rowTwice |= rowOnce & row;
          rowOnce |= row;
          colTwice |= colOnce & col;
          colOnce |= col;
        }
        for (; rowTwice; rowTwice &= rowTwice - 1)
          add(cell, side, set & (Set{0x1FF} << (9 * std::countr_zero(rowTwice))));
        for (; colTwice; colTwice &= colTwice - 1) add(cell, side, set & kColumns[std::countr_zero(colTwice)]);
      }
    }
  }
}

bool Logic::ChainBounds(bool& changed) {
  if (!chainsBuilt_) BuildChains();
  for (const Group& g : groups_) {
    unsigned u = 0;
    for (int i = 0; i < g.count; ++i) u |= cand_[g.members[i]];
    if (Count(u) < g.count) return false;
    if (g.side == 0) {
      // Above count different digits of u: above u's count-th lowest.
      unsigned m = u;
      for (int i = 1; i < g.count; ++i) m &= m - 1;
      if (!Strike(g.cell, UpTo(Lowest(m)), changed)) return false;
    } else {
      unsigned m = u;
      for (int i = 1; i < g.count; ++i) m &= ~(1u << Highest(m));
      if (!Strike(g.cell, From(Highest(m)), changed)) return false;
    }
  }
  return true;
}

bool Logic::Fish(int k, bool& changed) {
  for (int d = 1; d <= n_; ++d) {
    const Mask bit = static_cast<Mask>(1u << d);
    const std::uint32_t seen = std::uint32_t{bit} << (k == 2 ? 0 : kSwordfishShift);
    if (clean_.fish & seen) continue;
    clean_.fish |= seen;  // until a square loses d
    for (int dir = 0; dir < 2; ++dir) {
      // pos[i]: the places of d in base line i, over the cover lines.
      unsigned pos[9];
      int base[9], nBase = 0;
      for (int i = 0; i < n_; ++i) {
        unsigned p = 0;
        for (int j = 0; j < n_; ++j) {
          const int cell = dir == 0 ? i * 9 + j : j * 9 + i;
          if (cand_[cell] & bit) p |= 1u << j;
        }
        if (Count(p) >= 2) {
          base[nBase] = i;
          pos[nBase++] = p;
        }
      }
      if (nBase <= k) continue;
      bool broken = false;
      Groups(pos, nBase, k, [&](unsigned chosen, unsigned cover) {
        if (Count(cover) < k) return broken = true;
        unsigned baseLines = 0;
        for (int i = 0; i < nBase; ++i)
          if ((chosen >> i) & 1) baseLines |= 1u << base[i];
        for (int i = 0; i < n_; ++i) {
          if ((baseLines >> i) & 1) continue;
          for (unsigned cv = cover; cv; cv &= cv - 1) {
            const int j = Lowest(cv);
            const int cell = dir == 0 ? i * 9 + j : j * 9 + i;
            if (!Strike(cell, bit, changed)) return broken = true;
          }
        }
        return changed;
      });
      if (broken) return false;
      if (changed) return true;
    }
  }
  return true;
}

bool Logic::Contradiction(const TLevel* levels, int count, bool& changed) {
  // Every open digit of every square is tried in one pass; a digit struck
  // leaves the next trials a board that much closer to its end.
  const int used = used_;
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      const int cell = r * 9 + c;
      for (unsigned m = cand_[cell]; m && Count(cand_[cell]) > 1; m &= m - 1) {
        platform::Yield();
        const Mask digit = static_cast<Mask>(m & (0u - m));
        if (!(cand_[cell] & digit)) continue;
        const std::array<Mask, 81> cand = cand_;
        const std::array<bool, 81> placed = placed_;
        const int nPlaced = nPlaced_;
        const std::array<std::uint8_t, 81> queue = queue_;
        const Clean clean = clean_;
        const int head = head_, tail = tail_;
        const Mask lost = static_cast<Mask>(cand_[cell] & ~digit);
        cand_[cell] = digit;
        Changed(cell, lost);
        head_ = tail_ = 0;
        const bool holds = Run(levels, count);
        cand_ = cand;
        placed_ = placed;
        nPlaced_ = nPlaced;
        queue_ = queue;
        clean_ = clean;
        head_ = head;
        tail_ = tail;
        used_ = used;
        if (!holds && !Strike(cell, digit, changed)) return false;
      }
    }
  }
  return true;
}

bool Logic::Level(const TLevel* levels, int count, int level, bool& changed) {
  const TechniqueSet own = levels[level].own;
  for (unsigned t = 0; t < static_cast<unsigned>(Technique::Count); ++t) {
    if (!(own & (TechniqueSet{1} << t))) continue;
    bool ok = true;
    switch (static_cast<Technique>(t)) {
      case Technique::NakedSingles: ok = NakedSingles(changed); break;
      case Technique::HiddenSingles: ok = HiddenSingles(changed); break;
      case Technique::SignBounds: ok = SignBounds(changed); break;
      case Technique::Pairs: ok = Subsets(2, changed); break;
      case Technique::Triples: ok = Subsets(3, changed); break;
      case Technique::Quads: ok = Subsets(4, changed); break;
      case Technique::ChainBounds: ok = ChainBounds(changed); break;
      case Technique::XWing: ok = Fish(2, changed); break;
      case Technique::Swordfish: ok = Fish(3, changed); break;
      case Technique::Contradiction: ok = Contradiction(levels, level, changed); break;
      case Technique::Count: break;
    }
    if (!ok) return false;
    if (changed) return true;
  }
  (void)count;
  return true;
}

bool Logic::Run(const TLevel* levels, int count) {
  used_ = 0;
  if (head_ == tail_) head_ = tail_ = 0;
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      const Mask m = cand_[r * 9 + c];
      if (m == 0) return false;
      if ((m & (m - 1)) == 0) Queue(r * 9 + c);
    }
  }
  for (;;) {
    platform::Yield();
    int fired = -1;
    for (int level = 0; level < count && fired < 0; ++level) {
      // A board that the first level leaves solved is a solution: no
      // technique strikes anything from it.
      if (level == 1 && nPlaced_ == n_ * n_ && Solved()) break;
      bool changed = false;
      if (!Level(levels, count, level, changed)) return false;
      if (changed) fired = level;
    }
    if (fired < 0) return true;
    used_ = std::max(used_, fired);
  }
}

}  // namespace FutoshikiCreate
