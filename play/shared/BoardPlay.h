#pragma once
// The play of a Latin-square board on the main window that is the same for
// every such kind: the undo steps, the completion test, the button states,
// the input-mode switch, the puzzle actions, the key field and the
// re-selection. Each kind keeps its own board, press handling and drawing;
// a press places the field through PlaceKeyField, a relayout through
// RestoreKeyField, each given the pitch and the box to centre on.
//
// Kind (all static):
//   using View = play::BoardView<...>;          the kind's controls
//   Puzzle, SelectedRow, SelectedCol, KeyboardMode, CheckMode, ThisInitClick,
//   NumFont, EdHeight, ThisSaveIdx, IdxSaveIdx, MinSaveIdx, MaxSaveIdx,
//   SaveBoards, SaveInfos, Info                  references to the module state
//   int Size();                                  N, or 0 for a board not played
//   int Pitch(int n);                            distance between squares
//   double TypingBox(int p);                     the height the field is centred on while typing
//   int Block;                                   block side of the elimination, 0 for none
//   bool RestartKeepsHistory, RestartClearsGivens;
//   void ClickCanvas(int x, int y);              the kind's board press
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Threads.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/BoardRules.h"
#include "play/shared/Candidates.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/Navigation.h"
#include "play/shared/Snapshots.h"
#include "play/shared/UndoRing.h"
#include "records/Records.h"
#include "play/shared/FrameCodes.h"

namespace play {

template <class Kind>
struct BoardPlay {
  using View = typename Kind::View;

  static UndoIndexes Indexes() {
    return UndoIndexes{Kind::ThisSaveIdx, Kind::IdxSaveIdx, Kind::MinSaveIdx, Kind::MaxSaveIdx};
  }
  static auto Ring(int n) { return MakeUndoRing(Indexes(), Kind::SaveBoards, Kind::SaveInfos, n - 1, n - 1); }

  static bool SelectionOnBoard(int n) {
    return Kind::SelectedRow >= 0 && Kind::SelectedRow < n && Kind::SelectedCol >= 0 && Kind::SelectedCol < n;
  }

  // A selected square that typing may change: on the board and not a given.
  // A press beside a given (on a sign) or a mode switch can leave a given
  // selected; the key field never writes to it.
  static bool SelectionTypable(int n) {
    return SelectionOnBoard(n) && !Kind::Puzzle[Kind::SelectedRow][Kind::SelectedCol].Fixed;
  }

  // The field's text size and height for a text of len characters.
  static int TableIndex(std::size_t len) { return static_cast<int>(std::min<std::size_t>(len, 10)); }

  // ---- undo steps ----------------------------------------------------

  // Text typed into a square since the last undo step was recorded.
  static inline bool typedSinceStep = false;

  static void IncSave() {
    typedSinceStep = false;
    const int n = Kind::Size();
    if (n > 0) Ring(n).Record(Kind::Puzzle, Kind::KeyboardMode, Kind::SelectedRow, Kind::SelectedCol);
    SetButtons();
  }

  static void InitSave() {
    const int n = Kind::Size();
    if (n > 0)
      Ring(n).Clear();
    else
      ResetIndexes(Indexes());
    IncSave();
  }

  // ---- completion ----------------------------------------------------

  static int CheckFilled() {
    const int n = Kind::Size();
    if (n == 0) return 3;
    const FillCount fc = CountEmpty(Kind::Puzzle, n, Kind::KeyboardMode);
    if (fc.empty == 0) {
      Kind::SelectedRow = records::SelectNone;
      View::KeyShow(false);
      Kind::CheckMode = true;
      if (fc.allRight) {
        View::StopTimer();
        View::ShowCompleted();
      }
    }
    return fc.empty;
  }

  // ---- button states -------------------------------------------------

  static void SetButtons() {
    const int n = Kind::Size();
    const bool allFilled = n == 0 || AllOpenFilled(Kind::Puzzle, n);
    const UndoIndexes ix = Indexes();
    View::SetModeButtons(Kind::KeyboardMode);
    View::SetPuzzEnabled(PuzzSolve, !allFilled);
    View::SetPuzzEnabled(PuzzCheck, !Kind::CheckMode);
    View::SetPuzzEnabled(PuzzUndo, CanUndo(ix));
    View::SetPuzzEnabled(PuzzRedo, CanRedo(ix));
    View::SetPuzzEnabled(PuzzPencilmarks, !Kind::KeyboardMode);
  }

  // ---- input modes ---------------------------------------------------

