// The Hexagon logical solver: from the totals and ring counts alone, never
// trying a digit, it must fix every white hexagon; every candidate it removes
// is impossible by the totals, so a grid that ends fully fixed with every
// ring adding up has exactly one solution.
#include <array>
#include <span>

#include "engines/sums/detail/HexagonSteps.h"
#include "engines/sums/detail/SumSweep.h"
#include "platform/core/Threads.h"

namespace HexagonCreate {

namespace {

using Hexagon::ColourBlack;
using Hexagon::ColourWhite;

bool IsWhite(const TCreateSquare& cell) { return cell.Colour == ColourWhite; }

sums::Mask MaskOf(const TCreateSquare& white) {
  sums::Mask m = 0;
  for (int d = 1; d <= 9; ++d)
    if (white.Poss.Get(d) == 1) m |= sums::DigitBit(d);
  return m;
}

// Remaining total and count of the ring of (br, bc) over its fixed whites.
struct Remaining {
  std::int32_t total;
  std::int32_t count;
};

// The grid is one the solver can judge: the header lies within the work
// grid, every black's SeqNr is the number of whites in its ring (its
// combination digits are looked up by it), and every white names exactly the
// blacks whose rings hold it, at least one (a fixed digit leaves those rings
// by them, and a white in no ring could hold any digit).
bool GridKeepsContract(const THexagonInfo& info, const TCreateGrid& grid) {
  if (info.LastRow < 2 || info.LastRow >= WorkRows || info.LastCol < 2 || info.LastCol >= WorkCols) return false;
  records::Grid<int, WorkRows, WorkCols> rings;
  bool ok = true;
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != ColourBlack) continue;
      int whites = 0;
      ForEachRingWhite(grid, r, c, [&](int wr, int wc) {
        ++whites;
        ++rings[wr][wc];
        const TCreateSquare& white = grid[wr][wc];
        bool named = false;
        for (int i = 0; i < white.NoBlacks && i < 2; ++i)
          named = named || (white.BlacksRow.Get(i) == r && white.BlacksCol.Get(i) == c);
        ok = ok && named;
      });
      ok = ok && whites == grid[r][c].SeqNr;
    }
    platform::Yield();
  }
  for (int r = 1; r <= info.LastRow && ok; ++r)
    for (int c = 1; c <= info.LastCol && ok; ++c)
      if (grid[r][c].Colour == ColourWhite) ok = rings[r][c] >= 1 && rings[r][c] == grid[r][c].NoBlacks;
  return ok;
}

Remaining RingRemaining(const TCreateGrid& grid, int br, int bc) {
  Remaining rest{grid[br][bc].Total, grid[br][bc].SeqNr};
  ForEachRingWhite(grid, br, bc, [&](int r, int c) {
    if (grid[r][c].Fixed) {
      rest.total -= grid[r][c].Value;
      --rest.count;
    }
  });
  return rest;
}

}  // namespace

void SolveHexInitialize(THexagonInfo info, TCreateGrid& grid) {
  for (int r = 1; r <= info.LastRow; ++r) {
    for (int c = 1; c <= info.LastCol; ++c) {
      TCreateSquare& cell = grid[r][c];
      if (cell.Colour == ColourBlack) cell.NoFilled = 0;
      if (cell.Colour == ColourWhite) {
        cell.Value = records::ValueEmpty;
        cell.Fixed = false;
        cell.Poss.Set(0, 0);
        for (int d = 1; d <= 9; ++d) {
          cell.Poss.Set(d, 1);
          platform::Yield();
        }
      }
      platform::Yield();
    }
    platform::Yield();
  }
}

void SolveHexFillWhite(THexagonInfo info, TCreateGrid& grid, std::int32_t& err) {
  err = 0;
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != ColourBlack) continue;
      sums::TPossArray digits;
      GetNumberData(grid[r][c].SeqNr, grid[r][c].Total, digits, err);
      if (err != 0) return;
      ForEachRingWhite(grid, r, c, [&](int wr, int wc) {
        for (int d = 1; d <= 9 && err == 0; ++d) {
          TCreateSquare& white = grid[wr][wc];
          white.Poss.Set(d, white.Poss.Get(d) & digits.Get(d));
          bool changed = false;
          SolveHexUpdateMinMax(wr, wc, info, changed, grid, err);
          platform::Yield();
        }
      });
      if (err != 0) return;
      platform::Yield();
    }
    platform::Yield();
  }
}

