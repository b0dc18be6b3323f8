#pragma once
// Board-wide rules of play that are the same for every Latin-square kind,
// over rows and columns 0..n-1 of a board whose squares have Fixed, Solution,
// Value, Small and ThisText. None of them reads a square outside that part.
#include <cstdint>
#include <string>

#include "platform/core/Threads.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/Navigation.h"
#include "records/Records.h"

namespace play {

// An open square without a digit (Value not positive).
template <class Square>
bool IsOpenEmpty(const Square& sq) {
  return !sq.Fixed && sq.Value < 1;
}

// The counting pass of the completion test: in keyboard mode an empty square
// with a one-character text first takes that digit as its value. Counts the
// empty squares up to 3 (stopping there) and whether every filled square
// holds its solution.
struct FillCount {
  int empty = 0;
  bool allRight = true;
};

template <class Board>
FillCount CountEmpty(Board& b, int n, bool keyboardMode) {
  FillCount fc;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      auto& sq = b[r][c];
      if (sq.Value < 0) {
        if (keyboardMode && sq.ThisText.Length() == 1) {
          sq.Value = NumericValueOf(sq.ThisText.Get());
        } else {
          ++fc.empty;
          if (fc.empty >= 3) return fc;
        }
      }
      if (sq.Value >= 0 && sq.Value != sq.Solution) fc.allRight = false;
      platform::Yield();
    }
    platform::Yield();
  }
  return fc;
}

// True when every square that is not a given holds a value of 1 or more.
template <class Board>
bool AllOpenFilled(const Board& b, int n) {
  bool all = true;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const auto& sq = b[r][c];
      if (!sq.Fixed && sq.Value < 1) all = false;
      platform::Yield();
    }
    platform::Yield();
  }
  return all;
}

// Restart: every open square empty, unmarked and without text; givens keep
// their digit and, unless clearGivens, also their text and marks.
template <class Board>
void RestartBoard(Board& b, int n, bool clearGivens) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      auto& sq = b[r][c];
      if (sq.Fixed && !clearGivens) continue;
      if (!sq.Fixed) sq.Value = records::ValueEmpty;
      sq.ThisText.Clear();
      for (int d = 1; d <= 9; ++d) sq.Small.Set(d, records::MarkOff);
      platform::Yield();
    }
  }
}

// Solve: every open square takes its solution as value and as text; its
// marks stay.
template <class Board>
void SolveBoard(Board& b, int n) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      auto& sq = b[r][c];
      if (!sq.Fixed) {
        sq.Value = sq.Solution;
        sq.ThisText.Set(std::to_string(static_cast<int>(sq.Solution)));
      }
      platform::Yield();
    }
  }
}

// Pencilmarks: every empty square without a mark among 1..n gets all of
// 1..n; then every digit standing on the board (a given's solution or a
// filled square's value) is struck from the empty squares of its column, its
// row and, when block > 0, its block of block x block squares. The digits are
// read from a copy taken after the fill, so striking marks never changes what
// is read.
template <class Board>
void PencilmarkBoard(Board& b, int n, int block) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      auto& sq = b[r][c];
      if (!IsOpenEmpty(sq)) continue;
      bool any = false;
      for (int d = 1; d <= n; ++d) any = any || sq.Small.Get(d) == records::MarkOn;
      if (!any)
        for (int d = 1; d <= n; ++d) sq.Small.Set(d, records::MarkOn);
      platform::Yield();
    }
  }
  const Board copy = b;
  auto strike = [&b](int r, int c, int v) {
    auto& sq = b[r][c];
    if (IsOpenEmpty(sq)) sq.Small.Set(v, records::MarkOff);
  };
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const auto& src = copy[r][c];
      const int v = src.Fixed ? src.Solution : (src.Value > 0 ? src.Value : 0);
      platform::Yield();
      if (v < 1 || v > 9) continue;  // empty, or a digit no board of the program holds
      for (int k = 0; k < n; ++k) strike(k, c, v);
      for (int k = 0; k < n; ++k) strike(r, k, v);
      if (block > 0) {
        const int br = r / block * block, bc = c / block * block;
        for (int i = br; i < br + block && i < n; ++i)
          for (int k = bc; k < bc + block && k < n; ++k) strike(i, k, v);
      }
    }
  }
}

// Moves (row, col) by Tab or an arrow key to the next qualifying square: the
// empty squares when emptyCount >= 2, else every square that is not a given.
template <class Board>
void MoveSelectionOn(const Board& b, int n, int emptyCount, Move move, int& row, int& col) {
  MoveSelection(move, row, col, n - 1, n - 1, [&](int r, int c) {
    const auto& sq = b[r][c];
    if (sq.Fixed) return false;
    return emptyCount >= 2 ? sq.Value < 0 : true;
  });
}

}  // namespace play