  static void bnModeAction(int index) {
    Kind::CheckMode = false;
    if (index != ModeMouse && index != ModeKeyboard) return;
    const int n = Kind::Size();
    const bool toKeyboard = index == ModeKeyboard;
    // The representation of the mode in force is the only current one; a
    // press of that mode again has nothing to convert from, and converting
    // the stale other one would lose what was entered.
    if (n > 0 && toKeyboard != Kind::KeyboardMode) {
      if (toKeyboard)
        ConvertMarksToTexts(Kind::Puzzle, n - 1, n - 1);
      else
        ConvertTextsToMarks(Kind::Puzzle, n - 1, n - 1);
    }
    Kind::KeyboardMode = toKeyboard;
    ReClick();
    View::RefreshCanvas();
  }

  // ---- puzzle actions ------------------------------------------------

  static void bnPuzzAction(int index) {
    const int n = Kind::Size();
    if (n > 0) {
      switch (index) {
        case PuzzRestart: Restart(n); break;
        case PuzzSolve: Solve(n); break;
        case PuzzCheck:
          Kind::CheckMode = true;
          View::RefreshCanvas();
          break;
        case PuzzUndo:
        case PuzzRedo: UndoRedo(n, index == PuzzUndo); break;
        case PuzzPencilmarks:
          if (Kind::KeyboardMode) return;  // nothing at all, not even the buttons
          PencilmarkBoard(Kind::Puzzle, n, Kind::Block);
          View::RefreshCanvas();
          break;
        default: break;
      }
    }
    SetButtons();
  }

  static void Restart(int n) {
    Kind::CheckMode = false;
    RestartBoard(Kind::Puzzle, n, Kind::RestartClearsGivens);
    InitClick();
    if (!Kind::RestartKeepsHistory) InitSave();
    View::RefreshCanvas();
    Kind::Info.State = records::StatePlaying;
    View::ClearClockText();
    Kind::Info.Elapsed = 0;
    View::StartTimer();
  }

  static void Solve(int n) {
    SolveBoard(Kind::Puzzle, n);
    Kind::SelectedRow = records::SelectNone;
    CheckFilled();
    View::KeyShow(false);
    View::StopTimer();
    Kind::Info.State = records::StateRevealed;
    View::RefreshCanvas();
  }

  // Undo (back) or Redo within the ring's bounds; beyond them nothing
  // changes but the buttons.
  static void UndoRedo(int n, bool back) {
    // Digits typed into the key field enter the history only at the next
    // step; record them first, so that Undo takes back just what was typed
    // and Redo can bring it back, instead of losing it for good.
    if (typedSinceStep) Ring(n).Record(Kind::Puzzle, Kind::KeyboardMode, Kind::SelectedRow, Kind::SelectedCol);
    typedSinceStep = false;
    Preferences::TSaveInfo restored;
    if (!Ring(n).Step(back, Kind::Puzzle, restored)) return;
    Kind::CheckMode = false;
    Kind::KeyboardMode = restored.KeyboardMode;
    Kind::SelectedRow = restored.SelectedRow;
    Kind::SelectedCol = restored.SelectedCol;
    CheckFilled();
    View::RefreshCanvas();
    if (!(Kind::ThisSaveIdx > Kind::MinSaveIdx && Kind::SelectedRow < 0)) ReClick();
    // A field left showing with nothing selected (or a given selected) would
    // pass typing on to the wrong square: it goes away.
    if (Kind::SelectedRow < 0 || !Kind::KeyboardMode || !SelectionTypable(n)) View::KeyShow(false);
  }

  // ---- key field -----------------------------------------------------

  // The keyboard branch of a press on (row, col): the field over the square
  // with the square's text, sized for it, centred on a box of `box` pixels
  // of a pitch p, focused with the caret at the end; the board repainted.
  static void PlaceKeyField(int row, int col, int p, int box) {
    Kind::ThisInitClick = true;
    const std::string text = Kind::Puzzle[row][col].ThisText.Get();
    const int len = TableIndex(text.size());
    if (text.empty()) {
      View::KeySetText(" ");
      View::KeySetTextSize(Kind::NumFont[1]);
      View::KeySetText("");
    } else {
      View::KeySetText(text);
      View::KeySetTextSize(Kind::NumFont[len]);
    }
    View::KeyShow(true);
    View::KeySetHeight(Kind::EdHeight[len]);
    View::KeySetLeft(View::CanvasLeft() + col * p + 4);
    View::KeySetTop(Trunc(View::CanvasTop() + row * p + (box - View::KeyHeight()) / 2.0));
    View::KeyFocusEnd();
    View::RefreshCanvas();
    Kind::ThisInitClick = false;
  }

