#pragma once
// The play of a board on the main window that is the same for every kind:
// the undo steps, the completion test, the button states, the input-mode
// switch, the puzzle actions, the key field and the re-selection. Each kind
// keeps its own board, press handling and drawing, and describes itself by a
// trait (all static members):
//
//   using View = play::BoardView<...>;      the kind's controls
//   using Squares = ...;                    its squares rule (play/shared/BoardRules.h):
//                                           given, counted, solution, converted
//   State, Info                              the kind's play state (a play::PlayState,
//                                            play/shared/PlayState.h) and its header
//   bool Playable();                         false: the header describes no board to play
//   Area PlayArea();                         the squares played (the first row and
//                                            column, the last ones); undo steps and the
//                                            mode switch cover rows and columns 0..last
//   bool RestartKeepsHistory, RestartClearsGivens;  (with kPossList, SumKindFacts below
//                                            gives the sum kinds theirs)
//   void Pencilmarks();                      the Pencilmarks button on the current board
//   KeyPlace KeyFieldPlace(row, col, height, typing);
//                                            where the key field of that height stands
//                                            over a square, on a press (typing false) and
//                                            while its text changes (typing true)
//   Point PointOf(row, col, Aim);            a press that selects the square: as the
//                                            starting selection, a key move, a re-selection
//   void ClickCanvas(int x, int y);          the kind's board press; the play core
//                                            calls it only through Click, which
//                                            keeps every press off a paused board
//
// and, where the kind has them:
//
//   State.SelectedAcross                     the selected clue half, kept in undo steps
//   int KeyWidth(int length);                the key field's width by text length; the
//                                            field is re-centred as its text changes
//   void StartSelection();                   the starting selection in mouse mode (without
//                                            it, mouse mode starts with nothing selected)
//   void Reselect();                         the kind's own re-selection, in place of the
//                                            keyboard-only one below
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/core/Threads.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/BoardRules.h"
#include "play/shared/Candidates.h"
#include "play/shared/FrameCodes.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/Navigation.h"
#include "play/shared/PlayOperations.h"
#include "play/shared/PlayState.h"
#include "play/shared/Snapshots.h"
#include "play/shared/UndoRing.h"
#include "records/Records.h"

namespace play {

// The left and top edge of the key field, in window pixels.
struct KeyPlace {
  int left = 0;
  int top = 0;
};

// A point of the board canvas, in its own pixels.
struct Point {
  int x = 0;
  int y = 0;
};

// What a simulated press is for: the starting selection, a move of the key
// field by Tab or an arrow, or the re-selection of the selected square.
enum class Aim { Start, Move, Again };

// The key field over square (row, col) of a grid of pitch p, 4 pixels right
// of the square's left edge and centred on a box of the given height.
template <class View>
KeyPlace GridKeyPlace(int row, int col, int p, double box, int height) {
  return KeyPlace{View::CanvasLeft() + col * p + 4, Trunc(View::CanvasTop() + row * p + (box - height) / 2.0)};
}

// The presses on square (row, col) of a grid of pitch p: the middle of its
// top edge to start, its left edge for a key move, its top-left corner to
// select it again; all 3 pixels below the top.
inline Point GridPoint(int row, int col, int p, Aim aim) {
  switch (aim) {
    case Aim::Start: return Point{Trunc(p * (col + 0.5)), p * row + 3};
    case Aim::Move: return Point{p * col, p * row + 3};
    case Aim::Again: break;
  }
  return Point{p * col + 3, p * row + 3};
}

// What the kinds of sums (Kakuro runs, Hexagon rings) share as play facts:
// Restart keeps the givens and the undo history, and the possibilities list
// of the selection shows beside the board.
struct SumKindFacts {
  static constexpr bool RestartKeepsHistory = true;
  static constexpr bool RestartClearsGivens = false;
  static constexpr bool kPossList = true;
};

template <class Kind>
struct BoardPlay {
  using View = typename Kind::View;
  using Squares = typename Kind::Squares;

