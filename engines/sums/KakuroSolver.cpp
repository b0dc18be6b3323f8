// The Kakuro logical solver. Candidates start as the combination digits of
// both runs of a square; a square left with one is fixed and prunes its runs;
// then sweeps keep only the candidates that the rest of each run can still
// complete, until a sweep removes nothing. The puzzle is accepted when every
// square ended fixed and every run adds up. Every removal follows from the
// totals alone, so an accepted grid has exactly one solution.
#include "engines/sums/detail/KakuroSteps.h"
#include "engines/sums/detail/SumSweep.h"

#include "platform/core/Threads.h"

namespace KakuroCreate {
namespace {

using sums::TPossArray;

TKakuroSquare& RunSquare(TWorkGrid& work, int clueRow, int clueCol, int dir, int k) {
  return dir == Across ? work[clueRow][clueCol + k] : work[clueRow + k][clueCol];
}

// The contract between the filling step and the solver: every square of the
// board is a clue or a white square, row 0 and column 0 are clues, each clue
// heads exactly the white squares that follow it (length, total in range,
// zeros where it heads none) and each white square names the clue heading
// each of its runs.
bool GridKeepsContract(const TKakuroInfo& info, const TWorkGrid& work) {
  const int lastRow = info.LastRow, lastCol = info.LastCol;
  if (lastRow < 0 || lastRow > Kakuro::MaxLastRow || lastCol < 0 || lastCol > Kakuro::MaxLastCol) return false;
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      const TKakuroSquare& sq = work[r][c];
      if (sq.Colour == ColourWhite && r > 0 && c > 0) continue;
      if (sq.Colour != ColourBlack) return false;
      for (int dir : {Across, Down}) {
        int length = 0;
        for (;;) {
          const int rr = dir == Across ? r : r + length + 1, cc = dir == Across ? c + length + 1 : c;
          if (rr > lastRow || cc > lastCol || work[rr][cc].Colour != ColourWhite) break;
          const TKakuroSquare& white = work[rr][cc];
          if ((dir == Across ? white.AcrossClueCol : white.DownClueRow) != (dir == Across ? c : r)) return false;
          ++length;
        }
        const int total = sq.Total.Get(dir), seqNr = sq.SeqNr.Get(dir);
        if (length == 0 ? (total != 0 || seqNr != 0) : (seqNr != length || length > 9 || total < 1 || total > 45))
          return false;
      }
      platform::Yield();
    }
  }
  return true;
}

}  // namespace

void SolveInit(TKakuroInfo info, TWorkGrid& work) {
  for (int r = 0; r <= info.LastRow; ++r) {
    for (int c = 0; c <= info.LastCol; ++c) {
      TKakuroSquare& sq = work[r][c];
      if (sq.Colour != ColourWhite) continue;
      sq.Value = records::ValueEmpty;
      sq.Fixed = false;
      for (int d = 1; d <= 9; ++d) sq.Possibilities[d] = 0;
    }
    platform::Yield();
  }
}

namespace {

// The two candidate scans: across (rows outer) and down (columns outer). The
// in-run flag carries over from one line to the next.
void FillCandidates(const TKakuroInfo& info, TWorkGrid& work, int dir, std::int32_t& err) {
  err = 0;
  TPossArray digits;
  bool inRun = false;
  const int outerLast = dir == Across ? info.LastRow : info.LastCol;
  const int innerLast = dir == Across ? info.LastCol : info.LastRow;
  for (int a = 0; a <= outerLast; ++a) {
    for (int b = 0; b <= innerLast; ++b) {
      const int r = dir == Across ? a : b, c = dir == Across ? b : a;
      TKakuroSquare& sq = work[r][c];
      if (sq.Colour == ColourBlack) {
        inRun = sq.Total.Get(dir) > 0;
        if (inRun) {
          GetNumberData(sq.SeqNr.Get(dir), sq.Total.Get(dir), info, digits, err);
          if (err != 0) return;
        }
      } else if (sq.Colour == ColourWhite) {
        if (!inRun) {
          err = 1;
          return;
        }
        for (int d = 1; d <= 9; ++d)
          sq.Possibilities[d] = dir == Across ? digits[d] : (sq.Possibilities[d] & digits[d]);
        if (dir == Down) {
          bool changed = false;  // not read here
          SolveUpdateMinMax(r, c, info, changed, work, err);
          if (err != 0) return;
        }
      }
      platform::Yield();
    }
  }
}

}  // namespace