  // After a relayout: unless the board has no place on the page (laidOut
  // false) or is paused, in keyboard mode with a square selected on a grid
  // that is not full, the field is back on that square (when it is not a
  // given) with its text, its limit and height, centred on a box of `box`
  // pixels of a pitch p, focused with the caret at the end. Otherwise it is
  // hidden. The completion test runs only when everything before it holds.
  static void RestoreKeyField(bool laidOut, bool paused, int p, int box) {
    const int n = Kind::Size();
    const bool show =
        laidOut && !paused && Kind::KeyboardMode && n > 0 && SelectionOnBoard(n) && CheckFilled() > 0 &&
        SelectionTypable(n);
    if (!show) {
      View::KeyShow(false);
      return;
    }
    const std::string text = Kind::Puzzle[Kind::SelectedRow][Kind::SelectedCol].ThisText.Get();
    View::KeyShow(true);
    View::KeySetLimit(kKeyFieldLimit);
    Kind::ThisInitClick = true;
    View::KeySetText(text);
    Kind::ThisInitClick = false;
    View::KeySetHeight(Kind::EdHeight[TableIndex(text.size())]);
    View::KeySetLeft(View::CanvasLeft() + Kind::SelectedCol * p + 4);
    View::KeySetTop(Trunc(View::CanvasTop() + Kind::SelectedRow * p + (box - View::KeyHeight()) / 2.0));
    View::KeyFocusEnd();
  }

  static void KeyTextChanged() {
    if (Kind::ThisInitClick) return;
    const int n = Kind::Size();
    if (n == 0 || !SelectionTypable(n)) {
      // Nothing selected, or a given: the text belongs to no square, and the
      // field goes.
      View::KeyShow(false);
      return;
    }
    const std::string raw = View::KeyText();
    const std::string text = EntryDigitsOf(raw, kKeyFieldLimit);
    if (text != raw) {
      // Only the digits 1-9 may enter a square (a paste or a drop can bring
      // anything); putting the cleaned text back raises this event again.
      View::KeySetText(text);
      View::KeyFocusEnd();
      return;
    }
    const int p = Kind::Pitch(n);
    if (Kind::CheckMode) {
      Kind::CheckMode = false;
      View::RefreshCanvas();
    }
    auto& sq = Kind::Puzzle[Kind::SelectedRow][Kind::SelectedCol];
    sq.ThisText.Set(text);
    typedSinceStep = true;
    if (text.size() == 1) {
      sq.Value = NumericValueOf(text);
      if (CheckFilled() == 0) {
        Kind::SelectedRow = records::SelectNone;
        Kind::CheckMode = true;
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
    const int len = TableIndex(text.size());
    View::KeySetTextSize(Kind::NumFont[len]);
    View::KeySetHeight(Kind::EdHeight[len]);
    View::KeySetTop(
        Trunc(View::CanvasTop() + Kind::SelectedRow * p + (Kind::TypingBox(p) - View::KeyHeight()) / 2.0));
    SetButtons();
  }

  // True when the key is consumed.
  static bool KeyDown(const std::string& key) {
    const int n = Kind::Size();
    if (n == 0 || !SelectionTypable(n)) {
      // Nothing selected, or a given: no key reaches a square, and the field
      // goes.
      View::KeyShow(false);
      return true;
    }
    const KeyDecision decision =
        ClassifyKey(key, View::KeyCaret(), static_cast<int>(View::KeyText().size()));
    if (decision.move == Move::None) return decision.consume;

    const int row = Kind::SelectedRow, col = Kind::SelectedCol;
    const int empty = CheckFilled();
    Kind::SelectedRow = row;
    Kind::SelectedCol = col;
    MoveSelectionOn(Kind::Puzzle, n, empty, decision.move, Kind::SelectedRow, Kind::SelectedCol);
    const int p = Kind::Pitch(n);
    Kind::ClickCanvas(p * Kind::SelectedCol, p * Kind::SelectedRow + 3);
    return true;
  }

  // ---- re-selection --------------------------------------------------

  // Keyboard mode: presses the first empty square in reading order. Mouse
  // mode: hides the field.
  static void InitClick() {
    const int n = Kind::Size();
    if (!Kind::KeyboardMode || n == 0) {
      View::KeyShow(false);
      return;
    }
    const int p = Kind::Pitch(n);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (Kind::Puzzle[r][c].Value < 0) {
          Kind::ClickCanvas(Trunc(p * (c + 0.5)), p * r + 3);
          return;
        }
        platform::Yield();
      }
  }

  // Keyboard mode with a square selected: presses it again; else InitClick.
  static void ReClick() {
    const int n = Kind::Size();
    if (!Kind::KeyboardMode || n == 0 || !SelectionOnBoard(n)) {
      InitClick();
      return;
    }
    const int p = Kind::Pitch(n);
    Kind::ClickCanvas(p * Kind::SelectedCol + 3, p * Kind::SelectedRow + 3);
  }
};

}  // namespace play
