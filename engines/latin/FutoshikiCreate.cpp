#include "engines/latin/FutoshikiCreate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/latin/LatinCommon.h"
#include "platform/core/Bits.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

namespace {

using Mask = std::uint16_t;  // bit d set: digit d is a candidate (bits 1..9)

constexpr int kSide = 9;

inline Mask FullMask(int n) { return static_cast<Mask>(((1u << (n + 1)) - 1) & ~1u); }
// Digits strictly above d / strictly below d.
inline Mask Above(int d) { return static_cast<Mask>(~((2u << d) - 1) & 0x3FEu); }
inline Mask Below(int d) { return static_cast<Mask>(((1u << d) - 1) & ~1u); }

// Cells of the board are numbered r * 9 + c.
struct Relation {
  std::uint8_t greater;
  std::uint8_t less;
};

// 81-cell set.
struct CellSet {
  std::uint64_t lo = 0, hi = 0;
  void Add(int i) { (i < 64 ? lo : hi) |= std::uint64_t{1} << (i & 63); }
  bool Has(int i) const { return ((i < 64 ? lo : hi) >> (i & 63)) & 1; }
  void Merge(const CellSet& o) { lo |= o.lo; hi |= o.hi; }
  bool operator==(const CellSet&) const = default;
};

// Logical reduction over candidate masks. Every rule strikes a candidate
// only when no filling that meets the Latin rule and all signs can hold it.
class Logic {
 public:
  explicit Logic(int n) : n_(n) {}

  Mask& Cand(int r, int c) { return cand_[r][c]; }
  Mask Cand(int r, int c) const { return cand_[r][c]; }

  // A sign between (r, c) and its neighbour; code 1: (r, c) is greater.
  void AddSign(int r, int c, int r2, int c2, int code) {
    int a = r * kSide + c, b = r2 * kSide + c2;
    if (code == ArrowGreater) rel_.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
    if (code == ArrowLess) rel_.push_back({static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)});
  }

  // Runs the rules of the grade to their end; false on a contradiction.
  bool Run(int grade) {
    if (grade < 1) grade = 1;
    const int maxSubset = std::min({grade, 4, n_ - 1});
    if (grade >= 2) BuildChains();
    for (;;) {
      platform::Yield();
      bool changed = false;
      if (!Singles()) return false;
      if (!HiddenSingles(changed)) return false;
      if (changed) continue;
      if (!SignBounds(changed)) return false;
      if (changed) continue;
      if (grade >= 2) {
        if (!ChainBounds(changed)) return false;
        if (changed) continue;
      }
      for (int k = 2; k <= maxSubset && !changed; ++k) {
        if (!Subsets(k, changed)) return false;
      }
      if (changed) continue;
      if (grade >= 4) {
        for (int k = 2; k <= std::min(grade - 2, 3) && !changed; ++k) {
          if (!Fish(k, changed)) return false;
        }
        if (changed) continue;
      }
      return true;
    }
  }

