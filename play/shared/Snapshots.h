#pragma once
// Undo snapshots of a board, for every puzzle kind.
//
// A board is indexed [row][column] and its squares have `Value`, the pencil
// marks `Small` (Get/Set by digit) and the typed text `ThisText`; a snapshot
// slot is a grid of Preferences::TSaveSquare with its Preferences::TSaveInfo.
// Only rows 0..lastRow and columns 0..lastCol are touched.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/core/Threads.h"
#include "play/shared/UndoRing.h"
#include "records/Records.h"

namespace play {

// Puts one slot into the cleared state: mouse mode, nothing selected, every
// square empty with no marks and no text. SelectedAcross is left alone.
template <class SaveBoard>
void ClearSlot(SaveBoard& slot, Preferences::TSaveInfo& info, int lastRow, int lastCol) {
  info.KeyboardMode = false;
  info.SelectedRow = -1;
  info.SelectedCol = -1;
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      auto& s = slot[r][c];
      s.ThisText.Clear();
      s.Value = records::ValueEmpty;
      for (int d = 1; d <= 9; ++d) s.Small.Set(d, records::MarkOff);
    }
    platform::Yield();
  }
}

// Whether the board differs from a snapshot: in mouse mode by the entries and
// the marks 1..9, in keyboard mode by the typed texts, in both by the mode.
// The selection takes no part.
template <class Board, class SaveBoard>
bool BoardDiffers(const Board& board, bool keyboardMode, const SaveBoard& slot, const Preferences::TSaveInfo& info,
                  int lastRow, int lastCol) {
  bool changed = info.KeyboardMode != keyboardMode;
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      const auto& sq = board[r][c];
      const auto& s = slot[r][c];
      if (keyboardMode) {
        if (sq.ThisText.Get() != s.ThisText.Get()) changed = true;
      } else {
        if (static_cast<std::int8_t>(sq.Value) != s.Value) changed = true;
        for (int d = 1; d <= 9; ++d)
          if (static_cast<std::int8_t>(sq.Small.Get(d)) != s.Small.Get(d)) changed = true;
      }
    }
    platform::Yield();
  }
  return changed;
}

// The input mode and the selection of a step: the square, and for a kind
// that selects clue halves the half (nullptr for the others, whose steps
// leave SelectedAcross alone).
struct StepSelection {
  bool keyboardMode = false;
  std::int32_t row = -1;
  std::int32_t col = -1;
  const bool* across = nullptr;
};

// Stores the board, the mode and the selection into a slot. Entries and marks
// keep their low byte.
template <class Board, class SaveBoard>
void StoreSnapshot(const Board& board, const StepSelection& sel, SaveBoard& slot, Preferences::TSaveInfo& info,
                   int lastRow, int lastCol) {
  info.KeyboardMode = sel.keyboardMode;
  info.SelectedRow = sel.row;
  info.SelectedCol = sel.col;
  if (sel.across) info.SelectedAcross = *sel.across;
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      const auto& sq = board[r][c];
      auto& s = slot[r][c];
      s.ThisText.Set(sq.ThisText.Get());
      s.Value = static_cast<std::int8_t>(sq.Value);
      for (int d = 1; d <= 9; ++d) s.Small.Set(d, static_cast<std::int8_t>(sq.Small.Get(d)));
    }
    platform::Yield();
  }
}

// Copies a slot back into the board (texts, entries and marks 1..9, whatever
// the restored mode) and returns the slot's mode and selection.
template <class Board, class SaveBoard>
Preferences::TSaveInfo RestoreSnapshot(Board& board, const SaveBoard& slot, const Preferences::TSaveInfo& info,
                                       int lastRow, int lastCol) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      auto& sq = board[r][c];
      const auto& s = slot[r][c];
      sq.ThisText.Set(s.ThisText.Get());
      sq.Value = s.Value;
      for (int d = 1; d <= 9; ++d) sq.Small.Set(d, s.Small.Get(d));
    }
    platform::Yield();
  }
  return info;
}

// The ring of one kind: its four counters and its 1001 slots, held in
// records::SlotArray so that a slot costs memory only once a step has been
// recorded into it.
template <class SaveBoards, class SaveInfos>
struct UndoRing {
  UndoIndexes ix;
  SaveBoards& boards;  // [slot][row][column]
  SaveInfos& infos;    // [slot]
  int lastRow;
  int lastCol;

  // Empties the ring: counters 0 and every slot 0..1000 reads as cleared.
  // The slots made so far are given back; the time taken is that of the
  // steps recorded, not of the ring's size. The caller then records the
  // current board as step 1.
  void Clear() const {
    ResetIndexes(ix);
    using SaveBoard = std::remove_cvref_t<decltype(boards[0])>;
    const auto blank = std::make_unique<SaveBoard>();
    Preferences::TSaveInfo blankInfo;
    ClearSlot(*blank, blankInfo, lastRow, lastCol);
    boards.Reset(*blank);
    infos.Reset(blankInfo);
  }

  // Records a new step when the ring is empty or the board differs from the
  // current step; returns whether it did.
  template <class Board>
  bool Record(const Board& board, const StepSelection& sel) const {
    if (!RingEmpty(ix)) {
      const int cur = SlotOfStep(ix.ThisSaveIdx);
      if (!BoardDiffers(board, sel.keyboardMode, boards[cur], infos[cur], lastRow, lastCol)) return false;
    }
    const int slot = AdvanceStep(ix);
    StoreSnapshot(board, sel, boards[slot], infos[slot], lastRow, lastCol);
    return true;
  }
  template <class Board>
  bool Record(const Board& board, bool keyboardMode, std::int32_t selectedRow, std::int32_t selectedCol) const {
    return Record(board, StepSelection{keyboardMode, selectedRow, selectedCol, nullptr});
  }

  // One step back (Undo) or forward (Redo) within the ring's bounds, restoring
  // that step into the board. Returns false, touching nothing, beyond them.
  template <class Board>
  bool Step(bool back, Board& board, Preferences::TSaveInfo& restored) const {
    if (!(back ? StepBack(ix) : StepForward(ix))) return false;
    restored = RestoreSnapshot(board, boards[ix.IdxSaveIdx], infos[ix.IdxSaveIdx], lastRow, lastCol);
    return true;
  }
};

template <class SaveBoards, class SaveInfos>
UndoRing<SaveBoards, SaveInfos> MakeUndoRing(UndoIndexes ix, SaveBoards& boards, SaveInfos& infos, int lastRow,
                                             int lastCol) {
  return UndoRing<SaveBoards, SaveInfos>{ix, boards, infos, lastRow, lastCol};
}

}  // namespace play
