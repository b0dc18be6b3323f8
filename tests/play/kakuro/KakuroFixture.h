#pragma once
// A small Kakuro for the play tests, the play state reset, and the window
// stood in for by the detached model.
//
//          c0        c1        c2        c3
//   r0     -       12 v 3    11 v 3    13 v 3
//   r1   23 > 3      9         8         6
//   r2    7 > 3      1         2         4
//   r3    6 > 3      2         1         3
//
// Squares of 40 pixels on a canvas of 160.
#include <gtest/gtest.h>

#include <string>

#include "engines/sums/KakuroInfo.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroSums.h"
#include "play/kakuro/KakuroView.h"
#include "records/KakuroRecords.h"

namespace kakurotest {

inline constexpr int kCell = 40;
inline constexpr int kSolution[4][4] = {{0, 0, 0, 0}, {0, 9, 8, 6}, {0, 1, 2, 4}, {0, 2, 1, 3}};

// Rows and columns 0..3 as above; everything beyond the header's size zero.
inline void InstallSmallBoard() {
  using namespace Kakuro;
  State.Puzzle = Board{};
  KakuroCreate::KakuroInfo = {};
  KakuroCreate::KakuroInfo.LastRow = 3;
  KakuroCreate::KakuroInfo.LastCol = 3;
  KakuroCreate::KakuroInfo.State = records::StatePlaying;
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 3; ++c) {
      TSolveSquare& sq = State.Puzzle[r][c];
      sq.Value = records::ValueEmpty;
      if (r == 0 || c == 0) {
        sq.Colour = ColourBlack;
      } else {
        sq.Colour = ColourWhite;
        sq.Number = static_cast<std::int8_t>(kSolution[r][c]);
        sq.AcrossClueCol = 0;
        sq.DownClueRow = 0;
      }
    }
  const int across[4] = {0, 23, 7, 6}, down[4] = {0, 12, 11, 13};
  for (int k = 1; k <= 3; ++k) {
    State.Puzzle[k][0].Number = static_cast<std::int8_t>(across[k]);
    State.Puzzle[k][0].AcrossSeqNr = 3;
    State.Puzzle[0][k].DownTotal = static_cast<std::int8_t>(down[k]);
    State.Puzzle[0][k].DownSeqNr = 3;
  }
}

// Starts play as the play tests have it: the window stood in for by the
// detached model (the canvas at 100, 50, the clock running), mouse mode with
// nothing selected, checked or paused, the tests' text sizes, the small board
// above and a fresh undo history.
inline void StartPlay() {
  Kakuro::View::SetDetached(true);
  auto& d = Kakuro::View::DetachedModel();
  d = Kakuro::View::Detached{};
  d.canvasWidth = 4 * kCell;
  d.canvasLeft = 100;
  d.canvasTop = 50;
  d.timerRunning = true;
  Kakuro::State.Paused = false;
  Kakuro::State.KeyboardMode = false;
  Kakuro::State.CheckMode = false;
  Kakuro::State.ThisInitClick = false;
  Kakuro::State.SelectedRow = -1;
  Kakuro::State.SelectedCol = 0;
  Kakuro::State.SelectedAcross = false;
  Kakuro::State.HeaderA.clear();
  Kakuro::State.HeaderD.clear();
  for (int n = 0; n <= 10; ++n) {
    Kakuro::State.NumFont[n] = static_cast<std::int8_t>(30 - n);
    Kakuro::State.EdHeight[n] = static_cast<std::int8_t>(30 - n);
  }
  Kakuro::InitPossStrs();
  InstallSmallBoard();
  Kakuro::Ops.InitSave();
}

class KakuroPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { StartPlay(); }
  void TearDown() override {
    Kakuro::State.Paused = false;
    Kakuro::View::SetDetached(false);
  }

  static Kakuro::TSolveSquare& Sq(int r, int c) { return Kakuro::State.Puzzle[r][c]; }
  static Kakuro::View::Detached& Ui() { return Kakuro::View::DetachedModel(); }

  // A press, followed by the undo step as the canvas's handler records it.
  static void PressAt(int x, int y, bool contextual = false) {
    Ui().contextual = contextual;
    Kakuro::Ops.ClickCanvas(x, y);
    Kakuro::Ops.IncSave();
    Ui().contextual = false;
  }
  // The across (upper-right) or down (lower-left) half of clue square (r, c).
  static void PressClue(int r, int c, bool across) {
    PressAt(c * kCell + (across ? 30 : 5), r * kCell + (across ? 5 : 30));
  }
  // Digit cell d of white square (r, c).
  static void PressDigit(int r, int c, int d, bool contextual = false) {
    PressAt(c * kCell + (d - 1) % 3 * 13 + 4, r * kCell + (d - 1) / 3 * 13 + 4, contextual);
  }
  static void Type(const std::string& text) { Kakuro::View::KeySetText(text); }
  static bool Key(char code) { return Kakuro::Ops.KeyDown(std::string(1, code)); }
  static std::string Marks(int r, int c) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
      if (Sq(r, c).Small.Get(d) == records::MarkOn) s.push_back(static_cast<char>('0' + d));
    return s;
  }
  static void SetMarks(int r, int c, const std::string& digits) {
    for (int d = 1; d <= 9; ++d) Sq(r, c).Small.Set(d, records::MarkOff);
    for (char ch : digits) Sq(r, c).Small.Set(ch - '0', records::MarkOn);
  }
  // Every white square filled with its solution except those listed.
  static void FillAllBut(std::initializer_list<std::pair<int, int>> keep) {
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) {
        bool skip = false;
        for (auto [kr, kc] : keep) skip = skip || (kr == r && kc == c);
        if (!skip) Sq(r, c).Value = static_cast<std::int8_t>(kSolution[r][c]);
      }
  }
  static std::string Joined(std::span<const play::DigitMask> sets) {
    std::string s;
    for (const auto& set : sets) s += (s.empty() ? "" : "/") + play::SetText(set);
    return s;
  }
};

}  // namespace kakurotest
