// The create dialog's jobs: attempt after attempt with the engines of the
// kind until one is accepted or the user cancels; an accepted puzzle becomes
// the current one with a fresh clock and undo history.
//
// The flag wndMain.CreateCanceled is tested after every attempt and again
// after the yield that follows an accepted one, and the dialog is never
// touched once it has been closed. The dialog object itself lives on until
// the job has returned (its Create handler runs the job).
#include <memory>

#include "dialogs/CreationEngines.h"
#include "dialogs/GeneratorSettings.h"
#include "dialogs/wndCreate.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "records/Records.h"
#include "shell/wndMain.h"

bool wndCreate::MakeAttempts(const GeneratorSettings::TThresholds& t, const std::function<void(std::int32_t)>& relax,
                             const std::function<bool(bool)>& generate, const std::function<bool()>& solve) {
  Progress->SetMaximum(t.FullTries);
  Progress->SetValue(0);
  std::int32_t tries = 0;
  for (;;) {
    relax(tries);
    bool ok = generate(t.CannedAllowed && tries > t.FullTries);
    if (tries < t.DiscardTries) ok = false;
    if (ok) ok = solve();
    ++tries;
    if (Cancelled()) return false;
    Progress->SetValue(GeneratorSettings::SingleProgress(tries, t.HalfTries, t.FullTries));
    platform::Yield();
    // A cancel during the yield after an accepted attempt installs nothing.
    if (ok) return !Cancelled();
  }
}

void wndCreate::Install(const std::function<void()>& store, const std::function<void()>& update,
                        const std::function<void()>& initSave) {
  wndMain& m = wndMain::Instance();
  Progress->SetValue(Progress->Maximum());
  store();
  m.ShowNo = ShowNone;
  m.AllEdTimer->SetText("");
  update();
  initSave();
  CloseAfterJob();
}

void wndCreate::SudCreateThread_Run() {
  if (Cancelled()) return;
  const std::int32_t diff = ChosenDifficulty();
  SudokuCreate::TSudokuInfo info{};
  info.Difficulty = static_cast<std::int8_t>(diff);
  const GeneratorSettings::TSudokuSettings s = GeneratorSettings::ForSudoku(diff);
  GeneratorSettings::ApplySudoku(s);
  const CreationEngines::TSudokuEngine engine = CreationEngines::SudokuEngine();
  auto work = std::make_unique<SudokuCreate::TCreateGrid>();
  auto play = std::make_unique<Sudoku::Board>();

  const bool accepted = MakeAttempts(
      s.Tries,
      [&](std::int32_t tries) {
        if (diff == records::DiffHard && tries > s.Tries.HalfTries) GeneratorSettings::ApplySudoku(s, true);
      },
      [&](bool fromLibrary) { return CreationEngines::Call(fromLibrary ? engine.Canned : engine.Create, diff, *work); },
      [&] { return CreationEngines::Call(engine.Solve, diff, *work, *play); });
  if (!accepted) return;

  Install(
      [&] {
        info.Elapsed = 0;
        info.State = records::StatePlaying;
        SudokuCreate::SudokuInfo = info;
        Sudoku::SudPaused = false;
        Sudoku::SudokuPuzzle = *play;
        Sudoku::SelectedRow = records::SelectNone;
        Sudoku::CheckMode = false;
      },
      [] { wndMain::Instance().UpdateSudoku(); }, &Sudoku::InitSave);
}

void wndCreate::FutCreateThread_Run() {
  if (Cancelled()) return;
  const std::int32_t diff = ChosenDifficulty();
  static constexpr int kN[3] = {5, 7, 9};
  const int n = kN[ChosenSize() == 0 ? 0 : ChosenSize() == 1 ? 1 : 2];
  FutoshikiCreate::TFutoshikiInfo info{};
  info.Difficulty = static_cast<std::int8_t>(diff);
  info.LastRow = static_cast<std::int8_t>(n - 1);
  info.LastCol = static_cast<std::int8_t>(n - 1);
  const GeneratorSettings::TFutoshikiSettings s = GeneratorSettings::ForFutoshiki(n, diff);
  GeneratorSettings::ApplyFutoshiki(s);
  const CreationEngines::TFutoshikiEngine engine = CreationEngines::FutoshikiEngine();
  auto work = std::make_unique<FutoshikiCreate::TCreateGrid>();
  auto play = std::make_unique<Futoshiki::Board>();

  const bool accepted = MakeAttempts(
      s.Tries,
      [&](std::int32_t tries) {
        if (diff == records::DiffHard && tries > s.Tries.HalfTries) GeneratorSettings::ApplyFutoshiki(s, true);
      },
      [&](bool fromLibrary) {
        return CreationEngines::Call(fromLibrary ? engine.Canned : engine.Create, n, diff, *work);
      },
      [&] { return CreationEngines::Call(engine.Solve, n, diff, *work, *play); });
  if (!accepted) return;

  Install(
      [&] {
        info.Elapsed = 0;
        info.State = records::StatePlaying;
        FutoshikiCreate::FutoshikiInfo = info;
        Futoshiki::FutPaused = false;
        Futoshiki::FutoshikiPuzzle = *play;
        Futoshiki::SelectedRow = records::SelectNone;
        Futoshiki::CheckMode = false;
      },
      [] { wndMain::Instance().UpdateFutoshiki(); }, &Futoshiki::InitSave);
}

// The Kakuro and Hexagon jobs set up their bar from the chosen board; their
// attempts need the Kakuro and Hexagon generators, which this program does
// not have yet, so the dialog waits for Cancel.
void wndCreate::KakCreateThread_Run() {
  if (Cancelled()) return;
  static constexpr int kLastCol[4] = {7, 9, 11, 13};
  const GeneratorSettings::TKakuroSettings s =
      GeneratorSettings::ForKakuro(kLastCol[ChosenSize()], ChosenDifficulty());
  Progress->SetMaximum(s.Tries.FullTries);
  Progress->SetValue(0);
}

void wndCreate::HexCreateThread_Run() {
  if (Cancelled()) return;
  const GeneratorSettings::THexagonSettings s =
      GeneratorSettings::ForHexagon(ChosenSize() == 0 ? 9 : 11, ChosenDifficulty());
  Progress->SetMaximum(s.Tries.FullTries);
  Progress->SetValue(0);
}
