// The Futoshiki generator: a random Latin square, clues drawn until the
// target level finishes the board, then thinned one clue at a time while it
// still does; a Medium or Hard board is kept only when the level below does
// not finish it.
#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "engines/EngineHooks.h"
#include "engines/latin/detail/FutoshikiSteps.h"
#include "engines/latin/detail/FutoshikiGrades.h"
#include "engines/latin/detail/FutoshikiLogic.h"
#include "engines/latin/LatinCommon.h"
#include "platform/core/Threads.h"

namespace FutoshikiCreate {

namespace {

constexpr int kSide = 9;
// Clues taken out at once at the start of thinning.
constexpr int kFirstGroup = 8;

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
// Clue ids: 0..n*n-1 the givens (square r*n+c), then the across signs of
// (r, c), c < n-1, then the down signs of (r, c), r < n-1.
struct Clues {
  int n = 0;
  int sol[kSide][kSide] = {};
  std::array<bool, kSide * kSide + 2 * kSide * (kSide - 1)> on{};
  // The board Needs goes on with when the first level leaves one
  // unfinished, made on first use and kept from one call to the next.
  std::optional<Logic> logic;
  // The clues shown, as the first level reads them.
  EasyClues easy;

  int Total() const { return n * n + 2 * n * (n - 1); }
  bool IsGiven(int id) const { return id < n * n; }
  // The two squares of a sign id (the first is left of or above the second).
  void SignSquares(int id, int& r, int& c, int& r2, int& c2) const {
    const int across = n * n, down = across + n * (n - 1);
    if (id < down) {
      r = (id - across) / (n - 1);
      c = (id - across) % (n - 1);
      r2 = r;
      c2 = c + 1;
    } else {
      r = (id - down) / n;
      c = (id - down) % n;
      r2 = r + 1;
      c2 = c;
    }
  }

  // Shows (value true) or hides clue id.
  void Set(int id, bool value) {
    if (on[id] == value) return;
    on[id] = value;
    if (IsGiven(id)) {
      const int r = id / n, c = id % n;
      easy.given[sol[r][c]] ^= EasyClues::Set{1} << EasyClues::BitOf(n, r, c);
      return;
    }
    int r, c, r2, c2;
    SignSquares(id, r, c, r2, c2);
    const EasyClues::Set first = EasyClues::Set{1} << EasyClues::BitOf(n, r, c);
    const EasyClues::Set second = EasyClues::Set{1} << EasyClues::BitOf(n, r2, c2);
    const bool across = r2 == r;
    if (sol[r][c] > sol[r2][c2]) {
      easy.greater[across ? EasyClues::kRight : EasyClues::kBelow] ^= first;
      easy.less[across ? EasyClues::kLeft : EasyClues::kAbove] ^= second;
    } else {
      easy.greater[across ? EasyClues::kLeft : EasyClues::kAbove] ^= second;
      easy.less[across ? EasyClues::kRight : EasyClues::kBelow] ^= first;
    }
  }

  void Load(Logic& logic) const {
    const Mask full = static_cast<Mask>(((2u << n) - 1) & ~1u);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        logic.SetCandidates(r, c, on[r * n + c] ? static_cast<Mask>(1u << sol[r][c]) : full);
    for (int id = n * n; id < Total(); ++id) {
      if (!on[id]) continue;
      int r, c, r2, c2;
      SignSquares(id, r, c, r2, c2);
      logic.AddSign(r, c, r2, c2, SignOf(sol[r][c], sol[r2][c2]));
    }
  }

  // The highest level whose own techniques the board needs when solved at
  // level; -1 when that level does not finish it. The first level runs on
  // bare masks; the board goes to the full logic only when it is left
  // unfinished there, and the logic then goes on from where it stopped.
  int Needs(int level) {
    Mask cand[kSide * kSide];
    if (EasyFinishes(n, easy, cand)) return 0;
    if (level == 0) return -1;
    // The signs in clue id order: across, then down.
    SignPair signs[2 * kSide * (kSide - 1)];
    int nSigns = 0;
    auto sign = [&](int r, int c, int r2, int c2) {
      const auto a = static_cast<std::uint8_t>(r * kSide + c), b = static_cast<std::uint8_t>(r2 * kSide + c2);
      signs[nSigns++] = sol[r][c] > sol[r2][c2] ? SignPair{a, b} : SignPair{b, a};
    };
    const bool* across = &on[n * n];
    for (int r = 0; r < n; ++r)
      for (int c = 0; c + 1 < n; ++c)
        if (*across++) sign(r, c, r, c + 1);
    const bool* down = across;
    for (int r = 0; r + 1 < n; ++r)
      for (int c = 0; c < n; ++c)
        if (*down++) sign(r, c, r + 1, c);
    if (!logic) logic.emplace(n);
    logic->Reset(n);
    logic->SetFirstLevelEnd(cand);
    for (int i = 0; i < nSigns; ++i) {
      const SignPair s = signs[i];
      logic->AddSign(s.greater / kSide, s.greater % kSide, s.less / kSide, s.less % kSide, ArrowGreater);
    }
    if (!RunLevel(*logic, level) || !logic->Solved()) return -1;
    return logic->UsedLevel();
  }