  static constexpr bool kHalves = requires { Kind::State.SelectedAcross; };
  static constexpr bool kKeyWidths = requires { Kind::KeyWidth(0); };
  static constexpr bool kMouseStart = requires { Kind::StartSelection(); };
  static constexpr bool kOwnReselect = requires { Kind::Reselect(); };
  // The kind shows the possibilities list of the selection beside the board.
  static constexpr bool kPossList = requires { Kind::kPossList; };

  static UndoIndexes Indexes() {
    return UndoIndexes{Kind::State.ThisSaveIdx, Kind::State.IdxSaveIdx, Kind::State.MinSaveIdx, Kind::State.MaxSaveIdx};
  }
  static auto Ring() {
    const Area a = Kind::PlayArea();
    return MakeUndoRing(Indexes(), Kind::State.SavePuzzle, Kind::State.SaveInfo, a.lastRow, a.lastCol);
  }
  static StepSelection Selection() {
    StepSelection s{Kind::State.KeyboardMode, Kind::State.SelectedRow, Kind::State.SelectedCol, nullptr};
    if constexpr (kHalves) s.across = &Kind::State.SelectedAcross;
    return s;
  }

  static bool SelectionOnBoard() {
    const Area a = Kind::PlayArea();
    return Kind::State.SelectedRow >= 0 && Kind::State.SelectedRow <= a.lastRow && Kind::State.SelectedCol >= 0 &&
           Kind::State.SelectedCol <= a.lastCol;
  }

  // A selected square that typing may change: on the board and not a given.
  // A press beside a given (on a sign) or a mode switch can leave a given
  // selected; the key field never writes to it.
  static bool SelectionTypable() {
    return SelectionOnBoard() &&
           !Squares::IsGiven(Kind::State.Puzzle[Kind::State.SelectedRow][Kind::State.SelectedCol]);
  }

  // The field's text size and height for a text of len characters.
  static int TableIndex(std::size_t len) { return static_cast<int>(std::min<std::size_t>(len, 10)); }

  // ---- presses --------------------------------------------------------

  // Every press on the board comes through here: the page's canvas press,
  // the presses of a key move and the simulated presses of the starting
  // selection and the re-selection. A paused board is hidden and takes none.
  static void Click(std::int32_t x, std::int32_t y) {
    if (Kind::State.Paused) return;
    Kind::ClickCanvas(x, y);
  }

  static void Press(int row, int col, Aim aim) {
    const Point p = Kind::PointOf(row, col, aim);
    Click(p.x, p.y);
  }

  // The field's size for a text of len characters: height, and the width of
  // a kind that sizes it by length.
  static void SizeKeyField(int len) {
    View::KeySetHeight(Kind::State.EdHeight[len]);
    if constexpr (kKeyWidths) View::KeySetWidth(Kind::KeyWidth(len));
  }

  // ---- undo steps ----------------------------------------------------

  // Text typed into a square since the last undo step was recorded.
  static inline bool typedSinceStep = false;

  // The clock and the finished state of the puzzle as they stood just
  // before a Restart that became a step of the history, by that step's
  // number: Undo from the restarted step gives them back, Redo onto it
  // starts the clock afresh as Restart did.
  struct ClockBefore {
    std::int32_t elapsed = 0;
    std::int8_t state = records::StatePlaying;
    bool finished = false;
  };
  static inline std::map<std::int32_t, ClockBefore> restartSteps;
  static ClockBefore ClockNow() { return ClockBefore{Kind::Info.Elapsed, Kind::Info.State, finished}; }
  // The steps that Solve made, by number: Redo onto one reveals the puzzle
  // again as Solve did, however the state changed on the way back to it.
  static inline std::set<std::int32_t> solveSteps;

