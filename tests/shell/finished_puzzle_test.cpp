// A finished puzzle (revealed by Solve, or completed right by the player)
// stays finished on every page: its clock stays stopped and " Solved" stays
// in place of Pause through Undo, Redo, Check, page switches, the
// instructions, mode switches and cancelled dialogs; a revealed puzzle stays
// revealed through a saved file and a restart of the program. Only Restart,
// a created puzzle or a loaded one plays again.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "dialogs/Launchers.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrint.h"
#include "dialogs/wndPrintMult.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "platform/core/Files.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Window.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/shared/FrameCodes.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/DialogLinks.h"
#include "shell/FrameLayout.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"
#include "support/TestEnv.h"

namespace {

// Fills every open empty square of the area with its solution (value and
// keyboard text) except the last one in reading order, which is left empty;
// gives that square's solution.
template <class Board, class Open, class Solution>
int FillAllButLast(Board& b, int r0, int c0, int r1, int c1, Open open, Solution solution) {
  decltype(&b[0][0]) last = nullptr;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      auto& sq = b[r][c];
      if (!open(sq)) continue;
      sq.Value = static_cast<decltype(sq.Value)>(solution(sq));
      sq.ThisText.Set(std::to_string(solution(sq)));
      last = &sq;
    }
  if (!last) return -1;
  last->Value = -1;
  last->ThisText.Set("");
  return solution(*last);
}

int FillKind(int kind) {
  switch (kind) {
    case KindSudoku:
      return FillAllButLast(
          Sudoku::State.Puzzle, 0, 0, 8, 8, [](auto& sq) { return !sq.Fixed; },
          [](auto& sq) { return int{sq.Solution}; });
    case KindFutoshiki: {
      const auto& info = FutoshikiCreate::FutoshikiInfo;
      return FillAllButLast(
          Futoshiki::State.Puzzle, 0, 0, info.LastRow, info.LastCol, [](auto& sq) { return !sq.Fixed; },
          [](auto& sq) { return int{sq.Solution}; });
    }
    case KindKakuro: {
      const auto& info = KakuroCreate::KakuroInfo;
      return FillAllButLast(
          Kakuro::State.Puzzle, 0, 0, info.LastRow, info.LastCol,
          [](auto& sq) { return sq.Colour == Kakuro::ColourWhite; }, [](auto& sq) { return int{sq.Number}; });
    }
    case KindHexagon: {
      const auto& info = HexagonCreate::HexagonInfo;
      return FillAllButLast(
          Hexagon::State.Puzzle, 1, 1, info.LastRow, info.LastCol,
          [](auto& sq) { return sq.Colour == Hexagon::ColourWhite; }, [](auto& sq) { return int{sq.Number}; });
    }
    default: return -1;
  }
}

