/*
 * Fills sum puzzles using two engines. DistinctSearch is a backtracking search that always
 * branches on the square with the fewest digits left and prunes by what group totals still allow.
 * TGroupLogic propagates candidates group by group through a ring-buffer queue, consulting
 * SupportedDigits through a small direct-mapped memo. FillUnique draws distinct digits with the
 * search, takes their sums as totals and changes single squares while the logic leaves no more
 * open; FillByTotals picks one total at a time, narrowing the logic's candidates after each.
 * TGroupLogic's queued_ flags must be all clear between calls, which Settle restores even when it
 * fails.
 */
#include "engines/sums/SumFill.h"

#include <algorithm>
#include <array>

#include "engines/EngineHooks.h"
#include "platform/core/Bits.h"
#include "platform/core/Threads.h"

namespace sums {
namespace {

// The k-th digit (0-based, ascending) of a mask.
int NthDigit(Mask m, int k) {
  // Example: for the mask of digits 2, 5 and 7, k = 1 gives 5; a k at or beyond the digit count
  // gives 0.
  for (int d = 1; d <= 9; ++d)
    if ((m & DigitBit(d)) && k-- == 0) return d;
  return 0;
}

// The squares' groups, as offsets into one array.
void IndexGroups(const TSumPuzzle& puzzle, std::vector<int>& start, std::vector<int>& of) {
  // A compressed layout: count[c + 1] is square c's group count and start holds its prefix sums,
  // so of[start[c]..start[c + 1]) lists c's groups in ascending order. Example: square 0 in groups
  // 0 and 2 and square 1 in group 0 give start = {0, 2, 3} and of = {0, 2, 0}. Every cell index
  // must lie in 0..Cells-1.
  std::vector<int> count(puzzle.Cells + 1, 0);
  for (const TGroup& g : puzzle.Groups)
    for (int cell : g.Cells) ++count[cell + 1];
  start.assign(puzzle.Cells + 1, 0);
  for (int i = 0; i < puzzle.Cells; ++i) start[i + 1] = start[i] + count[i + 1];
  of.assign(start[puzzle.Cells], 0);
  std::vector<int> next(start.begin(), start.end() - 1);
  for (int g = 0; g < static_cast<int>(puzzle.Groups.size()); ++g)
    for (int cell : puzzle.Groups[g].Cells) of[next[cell]++] = g;
}

// Depth-first search for distinct digits, always on the square with the
// fewest digits left.
class DistinctSearch {
 public:
  DistinctSearch(const TSumPuzzle& puzzle, std::span<const Mask> candidates, std::span<std::int8_t> digits,
                 bool preferEnds, long budget)
      : puzzle_(puzzle), candidates_(candidates), digits_(digits), budget_(budget) {
    IndexGroups(puzzle, start_, of_);
    const std::size_t groups = puzzle.Groups.size();
    used_.assign(groups, 0);
    sum_.assign(groups, 0);
    open_.resize(groups);
    mode_.assign(groups, 0);
    for (std::size_t g = 0; g < groups; ++g) {
      open_[g] = static_cast<int>(puzzle.Groups[g].Cells.size());
      // Low (1) or high (2) digits for most groups, so that their totals
      // have few sets of digits.
      if (preferEnds) mode_[g] = engines::Draw(1, 5) <= 4 ? engines::Draw(1, 2) : 0;
    }
    // A zero digit marks an unfilled square; Search relies on this to find the squares still open.
    for (int i = 0; i < puzzle.Cells; ++i) digits_[i] = 0;
  }

  bool Run() { return Search(puzzle_.Cells); }