  // Records the board as a new step when it differs from the current one;
  // true when it did. The steps Redo could have reached are gone then, and
  // so are their marks.
  static bool RecordStep() {
    if (!Ring().Record(Kind::State.Puzzle, Selection())) return false;
    const auto forget = [](auto& steps) {
      steps.erase(steps.lower_bound(Kind::State.ThisSaveIdx), steps.end());
      // Undo never goes below the oldest step, and Redo never onto it, so
      // no mark at or below it can be passed any more.
      steps.erase(steps.begin(), steps.upper_bound(Kind::State.MinSaveIdx));
    };
    forget(restartSteps);
    forget(solveSteps);
    return true;
  }
  // The board as it stands becomes a step when it is not one yet (digits and
  // notes typed since the last step, a restarted board that keeps its
  // history), before an action that changes it as a whole (a mode switch,
  // Restart, Solve), so that Undo of that action gives back just that board.
  static void RecordAsItStands() {
    RecordStep();
    typedSinceStep = false;
  }

  static void IncSave() {
    typedSinceStep = false;
    if (Kind::Playable()) RecordStep();
    SetButtons();
  }

  // A new puzzle on the board (created, loaded, restarted, read at start):
  // it is finished when it comes revealed or already solved.
  static void InitSave() {
    finished = Kind::Playable() && (Kind::Info.State == records::StateRevealed || BoardSolved());
    startAfresh = false;
    restartSteps.clear();
    solveSteps.clear();
    if (Kind::Playable())
      Ring().Clear();
    else
      ResetIndexes(Indexes());
    IncSave();
  }

  // The board comes from the program's defaults, not from the settings file
  // (the first start, or settings the program could not use): the next
  // re-selection, that of its first layout, gives it the starting selection
  // of a new puzzle, marks included, and its history starts from there.
  static inline bool startAfresh = false;
  static void StartAfresh() { startAfresh = true; }

  // ---- completion ----------------------------------------------------

  static int CheckFilled() {
    if (!Kind::Playable()) return 3;
    const FillCount fc = CountEmpty<Squares>(Kind::State.Puzzle, Kind::PlayArea(), Kind::State.KeyboardMode);
    if (fc.empty == 0) {
      Kind::State.SelectedRow = records::SelectNone;
      View::KeyShow(false);
      Kind::State.CheckMode = true;
      if (fc.allRight) {
        finished = true;
        View::StopTimer();
        View::ShowCompleted();
      }
    }
    return fc.empty;
  }

  // Every counted square holds its solution (as CheckFilled leaves it: a
  // typed digit counts once it has become the square's value).
  static bool BoardSolved() {
    if (!Kind::Playable()) return false;
    const Area a = Kind::PlayArea();
    for (int r = a.firstRow; r <= a.lastRow; ++r)
      for (int c = a.firstCol; c <= a.lastCol; ++c) {
        const auto& sq = Kind::State.Puzzle[r][c];
        if (Squares::Counts(sq) && sq.Value != Squares::Solution(sq)) return false;
      }
    return true;
  }

  // The puzzle is done with: revealed by Solve, or completed right by the
  // player. Once finished it stays so, whatever Undo, Redo or further entries
  // do to the board, until Restart, a created or a loaded puzzle starts play
  // again: its clock stands still and " Solved" shows in place of Pause.
  static inline bool finished = false;

  static bool Finished() { return Kind::Playable() && finished; }

  // ---- button states -------------------------------------------------

  static void SetButtons() {
    const bool allFilled = !Kind::Playable() || AllOpenFilled<Squares>(Kind::State.Puzzle, Kind::PlayArea());
    const UndoIndexes ix = Indexes();
    View::SetModeButtons(Kind::State.KeyboardMode);
    View::SetPuzzEnabled(PuzzSolve, !allFilled);
    View::SetPuzzEnabled(PuzzCheck, !Kind::State.CheckMode);
    View::SetPuzzEnabled(PuzzUndo, CanUndo(ix));
    // Typing after an Undo starts a new branch of the history: the step it
    // will be recorded as replaces the ones Redo could reach.
    View::SetPuzzEnabled(PuzzRedo, CanRedo(ix) && !typedSinceStep);
    View::SetPuzzEnabled(PuzzPencilmarks, !Kind::State.KeyboardMode);
    // While paused the board is hidden and nothing may change it: the puzzle
    // buttons stay off whenever their states are set.
    if (Kind::State.Paused)
      for (int i = PuzzRestart; i <= PuzzPencilmarks; ++i) View::SetPuzzEnabled(i, false);
  }