class FinishedPuzzle : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::remove(Preferences::SettingsFile().Path().c_str());
    dir_ = testenv::MakeTempDir("finished");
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

  void OpenWindow() {
    platform::seams::SetScreenAvailable({0, 0, 1920, 1080});
    Sudoku::State.Paused = Kakuro::State.Paused = Futoshiki::State.Paused = Hexagon::State.Paused = false;
    w = &wndMain::Instance();
    if (w->FirstTime) w->SimulateActivate();
    Show(GetParam(), RowSolve);
  }

  const shell::Kind& K() const { return *shell::KindAt(GetParam()); }
  void Show(int kind, int row) {
    w->SelectBtn[std::size_t(kind)]->SimulateMouseDown(5, shell::SelectorRowY(w->SelectBtn[0]->Height(), row));
  }
  void Push(int action) { w->AllbnPuzz[std::size_t(action)]->Push(); }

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

  // Opens a dialog of the kind and leaves it with Cancel.
  static void Cancelled(void (*launch)(const dialogs::DialogKind&), const shell::Kind& k) {
    bool shown = false;
    platform::seams::SetModalHook([&](platform::Window& d) {
      shown = true;
      if (auto* c = dynamic_cast<wndCreate*>(&d)) c->bnCancel->Push();
      else if (auto* p = dynamic_cast<wndPrint*>(&d)) p->bnCancel->Push();
      else if (auto* m = dynamic_cast<wndPrintMult*>(&d)) m->bnCancel->Push();
      else d.Close();
    });
    launch(*shell::DialogKindAt(k.index));
    platform::seams::SetModalHook(nullptr);
    EXPECT_TRUE(shown);
  }

  // Everything but Restart, Create and Load leaves a finished puzzle
  // finished, with its state and its time as they are.
  void ExpectStaysFinished(int state) {
    const int other = GetParam() == KindSudoku ? KindKakuro : KindSudoku;
    const struct {
      const char* what;
      std::function<void()> act;
    } actions[] = {
        {"Undo", [&] { Push(PuzzUndo); }},
        {"Redo", [&] { Push(PuzzRedo); }},
        {"Undo again", [&] { Push(PuzzUndo); }},
        {"Check", [&] { Push(PuzzCheck); }},
        {"another page and back", [&] { Show(other, RowSolve), Show(GetParam(), RowSolve); }},
        {"the instructions and back", [&] { Show(GetParam(), RowInstructions), Show(GetParam(), RowSolve); }},
        {"mouse mode", [&] { w->AllbnMode[ModeMouse]->Push(); }},
        {"keyboard mode", [&] { w->AllbnMode[ModeKeyboard]->Push(); }},
        {"Create cancelled", [&] { Cancelled(dialogs::LaunchCreate, K()); }},
        {"Print cancelled", [&] { Cancelled(dialogs::LaunchPrint, K()); }},
        {"Print multiple cancelled", [&] { Cancelled(dialogs::LaunchPrintMult, K()); }},
    };
    const std::int32_t elapsed = *K().elapsed;
    for (const auto& a : actions) {
      SCOPED_TRACE(a.what);
      a.act();
      EXPECT_TRUE(SolvedShown());
      EXPECT_EQ(*K().state, state);
      EXPECT_EQ(*K().elapsed, elapsed);
    }
  }

  wndMain* w = nullptr;
  std::string dir_;
};

TEST_P(FinishedPuzzle, RevealedStaysRevealedUntilRestart) {
  ASSERT_TRUE(Playing());
  Push(PuzzSolve);
  ASSERT_TRUE(SolvedShown());
  ASSERT_EQ(*K().state, records::StateRevealed);
  ExpectStaysFinished(records::StateRevealed);

  // After Undo the file saved says revealed, and loads back finished.
  Push(PuzzUndo);
  Save("revealed.dat");
  Push(PuzzRestart);
  EXPECT_TRUE(Playing());
  Load("revealed.dat");
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StateRevealed);

  // A restart of the program keeps it revealed.
  Startup::WriteSettingsAtClose();
  wndMain::Release();
  OpenWindow();
  EXPECT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StateRevealed);

  Push(PuzzRestart);
  EXPECT_TRUE(Playing());
}

TEST_P(FinishedPuzzle, CompletedByThePlayerStaysFinished) {
  ASSERT_TRUE(Playing());
  Save("playing.dat");
  w->AllbnMode[ModeKeyboard]->Push();
  const int digit = FillKind(GetParam());
  ASSERT_GE(digit, 1);
  K().ops->InitClick();  // the only empty square is the first one now
  platform::EditField* key = w->Boards[K().index].key;
  ASSERT_TRUE(key->Visible());
  key->SetText(std::to_string(digit));
  EXPECT_FALSE(key->Visible());
  ASSERT_TRUE(SolvedShown());
  EXPECT_EQ(*K().state, records::StatePlaying);
  ExpectStaysFinished(records::StatePlaying);

  Load("playing.dat");
  EXPECT_TRUE(Playing());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FinishedPuzzle,
                         ::testing::Values(KindSudoku, KindKakuro, KindFutoshiki, KindHexagon),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(shell::KindAt(info.param)->name);
                         });

}  // namespace
