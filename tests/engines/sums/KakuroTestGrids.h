#pragma once
// Kakuro boards for the engine tests, built without the engine: a picture of
// the board ('#' a clue square, a digit a white square with its solution)
// becomes a work grid with every total, run length and run head worked out
// here; and an independent solution counter that reads a board's runs from
// its colours and totals alone.
#include <bit>
#include <string>
#include <vector>

#include "engines/sums/SumFill.h"
#include "records/KakuroEngineRecords.h"
#include "records/KakuroRecords.h"

namespace kaktest {

using KakuroCreate::ColourBlack;
using KakuroCreate::ColourWhite;

// A header for the pattern and filling steps.
inline KakuroCreate::TKakuroInfo Header(int lastRow, int lastCol, bool symmetric, int difficulty = 0) {
  KakuroCreate::TKakuroInfo info{};
  info.LastRow = static_cast<std::int8_t>(lastRow);
  info.LastCol = static_cast<std::int8_t>(lastCol);
  info.Symmetric = symmetric;
  info.Difficulty = static_cast<std::int8_t>(difficulty);
  return info;
}

// A pattern grid with its black border and rows 1..LastRow decided from a
// picture ('#' black, '.' white, '?' undecided).
inline KakuroCreate::TBWGrid Pattern(const KakuroCreate::TKakuroInfo& info, const std::vector<std::string>& rows) {
  KakuroCreate::TBWGrid g;
  for (int r = 0; r <= info.LastRow + 1; ++r)
    for (int c = 0; c <= info.LastCol + 1; ++c) {
      const bool border = r == 0 || c == 0 || r == info.LastRow + 1 || c == info.LastCol + 1;
      const char ch = border ? '#' : rows[r - 1][c - 1];
      g[r][c].Colour = ch == '#' ? ColourBlack : ch == '.' ? ColourWhite : KakuroCreate::ColourNone;
      g[r][c].Fixed = ch != '?';
    }
  return g;
}

// One run: its total and its squares (row * 16 + column).
struct Run {
  int total = 0;
  std::vector<int> cells;
};

// Writes the picture into rows 0..N-1 of the work grid (row 0 and column 0
// must be '#'), with the clue values and run heads of its digits.
inline void BuildWork(const std::vector<std::string>& picture, KakuroCreate::TWorkGrid& work) {
  const int rows = static_cast<int>(picture.size()), cols = static_cast<int>(picture[0].size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      KakuroCreate::TKakuroSquare& sq = work[r][c];
      const char ch = picture[r][c];
      sq.Colour = ch == '#' ? ColourBlack : ColourWhite;
      if (ch != '#') {
        sq.Value = static_cast<std::int8_t>(ch - '0');
        continue;
      }
      for (int dir = 0; dir < 2; ++dir) {
        int sum = 0, len = 0;
        for (int k = 1;; ++k) {
          const int rr = dir == 0 ? r : r + k, cc = dir == 0 ? c + k : c;
          if (rr >= rows || cc >= cols || picture[rr][cc] == '#') break;
          sum += picture[rr][cc] - '0';
          ++len;
          if (dir == 0)
            work[rr][cc].AcrossClueCol = static_cast<std::int8_t>(c);
          else
            work[rr][cc].DownClueRow = static_cast<std::int8_t>(r);
        }
        sq.Total.Set(dir, static_cast<std::int8_t>(sum));
        sq.SeqNr.Set(dir, static_cast<std::int8_t>(len));
      }
    }
}

// The runs of a picture ('#' clue, anything else a square) as the groups of a
// sum puzzle, without totals; squares are numbered in row order and listed,
// as (row, column), in squares.
inline sums::TSumPuzzle FromPicture(const std::vector<std::string>& pic,
                                    std::vector<std::pair<int, int>>* squares = nullptr) {
  sums::TSumPuzzle p;
  std::vector<std::vector<int>> id(pic.size(), std::vector<int>(pic[0].size(), -1));
  for (std::size_t r = 0; r < pic.size(); ++r)
    for (std::size_t c = 0; c < pic[r].size(); ++c)
      if (pic[r][c] != '#') {
        id[r][c] = p.Cells++;
        if (squares) squares->push_back({static_cast<int>(r), static_cast<int>(c)});
      }
  for (int dir = 0; dir < 2; ++dir)
    for (std::size_t r = 0; r < pic.size(); ++r)
      for (std::size_t c = 0; c < pic[r].size(); ++c) {
        if (pic[r][c] != '#') continue;
        sums::TGroup g;
        for (std::size_t k = 1;; ++k) {
          const std::size_t rr = dir ? r + k : r, cc = dir ? c : c + k;
          if (rr >= pic.size() || cc >= pic[r].size() || pic[rr][cc] == '#') break;
          g.Cells.push_back(id[rr][cc]);
        }
        if (!g.Cells.empty()) p.Groups.push_back(g);
      }
  return p;
}

// The runs of a board read from its colours, with each total taken from the
// clue square before the run (across, down).
template <class ColourAt, class TotalAt>
std::vector<Run> ReadRuns(int lastRow, int lastCol, ColourAt colour, TotalAt total) {
  std::vector<Run> runs;
  for (int dir = 0; dir < 2; ++dir)
    for (int r = 0; r <= lastRow; ++r)
      for (int c = 0; c <= lastCol; ++c) {
        if (colour(r, c) != ColourBlack) continue;
        Run run{total(r, c, dir), {}};
        for (int k = 1;; ++k) {
          const int rr = dir == 0 ? r : r + k, cc = dir == 0 ? c + k : c;
          if (rr > lastRow || cc > lastCol || colour(rr, cc) != ColourWhite) break;
          run.cells.push_back(rr * 16 + cc);
        }
        if (!run.cells.empty()) runs.push_back(run);
      }
  return runs;
}

inline std::vector<Run> RunsOfWork(int lastRow, int lastCol, const KakuroCreate::TWorkGrid& work) {
  return ReadRuns(
      lastRow, lastCol, [&](int r, int c) { return work[r][c].Colour; },
      [&](int r, int c, int dir) { return static_cast<int>(work[r][c].Total.Get(dir)); });
}

inline std::vector<Run> RunsOfPlay(int lastRow, int lastCol, const Kakuro::Board& play) {
  return ReadRuns(
      lastRow, lastCol, [&](int r, int c) { return play[r][c].Colour; },
      [&](int r, int c, int dir) { return static_cast<int>(dir == 0 ? play[r][c].Number : play[r][c].DownTotal); });
}

// Counts the solutions of a set of runs, up to `limit`: each run holds
// distinct digits adding up to its total. Depth first, always on the square
// with the fewest digits left, where a square's digits are those that some
// completion of each of its runs still uses.
class Counter {
 public:
  explicit Counter(std::vector<Run> runs) : runs_(std::move(runs)), digit_(16 * 16, 0), runsOf_(16 * 16) {
    for (int i = 0; i < static_cast<int>(runs_.size()); ++i)
      for (int cell : runs_[i].cells) {
        runsOf_[cell].push_back(i);
        if (runsOf_[cell].size() == 1) cells_.push_back(cell);
      }
    for (unsigned m = 0; m < 512; ++m) {
      int sum = 0;
      for (int k = 0; k < 9; ++k)
        if (m & (1u << k)) sum += k + 1;
      sets_[std::popcount(m)][sum].push_back(m);
    }
  }

