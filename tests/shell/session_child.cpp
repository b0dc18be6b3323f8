// A run of the program for the tests of how a run ends: the program's own
// start, event loop and end (Startup::Main), with a move played on the
// Sudoku page once the window is open. Its standard output tells the test
// where the run stands:
//   "played <row> <column> <digit>"  the digit is on the board (keyboard mode);
//   "waiting on the close"           the window was closed and its close waits
//                                    (on its message): only printed with the
//                                    argument "close", which closes the window
//                                    after the move.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/gui/Controls.h"
#include "play/shared/FrameCodes.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/Kinds.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"

namespace {
constexpr int kDigit = 7;

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void PlayAMove() {
  wndMain& w = wndMain::Instance();
  w.AllbnMode[1]->Push();  // keyboard mode
  shell::KindAt(KindSudoku)->ops->InitClick();  // the first open square is selected
  const int row = Sudoku::State.SelectedRow;
  const int col = Sudoku::State.SelectedCol;
  w.Boards[std::size_t(shell::KindAt(KindSudoku)->index)].key->SetText(std::to_string(kDigit));
  Say("played " + std::to_string(row) + " " + std::to_string(col) + " " +
      std::to_string(Sudoku::State.Puzzle[row][col].Value));
}
}  // namespace

int main(int argc, char** argv) {
  const bool close = argc > 1 && std::strcmp(argv[1], "close") == 0;
  Startup::seams::SetBeforeEventLoop([close] {
    wndMain& w = wndMain::Instance();
    // The move is played in the event loop, once the window has been shown
    // and activated as the system does it.
    auto* play = w.Create<platform::Timer>("sessionPlay");
    play->SetMode(platform::Timer::kModeSingle);
    play->SetPeriod(1);
    play->Action = [&w, close] {
      PlayAMove();
      if (!close) return;
      // The close runs to its end before any timer of this loop ticks again,
      // unless it waits in a loop of its own.
      auto* watch = w.Create<platform::Timer>("sessionWatch");
      watch->SetMode(platform::Timer::kModeSingle);
      watch->SetPeriod(1);
      watch->Action = [] { Say("waiting on the close"); };
      w.SimulateCloseBox();
    };
  });
  return Startup::Main(argc, argv);
}