  void Write(TCreateGrid& grid) const {
    for (int r = 0; r < n; ++r) {
      platform::Yield();
      for (int c = 0; c < n; ++c) {
        TCreateSquare& sq = grid[r][c];
        sq.Fixed = on[r * n + c];
        sq.Value = sq.Fixed ? sol[r][c] : 0;
        sq.AcrossArrow = ArrowNone;
        sq.DownArrow = ArrowNone;
      }
    }
    for (int id = n * n; id < Total(); ++id) {
      if (!on[id]) continue;
      int r, c, r2, c2;
      SignSquares(id, r, c, r2, c2);
      (r2 == r ? grid[r][c].AcrossArrow : grid[r][c].DownArrow) = SignOf(sol[r][c], sol[r2][c2]);
    }
  }
};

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

bool CreateFutoshiki(int n, int difficulty, const TInputs& in, TCreateGrid& grid) {
  if (!IsBoardSize(n)) return false;
  const TGeneratorSettings table = GeneratorSettings(n, difficulty);
  const int level = LevelOfMaxPoss(n, in.MaxPoss > 0 ? in.MaxPoss : table.MaxPoss);
  const int perNumber = in.ArrowToNumber > 0 ? in.ArrowToNumber : table.ArrowToNumber;
  const int minFill = in.MinToFill > 0 ? in.MinToFill : table.MinToFill;
  const int maxFill = in.MaxToFill > 0 ? in.MaxToFill : table.MaxToFill;
  // Weights in units of one sign: a given weighs perNumber.
  const int floorUnits = minFill * perNumber;
  const int maxUnits = maxFill * perNumber;
  auto weight = [&](int id) { return id < n * n ? perNumber : 1; };

  Clues clues;
  clues.n = n;
  RandomLatin(n, clues.sol);

  // Draw clues, a sign perNumber times as often as a given, up to the
  // upper weight and then on until the level finishes the board.
  int givens[kSide * kSide], signs[2 * kSide * (kSide - 1)];
  int nGivens = 0, nSigns = 0;
  for (int id = 0; id < clues.Total(); ++id) {
    if (clues.IsGiven(id))
      givens[nGivens++] = id;
    else
      signs[nSigns++] = id;
  }
  LatinCommon::Shuffle(givens, nGivens);
  LatinCommon::Shuffle(signs, nSigns);
  int units = 0;
  auto draw = [&]() -> bool {
    if (nGivens == 0 && nSigns == 0) return false;
    bool sign = engines::Rnd().InRange(0, perNumber) != 0;
    if (nSigns == 0) sign = false;
    if (nGivens == 0) sign = true;
    const int id = sign ? signs[--nSigns] : givens[--nGivens];
    clues.Set(id, true);
    units += weight(id);
    return true;
  };
  while (units < maxUnits && draw()) continue;
  platform::Yield();
  int used = clues.Needs(level);
  while (used < 0) {
    for (int i = 0; i < n; ++i)
      if (!draw()) return false;
    used = clues.Needs(level);
  }

  // Thin one clue at a time while the level still finishes the board. Above
  // the floor any clue the level can do without goes; below it thinning goes
  // on only until the level's own techniques are needed.
  int order[kSide * kSide + 2 * kSide * (kSide - 1)];
  int nOrder = 0;
  for (int id = 0; id < clues.Total(); ++id)
    if (clues.on[id]) order[nOrder++] = id;
  LatinCommon::Shuffle(order, nOrder);
  // Clues go in groups while that works, a group halving after each refusal,
  // down to one clue at a time.
  int group = kFirstGroup;
  for (int i = 0; i < nOrder;) {
    const int take = std::min(group, nOrder - i);
    int w = 0;
    for (int k = 0; k < take; ++k) w += weight(order[i + k]);
    if (units - w < floorUnits && used == level) {
      if (take > 1) {
        group = take / 2;
      } else {
        ++i;
      }
      continue;
    }
    platform::Yield();
    for (int k = 0; k < take; ++k) clues.Set(order[i + k], false);
    const int u = clues.Needs(level);
    if (u >= 0) {
      units -= w;
      used = u;
      i += take;
      continue;
    }
    for (int k = 0; k < take; ++k) clues.Set(order[i + k], true);
    if (take > 1) {
      group = take / 2;
    } else {
      ++i;
    }
  }
  if (used != level) return false;  // as thin as the level allows, yet too easy

  if (units < floorUnits) {
    // Back up to the floor with clues the level below finds on its own
    // (digits it fixes, signs its candidates already obey): it stays stuck
    // where it was, and the level still finishes the board.
    Logic below(n);
    clues.Load(below);
    if (level > 0) RunLevel(below, level - 1);
    int pool[kSide * kSide + 2 * kSide * (kSide - 1)];
    int nPool = 0;
    for (int id = 0; id < clues.Total(); ++id) {
      if (clues.on[id]) continue;
      if (clues.IsGiven(id)) {
        const Mask m = below.Candidates(id / n, id % n);
        if (level == 0 || (m & (m - 1)) == 0) pool[nPool++] = id;
      } else {
        int r, c, r2, c2;
        clues.SignSquares(id, r, c, r2, c2);
        const unsigned a = below.Candidates(r, c), b = below.Candidates(r2, c2);
        const bool implied = std::countr_zero(a) > 31 - std::countl_zero(b) ||
                             std::countr_zero(b) > 31 - std::countl_zero(a);
        if (level == 0 || implied) pool[nPool++] = id;
      }
    }
    LatinCommon::Shuffle(pool, nPool);
    for (int i = 0; i < nPool && units < floorUnits; ++i) {
      clues.Set(pool[i], true);
      units += weight(pool[i]);
    }
    if (units < floorUnits) return false;
    // A new sign can lengthen a chain; make sure the level below is still stuck.
    if (clues.Needs(level) != level) return false;
  }
  if (units > maxUnits) return false;
  clues.Write(grid);
  return true;
}

}  // namespace FutoshikiCreate