void SolveFillAcross(TKakuroInfo info, TWorkGrid& work, std::int32_t& err) {
  FillCandidates(info, work, Across, err);
}

void SolveFillDown(TKakuroInfo info, TWorkGrid& work, std::int32_t& err) { FillCandidates(info, work, Down, err); }

void SolveUpdateMinMax(std::int32_t row, std::int32_t col, TKakuroInfo info, bool& changed, TWorkGrid& work,
                       std::int32_t& err) {
  err = 0;
  TKakuroSquare& x = work[row][col];
  int count = 0, largest = 0;
  for (int d = 1; d <= 9; ++d)
    if (x.Possibilities[d] == 1) {
      ++count;
      largest = d;
    }
  largest = sums::DigitToFix(count, largest, x.Fixed, changed, err);
  if (largest == 0) return;
  x.Value = static_cast<std::int8_t>(largest);
  x.Fixed = true;
  const int v = largest;
  for (int dir : {Across, Down}) {
    const int clueRow = dir == Across ? row : x.DownClueRow;
    const int clueCol = dir == Across ? x.AcrossClueCol : col;
    const TKakuroSquare& clue = work[clueRow][clueCol];
    const int length = clue.SeqNr.Get(dir);
    int restTotal = clue.Total.Get(dir), restLength = length;
    for (int k = 1; k <= length; ++k) {
      const TKakuroSquare& s = RunSquare(work, clueRow, clueCol, dir, k);
      if (s.Fixed) {
        restTotal -= s.Value;
        --restLength;
      }
    }
    TPossArray allowed;
    if (restLength > 0 && restTotal >= 0) {
      GetNumberData(restLength, restTotal, info, allowed, err);
      if (err != 0) return;
    }
    for (int k = 1; k <= length; ++k) {
      const int sr = dir == Across ? row : clueRow + k, sc = dir == Across ? clueCol + k : col;
      TKakuroSquare& s = work[sr][sc];
      if ((dir == Across ? sc == col : sr == row) || s.Fixed) continue;
      bool lost = false;
      if (s.Possibilities[v] == 1) {
        s.Possibilities[v] = 0;
        lost = true;
      }
      for (int d = 1; d <= 9; ++d)
        if (s.Possibilities[d] == 1 && allowed[d] == 0) {
          s.Possibilities[d] = 0;
          lost = true;
        }
      if (lost) {
        SolveUpdateMinMax(sr, sc, info, changed, work, err);
        if (err != 0) return;
      }
      platform::Yield();
    }
  }
}

void SolveCheckAcrossDown(TKakuroInfo info, bool& changed, TWorkGrid& work, std::int32_t& err) {
  err = 0;
  changed = false;
  for (int r = 0; r <= info.LastRow; ++r) {
    for (int c = 0; c <= info.LastCol; ++c) {
      TKakuroSquare& sq = work[r][c];
      if (sq.Colour != ColourWhite || sq.Fixed) continue;
      for (int dir : {Across, Down}) {
        if (sq.Fixed) continue;
        const int clueRow = dir == Across ? r : sq.DownClueRow;
        const int clueCol = dir == Across ? sq.AcrossClueCol : c;
        SolveCheckWhitePoss(r, c, dir, clueRow, clueCol, info, changed, work, err);
        if (err != 0) return;
      }
      platform::Yield();
    }
  }
}

void SolveCheckWhitePoss(std::int32_t row, std::int32_t col, std::int32_t dir, std::int32_t clueRow,
                         std::int32_t clueCol, TKakuroInfo info, bool& changed, TWorkGrid& work,
                         std::int32_t& err) {
  err = 0;
  TKakuroSquare& x = work[row][col];
  if (x.Fixed) return;
  const TKakuroSquare& clue = work[clueRow][clueCol];
  const int length = clue.SeqNr.Get(dir);
  int n = length, t = clue.Total.Get(dir);
  TCandidateMatrix matrix;
  int rows = 0;
  for (int p = 1; p <= length; ++p) {
    const int sr = dir == Across ? clueRow : clueRow + p, sc = dir == Across ? clueCol + p : clueCol;
    if (sr == row && sc == col) continue;
    const TKakuroSquare& s = work[sr][sc];
    if (!s.Fixed) {
      ++rows;
      for (int d = 1; d <= 9; ++d) matrix[rows][d] = s.Possibilities[d];
    } else {
      t -= s.Value;
      --n;
    }
  }
  for (int d = 1; d <= 9; ++d) {
    if (x.Possibilities[d] != 1) continue;
    TPossArray used;
    used[d] = 1;
    bool found = false;
    SolveFixNextNumber(n, matrix, used, t - d, 1, found);
    if (!found) {
      x.Possibilities[d] = 0;
      SolveUpdateMinMax(row, col, info, changed, work, err);
      if (err != 0) return;
    }
    platform::Yield();
  }
}