  bool Solved() const {
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c)
        if (platform::BitCount(cand_[r][c]) != 1) return false;
    return true;
  }

 private:
  // Cell i of line l: lines 0..n-1 are rows, n..2n-1 columns.
  int LineCell(int l, int i) const { return l < n_ ? l * kSide + i : i * kSide + (l - n_); }
  Mask& At(int cell) { return cand_[cell / kSide][cell % kSide]; }

  // Strikes mask from a cell; false when the cell is left without candidates.
  bool Strike(int cell, Mask m, bool& changed) {
    Mask& x = At(cell);
    if (x & m) {
      x &= static_cast<Mask>(~m);
      changed = true;
      if (x == 0) return false;
    }
    return true;
  }

  // A square with one candidate strikes it from its row and column.
  bool Singles() {
    bool again = true;
    while (again) {
      again = false;
      for (int r = 0; r < n_; ++r) {
        for (int c = 0; c < n_; ++c) {
          Mask m = cand_[r][c];
          if (m == 0) return false;
          if (platform::BitCount(m) != 1 || placed_[r][c]) continue;
          placed_[r][c] = true;
          for (int i = 0; i < n_; ++i) {
            if (i != c && !Strike(r * kSide + i, m, again)) return false;
            if (i != r && !Strike(i * kSide + c, m, again)) return false;
          }
        }
      }
    }
    return true;
  }

  // A digit with one place left in a row or column goes there.
  bool HiddenSingles(bool& changed) {
    for (int l = 0; l < 2 * n_; ++l) {
      for (int d = 1; d <= n_; ++d) {
        Mask bit = static_cast<Mask>(1u << d);
        int where = -1, count = 0;
        for (int i = 0; i < n_; ++i) {
          if (At(LineCell(l, i)) & bit) {
            ++count;
            where = LineCell(l, i);
          }
        }
        if (count == 0) return false;
        if (count == 1 && At(where) != bit) {
          At(where) = bit;
          changed = true;
        }
      }
    }
    return true;
  }

  // The greater square of a sign lies above the smaller's lowest candidate,
  // the smaller below the greater's highest.
  bool SignBounds(bool& changed) {
    for (const Relation& s : rel_) {
      Mask g = At(s.greater), l = At(s.less);
      if (!Strike(s.greater, static_cast<Mask>(~Above(platform::LowestBit(l)) & 0x3FE), changed)) return false;
      if (!Strike(s.less, static_cast<Mask>(~Below(platform::HighestBit(g)) & 0x3FE), changed)) return false;
    }
    return true;
  }

  // Everything below a square through a chain of signs is smaller than it;
  // the squares of such a chain that share a row or column are all
  // different, so the square lies above the k-th lowest digit they can hold.
  void BuildChains() {
    std::array<CellSet, 81> below{}, above{};
    for (const Relation& s : rel_) {
      below[s.greater].Add(s.less);
      above[s.less].Add(s.greater);
    }
    // Transitive closure; chains are at most 81 long.
    bool grew = true;
    while (grew) {
      grew = false;
      platform::Yield();
      for (const Relation& s : rel_) {
        CellSet b = below[s.greater];
        b.Merge(below[s.less]);
        if (!(b == below[s.greater])) {
          below[s.greater] = b;
          grew = true;
        }
        CellSet a = above[s.less];
        a.Merge(above[s.greater]);
        if (!(a == above[s.less])) {
          above[s.less] = a;
          grew = true;
        }
      }
    }
    groups_.clear();
    for (int cell = 0; cell < 81; ++cell) {
      for (int side = 0; side < 2; ++side) {
        const CellSet& set = side == 0 ? below[cell] : above[cell];
        for (int l = 0; l < 2 * n_; ++l) {
          Group g{static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(side), 0, {}};
          for (int i = 0; i < n_; ++i) {
            int x = LineCell(l, i);
            if (set.Has(x)) g.members[g.count++] = static_cast<std::uint8_t>(x);
          }
          if (g.count >= 2) groups_.push_back(g);
        }
      }
    }
  }

  bool ChainBounds(bool& changed) {
    for (const Group& g : groups_) {
      Mask u = 0;
      for (int i = 0; i < g.count; ++i) u |= At(g.members[i]);
      if (platform::BitCount(u) < g.count) return false;
      if (g.side == 0) {
        // The square exceeds count different digits of u: above u's count-th lowest.
        Mask m = u;
        for (int i = 1; i < g.count; ++i) m &= static_cast<Mask>(m - 1);
        int kth = platform::LowestBit(m);
        if (!Strike(g.cell, static_cast<Mask>(~Above(kth) & 0x3FE), changed)) return false;
      } else {
        Mask m = u;
        for (int i = 1; i < g.count; ++i) m &= static_cast<Mask>(~(1u << platform::HighestBit(m)));
        int kth = platform::HighestBit(m);
        if (!Strike(g.cell, static_cast<Mask>(~Below(kth) & 0x3FE), changed)) return false;
      }
    }
    return true;
  }

  // Naked subsets: k open squares of a line holding only k digits between
  // them keep those digits to themselves. Hidden subsets: k digits that fit
  // only k squares of a line leave those squares no other digit.
  bool Subsets(int k, bool& changed) {
    for (int l = 0; l < 2 * n_; ++l) {
      int open[kSide], nOpen = 0;
      Mask openDigits = 0;
      for (int i = 0; i < n_; ++i) {
        Mask m = At(LineCell(l, i));
        if (platform::BitCount(m) > 1) {
          open[nOpen++] = LineCell(l, i);
          openDigits |= m;
        }
      }
      if (nOpen <= k) continue;
      // Naked.
      bool ok = true;
      ForCombinations(nOpen, k, [&](const int* pick) {
        Mask u = 0;
        for (int j = 0; j < k; ++j) u |= At(open[pick[j]]);
        int cnt = platform::BitCount(u);
        if (cnt < k) {
          ok = false;
          return false;
        }
        if (cnt == k) {
          for (int i = 0; i < nOpen; ++i) {
            bool inPick = false;
            for (int j = 0; j < k; ++j) inPick |= pick[j] == i;
            if (!inPick && !Strike(open[i], u, changed)) {
              ok = false;
              return false;
            }
          }
        }
        return true;
      });
      if (!ok) return false;
      if (changed) return true;
      // Hidden.
      int digits[kSide], nDigits = 0;
      for (int d = 1; d <= n_; ++d)
        if (openDigits & (1u << d)) digits[nDigits++] = d;
      if (nDigits <= k) continue;
      ForCombinations(nDigits, k, [&](const int* pick) {
        Mask ds = 0;
        for (int j = 0; j < k; ++j) ds |= static_cast<Mask>(1u << digits[pick[j]]);
        int places = 0;
        for (int i = 0; i < nOpen; ++i) places += (At(open[i]) & ds) ? 1 : 0;
        if (places < k) {
          ok = false;
          return false;
        }
        if (places == k) {
          for (int i = 0; i < nOpen; ++i) {
            if ((At(open[i]) & ds) && !Strike(open[i], static_cast<Mask>(~ds & 0x3FE), changed)) {
              ok = false;
              return false;
            }
          }
        }
        return true;
      });
      if (!ok) return false;
      if (changed) return true;
    }
    return true;
  }

  // A digit confined in k rows to the same k columns cannot stand elsewhere
  // in those columns (and the same with rows and columns swapped).
  bool Fish(int k, bool& changed) {
    for (int d = 1; d <= n_; ++d) {
      Mask bit = static_cast<Mask>(1u << d);
      for (int dir = 0; dir < 2; ++dir) {
        // pos[i]: the places of d in base line i, as a bit set over the cover lines.
        std::uint16_t pos[kSide];
        int base[kSide], nBase = 0;
        for (int i = 0; i < n_; ++i) {
          pos[i] = 0;
          for (int j = 0; j < n_; ++j) {
            int cell = dir == 0 ? i * kSide + j : j * kSide + i;
            if (At(cell) & bit) pos[i] |= static_cast<std::uint16_t>(1u << j);
          }
          if (platform::BitCount(pos[i]) >= 2) base[nBase++] = i;
        }
        if (nBase <= k) continue;
        bool ok = true;
        ForCombinations(nBase, k, [&](const int* pick) {
          std::uint16_t u = 0;
          for (int j = 0; j < k; ++j) u |= pos[base[pick[j]]];
          if (platform::BitCount(u) != k) return true;
          for (int i = 0; i < n_; ++i) {
            bool inPick = false;
            for (int j = 0; j < k; ++j) inPick |= base[pick[j]] == i;
            if (inPick) continue;
            for (int j = 0; j < n_; ++j) {
              if (!(u & (1u << j))) continue;
              int cell = dir == 0 ? i * kSide + j : j * kSide + i;
              if (!Strike(cell, bit, changed)) {
                ok = false;
                return false;
              }
            }
          }
          return true;
        });
        if (!ok) return false;
        if (changed) return true;
      }
    }
    return true;
  }

  // Calls f with every k-subset of 0..n-1 (ascending) until f returns false.
  template <class F>
  static void ForCombinations(int n, int k, F&& f) {
    int pick[kSide];
    for (int i = 0; i < k; ++i) pick[i] = i;
    for (;;) {
      if (!f(static_cast<const int*>(pick))) return;
      int i = k - 1;
      while (i >= 0 && pick[i] == n - k + i) --i;
      if (i < 0) return;
      ++pick[i];
      for (int j = i + 1; j < k; ++j) pick[j] = pick[j - 1] + 1;
    }
  }

  struct Group {
    std::uint8_t cell;
    std::uint8_t side;  // 0: members are below the cell, 1: above
    std::uint8_t count;
    std::array<std::uint8_t, kSide> members;
  };

  int n_;
  std::array<std::array<Mask, kSide>, kSide> cand_{};
  std::array<std::array<bool, kSide>, kSide> placed_{};
  std::vector<Relation> rel_;
  std::vector<Group> groups_;
};

