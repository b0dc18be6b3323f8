#include "play/futoshiki/Futoshiki.h"

#include <algorithm>
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiRules.h"
#include "play/futoshiki/FutoshikiView.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/Candidates.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/Snapshots.h"
#include "platform/core/Threads.h"
#include "shell/wndMain.h"

namespace Futoshiki {

namespace {

using FutoshikiCreate::FutoshikiInfo;

play::UndoIndexes Indexes() { return play::UndoIndexes{ThisSaveIdx, IdxSaveIdx, MinSaveIdx, MaxSaveIdx}; }

auto Ring(int n) { return play::MakeUndoRing(Indexes(), SaveFutoshikiPuzzle, SaveInfo, n - 1, n - 1); }

int Pitch(int n) { return play::Trunc(static_cast<double>(View::CanvasWidth()) / n); }

bool SelectionOnBoard(int n) { return SelectedRow >= 0 && SelectedRow < n && SelectedCol >= 0 && SelectedCol < n; }

// Puts the key field over the box of (row, col) with the square's text, the
// text size and height for its length, the focus and the caret at the end.
void PlaceKeyField(int row, int col, int p, int s) {
  ThisInitClick = true;
  const std::string text = FutoshikiPuzzle[row][col].ThisText.Get();
  const int len = static_cast<int>(text.size());
  if (text.empty()) {
    View::KeySetText(" ");
    View::KeySetTextSize(NumFont.Get(1));
    View::KeySetText("");
  } else {
    View::KeySetText(text);
    View::KeySetTextSize(NumFont.Get(len));
  }
  View::KeyShow(true);
  View::KeySetHeight(EdHeight.Get(len));
  View::KeySetLeft(View::CanvasLeft() + col * p + 4);
  View::KeySetTop(play::Trunc(View::CanvasTop() + row * p + (s - View::KeyHeight()) / 2.0));
  View::KeyFocusEnd();
  View::RefreshCanvas();
  ThisInitClick = false;
}

void UndoOrRedo(int n, bool back) {
  Preferences::TSaveInfo restored;
  if (!Ring(n).Step(back, FutoshikiPuzzle, restored)) return;
  CheckMode = false;
  KeyboardMode = restored.KeyboardMode;
  SelectedRow = restored.SelectedRow;
  SelectedCol = restored.SelectedCol;
  CheckFilled();
  View::RefreshCanvas();
  if (!(ThisSaveIdx > MinSaveIdx && SelectedRow < 0)) ReClick();
  // A field left showing with nothing selected would pass typing on to no
  // square: it goes away with the selection.
  if (SelectedRow < 0 || !KeyboardMode) View::KeyShow(false);
}

}  // namespace

int BoardSize() {
  const int lastRow = FutoshikiInfo.LastRow;
  const int lastCol = FutoshikiInfo.LastCol;
  return BoardSizeOk(lastRow, lastCol) ? lastCol + 1 : 0;
}

void ClickCanvas(int x, int y) {
  if (FutPaused) return;
  const int n = BoardSize();
  if (n == 0) return;
  const int canvasWidth = View::CanvasWidth();
  const PressSpot spot = LocatePress(x, y, canvasWidth, n);
  if (spot.area == PressArea::Outside) return;
  const BoardGeometry g = GeometryFor(canvasWidth, n);
  const int row = spot.row, col = spot.col;
  TSolveSquare& sq = FutoshikiPuzzle[row][col];
  if (sq.Fixed && (KeyboardMode || spot.area == PressArea::Box)) return;

  const bool wasCheck = CheckMode;
  CheckMode = false;
  SelectedRow = row;
  SelectedCol = col;
  const bool contextual = View::IsContextualClick();

  if (KeyboardMode) {
    PlaceKeyField(row, col, g.p, g.s);
    return;
  }

  View::KeyShow(false);
  bool filledBoard = false;
  bool entryChanged = false;
  if (!contextual && spot.area == PressArea::Box && sq.Value >= 0) {
    sq.Value = records::ValueEmpty;
    entryChanged = true;
  } else {
    int code = 0;
    if (spot.area == PressArea::Box) code = spot.digit;
    if (spot.area == PressArea::RightGap) code = SignCode(FutoshikiPuzzle, n, row, col, true);
    if (spot.area == PressArea::GapBelow) code = SignCode(FutoshikiPuzzle, n, row, col, false);
    if (code >= 1 && code <= 9) {
      if (code > n) {
        if (wasCheck) View::RefreshCanvas();
        return;
      }
      if (!contextual) {
        sq.Value = static_cast<std::int8_t>(code);
        entryChanged = true;
        filledBoard = CheckFilled() == 0;
      } else {
        sq.Small.Set(code, static_cast<std::int8_t>(1 - sq.Small.Get(code)));
      }
    } else if (code >= CodeAcrossGreater) {
      PruneSign(FutoshikiPuzzle, n, row, col, code);
      View::RefreshCanvas();
      return;
    }
  }

  if (wasCheck || filledBoard) {
    View::RefreshCanvas();
  } else {
    View::RefreshCanvasRect(col * g.p, row * g.p, g.p, g.p);
    if (entryChanged) View::RefreshCanvasRect(col * g.p, row * g.p - 5, g.p + 10, g.p + 10);
  }
}

int CheckFilled() {
  const int n = BoardSize();
  if (n == 0) return 3;
  const FillCount fc = CountEmpty(FutoshikiPuzzle, n, KeyboardMode);
  if (fc.empty == 0) {
    SelectedRow = records::SelectNone;
    View::KeyShow(false);
    CheckMode = true;
    if (fc.allRight) {
      View::StopTimer();
      View::ShowCompleted();
    }
  }
  return fc.empty;
}

void IncSave() {
  const int n = BoardSize();
  if (n > 0) Ring(n).Record(FutoshikiPuzzle, KeyboardMode, SelectedRow, SelectedCol);
  SetButtons();
}

void InitSave() {
  const int n = BoardSize();
  if (n > 0) {
    Ring(n).Clear();
  } else {
    play::ResetIndexes(Indexes());
  }
  IncSave();
}

void bnModeAction(int mode) {
  CheckMode = false;
  if (mode != 0 && mode != 1) return;
  const int n = BoardSize();
  const bool toKeyboard = mode == 1;
  // The representation of the mode in force is the only current one; a press
  // of that mode again has nothing to convert from.
  if (n > 0 && toKeyboard != KeyboardMode) {
    if (toKeyboard) {
      play::ConvertMarksToTexts(FutoshikiPuzzle, n - 1, n - 1);
    } else {
      play::ConvertTextsToMarks(FutoshikiPuzzle, n - 1, n - 1);
    }
  }
  KeyboardMode = toKeyboard;
  ReClick();
  View::RefreshCanvas();
}

void bnPuzzAction(int index) {
  const int n = BoardSize();
  if (n == 0) {
    SetButtons();
    return;
  }
  switch (index) {
    case PuzzRestart:
      CheckMode = false;
      RestartBoard(FutoshikiPuzzle, n);
      InitClick();
      View::RefreshCanvas();
      FutoshikiInfo.State = records::StatePlaying;
      View::ClearClockText();
      FutoshikiInfo.Elapsed = 0;
      View::StartTimer();
      break;
    case PuzzSolve:
      SolveBoard(FutoshikiPuzzle, n);
      SelectedRow = records::SelectNone;
      View::KeyShow(false);
      CheckFilled();
      View::StopTimer();
      FutoshikiInfo.State = records::StateRevealed;
      View::RefreshCanvas();
      break;
    case PuzzCheck:
      CheckMode = true;
      View::RefreshCanvas();
      break;
    case PuzzUndo:
    case PuzzRedo:
      UndoOrRedo(n, index == PuzzUndo);
      break;
    case PuzzPencilmarks:
      if (KeyboardMode) return;
      PencilmarkBoard(FutoshikiPuzzle, n);
      View::RefreshCanvas();
      break;
    default:
      break;
  }
  SetButtons();
}

void InitClick() {
  const int n = BoardSize();
  if (!KeyboardMode || n == 0) {
    View::KeyShow(false);
    return;
  }
  const int p = Pitch(n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (FutoshikiPuzzle[r][c].Value < 0) {
        ClickCanvas(play::Trunc(p * (c + 0.5)), p * r + 3);
        return;
      }
    }
  }
}