  // ---- input modes ---------------------------------------------------

  static void bnModeAction(int index) {
    if (Kind::State.Paused) return;  // the hidden board stays as it is
    Kind::State.CheckMode = false;
    if (index != ModeMouse && index != ModeKeyboard) return;
    const bool toKeyboard = index == ModeKeyboard;
    // The representation of the mode in force is the only current one; a
    // press of that mode again has nothing to convert from, and converting
    // the stale other one would lose what was entered.
    bool couldFill = false;
    if (Kind::Playable() && toKeyboard != Kind::State.KeyboardMode) {
      // Undo of the switch gives back the other mode with just this board.
      RecordAsItStands();
      const Area a = Kind::PlayArea();
      couldFill = AnyEmpty<Squares>(Kind::State.Puzzle, a, Kind::State.KeyboardMode);
      if (toKeyboard)
        ConvertMarksToTexts<Squares>(Kind::State.Puzzle, a.lastRow, a.lastCol);
      else
        ConvertTextsToMarks<Squares>(Kind::State.Puzzle, a.lastRow, a.lastCol);
    }
    Kind::State.KeyboardMode = toKeyboard;
    ReClick();
    // A single note or mark becomes a digit: a switch that fills the last
    // open square completes the board as filling it by hand does.
    if (couldFill && !AnyEmpty<Squares>(Kind::State.Puzzle, Kind::PlayArea(), toKeyboard)) CheckFilled();
    View::RefreshCanvas();
  }

  // ---- puzzle actions ------------------------------------------------

  static void bnPuzzAction(int index) {
    if (Kind::State.Paused) {
      SetButtons();
      return;
    }
    if (Kind::Playable()) {
      switch (index) {
        case PuzzRestart: Restart(); break;
        case PuzzSolve: Solve(); break;
        case PuzzCheck:
          Kind::State.CheckMode = true;
          View::RefreshCanvas();
          break;
        case PuzzUndo:
        case PuzzRedo: UndoRedo(index == PuzzUndo); break;
        case PuzzPencilmarks:
          if (Kind::State.KeyboardMode) return;  // nothing at all, not even the buttons
          Kind::Pencilmarks();
          View::RefreshCanvas();
          break;
        default: break;
      }
    }
    SetButtons();
  }

  static void Restart() {
    Kind::State.CheckMode = false;
    // A kind that keeps its history makes Restart a step of it: the board as
    // it stands first, then the restarted board, so that Undo right after
    // Restart gives back the board from just before it and Redo restarts
    // again. The others start their history afresh (InitSave).
    if (Kind::RestartKeepsHistory) RecordAsItStands();
    const ClockBefore before = ClockNow();
    RestartBoard<Squares>(Kind::State.Puzzle, Kind::PlayArea(), Kind::RestartClearsGivens);
    InitClick();
    if (!Kind::RestartKeepsHistory)
      InitSave();
    else if (RecordStep())
      restartSteps[Kind::State.ThisSaveIdx] = before;
    View::RefreshCanvas();
    StartClockAfresh();
  }

  // Play starts again: unfinished, Pause showing, the clock from zero.
  static void StartClockAfresh() {
    Kind::Info.State = records::StatePlaying;
    finished = false;
    View::ClearClockText();
    Kind::Info.Elapsed = 0;
    View::StartTimer();
  }