bool ValidSize(int n) { return n == 5 || n == 7 || n == 9; }

// Sign code of a pair of digits: 1 when a is the greater.
std::int32_t SignOf(int a, int b) { return a > b ? ArrowGreater : ArrowLess; }

// A random Latin square, row by row; each row is a random perfect matching
// of columns to the digits their column still lacks (one always exists).
void RandomLatin(int n, int (&sol)[kSide][kSide]) {
  bool used[kSide][kSide + 1] = {};  // used[column][digit]
  for (int r = 0; r < n; ++r) {
    int digitOwner[kSide + 1];
    std::fill(std::begin(digitOwner), std::end(digitOwner), -1);
    int colDigit[kSide];
    std::fill(std::begin(colDigit), std::end(colDigit), 0);
    int order[kSide];
    for (int c = 0; c < n; ++c) order[c] = c;
    LatinCommon::Shuffle(order, n);
    for (int k = 0; k < n; ++k) {
      int c0 = order[k];
      // Augmenting path search (Kuhn) with digits in random order.
      bool seen[kSide + 1] = {};
      auto tryCol = [&](auto&& self, int c) -> bool {
        platform::Yield();
        int digits[kSide];
        for (int d = 0; d < n; ++d) digits[d] = d + 1;
        LatinCommon::Shuffle(digits, n);
        for (int i = 0; i < n; ++i) {
          int d = digits[i];
          if (used[c][d] || seen[d]) continue;
          seen[d] = true;
          if (digitOwner[d] < 0 || self(self, digitOwner[d])) {
            digitOwner[d] = c;
            colDigit[c] = d;
            return true;
          }
        }
        return false;
      };
      tryCol(tryCol, c0);
    }
    for (int c = 0; c < n; ++c) {
      sol[r][c] = colDigit[c];
      used[c][colDigit[c]] = true;
    }
  }
}

