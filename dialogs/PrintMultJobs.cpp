// The print-multiple jobs: wndMain.nToCreate new puzzles of the chosen
// difficulty and size, one after the other, each copied into its slot of the
// kind's print buffer. The current puzzle of the kind is never touched.
//
// wndMain.CreateCanceled is tested after every attempt, and again before the
// dialog is used after a yield; a board whose copy has begun is copied whole.
#include <algorithm>
#include <memory>

#include "dialogs/CreationEngines.h"
#include "dialogs/GeneratorSettings.h"
#include "dialogs/wndPrintMult.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/sudoku/SudokuBoard.h"
#include "records/Records.h"
#include "shell/wndMain.h"

namespace {
// Puzzles a run may make: no more than a print buffer holds.
int PuzzleCount(const wndMain& m) { return std::clamp(m.nToCreate, 0, 24); }

// Copies rows and columns 0..last of the play grid into a slot, square by
// square, yielding after each square and each row.
template <class Board>
void CopyToSlot(const Board& play, Board& slot, int lastRow, int lastCol) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      slot[r][c] = play[r][c];
      platform::Yield();
    }
    platform::Yield();
  }
}
}  // namespace

bool wndPrintMult::MakePuzzles(std::int32_t fullTries, bool cannedAllowed,
                               const std::function<void(std::int32_t)>& relax,
                               const std::function<bool(bool)>& generate, const std::function<bool()>& solve,
                               const std::function<void(int)>& copyToSlot) {
  const int count = PuzzleCount(wndMain::Instance());
  Progress->SetMaximum(count * fullTries);
  Progress->SetValue(0);
  for (int k = 1; k <= count; ++k) {
    std::int32_t tries = 0;
    for (;;) {
      relax(tries);
      bool ok = generate(cannedAllowed && tries > fullTries);
      if (ok) ok = solve();
      ++tries;
      if (Cancelled()) return false;
      Progress->SetValue(GeneratorSettings::MultiProgress(k, tries, fullTries, Progress->Maximum()));
      platform::Yield();
      if (ok) break;
    }
    if (Cancelled()) return false;
    Progress->SetValue(std::min(k * fullTries, Progress->Maximum()));
    copyToSlot(k - 1);
    platform::Yield();
  }
  return true;
}

void wndPrintMult::SudCreateMultThread_Run() {
  if (Cancelled()) return;
  const std::int32_t diff = ChosenDifficulty();
  const GeneratorSettings::TSudokuSettings s = GeneratorSettings::ForSudoku(diff);
  GeneratorSettings::ApplySudoku(s);
  const CreationEngines::TSudokuEngine engine = CreationEngines::SudokuEngine();
  auto work = std::make_unique<SudokuCreate::TCreateGrid>();
  auto play = std::make_unique<Sudoku::Board>();

  const bool made = MakePuzzles(
      s.Tries.FullTries, s.Tries.CannedAllowed, [](std::int32_t) {},
      [&](bool fromLibrary) { return CreationEngines::Call(fromLibrary ? engine.Canned : engine.Create, diff, *work); },
      [&] { return CreationEngines::Call(engine.Solve, diff, *work, *play); },
      [&](int slot) { CopyToSlot(*play, Sudoku::PrintSudokuPuzzle[slot], 8, 8); });
  if (made) CloseAfterJob();
}

void wndPrintMult::FutCreateMultThread_Run() {
  if (Cancelled()) return;
  wndMain& m = wndMain::Instance();
  const std::int32_t diff = ChosenDifficulty();
  const int n = rbSize[0]->Value() ? 5 : 9;
  const GeneratorSettings::TFutoshikiSettings s = GeneratorSettings::ForFutoshiki(n, diff);
  GeneratorSettings::ApplyFutoshiki(s);
  const CreationEngines::TFutoshikiEngine engine = CreationEngines::FutoshikiEngine();
  auto work = std::make_unique<FutoshikiCreate::TCreateGrid>();
  auto play = std::make_unique<Futoshiki::Board>();

  const bool made = MakePuzzles(
      s.Tries.FullTries, s.Tries.CannedAllowed,
      [&](std::int32_t tries) {
        // The relaxed setting, once written, stays for the rest of the run.
        if (tries > s.Tries.FullTries && diff == records::DiffHard) GeneratorSettings::ApplyFutoshiki(s, true);
      },
      [&](bool fromLibrary) {
        return CreationEngines::Call(fromLibrary ? engine.Canned : engine.Create, n, diff, *work);
      },
      [&] { return CreationEngines::Call(engine.Solve, n, diff, *work, *play); },
      [&](int slot) { CopyToSlot(*play, Futoshiki::PrintFutoshikiPuzzle[slot], n - 1, n - 1); });
  if (!made) return;
  m.nPrintRows = n - 1;
  m.nPrintCols = n - 1;
  CloseAfterJob();
}

// The Kakuro and Hexagon jobs set up their bar from the chosen board; their
// attempts need the Kakuro and Hexagon generators, which this program does
// not have yet, so the dialog waits for Cancel.
void wndPrintMult::KakCreateMultThread_Run() {
  if (Cancelled()) return;
  const GeneratorSettings::TKakuroSettings s =
      GeneratorSettings::ForKakuro(rbSize[0]->Value() ? 7 : 13, ChosenDifficulty());
  Progress->SetMaximum(PuzzleCount(wndMain::Instance()) * s.Tries.FullTries);
  Progress->SetValue(0);
}

void wndPrintMult::HexCreateMultThread_Run() {
  if (Cancelled()) return;
  const GeneratorSettings::THexagonSettings s =
      GeneratorSettings::ForHexagon(rbSize[0]->Value() ? 9 : 11, ChosenDifficulty());
  Progress->SetMaximum(PuzzleCount(wndMain::Instance()) * s.Tries.FullTries);
  Progress->SetValue(0);
}
