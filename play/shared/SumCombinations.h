#pragma once
// The digit combinations of a sum, shared by Kakuro runs and Hexagon rings:
// the table of every set of distinct digits 1..9 by its size and total, the
// fit of each set to the digits already entered around the sum, and the
// pencil marks that follow from it.
//
// A sum is given by its cell count and total and by the board cells it adds
// up; each kind works out those cells (a Kakuro run, a Hexagon ring) and
// passes them in, already limited to its board.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engines/sums/SumRules.h"
#include "records/Records.h"

namespace play {

// Flags by digit: entry d (1..9) is the digit's; entry 0 is never used.
using DigitSet = records::Array<bool, 10>;

// A set of distinct digits: bit d set for digit d (1..9).
using DigitMask = sums::Mask;

// The combination table, indexed (cell count 0..9, total 0..45). An entry
// lists its sets in lexicographic order of their ascending digits ({1,4}
// before {2,3} for two cells making 5). Counts 2..9 with every total they
// can reach are filled; all else is empty.
using CombinationTable = records::Grid<std::vector<DigitMask>, 10, 46>;

// How many sets one entry can hold at most (the feasibility flags kept per
// list); the fullest entries, four cells making 20 and five making 25, hold 12.
inline constexpr int kFitSlots = 21;
using FitFlags = records::Array<bool, kFitSlots>;

// The table both sum kinds read (Kakuro runs and Hexagon rings), filled once
// at start-up.
inline CombinationTable Poss;

// Writes the 120 filled entries of the table in ascending order of count and
// total; the other entries are left as they are.
void FillCombinationTable(CombinationTable& table);

// The entry for count cells making total, or no sets when the pair lies
// outside the table (a damaged board can carry any numbers).
std::span<const DigitMask> CombinationsOf(const CombinationTable& table, int count, int total);

// A set as it is shown: its digits ascending, joined by "," ("1,2,4"); the
// empty set gives the empty text.
std::string SetText(DigitMask set);

// The digits that occur in some set whose fit flag is on and that are not
// yet entered: the pencil marks that the sum allows in its empty cells. A set
// without a flag (beyond the flags given) counts as not fitting.
DigitSet CandidatesOf(std::span<const DigitMask> sets, std::span<const bool> fits, const DigitSet& entered);

// One sum weighed against the digits entered in its cells.
struct SumFit {
  std::vector<DigitMask> sets;    // the sum's combinations, in table order
  FitFlags fits;                  // fits[i]: set i holds every entered digit
  DigitSet entered;               // the digits entered in the sum's cells
  DigitSet usable;                // the digits of the sets that fit

  // The usable digits not yet entered.
  DigitSet Candidates() const;
};

// Lists the sets of count cells making total and marks those that hold
// every digit of entered (all of them when nothing is entered).
SumFit FitSum(const CombinationTable& table, int count, int total, const DigitSet& entered);

// A cell of a board, by row and column.
struct BoardCell {
  int row = 0;
  int col = 0;
};

// Whether the cell lies inside the board array.
template <class Board>
bool InBoard(const Board& board, BoardCell cell) {
  return cell.row >= 0 && cell.row < board.Count() && cell.col >= 0 && cell.col < board[0].Count();
}

// The digits entered in the cells: every Value 1..9. Other values (empty,
// or out of range on a damaged board) enter nothing.
template <class Board>
DigitSet EnteredDigits(const Board& board, std::span<const BoardCell> cells) {
  DigitSet entered;
  for (const BoardCell cell : cells) {
    if (!InBoard(board, cell)) continue;
    const int v = board[cell.row][cell.col].Value;
    if (v >= 1 && v <= 9) entered[v] = true;
  }
  return entered;
}

// Brings the pencil marks of one square in line with the candidates, when
// the square is empty (Value exactly ValueEmpty): a square with marks keeps
// only the marks of candidates and gains none; a square without marks gets
// exactly the candidates. Only MarkOn counts as a mark; on a marked square
// entries holding other values are left as they are.
template <class Square>
void PruneMarks(Square& sq, const DigitSet& candidates) {
  using Mark = decltype(sq.Small.Get(0));
  if (sq.Value != records::ValueEmpty) return;
  bool marked = false;
  for (int d = 1; d <= 9; ++d) marked = marked || sq.Small.Get(d) == records::MarkOn;
  for (int d = 1; d <= 9; ++d) {
    if (marked) {
      if (sq.Small.Get(d) == records::MarkOn && !candidates[d]) sq.Small.Set(d, static_cast<Mark>(records::MarkOff));
    } else {
      sq.Small.Set(d, static_cast<Mark>(candidates[d] ? records::MarkOn : records::MarkOff));
    }
  }
}

// PruneMarks on every cell of the sum that lies inside the board.
template <class Board>
void PruneSumMarks(Board& board, std::span<const BoardCell> cells, const DigitSet& candidates) {
  for (const BoardCell cell : cells)
    if (InBoard(board, cell)) PruneMarks(board[cell.row][cell.col], candidates);
}

// The combinations of one sum as a play state keeps them: at most kFitSlots
// sets (no sum has more), held in place. A new list holds kFitSlots empty
// sets, as a sum's list starts, and is all zero bytes, so that a play state
// is complete as the program is loaded and nothing of it is written before
// it is used. More sets than slots raise records::OutOfBoundsException and
// change nothing.
class SetList {
 public:
  constexpr SetList() = default;
  SetList(std::initializer_list<DigitMask> sets) { assign(sets.begin(), sets.end()); }
  SetList& operator=(std::span<const DigitMask> sets) {
    assign(sets.begin(), sets.end());
    return *this;
  }