// A candidate puzzle over a fixed solution: which givens and signs it shows.
struct Clues {
  int n = 0;
  int sol[kSide][kSide] = {};
  // Clue ids: 0..n*n-1 givens (cell r*n+c), then the across signs of
  // (r, c), c < n-1, then the down signs of (r, c), r < n-1.
  std::vector<bool> on;

  int Total() const { return n * n + 2 * n * (n - 1); }
  bool IsGiven(int id) const { return id < n * n; }

  bool Solvable(int grade) const {
    Logic logic(n);
    const Mask full = FullMask(n);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        logic.Cand(r, c) = on[r * n + c] ? static_cast<Mask>(1u << sol[r][c]) : full;
    const int across = n * n, down = across + n * (n - 1);
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c + 1 < n; ++c)
        if (on[across + r * (n - 1) + c]) logic.AddSign(r, c, r, c + 1, SignOf(sol[r][c], sol[r][c + 1]));
    }
    for (int r = 0; r + 1 < n; ++r) {
      for (int c = 0; c < n; ++c)
        if (on[down + r * n + c]) logic.AddSign(r, c, r + 1, c, SignOf(sol[r][c], sol[r + 1][c]));
    }
    return logic.Run(grade) && logic.Solved();
  }

  void Write(TCreateGrid& grid) const {
    const int across = n * n, down = across + n * (n - 1);
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        platform::Yield();
        TCreateSquare& sq = grid[r][c];
        sq.Fixed = on[r * n + c];
        sq.Value = sq.Fixed ? sol[r][c] : 0;
        sq.AcrossArrow = (c + 1 < n && on[across + r * (n - 1) + c]) ? SignOf(sol[r][c], sol[r][c + 1]) : ArrowNone;
        sq.DownArrow = (r + 1 < n && on[down + r * n + c]) ? SignOf(sol[r][c], sol[r + 1][c]) : ArrowNone;
      }
    }
  }
};

void Shuffle(std::vector<int>& v) { LatinCommon::Shuffle(v.data(), static_cast<int>(v.size())); }

}  // namespace

TGeneratorSettings GeneratorSettings(int n, int difficulty) {
  int d = (difficulty == 0 || difficulty == 1) ? difficulty : 2;
  if (n == 5) {
    static constexpr TGeneratorSettings t[3] = {{1, 4, 15, 20, 20}, {2, 5, 8, 12, 12}, {3, 6, 3, 8, 9}};
    return t[d];
  }
  if (n == 7) {
    static constexpr TGeneratorSettings t[3] = {{1, 3, 35, 50, 50}, {3, 6, 25, 35, 35}, {5, 6, 15, 26, 27}};
    return t[d];
  }
  static constexpr TGeneratorSettings t[3] = {{2, 2, 45, 90, 90}, {3, 4, 40, 70, 70}, {5, 5, 30, 58, 59}};
  return t[d];
}

void SetGeneratorParameters(int n, int difficulty, bool relaxed) {
  TGeneratorSettings s = GeneratorSettings(n, difficulty);
  MaxPoss = s.MaxPoss;
  ArrowToNumber = s.ArrowToNumber;
  MinToFill = s.MinToFill;
  MaxToFill = relaxed ? s.RelaxedMaxToFill : s.MaxToFill;
}