  // Number of solutions, at most limit; the first one found goes to first
  // (digit by cell, row * 16 + column). With a budget of search steps, the
  // count may stop early: Exhausted() tells.
  int Count(int limit, std::vector<int>* first = nullptr, long budget = -1) {
    first_ = first;
    found_ = 0;
    limit_ = limit;
    budget_ = budget;
    Search();
    return found_;
  }
  bool Exhausted() const { return budget_ == 0; }

 private:
  // Digits 1..9 as bits 0..8 that the open squares of run i can still take.
  unsigned Open(int i) const {
    const Run& run = runs_[i];
    unsigned used = 0;
    int rest = run.total, open = 0;
    for (int cell : run.cells) {
      if (digit_[cell]) {
        used |= 1u << (digit_[cell] - 1);
        rest -= digit_[cell];
      } else {
        ++open;
      }
    }
    if (rest < 0 || rest > 45) return 0;
    unsigned any = 0;
    for (unsigned m : sets_[open][rest])
      if (!(m & used)) any |= m;
    return any;
  }

  void Search() {
    if (budget_ == 0) return;
    if (budget_ > 0) --budget_;
    // Squares left with one digit take it at once; then the search branches
    // on the square with the fewest.
    std::vector<int> forced;
    int best = -1;
    unsigned bestMask = 0;
    for (bool again = true; again;) {
      again = false;
      best = -1;
      for (int cell : cells_) {
        if (digit_[cell]) continue;
        unsigned m = 0x1FF;
        for (int i : runsOf_[cell]) m &= Open(i);
        if (m == 0) {
          Undo(forced);
          return;
        }
        if (std::popcount(m) == 1) {
          digit_[cell] = std::countr_zero(m) + 1;
          forced.push_back(cell);
          again = true;
          break;
        }
        if (best < 0 || std::popcount(m) < std::popcount(bestMask)) {
          best = cell;
          bestMask = m;
        }
      }
    }
    if (best < 0) {
      bool complete = true;
      for (const Run& run : runs_) complete = complete && Complete(run);
      if (complete && found_++ == 0 && first_) *first_ = digit_;
      Undo(forced);
      return;
    }
    for (int d = 1; d <= 9 && found_ < limit_ && budget_ != 0; ++d) {
      if (!(bestMask & (1u << (d - 1)))) continue;
      digit_[best] = d;
      Search();
      digit_[best] = 0;
    }
    Undo(forced);
  }

  void Undo(const std::vector<int>& forced) {
    for (int cell : forced) digit_[cell] = 0;
  }

  bool Complete(const Run& run) const {
    int sum = 0;
    unsigned used = 0;
    for (int cell : run.cells) {
      if (used & (1u << digit_[cell])) return false;
      used |= 1u << digit_[cell];
      sum += digit_[cell];
    }
    return sum == run.total;
  }

  std::vector<Run> runs_;
  std::vector<int> digit_;
  std::vector<std::vector<int>> runsOf_;
  std::vector<int> cells_;
  std::vector<unsigned> sets_[10][46];
  std::vector<int>* first_ = nullptr;
  int found_ = 0, limit_ = 0;
  long budget_ = -1;
};

}  // namespace kaktest