void SolveFixNextNumber(std::int32_t n, const TCandidateMatrix& matrix, sums::TPossArray& used,
                        std::int32_t target, std::int32_t level, bool& found) {
  if (level < 1 || level > 9) return;  // a run has at most eight other squares
  // The rows after this one need distinct digits too: at least 1 + 2 + ...
  // and at most 9 + 8 + ...; a digit that leaves them an impossible rest
  // cannot lead to a choice.
  const int after = n - level - 1;
  for (int d = 1; d <= 9 && !found; ++d) {
    if (d > target) break;
    if (matrix[level][d] != 1 || used[d] != 0) continue;
    if (level + 1 == n) {
      if (d == target) found = true;
    } else if (level + 1 < n) {
      const int rest = target - d;
      if (rest < sums::MinTotal(after) || rest > sums::MaxTotal(after)) continue;
      used[d] = 1;
      SolveFixNextNumber(n, matrix, used, rest, level + 1, found);
      if (!found) used[d] = 0;
    }
  }
  platform::Yield();
}

void SolveKakuroGrid(TKakuroInfo info, TWorkGrid& work, TPlayGrid& play, std::int32_t& err) {
  if (!sums::StartSolve(GridKeepsContract(info, work), err)) return;
  SolveInit(info, work);
  SolveFillAcross(info, work, err);
  if (err == 0) SolveFillDown(info, work, err);
  if (err != 0) return;
  sums::SweepUntilSettled(err, [&](bool& changed, std::int32_t& e) { SolveCheckAcrossDown(info, changed, work, e); });
  if (err != 0) return;

  // Every across run against its total, compared at the next clue square of
  // the scan (or at its end). An unfixed square holds -1 and so spoils its run.
  int sum = 0, pending = 0;
  for (int r = 0; r <= info.LastRow; ++r) {
    for (int c = 0; c <= info.LastCol; ++c) {
      const TKakuroSquare& sq = work[r][c];
      if (sq.Colour == ColourBlack) {
        if (sum != pending) err = 1;
        pending = sq.Total.Get(Across);
        sum = 0;
      } else if (sq.Colour == ColourWhite) {
        sum += sq.Value;
      }
    }
    platform::Yield();
  }
  if (sum != pending) err = 1;
  if (err != 0) return;

  // The copy, checking every down run on the way.
  sum = 0;
  pending = 0;
  for (int c = 0; c <= info.LastCol; ++c) {
    for (int r = 0; r <= info.LastRow; ++r) {
      const TKakuroSquare& sq = work[r][c];
      Kakuro::TSolveSquare& out = play[r][c];
      out.Colour = sq.Colour;
      out.Number = 0;
      out.DownTotal = 0;
      out.AcrossSeqNr = 0;
      out.DownSeqNr = 0;
      out.Value = records::ValueEmpty;
      for (int d = 1; d <= 9; ++d) out.Small.Set(d, records::MarkOff);
      out.Spare = 0;
      out.ThisText.Clear();
      if (sq.Colour == ColourBlack) {
        if (sum != pending) err = 1;
        pending = sq.Total.Get(Down);
        sum = 0;
        out.Number = sq.Total.Get(Across);
        out.DownTotal = sq.Total.Get(Down);
        out.AcrossSeqNr = sq.SeqNr.Get(Across);
        out.DownSeqNr = sq.SeqNr.Get(Down);
      } else if (sq.Colour == ColourWhite) {
        sum += sq.Value;
        out.Number = sq.Value;
        out.DownClueRow = sq.DownClueRow;
        out.AcrossClueCol = sq.AcrossClueCol;
      }
    }
    platform::Yield();
  }
  if (sum != pending) err = 1;
}

}  // namespace KakuroCreate
