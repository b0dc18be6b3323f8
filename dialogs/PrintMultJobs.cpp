// The print-multiple job: wndMain.nToCreate new puzzles of the chosen
// difficulty and size, one after the other, each copied into its slot of the
// kind's print buffer. The current puzzle of the kind is never touched.
//
// wndMain.CreateCanceled is tested after every attempt, and again before the
// dialog is used after a yield; a board whose copy has begun is copied whole.
#include <algorithm>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogKind.h"
#include "dialogs/JobProgress.h"
#include "dialogs/PuzzleMaker.h"
#include "dialogs/wndPrintMult.h"
#include "platform/gui/Controls.h"

void wndPrintMult::CreateMultThread_Run(const dialogs::DialogKind& kind) {
  if (Cancelled()) return;
  dialogs::DialogHost& m = dialogs::Host();
  const dialogs::PuzzleMaker maker = kind.maker({ChosenDifficulty(), rbSize[0]->Value() ? 0 : 1, true});
  // No more puzzles than a print buffer holds.
  const int count = std::clamp(m.nToCreate(), 0, 24);
  const std::int32_t fullTries = maker.tries.FullTries;
  Progress->SetMaximum(count * fullTries);
  Progress->SetValue(0);

  // Every attempt counts: the print-multiple job throws none away.
  if (!engines::AttemptSeries(
          maker, count, [this] { return Cancelled(); },
          [this, fullTries](int k, std::int32_t tries) {
            Progress->SetValue(GeneratorSettings::MultiProgress(k, tries, fullTries, Progress->Maximum()));
          },
          [this, &maker, fullTries](int k) {
            Progress->SetValue(std::min(k * fullTries, Progress->Maximum()));
            maker.toPrintSlot(k - 1);
          }))
    return;
  if (maker.printLastRow >= 0) {
    m.nPrintRows() = maker.printLastRow;
    m.nPrintCols() = maker.printLastCol;
  }
  CloseAfterJob();
}