 private:
  // The digits square i can still take.
  Mask Free(int i) const {
    Mask m = candidates_[i] & AllDigits;
    for (int k = start_[i]; k < start_[i + 1]; ++k) {
      const int g = of_[k];
      m &= static_cast<Mask>(~used_[g]);
      const int total = puzzle_.Groups[g].Total;
      if (total <= 0) continue;
      // The rest of the total must stay within reach of the group's other
      // open squares.
      const Mask unused = static_cast<Mask>(AllDigits & ~used_[g]);
      // Example: total 10 over three open squares, none filled, gives rest 10 and after 2. Digit 8
      // leaves 2 for two squares whose smallest unused pair sums to 3, so it is dropped; 7 leaves
      // 3 and stays. When after is 0, low and high are both 0, so only a d equal to rest survives.
      const int rest = total - sum_[g], after = open_[g] - 1;
      Mask fit = 0;
      for (int d = 1; d <= 9; ++d) {
        if (!(m & DigitBit(d))) continue;
        const Mask left = static_cast<Mask>(unused & ~DigitBit(d));
        int low = 0, high = 0;
        for (int j = 1, n = 0; j <= 9 && n < after; ++j)
          if (left & DigitBit(j)) low += j, ++n;
        for (int j = 9, n = 0; j >= 1 && n < after; --j)
          if (left & DigitBit(j)) high += j, ++n;
        // The bounds use the group's unused digits, not the other squares' candidates, so this
        // only prunes; the last open square of a group is still forced to the exact remainder.
        if (platform::BitCount(left) >= after && rest - d >= low && rest - d <= high) fit |= DigitBit(d);
      }
      m = fit;
    }
    return m;
  }

  void Place(int i, int d, int sign) {
    for (int k = start_[i]; k < start_[i + 1]; ++k) {
      const int g = of_[k];
      // XOR sets the bit on placing and clears it on removal, so calls with sign 1 and -1 undo
      // each other exactly, as they do for the sum and the open count.
      used_[g] ^= DigitBit(d);
      sum_[g] += sign * d;
      open_[g] -= sign;
    }
    digits_[i] = static_cast<std::int8_t>(sign > 0 ? d : 0);
  }

  // The order in which square i tries its free digits.
  int Order(int i, Mask free, std::array<int, 9>& order) {
    int n = 0;
    for (int d = 1; d <= 9; ++d)
      if (free & DigitBit(d)) order[n++] = d;
    int want = -1;  // 1 low, 2 high, 0 none
    for (int k = start_[i]; k < start_[i + 1]; ++k) {
      const int m = mode_[of_[k]];
      if (m == 0) continue;
      // All groups that have a mode must agree: a shared mode stays, disagreement gives 0, and
      // with no moded group want remains -1.
      want = (want == -1 || want == m) ? m : 0;
    }
    if (want == 2) std::reverse(order.begin(), order.begin() + n);
    // Otherwise a Fisher–Yates shuffle with engines::Draw(0, k) puts the digits in random order.
    if (want <= 0)
      for (int k = n - 1; k > 0; --k) std::swap(order[k], order[engines::Draw(0, k)]);
    return n;
  }

  bool Search(int left) {
    if (left == 0) return true;
    // Each call costs one step of the budget; once it is spent, the search unwinds as a failure
    // instead of exploring further.
    if (--budget_ < 0) return false;
    // Yields every 64 steps.
    if ((budget_ & 63) == 0) platform::Yield();
    int best = -1;
    Mask bestFree = 0;
    for (int i = 0; i < puzzle_.Cells; ++i) {
      if (digits_[i] != 0) continue;
      const Mask free = Free(i);
      // Picks the open square with the fewest free digits, stopping early at one or none, since no
      // square can do better.
      if (best < 0 || platform::BitCount(free) < platform::BitCount(bestFree)) {
        best = i;
        bestFree = free;
        if (platform::BitCount(free) <= 1) break;
      }
    }
    // A square with no free digit makes this branch a dead end.
    if (bestFree == 0) return false;
    std::array<int, 9> order;
    const int n = Order(best, bestFree, order);
    for (int k = 0; k < n; ++k) {
      Place(best, order[k], 1);
      if (Search(left - 1)) return true;
      Place(best, order[k], -1);
      // A spent budget also stops the remaining digits at this level, not only deeper levels.
      if (budget_ < 0) return false;
    }
    return false;
  }