void SolveHexUpdateMinMax(std::int32_t row, std::int32_t col, THexagonInfo info, bool& changed, TCreateGrid& grid,
                          std::int32_t& err) {
  err = 0;
  TCreateSquare& x = grid[row][col];
  int count = 0, digit = 0;
  for (int d = 1; d <= 9; ++d) {
    if (x.Poss.Get(d) == 1) {
      ++count;
      digit = d;
    }
    platform::Yield();
  }
  digit = sums::DigitToFix(count, digit, x.Fixed, changed, err);
  if (digit == 0) return;

  x.Value = digit;
  x.Fixed = true;
  for (int i = 0; i < x.NoBlacks; ++i) {
    const int br = x.BlacksRow.Get(i), bc = x.BlacksCol.Get(i);
    const Remaining rest = RingRemaining(grid, br, bc);
    sums::TPossArray allowed;
    if (rest.count > 0 && rest.total >= 0) {
      GetNumberData(rest.count, rest.total, allowed, err);
      if (err != 0) return;
    }
    bool failed = false;
    ForEachRingWhite(grid, br, bc, [&](int sr, int sc) {
      TCreateSquare& s = grid[sr][sc];
      if (failed || s.Fixed) return;
      bool lost = false;
      if (s.Poss.Get(digit) == 1) {
        s.Poss.Set(digit, 0);
        lost = true;
      }
      for (int d = 1; d <= 9; ++d) {
        if (s.Poss.Get(d) == 1 && allowed.Get(d) == 0) {
          s.Poss.Set(d, 0);
          lost = true;
        }
        platform::Yield();
      }
      if (lost) {
        SolveHexUpdateMinMax(sr, sc, info, changed, grid, err);
        failed = err != 0;
      }
    });
    if (failed) return;
    platform::Yield();
  }
}

void SolveHexCheckAcrossDown(THexagonInfo info, bool& changed, TCreateGrid& grid, std::int32_t& err) {
  err = 0;
  changed = false;
  for (int r = 1; r <= info.LastRow; ++r) {
    for (int c = 1; c <= info.LastCol; ++c) {
      const TCreateSquare& cell = grid[r][c];
      if (IsWhite(cell) && !cell.Fixed) {
        for (int i = 0; i < cell.NoBlacks; ++i) {
          SolveHexCheckWhitePoss(r, c, cell.BlacksRow.Get(i), cell.BlacksCol.Get(i), info, grid, changed, err);
          if (err != 0) return;
          platform::Yield();
        }
      }
      platform::Yield();
    }
    platform::Yield();
  }
}

void SolveHexCheckWhitePoss(std::int32_t row, std::int32_t col, std::int32_t blackRow, std::int32_t blackCol,
                            THexagonInfo info, TCreateGrid& grid, bool& changed, std::int32_t& err) {
  err = 0;
  TCreateSquare& x = grid[row][col];
  if (x.Fixed) return;

  // The ring as it stands now: the remaining total over its fixed whites,
  // and the candidates of X (first) and of the ring's other open whites.
  std::int32_t total = grid[blackRow][blackCol].Total;
  std::array<sums::Mask, 9> candidates{}, supported{};
  std::size_t open = 1;  // a ring holds at most six whites
  ForEachRingWhite(grid, blackRow, blackCol, [&](int sr, int sc) {
    if (sr == row && sc == col) return;
    const TCreateSquare& s = grid[sr][sc];
    if (s.Fixed) {
      total -= s.Value;
    } else {
      candidates[open++] = MaskOf(s);
    }
  });
  candidates[0] = sums::AllDigits;
  sums::SupportedDigits(total, std::span<const sums::Mask>(candidates.data(), open),
                        std::span<sums::Mask>(supported.data(), open));

  for (int d = 1; d <= 9; ++d) {
    if (x.Poss.Get(d) == 1 && !(supported[0] & sums::DigitBit(d))) {
      x.Poss.Set(d, 0);
      SolveHexUpdateMinMax(row, col, info, changed, grid, err);
      if (err != 0) return;
    }
    platform::Yield();
  }
}

void SolveHexGrid(THexagonInfo info, TCreateGrid& grid, Hexagon::Board& play, std::int32_t& err) {
  if (!sums::StartSolve(GridKeepsContract(info, grid), err)) return;
  SolveHexInitialize(info, grid);
  SolveHexFillWhite(info, grid, err);
  if (err == 0)
    sums::SweepUntilSettled(err, [&](bool& changed, std::int32_t& e) { SolveHexCheckAcrossDown(info, changed, grid, e); });
  if (err != 0) return;

  // Every ring must add up; an unfixed white still holds -1, so its rings
  // fall short.
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      if (grid[r][c].Colour != ColourBlack) continue;
      std::int32_t sum = 0;
      ForEachRingWhite(grid, r, c, [&](int wr, int wc) { sum += grid[wr][wc].Value; });
      if (sum != grid[r][c].Total) err = 1;
      platform::Yield();
    }
    platform::Yield();
  }
  if (err != 0) return;

  for (auto& playRow : play) {
    for (auto& cell : playRow) {
      cell.Colour = Hexagon::ColourNone;
      cell.Number = 0;
      cell.SeqNr = 0;
      platform::Yield();
    }
  }
  for (int r = 2; r < info.LastRow; ++r) {
    for (int c = 2; c < info.LastCol; ++c) {
      const TCreateSquare& cell = grid[r][c];
      Hexagon::TSolveSquare& out = play[r - 1][c - 1];
      out.Colour = cell.Colour;
      if (cell.Colour == ColourBlack) {
        out.Number = cell.Total;
        out.SeqNr = cell.SeqNr;
      } else if (cell.Colour == ColourWhite) {
        out.Number = cell.Value;
      }
      platform::Yield();
    }
    platform::Yield();
  }
  for (auto& playRow : play) {
    for (auto& cell : playRow) {
      cell.Value = records::ValueEmpty;
      for (int d = 1; d <= 9; ++d) cell.Small.Set(d, records::MarkOff);
      cell.Spare = 0;
      cell.ThisText.Clear();
      platform::Yield();
    }
  }
}

}  // namespace HexagonCreate