  void assign(std::size_t n, DigitMask set) {
    if (n > sets_.size()) throw records::OutOfBoundsException();
    std::fill_n(sets_.begin(), n, set);
    unused_ = sets_.size() - n;
  }
  template <std::input_iterator It>
  void assign(It first, It last) {
    const auto n = static_cast<std::size_t>(std::distance(first, last));
    if (n > sets_.size()) throw records::OutOfBoundsException();
    std::copy(first, last, sets_.begin());
    unused_ = sets_.size() - n;
  }
  void clear() { unused_ = sets_.size(); }

  std::size_t size() const { return sets_.size() - unused_; }
  bool empty() const { return size() == 0; }
  const DigitMask* data() const { return sets_.data(); }
  const DigitMask* begin() const { return sets_.data(); }
  const DigitMask* end() const { return sets_.data() + size(); }
  DigitMask operator[](std::size_t i) const { return sets_[i]; }
  operator std::span<const DigitMask>() const { return {sets_.data(), size()}; }

  friend bool operator==(const SetList& a, std::span<const DigitMask> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<DigitMask, kFitSlots> sets_{};
  std::size_t unused_ = 0;  // the slots after the last set
};

// The heading of a sum's list as a play state keeps it ("Across : 23 in 3"),
// held in place like its sets: a new heading is empty and all zero bytes.
// A text longer than its room raises records::OutOfBoundsException and
// changes nothing.
class Heading {
 public:
  constexpr Heading() = default;
  Heading& operator=(std::string_view text) {
    if (text.size() > text_.size()) throw records::OutOfBoundsException();
    std::copy(text.begin(), text.end(), text_.begin());
    size_ = static_cast<std::uint8_t>(text.size());
    return *this;
  }
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {text_.data(), size_}; }
  operator std::string_view() const { return view(); }

  friend bool operator==(const Heading& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const Heading& h) { return out << h.view(); }

 private:
  std::array<char, 31> text_{};
  std::uint8_t size_ = 0;
};

// Copies a fit into a list's module state: its sets and its flags (flags
// beyond the sets keep their values and mean nothing).
void StoreFit(const SumFit& fit, SetList& sets, FitFlags& fits);

// The lists of a board of sums as its play state keeps them: the
// combinations of the selected across (A) and down (D) sums, which of them
// still fit, and their headings (each list starts with 21 empty sets); and
// the digits entered in the sum last weighed.
struct SumLists {
  SetList PossStrsA;
  FitFlags UsePossStrsA;
  Heading HeaderA;
  SetList PossStrsD;
  FitFlags UsePossStrsD;
  Heading HeaderD;
  records::Array<bool, 10> LArray;
};

// Weighs a sum of count cells making total against the digits entered in
// its cells on the board, keeps the entered digits and keeps the fit in the
// across or the down list.
template <class Board>
SumFit KeepFit(SumLists& lists, const Board& board, int count, int total, std::span<const BoardCell> cells,
               bool across) {
  const SumFit fit = FitSum(Poss, count, total, EnteredDigits(board, cells));
  lists.LArray = fit.entered;
  if (across)
    StoreFit(fit, lists.PossStrsA, lists.UsePossStrsA);
  else
    StoreFit(fit, lists.PossStrsD, lists.UsePossStrsD);
  return fit;
}

// The heading of a list: prefix, the total, " in " and the count
// ("Across : 23 in 3", or "16 in 2" with no prefix).
std::string SumHeading(std::string_view prefix, int total, int count);

}  // namespace play