  const TSumPuzzle& puzzle_;
  std::span<const Mask> candidates_;
  std::span<std::int8_t> digits_;
  long budget_;
  std::vector<int> start_, of_;
  std::vector<Mask> used_;
  std::vector<int> sum_, open_, mode_;
};

}  // namespace

bool FillDistinct(const TSumPuzzle& puzzle, std::span<const Mask> candidates, std::span<std::int8_t> digits,
                  bool preferEnds, long budget) {
  // Spans shorter than the puzzle would let the search index past them, so such input fails at
  // once.
  if (static_cast<int>(candidates.size()) < puzzle.Cells || static_cast<int>(digits.size()) < puzzle.Cells)
    return false;
  DistinctSearch search(puzzle, candidates, digits, preferEnds, budget);
  return search.Run();
}

namespace {
// A power of two, so a hash is reduced to a slot by masking.
constexpr std::size_t kMemoSize = 1 << 14;
}  // namespace

TGroupLogic::TGroupLogic(const TSumPuzzle& puzzle) : puzzle_(puzzle), memo_(kMemoSize) {
  IndexGroups(puzzle, groupStart_, groupOf_);
  // The queue has one slot more than there are groups, so the ring in Settle never fills: queued_
  // lets each group in only once.
  queue_.resize(puzzle.Groups.size() + 1);
  queued_.assign(puzzle.Groups.size(), 0);
}

bool TGroupLogic::Supported(int total, int n, const std::array<Mask, 9>& own, std::array<Mask, 9>& kept) {
  // An FNV-style hash of total, size and the n masks picks one slot. A hit still compares every
  // field, and a different key simply overwrites the slot.
  std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(total * 16 + n);
  for (int k = 0; k < n; ++k) hash = (hash ^ own[k]) * 16777619u;
  TMemo& m = memo_[(hash ^ (hash >> 15)) & (kMemoSize - 1)];
  if (m.used && m.total == total && m.n == n && std::equal(own.begin(), own.begin() + n, m.own.begin())) {
    kept = m.kept;
    return m.ok;
  }
  m.used = true;
  m.total = total;
  m.n = n;
  m.own = own;
  m.ok = SupportedDigits(total, std::span<const Mask>(own.data(), n), std::span<Mask>(kept.data(), n));
  m.kept = kept;
  return m.ok;
}

std::span<const int> TGroupLogic::GroupsOf(int cell) const {
  return std::span<const int>(groupOf_).subspan(groupStart_[cell], groupStart_[cell + 1] - groupStart_[cell]);
}

int TGroupLogic::Open(std::span<const Mask> candidates) {
  int open = 0;
  // Example: masks with three, one and no digits give 2 + 0 + 0 = 2; max keeps an empty mask from
  // counting as -1.
  for (Mask m : candidates) open += std::max(0, platform::BitCount(m) - 1);
  return open;
}

bool TGroupLogic::Solve(std::span<const int> totals, std::span<Mask> candidates) {
  const int groups = static_cast<int>(puzzle_.Groups.size());
  // Each call starts over from every digit and clears queued_ for every group. A group with a
  // total is first cut to the digits that any set of its size and total uses, then queued.
  for (int i = 0; i < puzzle_.Cells; ++i) candidates[i] = AllDigits;
  int tail = 0;
  for (int g = 0; g < groups; ++g) {
    const TGroup& group = puzzle_.Groups[g];
    queued_[g] = 0;
    if (totals[g] <= 0) continue;
    const Mask digits = CombinationDigits(static_cast<int>(group.Cells.size()), totals[g]);
    for (int cell : group.Cells) candidates[cell] &= digits;
    queue_[tail++] = g;
    queued_[g] = 1;
  }
  // Without distinct, groups lacking a total are never queued, so they take no part.
  return Settle(totals, candidates, tail, false);
}

bool TGroupLogic::Narrow(std::span<const int> totals, std::span<Mask> candidates, std::span<const int> from) {
  int tail = 0;
  for (int g : from) {
    // Groups already queued are skipped, so none appears twice in the ring.
    if (queued_[g]) continue;
    queue_[tail++] = g;
    queued_[g] = 1;
  }
  return Settle(totals, candidates, tail, true);
}

bool TGroupLogic::Settle(std::span<const int> totals, std::span<Mask> candidates, int tail, bool distinct) {
  // A ring buffer of the groups still to look at.
  const int size = static_cast<int>(puzzle_.Groups.size()) + 1;
  int head = 0;
  std::array<Mask, 9> own, kept;
  bool ok = true;
  while (head != tail) {
    const int g = queue_[head];
    head = (head + 1) % size;
    // Clearing the flag for every dequeued group, even after a failure, leaves queued_ all clear
    // for the next Solve or Narrow.
    queued_[g] = 0;
    if (!ok) continue;  // empties the queue
    const TGroup& group = puzzle_.Groups[g];
    const int n = static_cast<int>(group.Cells.size());
    // Ten or more squares cannot hold distinct digits 1..9, so such a group fails.
    if (n > 9) {
      ok = false;
      continue;
    }
    for (int k = 0; k < n; ++k) own[k] = candidates[group.Cells[k]];
    if (totals[g] > 0) {
      ok = Supported(totals[g], n, own, kept);
    } else {
      // Without a total: the digits of the fixed squares, once each.
      Mask fixed = 0;
      for (int k = 0; k < n; ++k) {
        if (platform::BitCount(own[k]) != 1) continue;
        // Two fixed squares with the same digit break distinctness.
        ok = ok && !(fixed & own[k]);
        fixed |= own[k];
      }
      for (int k = 0; k < n; ++k)
        kept[k] = platform::BitCount(own[k]) == 1 ? own[k] : static_cast<Mask>(own[k] & ~fixed);
    }
    for (int k = 0; k < n && ok; ++k) {
      if (kept[k] == own[k]) continue;
      // An emptied square fails the whole settle, though its candidates are still written.
      ok = kept[k] != 0;
      candidates[group.Cells[k]] = kept[k];
      for (int h : GroupsOf(group.Cells[k])) {
        // A group with a total keeps what it has just worked out.
        if (queued_[h] || (h == g && totals[g] > 0) || (totals[h] <= 0 && !distinct)) continue;
        queue_[tail] = h;
        tail = (tail + 1) % size;
        queued_[h] = 1;
      }
    }
    platform::Yield();
  }
  return ok;
}

bool FillByTotals(const TSumPuzzle& puzzle, const TTotalsFill& options, std::vector<int>& totals,
                  std::vector<std::int8_t>& digits) {
  TGroupLogic logic(puzzle);
  const int cells = puzzle.Cells, groups = static_cast<int>(puzzle.Groups.size());
  totals.assign(groups, 0);
  std::vector<char> decided(groups, 0);
  std::vector<Mask> candidates(cells, AllDigits), trial(cells);
  struct TChoice {
    int open, total;
  };
  std::vector<TChoice> choices;
  for (int step = 0; step < groups; ++step) {
    // The group whose squares have the fewest candidates left.
    int pick = -1, fewest = 0;
    for (int g = 0; g < groups; ++g) {
      if (decided[g]) continue;
      int open = 0;
      for (int cell : puzzle.Groups[g].Cells) open += platform::BitCount(candidates[cell]) - 1;
      // The count is scaled by 64 with a random low part, so ties break at random, but an open
      // count of 2 (at most 191) always beats 3 (at least 192).
      open = open * 64 + engines::Draw(0, 63);
      if (pick < 0 || open < fewest) {
        pick = g;
        fewest = open;
      }
      platform::Yield();
    }
    // Every total it can still take, by what the logic leaves open.
    const int n = static_cast<int>(puzzle.Groups[pick].Cells.size());
    const int from[1] = {pick};
    choices.clear();
    // Each total is tried on a copy of the candidates; undecided groups have total 0 and act in
    // Narrow only as distinctness.
    for (int total = MinTotal(n); total <= MaxTotal(n); ++total) {
      totals[pick] = total;
      std::copy(candidates.begin(), candidates.end(), trial.begin());
      if (logic.Narrow(totals, trial, from)) choices.push_back({TGroupLogic::Open(trial), total});
      platform::Yield();
    }
    // The reset comes before the draw, so a failed return leaves no trial total on this group.
    totals[pick] = 0;
    if (choices.empty()) return false;
    // stable_sort keeps totals in ascending order among equal open counts.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const TChoice& a, const TChoice& b) { return a.open < b.open; });
    // Choices is clamped to 1..choices.size(): with Choices 3 and two valid totals, one of those
    // two is drawn.
    const int among = std::min(std::max(options.Choices, 1), static_cast<int>(choices.size()));
    totals[pick] = choices[static_cast<std::size_t>(engines::Draw(0, among - 1))].total;
    decided[pick] = 1;
    // Applies the chosen total to the real candidates, from which later picks are measured.
    logic.Narrow(totals, candidates, from);
  }
  // Success needs every square fixed; each digit is read from its single remaining bit.
  if (TGroupLogic::Open(candidates) != 0) return false;
  digits.assign(cells, 0);
  for (int i = 0; i < cells; ++i) digits[i] = static_cast<std::int8_t>(platform::LowestBit(candidates[i]));
  return true;
}

bool FillUnique(const TSumPuzzle& puzzle, const TUniqueFill& options, std::vector<std::int8_t>& digits) {
  // The search for distinct digits goes by the groups alone.
  TSumPuzzle open = puzzle;
  for (TGroup& g : open.Groups) g.Total = 0;
  // The logic keeps a reference to this copy, which lives until the function returns; its totals
  // come from Solve's argument, not from the groups.
  TGroupLogic logic(open);
  const int cells = puzzle.Cells, groups = static_cast<int>(puzzle.Groups.size());
  digits.assign(cells, 0);
  const std::vector<Mask> any(cells, AllDigits);
  std::vector<int> totals(groups);
  std::vector<Mask> candidates(cells), trial(cells);
  std::vector<int> openCells;

  for (int fill = 0; fill < options.Fills; ++fill) {
    // The step budget grows with size: 30 squares allow 1600 steps.
    if (!FillDistinct(open, any, digits, options.PreferEnds, 20L * cells + 1000)) continue;
    for (int g = 0; g < groups; ++g) {
      totals[g] = 0;
      for (int cell : puzzle.Groups[g].Cells) totals[g] += digits[cell];
    }
    // A filling the logic rejects is dropped in favour of the next fresh one.
    if (!logic.Solve(totals, candidates)) continue;
    int left = TGroupLogic::Open(candidates);
    for (int change = 0; change < options.Changes && left > 0; ++change) {
      platform::Yield();
      openCells.clear();
      for (int i = 0; i < cells; ++i)
        if (platform::BitCount(candidates[i]) > 1) openCells.push_back(i);
      // A left above 0 means some square has more than one candidate, so openCells is not empty.
      const int x = openCells[engines::Draw(0, static_cast<int>(openCells.size()) - 1)];
      // Another digit for x that neither of its groups holds yet.
      Mask used = DigitBit(digits[x]);
      for (int g : logic.GroupsOf(x))
        for (int cell : puzzle.Groups[g].Cells) used |= DigitBit(digits[cell]);
      const Mask free = static_cast<Mask>(AllDigits & ~used);
      // With no such digit, the change is skipped but still counts toward Changes.
      if (!free) continue;
      const int d = NthDigit(free, engines::Draw(0, platform::BitCount(free) - 1));
      const int old = digits[x];
      auto set = [&](int digit) {
        // The totals of x's groups move by the difference before the digit is overwritten:
        // changing 3 to 7 adds 4 to each.
        for (int g : logic.GroupsOf(x)) totals[g] += digit - digits[x];
        digits[x] = static_cast<std::int8_t>(digit);
      };
      set(d);
      int now = -1;
      if (logic.Solve(totals, trial)) now = TGroupLogic::Open(trial);
      // Accepting equal counts lets the filling drift sideways; a worse or unsolvable change is
      // undone by restoring the old digit and its totals.
      if (now >= 0 && now <= left) {
        left = now;
        candidates.swap(trial);
      } else {
        set(old);
      }
    }
    // The digits of this filling are the result once the logic fixes every square.
    if (left == 0) return true;
  }
  return false;
}

}  // namespace sums