  static void Solve() {
    // Undo of Solve gives back the board as it was just before, and Redo
    // goes to the solved board again.
    RecordAsItStands();
    SolveBoard<Squares>(Kind::State.Puzzle, Kind::PlayArea());
    Kind::State.SelectedRow = records::SelectNone;
    CheckFilled();
    View::KeyShow(false);
    Kind::Info.State = records::StateRevealed;
    finished = true;
    // Revealed is finished, also where a damaged board leaves a square
    // that the completion test counts as empty or wrong.
    View::StopTimer();
    View::ShowCompleted();
    View::RefreshCanvas();
    // The revealed board is a step of its own, which Redo reveals again.
    RecordStep();
    solveSteps.insert(Kind::State.ThisSaveIdx);
  }

  // Undo (back) or Redo within the ring's bounds; beyond them nothing
  // changes but the buttons.
  static void UndoRedo(bool back) {
    // Digits typed into the key field enter the history only at the next
    // step; record them first, so that Undo takes back just what was typed
    // and Redo can bring it back, instead of losing it for good.
    if (typedSinceStep) RecordStep();
    typedSinceStep = false;
    const std::int32_t from = Kind::State.ThisSaveIdx;
    Preferences::TSaveInfo restored;
    if (!Ring().Step(back, Kind::State.Puzzle, restored)) return;
    // Passing a Restart changes the clock with the board: back over it the
    // time and the finished state from just before it return, forward over
    // it the clock starts afresh as Restart started it (and the time left
    // behind is what a later Undo gives back). Forward onto the board Solve
    // revealed, the puzzle is revealed again as Solve left it.
    if (back) {
      if (const auto it = restartSteps.find(from); it != restartSteps.end()) GiveBackClock(it->second);
    } else if (const auto it = restartSteps.find(Kind::State.ThisSaveIdx); it != restartSteps.end()) {
      it->second = ClockNow();
      StartClockAfresh();
    } else if (solveSteps.contains(Kind::State.ThisSaveIdx)) {
      Kind::Info.State = records::StateRevealed;
      finished = true;
    }
    Kind::State.CheckMode = false;
    Kind::State.KeyboardMode = restored.KeyboardMode;
    Kind::State.SelectedRow = restored.SelectedRow;
    Kind::State.SelectedCol = restored.SelectedCol;
    if constexpr (kHalves) Kind::State.SelectedAcross = restored.SelectedAcross;
    CheckFilled();
    // Apart from passing a Restart or redoing Solve, stepping through the
    // history never changes the state or the clock: a finished puzzle stays
    // finished.
    if (Finished()) {
      View::StopTimer();
      View::ShowCompleted();
    }
    View::RefreshCanvas();
    if (!(Kind::State.ThisSaveIdx > Kind::State.MinSaveIdx && Kind::State.SelectedRow < 0)) ReClick();
    // A field left showing with nothing selected (or a given selected) would
    // pass typing on to the wrong square: it goes away.
    if (Kind::State.SelectedRow < 0 || !Kind::State.KeyboardMode || !SelectionTypable()) View::KeyShow(false);
  }

  // The clock and the finished state as they were before a Restart; a
  // finished puzzle's stopped clock and " Solved" follow in UndoRedo.
  static void GiveBackClock(const ClockBefore& before) {
    Kind::Info.Elapsed = before.elapsed;
    Kind::Info.State = before.state;
    finished = before.finished;
    View::ShowClockTime(before.elapsed);
    if (!finished) View::StartTimer();
  }

  // ---- key field -----------------------------------------------------

  // The keyboard branch of a press on (row, col): the field over the square
  // with the square's text, sized for it, focused with the caret at the end;
  // the board repainted.
  static void PlaceKeyField(int row, int col) {
    Kind::State.ThisInitClick = true;
    const std::string text = Kind::State.Puzzle[row][col].ThisText.Get();
    const int len = TableIndex(text.size());
    if (text.empty()) {
      View::KeySetText(" ");
      View::KeySetTextSize(Kind::State.NumFont[1]);
      View::KeySetText("");
    } else {
      View::KeySetText(text);
      View::KeySetTextSize(Kind::State.NumFont[len]);
    }
    View::KeyShow(true);
    SizeKeyField(len);
    const KeyPlace place = Kind::KeyFieldPlace(row, col, View::KeyHeight(), false);
    View::KeySetLeft(place.left);
    View::KeySetTop(place.top);
    View::KeyFocusEnd();
    View::RefreshCanvas();
    Kind::State.ThisInitClick = false;
  }

