#pragma once
// A small Sudoku for the play tests: a full solution with a few givens, the
// play state reset, and the window stood in for by the detached model.
#include <gtest/gtest.h>

#include <string>

#include "engines/latin/SudokuInfo.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuView.h"
#include "shell/wndMain.h"

namespace sudokutest {

// A valid solution: every row, column and block holds 1..9.
inline int SolutionAt(int r, int c) { return (r * 3 + r / 3 + c) % 9 + 1; }

// Installs a board: givens where `givens` has a digit other than '.', every
// other square empty, no marks, no texts; resets the play state and starts the
// undo ring.
inline void InstallBoard(const char* givens[9]) {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      auto& sq = Sudoku::State.Puzzle[r][c];
      sq = Sudoku::TSolveSquare{};
      sq.Solution = static_cast<std::int8_t>(SolutionAt(r, c));
      sq.Fixed = givens[r][c] != '.';
      sq.Value = sq.Fixed ? sq.Solution : std::int8_t{-1};
    }
}

// Givens of the default fixture: the top-left square of each block and the
// whole of row 8 except its last two squares.
inline const char* kGivens[9] = {
    "x..x..x..", ".........", ".........", "x..x..x..", ".........",
    ".........", "x..x..x..", ".........", "xxxxxxx..",
};

// Starts play as the play tests have it: the window stood in for by the
// detached model (squares of 50 pixels, the clock running), mouse mode with
// nothing selected, checked or paused, the tests' text sizes, the board of
// `givens` and a fresh undo history.
inline void StartPlay(const char* givens[9]) {
  Sudoku::View::SetDetached(true);
  auto& d = Sudoku::View::DetachedModel();
  d = Sudoku::View::Detached{};
  d.canvasWidth = 450;  // squares of 50 pixels
  d.timerRunning = true;
  Sudoku::State.Paused = false;
  Sudoku::State.KeyboardMode = false;
  Sudoku::State.CheckMode = false;
  Sudoku::State.ThisInitClick = false;
  Sudoku::State.SelectedRow = -1;
  Sudoku::State.SelectedCol = -1;
  for (int n = 0; n <= 10; ++n) {
    Sudoku::State.NumFont[n] = static_cast<std::int8_t>(30 - n);
    Sudoku::State.EdHeight[n] = static_cast<std::int8_t>(40 - n);
  }
  SudokuCreate::SudokuInfo = {0, 125, 2};
  InstallBoard(givens);
  Sudoku::Ops.InitSave();
}

class SudokuPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { StartPlay(kGivens); }
  void TearDown() override { Sudoku::View::SetDetached(false); }

  static Sudoku::TSolveSquare& Sq(int r, int c) { return Sudoku::State.Puzzle[r][c]; }
  static Sudoku::View::Detached& Ui() { return Sudoku::View::DetachedModel(); }

  // A left (or contextual) press on digit cell d of square (r, c).
  static void Press(int r, int c, int d, bool contextual = false) {
    Ui().contextual = contextual;
    const int x = c * 50 + ((d - 1) % 3) * 16 + 5;
    const int y = r * 50 + ((d - 1) / 3) * 16 + 5;
    Sudoku::Ops.ClickCanvas(x, y);
    Sudoku::Ops.IncSave();
    Ui().contextual = false;
  }
  // Fills every empty square with its solution except those listed.
  static void FillAllBut(std::initializer_list<std::pair<int, int>> keep) {
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        bool skip = false;
        for (auto [kr, kc] : keep) skip = skip || (kr == r && kc == c);
        if (!skip && Sq(r, c).Value < 0) Sq(r, c).Value = Sq(r, c).Solution;
      }
  }
  static void Type(const std::string& text) {
    // As the key field takes the text: the text-change event follows.
    Sudoku::View::KeySetText(text);
  }
  static bool Key(char code) { return Sudoku::Ops.KeyDown(std::string(1, code)); }
  static std::string Marks(int r, int c) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
      if (Sq(r, c).Small.Get(d) == 1) s.push_back(static_cast<char>('0' + d));
    return s;
  }
};

}  // namespace sudokutest
