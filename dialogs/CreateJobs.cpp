// The create dialog's job: attempt after attempt with the engines of the
// kind until one is accepted or the user cancels; an accepted puzzle becomes
// the current one with a fresh clock and undo history.
//
// The flag wndMain.CreateCanceled is tested after every attempt and again
// after the yield that follows an accepted one, and the dialog is never
// touched once it has been closed. That last test decides: a Cancel before it
// keeps the old puzzle; from it on the new puzzle is installed and the page
// laid out without handling any event, and the dialog closes as after
// Create, so that what the user sees agrees with what happened. The dialog
// object itself lives on until the job has returned (its Create handler runs
// the job).
#include "dialogs/DialogHost.h"
#include "dialogs/DialogKind.h"
#include "dialogs/JobProgress.h"
#include "dialogs/PuzzleMaker.h"
#include "dialogs/wndCreate.h"
#include "platform/core/Threads.h"
#include "platform/gui/Controls.h"
#include "play/shared/FrameCodes.h"

void wndCreate::CreateThread_Run(const dialogs::DialogKind& kind) {
  if (Cancelled()) return;
  const dialogs::PuzzleMaker maker = kind.maker({ChosenDifficulty(), ChosenSize(), false});
  const GeneratorSettings::TThresholds& t = maker.tries;
  Progress->SetMaximum(t.FullTries);
  Progress->SetValue(0);

  const bool accepted = engines::AttemptUntilAccepted(
      maker, t.DiscardTries, [this] { return Cancelled(); },
      [this, &t](std::int32_t tries) {
        Progress->SetValue(GeneratorSettings::SingleProgress(tries, t.HalfTries, t.FullTries));
      });
  if (!accepted) return;
  // No yield has come since the last cancel check.
  const platform::EventHold hold;
  CommitJob();

  // A full bar; the new puzzle (with no digit highlighted, for kinds that
  // highlight digits rather than list combinations), an empty clock field,
  // the page laid out and the undo history restarted.
  dialogs::DialogHost& m = dialogs::Host();
  Progress->SetValue(Progress->Maximum());
  maker.install();
  if (!kind.possList()) m.ShowNo() = ShowNone;
  m.AllEdTimer()->SetText("");
  kind.Update();
  kind.InitSave();
  CloseAfterJob();
}