  // A press that selects square (row, col): check mode ends and the square
  // is selected. In keyboard mode the key field goes over it (true); in mouse
  // mode the field goes away and the press is the kind's to finish (false).
  static bool SelectSquare(int row, int col) {
    Kind::State.CheckMode = false;
    Kind::State.SelectedRow = row;
    Kind::State.SelectedCol = col;
    if (Kind::State.KeyboardMode) {
      PlaceKeyField(row, col);
      return true;
    }
    View::KeyShow(false);
    return false;
  }

  // After a relayout: unless the board has no place on the page (laidOut
  // false) or is paused, in keyboard mode with a square selected on a board
  // that is not full, the field is back on that square (when it is not a
  // given) with its text, its limit and size, focused with the caret at the
  // end. Otherwise it is hidden. The completion test runs only when
  // everything before it holds.
  static void RestoreKeyField(bool laidOut) {
    const bool show = laidOut && !Kind::State.Paused && Kind::State.KeyboardMode && Kind::Playable() &&
                      SelectionOnBoard() && CheckFilled() > 0 && SelectionTypable();
    if (!show) {
      View::KeyShow(false);
      return;
    }
    const std::string text = Kind::State.Puzzle[Kind::State.SelectedRow][Kind::State.SelectedCol].ThisText.Get();
    View::KeyShow(true);
    View::KeySetLimit(kKeyFieldLimit);
    Kind::State.ThisInitClick = true;
    View::KeySetText(text);
    Kind::State.ThisInitClick = false;
    SizeKeyField(TableIndex(text.size()));
    const KeyPlace place =
        Kind::KeyFieldPlace(Kind::State.SelectedRow, Kind::State.SelectedCol, View::KeyHeight(), false);
    View::KeySetLeft(place.left);
    View::KeySetTop(place.top);
    View::KeyFocusEnd();
  }