bool CreateFutoshiki(int n, int difficulty, TCreateGrid& grid) {
  if (!ValidSize(n)) return false;
  const TGeneratorSettings table = GeneratorSettings(n, difficulty);
  const int grade = MaxPoss > 0 ? MaxPoss : table.MaxPoss;
  const int perNumber = ArrowToNumber > 0 ? ArrowToNumber : table.ArrowToNumber;
  const int minFill = MinToFill > 0 ? MinToFill : table.MinToFill;
  const int maxFill = MaxToFill > 0 ? MaxToFill : table.MaxToFill;
  // Weights in units of one sign: a given weighs perNumber.
  const long minUnits = static_cast<long>(minFill) * perNumber;
  const long maxUnits = static_cast<long>(maxFill) * perNumber;

  Clues clues;
  clues.n = n;
  RandomLatin(n, clues.sol);
  clues.on.assign(clues.Total(), false);

  std::vector<int> givens, signs;
  for (int id = 0; id < clues.Total(); ++id) (clues.IsGiven(id) ? givens : signs).push_back(id);
  Shuffle(givens);
  Shuffle(signs);
  long units = 0;
  auto weight = [&](int id) { return clues.IsGiven(id) ? perNumber : 1; };
  // Draws one more clue: a sign perNumber times as often as a given.
  auto draw = [&]() -> bool {
    bool sign = engines::Rnd().InRange(0, perNumber) != 0;
    if (signs.empty()) sign = false;
    if (givens.empty()) sign = true;
    if (signs.empty() && givens.empty()) return false;
    std::vector<int>& from = sign ? signs : givens;
    int id = from.back();
    from.pop_back();
    clues.on[id] = true;
    units += weight(id);
    return true;
  };

  // Fill up to the upper weight, then on until logic of the grade solves it.
  while (units < maxUnits && draw()) platform::Yield();
  while (!clues.Solvable(grade)) {
    for (int i = 0; i < n; ++i) {
      if (!draw()) return false;
    }
  }

  // Thin out: drop every clue that logic can do without, down to the lower weight.
  std::vector<int> placed;
  for (int id = 0; id < clues.Total(); ++id)
    if (clues.on[id]) placed.push_back(id);
  Shuffle(placed);
  for (int id : placed) {
    platform::Yield();
    if (units - weight(id) < minUnits) continue;
    clues.on[id] = false;
    if (clues.Solvable(grade)) {
      units -= weight(id);
    } else {
      clues.on[id] = true;
    }
  }
  if (units > maxUnits) return false;

  // A Hard puzzle must be out of reach of the Easy grade of its size.
  if (difficulty != 0 && difficulty != 1) {
    const int easyGrade = GeneratorSettings(n, 0).MaxPoss;
    if (easyGrade < grade && clues.Solvable(easyGrade)) return false;
  }
  clues.Write(grid);
  return true;
}

void InitForSolve(int n, TCreateGrid& grid) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      TCreateSquare& sq = grid[r][c];
      const bool given = sq.Fixed;
      if (!given) sq.Value = -1;
      sq.NumPoss = given ? 1 : n;
      for (int d = 1; d <= 9; ++d) {
        sq.Poss.Set(d, given ? 0 : 1);
        platform::Yield();
      }
      if (given) sq.Poss.Set(sq.Value, 1);
      for (int f = 0; f < 8; ++f) sq.SolveFlags.Set(f, 0);
    }
  }
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      if (grid[r][c].Fixed) FillActual(r, c, n, grid);
    }
  }
}

void FillActual(int r, int c, int n, TCreateGrid& grid) {
  int v = 0;
  for (int d = n; d >= 1; --d) {
    if (grid[r][c].Poss.Get(d) == 1) {
      v = d;
      break;
    }
    platform::Yield();
  }
  grid[r][c].Value = v;
  auto strike = [&](int r2, int c2) {
    platform::Yield();
    TCreateSquare& sq = grid[r2][c2];
    if (sq.Poss.Get(v) != 1) return;
    sq.Poss.Set(v, 0);
    sq.NumPoss -= 1;
    if (sq.NumPoss == 1) FillActual(r2, c2, n, grid);
  };
  for (int r2 = 0; r2 < n; ++r2)
    if (r2 != r) strike(r2, c);
  for (int c2 = 0; c2 < n; ++c2)
    if (c2 != c) strike(r, c2);
}

