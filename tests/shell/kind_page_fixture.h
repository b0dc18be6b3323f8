#pragma once
// The main window opened on the board page of one kind (the test's
// parameter), for the tests that play, save and load a puzzle through the
// window's own buttons. Files go to a fresh folder through the file dialogs'
// seams. The clock counts only when a test calls Tick(): on its own the
// window's timer would count whole seconds whenever a busy machine makes a
// step take that long.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/Files.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/InputSeams.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Window.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/shared/FrameCodes.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/FrameLayout.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"
#include "support/TestEnv.h"

namespace shelltest {

class KindPage : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::remove(Preferences::SettingsFile().Path().c_str());
    dir_ = testenv::MakeTempDir("kindpage");
    OpenWindow();
  }
  void TearDown() override {
    platform::seams::SetModalHook(nullptr);
    platform::seams::SetSaveDialogHandler(nullptr);
    platform::seams::SetOpenDialogHandler(nullptr);
    wndMain::Release();
    platform::seams::SetScreenAvailable({});
    std::remove(Preferences::SettingsFile().Path().c_str());
  }

  // Opens the main window (reading the settings file, if any) on the Solve
  // page of the test's kind.
  void OpenWindow() { OpenWindowOn(GetParam()); }
  // The same on the Solve page of the given kind; the other kinds' pages
  // are not laid out.
  void OpenWindowOn(int kind) {
    platform::seams::SetScreenAvailable({0, 0, 1920, 1080});
    Sudoku::State.Paused = Kakuro::State.Paused = Futoshiki::State.Paused = Hexagon::State.Paused = false;
    w = &wndMain::Instance();
    w->PuzzleTimer->Action = [] {};
    if (w->FirstTime) w->SimulateActivate();
    Show(kind, RowSolve);
  }
  // Closes the window as the player does, its settings written, and starts
  // the program again on the given kind's page.
  void RunAgainOn(int kind) {
    Startup::WriteSettingsAtClose();
    wndMain::Release();
    OpenWindowOn(kind);
  }

  const shell::Kind& K() const { return *shell::KindAt(GetParam()); }
  void Show(int kind, int row) {
    w->SelectBtn[std::size_t(kind)]->SimulateMouseDown(5, shell::SelectorRowY(w->SelectBtn[0]->Height(), row));
  }
  void Push(int action) { w->AllbnPuzz[std::size_t(action)]->Push(); }
  // A key combination pressed in the window, with the menu's states brought
  // up to date first, as the idle event loop brings them.
  void Keys(const std::string& keys) {
    Startup::TheMenuBar()->RunEnabling(w);
    ASSERT_TRUE(platform::seams::PressKeys(*w, keys)) << keys;
  }
  // One tick of the clock's timer, as if its period had passed.
  void Tick() { w->PuzzleTimer_Action(); }
  std::string ClockText() const { return w->AllEdTimer->Text(); }

  bool SolvedShown() const {
    return w->AllCompleted->Visible() && !w->AllbnPause->Visible() && !w->PuzzleTimer->Running() && K().ops->Finished();
  }
  bool Playing() const {
    return !w->AllCompleted->Visible() && w->AllbnPause->Visible() && w->PuzzleTimer->Running() &&
           *K().state == records::StatePlaying && !K().ops->Finished();
  }

  void Save(const std::string& name) {
    const std::string path = dir_ + "/" + name;
    platform::seams::SetSaveDialogHandler([path](const std::string&) { return platform::FolderItem(path); });
    w->AllbnSave->Push();
    platform::seams::SetSaveDialogHandler(nullptr);
    ASSERT_TRUE(platform::FolderItem(path).Exists());
  }
  void Load(const std::string& name) {
    const std::string path = dir_ + "/" + name;
    platform::seams::SetOpenDialogHandler([path] { return platform::FolderItem(path); });
    w->AllbnLoad->Push();
    platform::seams::SetOpenDialogHandler(nullptr);
  }

  wndMain* w = nullptr;
  std::string dir_;
};

// Each square of a board as the player sees it: its digit, and its
// candidates as the input mode holds them (the typed text in keyboard mode,
// the marks in mouse mode; the other mode's copy is rebuilt at a switch).
template <class Board>
std::string SquaresOf(const Board& board, bool keyboard) {
  std::string s;
  for (const auto& row : board) {
    for (const auto& sq : row) {
      s += std::to_string(sq.Value);
      if (keyboard) {
        s += "'" + sq.ThisText.Get() + "'";
      } else {
        s += ':';
        for (int d = 1; d <= 9; ++d)
          if (sq.Small.Get(d)) s += char('0' + d);
      }
      s += ' ';
    }
    s += '\n';
  }
  return s;
}

// Calls f with the current board of a kind.
template <class F>
auto WithBoard(int kind, F&& f) {
  switch (kind) {
    case KindSudoku: return f(Sudoku::State.Puzzle);
    case KindFutoshiki: return f(Futoshiki::State.Puzzle);
    case KindKakuro: return f(Kakuro::State.Puzzle);
    default: return f(Hexagon::State.Puzzle);
  }
}

// The current board of a kind, in the mode in force.
inline std::string BoardOf(int kind) {
  const bool keyboard = shell::KindAt(kind)->playState->KeyboardMode;
  return WithBoard(kind, [&](const auto& board) { return SquaresOf(board, keyboard); });
}

// The digit of square (row, col) of a kind's current board (-1: empty), and
// its pencil marks ("13": marks 1 and 3 on).
inline int ValueOf(int kind, int row, int col) {
  return WithBoard(kind, [&](const auto& board) { return int{board[row][col].Value}; });
}
inline std::string MarksOf(int kind, int row, int col) {
  return WithBoard(kind, [&](const auto& board) {
    std::string marks;
    for (int d = 1; d <= 9; ++d)
      if (board[row][col].Small.Get(d) == records::MarkOn) marks += char('0' + d);
    return marks;
  });
}

// Names the instances of a suite over the four kinds by the kind.
inline std::string KindName(const ::testing::TestParamInfo<int>& info) {
  return std::string(shell::KindAt(info.param)->name);
}

}  // namespace shelltest