  static void KeyTextChanged() {
    if (Kind::State.ThisInitClick) return;
    if (Kind::State.Paused) {
      // A paused board takes no typing; the field belongs to no square then.
      View::KeyShow(false);
      return;
    }
    if (!Kind::Playable() || !SelectionTypable()) {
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
    if (Kind::State.CheckMode) {
      Kind::State.CheckMode = false;
      View::RefreshCanvas();
    }
    auto& sq = Kind::State.Puzzle[Kind::State.SelectedRow][Kind::State.SelectedCol];
    sq.ThisText.Set(text);
    typedSinceStep = true;
    if (text.size() == 1) {
      sq.Value = static_cast<decltype(sq.Value)>(NumericValueOf(text));
      if (CheckFilled() == 0) {
        Kind::State.SelectedRow = records::SelectNone;
        Kind::State.CheckMode = true;
        View::KeySetTop(0);
        View::KeySetHeight(0);
        View::RefreshCanvas();
        View::KeyShow(false);
        // Nothing is selected now: the possibilities list goes blank.
        if constexpr (kPossList) View::RefreshPoss();
        SetButtons();
        return;
      }
    } else {
      sq.Value = records::ValueEmpty;
    }
    const int len = TableIndex(text.size());
    View::KeySetTextSize(Kind::State.NumFont[len]);
    SizeKeyField(len);
    const KeyPlace place =
        Kind::KeyFieldPlace(Kind::State.SelectedRow, Kind::State.SelectedCol, View::KeyHeight(), true);
    // A field sized by its text is centred across the square again.
    if constexpr (kKeyWidths) View::KeySetLeft(place.left);
    View::KeySetTop(place.top);
    SetButtons();
  }

  // True when the key is consumed.
  static bool KeyDown(const std::string& key) {
    if (Kind::State.Paused || !Kind::Playable() || !SelectionTypable()) {
      // Nothing selected, or a given: no key reaches a square, and the field
      // goes.
      View::KeyShow(false);
      return true;
    }
    const KeyDecision decision =
        ClassifyKey(key, View::KeyCaret(), static_cast<int>(View::KeyText().size()));
    if (decision.move == Move::None) return decision.consume;

    const int row = Kind::State.SelectedRow, col = Kind::State.SelectedCol;
    const int empty = CheckFilled();
    Kind::State.SelectedRow = row;
    Kind::State.SelectedCol = col;
    MoveSelectionOn<Squares>(Kind::State.Puzzle, Kind::PlayArea(), empty, decision.move, Kind::State.SelectedRow,
                             Kind::State.SelectedCol);
    Press(Kind::State.SelectedRow, Kind::State.SelectedCol, Aim::Move);
    return true;
  }

  // ---- re-selection --------------------------------------------------

  // Keyboard mode: presses the first empty square in reading order. Mouse
  // mode: the kind's starting selection, or the field hidden.
  static void InitClick() {
    if (!Kind::Playable()) {
      View::KeyShow(false);
      return;
    }
    if (!Kind::State.KeyboardMode) {
      if constexpr (kMouseStart)
        Kind::StartSelection();
      else
        View::KeyShow(false);
      return;
    }
    const Area a = Kind::PlayArea();
    for (int r = a.firstRow; r <= a.lastRow; ++r)
      for (int c = a.firstCol; c <= a.lastCol; ++c) {
        const auto& sq = Kind::State.Puzzle[r][c];
        if (Squares::Counts(sq) && sq.Value < 0) {
          Press(r, c, Aim::Start);
          return;
        }
        platform::Yield();
      }
  }

  // Set while the program presses the selection again to restore it (after
  // a mode switch, Undo, Redo, Resume or a new layout). Such a press selects
  // and lists as any press does but changes no square: a kind's press on a
  // total then leaves its run's marks alone.
  static inline bool restoring = false;
  static bool Restoring() { return restoring; }

  // Restores the selection by the kind's re-selection (Reselect), without
  // changing the board; a board from the defaults gets its starting
  // selection instead (StartAfresh).
  static void ReClick() {
    if (startAfresh) {
      InitClick();
      InitSave();
      return;
    }
    struct Restore {
      bool was = restoring;
      Restore() { restoring = true; }
      ~Restore() { restoring = was; }
      Restore(const Restore&) = delete;
      Restore& operator=(const Restore&) = delete;
    } const restore;
    Reselect();
  }

  // The kind's own re-selection; else keyboard mode with a square selected
  // presses it again, and anything else is InitClick.
  static void Reselect() {
    if constexpr (kOwnReselect) {
      Kind::Reselect();
    } else {
      if (!Kind::State.KeyboardMode || !Kind::Playable() || !SelectionOnBoard()) {
        InitClick();
        return;
      }
      Press(Kind::State.SelectedRow, Kind::State.SelectedCol, Aim::Again);
    }
  }

  // ---- the kind's operations -------------------------------------------

  // A kind that shows the possibilities list beside the board shows it
  // anew after every mode switch and puzzle action.
  template <void (*Action)(std::int32_t)>
  static void WithList(std::int32_t index) {
    Action(index);
    View::RefreshPoss();
  }

  // The operations of the kind's play, its board press among them.
  static constexpr PlayOperations Operations() {
    return PlayOperations{
        .InitSave = InitSave,
        .IncSave = IncSave,
        .InitClick = InitClick,
        .ReClick = ReClick,
        .StartAfresh = StartAfresh,
        .SetButtons = SetButtons,
        .Finished = Finished,
        .bnModeAction = kPossList ? WithList<bnModeAction> : bnModeAction,
        .bnPuzzAction = kPossList ? WithList<bnPuzzAction> : bnPuzzAction,
        .RestoreKeyField = RestoreKeyField,
        .ClickCanvas = Click,
        .CheckFilled = CheckFilled,
        .KeyTextChanged = KeyTextChanged,
        .KeyDown = KeyDown,
    };
  }
};

}  // namespace play