bool ReduceDuplicates(int n, TCreateGrid& grid, int maxPoss) {
  if (!ValidSize(n)) return false;
  Logic logic(n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      const TCreateSquare& sq = grid[r][c];
      Mask m = 0;
      for (int d = 1; d <= n; ++d)
        if (sq.Poss.Get(d) == 1) m |= static_cast<Mask>(1u << d);
      logic.Cand(r, c) = m;
      // Signs off the board or of unknown codes are left to the validity test.
      if (c + 1 < n) logic.AddSign(r, c, r, c + 1, sq.AcrossArrow);
      if (r + 1 < n) logic.AddSign(r, c, r + 1, c, sq.DownArrow);
    }
  }
  if (!logic.Run(maxPoss)) return false;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      TCreateSquare& sq = grid[r][c];
      Mask m = logic.Cand(r, c);
      for (int d = 1; d <= n; ++d) sq.Poss.Set(d, (m >> d) & 1);
      sq.NumPoss = platform::BitCount(m);
      if (sq.NumPoss == 1) sq.Value = platform::LowestBit(m);
    }
  }
  return true;
}

bool FutoshikiGridValid(int n, TCreateGrid& grid) {
  // Rows, then columns: every digit must still fit somewhere.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      int seen[10] = {};
      for (int j = 0; j < n; ++j) {
        platform::Yield();
        const TCreateSquare& sq = pass == 0 ? grid[i][j] : grid[j][i];
        for (int d = 1; d <= n; ++d) {
          seen[d] |= sq.Poss.Get(d);
          platform::Yield();
        }
      }
      for (int d = 1; d <= n; ++d) {
        if (seen[d] == 0) return false;
        platform::Yield();
      }
    }
  }
  auto highest = [&](const TCreateSquare& sq, int none) {
    for (int d = n; d >= 1; --d) {
      if (sq.Poss.Get(d) == 1) return d;
      platform::Yield();
    }
    return none;
  };
  auto lowest = [&](const TCreateSquare& sq, int none) {
    for (int d = 1; d <= n; ++d) {
      if (sq.Poss.Get(d) == 1) return d;
      platform::Yield();
    }
    return none;
  };
  auto signHolds = [&](const TCreateSquare& sq, std::int32_t code, const TCreateSquare* next) {
    if (next == nullptr) return false;  // a sign pointing off the board
    int hi = -10, lo = 10;
    if (code == ArrowGreater) {
      hi = highest(sq, -10);
      lo = lowest(*next, 10);
    } else if (code == ArrowLess) {
      hi = highest(*next, -10);
      lo = lowest(sq, 10);
    }
    return hi > lo;
  };
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      const TCreateSquare& sq = grid[r][c];
      if (sq.AcrossArrow != ArrowNone && !signHolds(sq, sq.AcrossArrow, c + 1 < n ? &grid[r][c + 1] : nullptr))
        return false;
      if (sq.DownArrow != ArrowNone && !signHolds(sq, sq.DownArrow, r + 1 < n ? &grid[r + 1][c] : nullptr))
        return false;
    }
  }
  return true;
}

bool FutoshikiGridComplete(int n, TCreateGrid& grid) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      if (grid[r][c].Value < 0) return false;
    }
  }
  return true;
}

bool SolveFutoshiki(int n, int /*difficulty*/, TCreateGrid& grid, TPlayGrid& play) {
  if (!ValidSize(n)) return false;
  InitForSolve(n, grid);
  if (!ReduceDuplicates(n, grid, MaxPoss)) return false;
  if (!FutoshikiGridValid(n, grid)) return false;
  if (!FutoshikiGridComplete(n, grid)) return false;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      platform::Yield();
      const TCreateSquare& sq = grid[r][c];
      Futoshiki::TSolveSquare& out = play[r][c];
      out.Fixed = sq.Fixed;
      out.Solution = static_cast<std::int8_t>(sq.Value);
      out.AcrossArrow = static_cast<std::int8_t>(sq.AcrossArrow);
      out.DownArrow = static_cast<std::int8_t>(sq.DownArrow);
      if (!sq.Fixed) {
        out.Value = records::ValueEmpty;
        out.ThisText.Clear();
        for (int d = 1; d <= n; ++d) {
          out.Small.Set(d, records::MarkOff);
          platform::Yield();
        }
      } else {
        out.Value = static_cast<std::int8_t>(sq.Value);
      }
    }
  }
  return true;
}

}  // namespace FutoshikiCreate