void ReClick() {
  const int n = BoardSize();
  if (!KeyboardMode || SelectedRow < 0 || n == 0 || !SelectionOnBoard(n)) {
    InitClick();
    return;
  }
  const int p = Pitch(n);
  ClickCanvas(p * SelectedCol + 3, p * SelectedRow + 3);
}

void SetButtons() {
  const int n = BoardSize();
  const bool allFilled = n == 0 || AllOpenFilled(FutoshikiPuzzle, n);
  View::SetModeButtons(KeyboardMode);
  View::SetPuzzEnabled(PuzzSolve, !allFilled);
  View::SetPuzzEnabled(PuzzCheck, !CheckMode);
  View::SetPuzzEnabled(PuzzUndo, MinSaveIdx < ThisSaveIdx);
  View::SetPuzzEnabled(PuzzRedo, ThisSaveIdx < MaxSaveIdx);
  View::SetPuzzEnabled(PuzzPencilmarks, !KeyboardMode);
}

void KeyTextChanged() {
  if (ThisInitClick) return;
  const int n = BoardSize();
  // With nothing selected the text belongs to no square.
  if (n == 0 || !SelectionOnBoard(n)) {
    View::KeyShow(false);
    return;
  }
  const std::string raw = View::KeyText();
  const std::string text = play::EntryDigitsOf(raw, play::kKeyFieldLimit);
  if (text != raw) {
    // Only the digits 1-9 may enter a square (a paste or a drop can bring
    // anything); putting the cleaned text back raises this event again.
    View::KeySetText(text);
    View::KeyFocusEnd();
    return;
  }
  const int p = Pitch(n);
  if (CheckMode) {
    CheckMode = false;
    View::RefreshCanvas();
  }
  TSolveSquare& sq = FutoshikiPuzzle[SelectedRow][SelectedCol];
  sq.ThisText.Set(text);
  if (text.size() == 1) {
    sq.Value = play::NumericValueOf(text);
    if (CheckFilled() == 0) {
      SelectedRow = records::SelectNone;
      CheckMode = true;
      View::KeySetTop(0);
      View::KeySetHeight(0);
      View::RefreshCanvas();
      View::KeyShow(false);
      SetButtons();
      return;
    }
  } else {
    sq.Value = records::ValueEmpty;
  }
  const int len = std::min<int>(static_cast<int>(text.size()), 10);
  View::KeySetTextSize(NumFont.Get(len));
  View::KeySetHeight(EdHeight.Get(len));
  View::KeySetTop(play::Trunc(View::CanvasTop() + SelectedRow * p + (4.0 * p / 5.0 - View::KeyHeight()) / 2.0));
  SetButtons();
}

bool KeyDown(const std::string& key) {
  const int n = BoardSize();
  if (n == 0 || !SelectionOnBoard(n)) {
    View::KeyShow(false);
    return true;
  }
  const std::string text = View::KeyText();
  const play::KeyDecision decision = play::ClassifyKey(key, View::KeyCaret(), static_cast<int>(text.size()));
  if (decision.move == play::Move::None) return decision.consume;

  const int row = SelectedRow, col = SelectedCol;
  const int empty = CheckFilled();
  SelectedRow = row;
  SelectedCol = col;
  MoveSelection(FutoshikiPuzzle, n, empty, decision.move, SelectedRow, SelectedCol);
  const int p = Pitch(n);
  ClickCanvas(p * SelectedCol, p * SelectedRow + 3);
  return true;
}

}  // namespace Futoshiki
