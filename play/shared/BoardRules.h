#pragma once
// Board-wide rules of play that are the same for every kind, over an area of
// a board (rows firstRow..lastRow, columns firstCol..lastCol). None of them
// reads a square outside that area.
//
// What differs between the kinds is said by a squares rule (all static):
//   bool IsGiven(sq)     the player cannot change the square (a given, a clue,
//                        a border or blocked cell)
//   bool Counts(sq)      the square takes part in the completion count
//   int Solution(sq)     the digit that belongs in an open square
//   bool ToMarks(sq)     the switch to mouse mode rebuilds its marks
//   bool ToTexts(sq)     the switch to keyboard mode rebuilds its text
// LatinSquares is the rule of the square boards of digits with givens.
#include <cstdint>
#include <string>

#include "platform/core/Threads.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/Navigation.h"
#include "records/Records.h"

namespace play {

// The part of a board that a rule works on, bounds included.
struct Area {
  int firstRow = 0;
  int firstCol = 0;
  int lastRow = -1;
  int lastCol = -1;

  // Rows and columns 0..n-1.
  static constexpr Area Square(int n) { return Area{0, 0, n - 1, n - 1}; }
};

// Squares with Fixed and Solution: every square counts and converts.
struct LatinSquares {
  template <class Square>
  static bool IsGiven(const Square& sq) { return sq.Fixed; }
  template <class Square>
  static bool Counts(const Square&) { return true; }
  template <class Square>
  static int Solution(const Square& sq) { return sq.Solution; }
  template <class Square>
  static bool ToMarks(const Square&) { return true; }
  template <class Square>
  static bool ToTexts(const Square&) { return true; }
};

// An open square without a digit (Value not positive).
template <class Squares = LatinSquares, class Square>
bool IsOpenEmpty(const Square& sq) {
  return !Squares::IsGiven(sq) && sq.Value < 1;
}

// The counting pass of the completion test over the squares that count: in
// keyboard mode an empty square with a one-character text first takes that
// digit as its value. Counts the empty squares up to 3 (stopping there) and
// whether every filled square holds its solution.
struct FillCount {
  int empty = 0;
  bool allRight = true;
};

template <class Squares, class Board>
FillCount CountEmpty(Board& b, Area a, bool keyboardMode) {
  FillCount fc;
  for (int r = a.firstRow; r <= a.lastRow; ++r) {
    for (int c = a.firstCol; c <= a.lastCol; ++c) {
      auto& sq = b[r][c];
      if (Squares::Counts(sq)) {
        if (sq.Value < 0) {
          if (keyboardMode && sq.ThisText.Length() == 1) {
            sq.Value = NumericValueOf(sq.ThisText.Get());
          } else {
            ++fc.empty;
            if (fc.empty >= 3) return fc;
          }
        }
        if (sq.Value >= 0 && sq.Value != Squares::Solution(sq)) fc.allRight = false;
      }
      platform::Yield();
    }
    platform::Yield();
  }
  return fc;
}

// Whether a square that counts is empty as the completion test counts it
// (in keyboard mode a one-character text is that digit); changes nothing.
template <class Squares, class Board>
bool AnyEmpty(const Board& b, Area a, bool keyboardMode) {
  for (int r = a.firstRow; r <= a.lastRow; ++r) {
    for (int c = a.firstCol; c <= a.lastCol; ++c) {
      const auto& sq = b[r][c];
      if (Squares::Counts(sq) && sq.Value < 0 && !(keyboardMode && sq.ThisText.Length() == 1)) return true;
    }
    platform::Yield();
  }
  return false;
}

// A right press on digit d's cell of a square: its mark is set when clear
// and cleared when set. A mark of any other value (a damaged file's) is set,
// so that every mark stays one that the files take.
template <class Square>
void ToggleMark(Square& sq, int d) {
  sq.Small.Set(d, sq.Small.Get(d) == records::MarkOn ? records::MarkOff : records::MarkOn);
}

// True when every square that is not a given holds a value of 1 or more.
template <class Squares, class Board>
bool AllOpenFilled(const Board& b, Area a) {
  bool all = true;
  for (int r = a.firstRow; r <= a.lastRow; ++r) {
    for (int c = a.firstCol; c <= a.lastCol; ++c) {
      if (IsOpenEmpty<Squares>(b[r][c])) all = false;
      platform::Yield();
    }
    platform::Yield();
  }
  return all;
}

// Restart: every open square empty, unmarked and without text; givens keep
// their digit and, unless clearGivens, also their text and marks.
template <class Squares, class Board>
void RestartBoard(Board& b, Area a, bool clearGivens) {
  for (int r = a.firstRow; r <= a.lastRow; ++r) {
    for (int c = a.firstCol; c <= a.lastCol; ++c) {
      auto& sq = b[r][c];
      const bool given = Squares::IsGiven(sq);
      if (given && !clearGivens) continue;
      if (!given) sq.Value = records::ValueEmpty;
      sq.ThisText.Clear();
      for (int d = 1; d <= 9; ++d) sq.Small.Set(d, records::MarkOff);
      platform::Yield();
    }
  }
}

// Solve: every open square takes its solution as value and as text; its
// marks stay.
template <class Squares, class Board>
void SolveBoard(Board& b, Area a) {
  for (int r = a.firstRow; r <= a.lastRow; ++r) {
    for (int c = a.firstCol; c <= a.lastCol; ++c) {
      auto& sq = b[r][c];
      if (!Squares::IsGiven(sq)) {
        sq.Value = static_cast<decltype(sq.Value)>(Squares::Solution(sq));
        sq.ThisText.Set(std::to_string(Squares::Solution(sq)));
      }
      platform::Yield();
    }
  }
}

// Moves (row, col) by Tab or an arrow key over rows and columns 0..last of
// the area to the next qualifying square: an open one, and while emptyCount
// >= 2 an empty one.
template <class Squares, class Board>
void MoveSelectionOn(const Board& b, Area a, int emptyCount, Move move, int& row, int& col) {
  MoveSelection(move, row, col, a.lastRow, a.lastCol, [&](int r, int c) {
    const auto& sq = b[r][c];
    if (Squares::IsGiven(sq)) return false;
    return emptyCount >= 2 ? sq.Value < 0 : true;
  });
}

// ---- The square boards of digits, rows and columns 0..n-1 -----------------

template <class Board>
FillCount CountEmpty(Board& b, int n, bool keyboardMode) {
  return CountEmpty<LatinSquares>(b, Area::Square(n), keyboardMode);
}
template <class Board>
bool AllOpenFilled(const Board& b, int n) {
  return AllOpenFilled<LatinSquares>(b, Area::Square(n));
}
template <class Board>
void RestartBoard(Board& b, int n, bool clearGivens) {
  RestartBoard<LatinSquares>(b, Area::Square(n), clearGivens);
}
template <class Board>
void SolveBoard(Board& b, int n) {
  SolveBoard<LatinSquares>(b, Area::Square(n));
}
template <class Board>
void MoveSelectionOn(const Board& b, int n, int emptyCount, Move move, int& row, int& col) {
  MoveSelectionOn<LatinSquares>(b, Area::Square(n), emptyCount, move, row, col);
}

// Pencilmarks of a square board: every empty square without a mark among
// 1..n gets all of 1..n; then every digit standing on the board (a given's
// solution or a filled square's value) is struck from the empty squares of
// its column, its row and, when block > 0, its block of block x block
// squares. The digits are read from a copy taken after the fill, so striking
// marks never changes what is read.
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

}  // namespace play
