#include "play/sudoku/Sudoku.h"

#include <string>

#include "engines/latin/SudokuInfo.h"
#include "platform/core/Threads.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/Candidates.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/Navigation.h"
#include "play/shared/Snapshots.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuView.h"
#include "shell/wndMain.h"

namespace Sudoku {

namespace {

auto Ring() {
  return play::MakeUndoRing(play::UndoIndexes{ThisSaveIdx, IdxSaveIdx, MinSaveIdx, MaxSaveIdx}, SaveSudokuPuzzle,
                            SaveInfo, LastIdx, LastIdx);
}

// The square size of the board: the canvas width divided by 9, truncated.
int Cell() { return play::Trunc(View::CanvasWidth() / 9.0); }

bool IsDigit(int v) { return v >= 1 && v <= 9; }

// Index into the key-field tables for a text of n characters.
int TableIndex(std::size_t n) { return n > 10 ? 10 : static_cast<int>(n); }

// Centres the key field vertically on the square of the given row.
void CentreKeyField(int row, int cell) {
  View::KeySetTop(play::Trunc(View::CanvasTop() + row * cell + (cell - View::KeyHeight()) / 2.0));
}

}  // namespace

// ---- undo ring ----------------------------------------------------------

void IncSave() {
  Ring().Record(SudokuPuzzle, KeyboardMode, SelectedRow, SelectedCol);
  SetButtons();
}

void InitSave() {
  Ring().Clear();
  IncSave();
}

// ---- completion ---------------------------------------------------------

std::int32_t CheckFilled() {
  bool allRight = true;
  int count = 0;
  for (int r = 0; r <= LastIdx; ++r) {
    for (int c = 0; c <= LastIdx; ++c) {
      auto& sq = SudokuPuzzle[r][c];
      if (sq.Value < 0) {
        if (KeyboardMode && sq.ThisText.Length() == 1) {
          sq.Value = play::NumericValueOf(sq.ThisText.Get());
        } else {
          ++count;
          if (count >= 3) return 3;
        }
      }
      if (sq.Value >= 0 && sq.Value != sq.Solution) allRight = false;
      platform::Yield();
    }
    platform::Yield();
  }
  if (count == 0) {
    SelectedRow = records::SelectNone;
    View::KeyShow(false);
    CheckMode = true;
    if (allRight) {
      View::StopTimer();
      View::ShowCompleted();
    }
  }
  return count;
}

// ---- presses ------------------------------------------------------------

void ClickCanvas(std::int32_t x, std::int32_t y) {
  if (SudPaused) return;
  const int cell = Cell();
  if (cell < 1 || x < 0 || y < 0) return;
  const int col = x / cell;
  const int row = y / cell;
  if (col > LastIdx || row > LastIdx) return;
  const int xr = x - col * cell;
  const int yr = y - row * cell;
  const int third = cell / 3;
  auto& sq = SudokuPuzzle[row][col];
  if (sq.Fixed) return;

  const bool wasCheck = CheckMode;
  CheckMode = false;
  SelectedRow = row;
  SelectedCol = col;
  const bool contextual = View::IsContextualClick();

  if (KeyboardMode) {
    ThisInitClick = true;
    const std::string text = sq.ThisText.Get();
    View::KeySetText(text);
    if (text.empty()) {
      View::KeySetText(" ");
      View::KeySetTextSize(NumFont[1]);
      View::KeySetText("");
    } else {
      View::KeySetTextSize(NumFont[TableIndex(text.size())]);
    }
    View::KeyShow(true);
    View::KeySetHeight(EdHeight[TableIndex(text.size())]);
    View::KeySetLeft(View::CanvasLeft() + col * cell + 4);
    CentreKeyField(row, cell);
    View::KeyFocusEnd();
    View::RefreshCanvas();
    ThisInitClick = false;
    return;
  }

  View::KeyShow(false);
  bool entryChanged = false;
  int filled = -1;
  if (!contextual && sq.Value >= 0) {
    sq.Value = records::ValueEmpty;
    entryChanged = true;
  } else {
    const int d = play::DigitCellAt(xr, yr, third);
    if (!contextual) {
      sq.Value = static_cast<std::int8_t>(d);
      entryChanged = true;
      filled = CheckFilled();
    } else {
      sq.Small.Set(d, static_cast<std::int8_t>(1 - sq.Small.Get(d)));
    }
  }
  if (wasCheck || filled == 0) {
    View::RefreshCanvas();
  } else {
    View::RefreshCanvasRect(col * cell, row * cell, cell, cell);
    if (entryChanged) View::RefreshCanvasRect(col * cell, row * cell - 5, cell, cell + 10);
  }
}

// ---- keyboard entry -----------------------------------------------------

void InitClick() {
  if (!KeyboardMode) {
    View::KeyShow(false);
    return;
  }
  const int cell = Cell();
  for (int r = 0; r <= LastIdx; ++r)
    for (int c = 0; c <= LastIdx; ++c) {
      if (SudokuPuzzle[r][c].Value < 0) {
        ClickCanvas(play::Trunc(cell * (c + 0.5)), cell * r + 3);
        return;
      }
      platform::Yield();
    }
}

void ReClick() {
  if (!KeyboardMode || SelectedRow < 0) {
    InitClick();
    return;
  }
  const int cell = Cell();
  ClickCanvas(cell * SelectedCol + 3, cell * SelectedRow + 3);
}

void KeyTextChanged() {
  if (ThisInitClick) return;
  if (SelectedRow < 0 || SelectedRow > LastIdx || SelectedCol < 0 || SelectedCol > LastIdx) {
    // Nothing selected: typing changes nothing and the field goes away.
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
  const int cell = Cell();
  if (CheckMode) {
    CheckMode = false;
    View::RefreshCanvas();
  }
  auto& sq = SudokuPuzzle[SelectedRow][SelectedCol];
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
  const int n = TableIndex(text.size());
  View::KeySetTextSize(NumFont[n]);
  View::KeySetHeight(EdHeight[n]);
  CentreKeyField(SelectedRow, cell);
  SetButtons();
}

void MoveSelection(play::Move move) {
  if (SelectedRow < 0) {
    View::KeyShow(false);
    return;
  }
  const int keepRow = SelectedRow, keepCol = SelectedCol;
  const int n = CheckFilled();
  SelectedRow = keepRow;
  SelectedCol = keepCol;
  auto qualifies = [n](int r, int c) {
    const auto& sq = SudokuPuzzle[r][c];
    if (sq.Fixed) return false;
    return n >= 2 ? sq.Value < 0 : true;
  };
  play::MoveSelection(move, SelectedRow, SelectedCol, LastIdx, LastIdx, qualifies);
  const int cell = Cell();
  ClickCanvas(cell * SelectedCol, cell * SelectedRow + 3);
}

bool KeyDown(const std::string& key) {
  const play::KeyDecision d =
      play::ClassifyKey(key, View::KeyCaret(), static_cast<int>(View::KeyText().size()));
  if (d.move == play::Move::None) {
    if (!d.consume && SelectedRow < 0) {
      View::KeyShow(false);
      return true;
    }
    return d.consume;
  }
  MoveSelection(d.move);
  return true;
}

// ---- button states ------------------------------------------------------

void SetButtons() {
  bool allFilled = true;
  for (int r = 0; r <= LastIdx; ++r) {
    for (int c = 0; c <= LastIdx; ++c) {
      const auto& sq = SudokuPuzzle[r][c];
      if (!sq.Fixed && sq.Value < 1) allFilled = false;
      platform::Yield();
    }
    platform::Yield();
  }
  View::SetModeButtons(KeyboardMode);
  const play::UndoIndexes ix{ThisSaveIdx, IdxSaveIdx, MinSaveIdx, MaxSaveIdx};
  View::SetPuzzEnabled(PuzzSolve, !allFilled);
  View::SetPuzzEnabled(PuzzCheck, !CheckMode);
  View::SetPuzzEnabled(PuzzUndo, play::CanUndo(ix));
  View::SetPuzzEnabled(PuzzRedo, play::CanRedo(ix));
  View::SetPuzzEnabled(PuzzPencilmarks, !KeyboardMode);
}

// ---- input modes --------------------------------------------------------

void bnModeAction(std::int32_t index) {
  CheckMode = false;
  if (index != ModeMouse && index != ModeKeyboard) return;
  const bool toKeyboard = index == ModeKeyboard;
  // The representation of the mode in force is the current one; converting
  // it again from the other (stale) one would lose what was entered.
  if (toKeyboard != KeyboardMode) {
    KeyboardMode = toKeyboard;
    if (toKeyboard)
      play::ConvertMarksToTexts(SudokuPuzzle, LastIdx, LastIdx);
    else
      play::ConvertTextsToMarks(SudokuPuzzle, LastIdx, LastIdx);
  }
  ReClick();
  View::RefreshCanvas();
}

// ---- puzzle actions -----------------------------------------------------

namespace {

void Restart() {
  CheckMode = false;
  for (int r = 0; r <= LastIdx; ++r)
    for (int c = 0; c <= LastIdx; ++c) {
      auto& sq = SudokuPuzzle[r][c];
      if (!sq.Fixed) sq.Value = records::ValueEmpty;
      sq.ThisText.Clear();
      for (int d = 1; d <= 9; ++d) sq.Small.Set(d, records::MarkOff);
      platform::Yield();
    }
  InitClick();
  InitSave();
  View::RefreshCanvas();
  SudokuCreate::SudokuInfo.State = records::StatePlaying;
  View::ClearClockText();
  SudokuCreate::SudokuInfo.Elapsed = 0;
  View::StartTimer();
  SetButtons();
}

void Solve() {
  for (int r = 0; r <= LastIdx; ++r)
    for (int c = 0; c <= LastIdx; ++c) {
      auto& sq = SudokuPuzzle[r][c];
      if (!sq.Fixed) {
        sq.Value = sq.Solution;
        sq.ThisText.Set(std::to_string(static_cast<int>(sq.Solution)));
      }
      platform::Yield();
    }
  SelectedRow = records::SelectNone;
  CheckFilled();
  View::KeyShow(false);
  View::StopTimer();
  SudokuCreate::SudokuInfo.State = records::StateRevealed;
  View::RefreshCanvas();
  SetButtons();
}

void Check() {
  CheckMode = true;
  View::RefreshCanvas();
  SetButtons();
}

void UndoRedo(bool back) {
  Preferences::TSaveInfo info;
  if (!Ring().Step(back, SudokuPuzzle, info)) {
    SetButtons();
    return;
  }
  CheckMode = false;
  KeyboardMode = info.KeyboardMode;
  SelectedRow = info.SelectedRow;
  SelectedCol = info.SelectedCol;
  CheckFilled();
  View::RefreshCanvas();
  if (!(ThisSaveIdx > MinSaveIdx && SelectedRow < 0)) ReClick();
  if (SelectedRow < 0) View::KeyShow(false);
  SetButtons();
}

bool IsOpenEmpty(const TSolveSquare& sq) { return !sq.Fixed && sq.Value <= 0; }

void Pencilmarks() {
  if (KeyboardMode) return;
  for (int r = 0; r <= LastIdx; ++r)
    for (int c = 0; c <= LastIdx; ++c) {
      auto& sq = SudokuPuzzle[r][c];
      if (!IsOpenEmpty(sq)) continue;
      bool any = false;
      for (int d = 1; d <= 9; ++d) any = any || sq.Small.Get(d) == records::MarkOn;
      if (!any)
        for (int d = 1; d <= 9; ++d) sq.Small.Set(d, records::MarkOn);
      platform::Yield();
    }
  const Board copy = SudokuPuzzle;
  auto clear = [](int r, int c, int v) {
    auto& sq = SudokuPuzzle[r][c];
    if (IsOpenEmpty(sq)) sq.Small.Set(v, records::MarkOff);
  };
  for (int r = 0; r <= LastIdx; ++r)
    for (int c = 0; c <= LastIdx; ++c) {
      const auto& sq = copy[r][c];
      int v = 0;
      if (sq.Fixed)
        v = sq.Solution;
      else if (sq.Value > 0)
        v = sq.Value;
      platform::Yield();
      if (!IsDigit(v)) continue;  // empty, or a digit no board of the program holds
      for (int k = 0; k <= LastIdx; ++k) clear(k, c, v);
      for (int k = 0; k <= LastIdx; ++k) clear(r, k, v);
      const int br = r / 3 * 3, bc = c / 3 * 3;
      for (int i = br; i < br + 3; ++i)
        for (int k = bc; k < bc + 3; ++k) clear(i, k, v);
    }
  View::RefreshCanvas();
  SetButtons();
}

}  // namespace

void bnPuzzAction(std::int32_t index) {
  switch (index) {
    case PuzzRestart: Restart(); return;
    case PuzzSolve: Solve(); return;
    case PuzzCheck: Check(); return;
    case PuzzUndo: UndoRedo(true); return;
    case PuzzRedo: UndoRedo(false); return;
    case PuzzPencilmarks: Pencilmarks(); return;
    default: SetButtons(); return;
  }
}

}  // namespace Sudoku
