// The shared board play driven by a small kind of its own: a rectangular
// board with a black clue row and column and a black square inside, played
// from row and column 1, whose trait selects clue halves, places and sizes
// the key field itself and pencils by its own rule. What the core does must
// follow the trait: only white squares count, fill, clear and convert, and
// undo brings back the selected half.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "play/shared/BoardPlay.h"
#include "play/shared/BoardView.h"
#include "play/shared/BoardViewImpl.h"
#include "play/shared/PlayState.h"
#include "records/Records.h"

namespace {

// Colour codes of this kind only; the core sees them through Squares, never directly.
constexpr std::int8_t kBlack = 1;
constexpr std::int8_t kWhite = 2;
// Row 0 and column 0 hold the clue squares, so the playable part is 3 rows by 4 columns.
constexpr int kRows = 4, kCols = 5;  // rows 0..3, columns 0..4

struct Square {
  // A square is black until InstallBoard paints it white.
  std::int8_t Colour = kBlack;
  std::int8_t Number = 0;  // white: the solution
  // -1 is the empty value; ExpectBlackUntouched requires black squares to keep it.
  std::int8_t Value = -1;
  // Pencil marks indexed by digit, 1 meaning set; the mode switch turns them into ThisText and
  // back.
  records::Array<std::int8_t, 10> Small;
  records::TText ThisText;
};
using Board = records::Grid<Square, kRows, kCols>;
using SaveBoard = records::Grid<Preferences::TSaveSquare, kRows, kCols>;

// Read and written by the core as Info: Restart zeroes Elapsed, Solve sets State to revealed, Undo
// brings both back.
struct Header {
  std::int32_t Elapsed = 0;
  std::int8_t State = 0;
};

// The module state of the kind.
struct TestState : play::PlayState<Board, SaveBoard> {
  // The clue half chosen in mouse mode; the undo case expects the core to save and restore it with
  // each step.
  bool SelectedAcross = false;
};
// Kind::State and Kind::Info bind to these globals, so the checks read what the core wrote without
// going through it.
TestState g_state;
Header g_info;
// Each ClickCanvas call, as "row,col,x%10"; the last part is the aim that PointOf put in x.
std::vector<std::string> g_presses;  // "row,col,aim" of every simulated press
// Counts calls of Kind::Pencilmarks, so a test can tell whether the core ran the kind's rule at
// all.
int g_pencilRuns = 0;

// Declared first because Controls takes its address before Play exists.
void KeyTextChanged();
struct Controls : play::ControlsOf<99, &KeyTextChanged> {};
using View = play::BoardView<Controls>;

// Black squares count as givens, so the core leaves them alone; only white squares count towards
// completion, take solutions and convert between marks and texts.
struct Squares {
  static bool IsGiven(const Square& sq) { return sq.Colour != kWhite; }
  static bool Counts(const Square& sq) { return sq.Colour == kWhite; }
  static int Solution(const Square& sq) { return sq.Number; }
  static bool ToMarks(const Square& sq) { return sq.Colour == kWhite; }
  static bool ToTexts(const Square& sq) { return sq.Colour == kWhite; }
};

struct Kind {
  using View = ::View;
  using Squares = ::Squares;
  static inline auto& State = g_state;
  static inline auto& Info = g_info;
  // With history kept, Undo after Restart gives back the earlier board; the Restart case checks
  // this.
  static constexpr bool RestartKeepsHistory = true;
  static constexpr bool RestartClearsGivens = false;

  static bool Playable() { return true; }
  // Rows 1..3 and columns 1..4; pressing up from row 1 stays there because row 0 lies outside this
  // area.
  static play::Area PlayArea() { return play::Area{1, 1, kRows - 1, kCols - 1}; }
  // Every empty white square is pencilled with its solution alone.
  static void Pencilmarks() {
    ++g_pencilRuns;
    // Loops start at 1, past the clue row and column.
    for (int r = 1; r < kRows; ++r)
      for (int c = 1; c < kCols; ++c)
        if (g_state.Puzzle[r][c].Colour == kWhite && g_state.Puzzle[r][c].Value < 0)
          g_state.Puzzle[r][c].Small.Set(g_state.Puzzle[r][c].Number, 1);
  }
  // For square (3, 4), height 38 and typing: {100 + 40, 200 + 30 + 38 + 1} = {140, 269}, the place
  // the key-field case expects.
  static play::KeyPlace KeyFieldPlace(int row, int col, int height, bool typing) {
    return play::KeyPlace{100 + 10 * col, 200 + 10 * row + height + (typing ? 1 : 0)};
  }
  // Two typed characters give 22, the width the key-field case expects.
  static int KeyWidth(int length) { return 20 + length; }
  static play::Point PointOf(int row, int col, play::Aim aim) {
    // The aim goes into the last digit of x, so ClickCanvas can log it as x % 10.
    return play::Point{10 * col + static_cast<int>(aim), 10 * row};
  }
  // A press selects the white square under it (keyboard mode) or the clue
  // half named by the point (mouse mode: across when x ends in 1).
  static void ClickCanvas(int x, int y) {
    // Points are 10 apart per row and column, so (21, 0) is row 0, column 2.
    const int row = y / 10, col = x / 10;
    g_presses.push_back(std::to_string(row) + "," + std::to_string(col) + "," + std::to_string(x % 10));
    // A press selects any square, black clues included; only keyboard mode also places the key
    // field.
    g_state.SelectedRow = row;
    g_state.SelectedCol = col;
    if (g_state.KeyboardMode) {
      Play::PlaceKeyField(row, col);
    } else {
      // For example x = 21 selects the across half and x = 30 the down half.
      g_state.SelectedAcross = x % 10 == 1;
    }
  }
  // Mouse mode starts on the across half of the first clue.
  static void StartSelection() { ClickCanvas(10 * 1 + 1, 0); }
  // The selection pressed again: a clue half in mouse mode, a square in
  // keyboard mode.
  static void Reselect() {
    // With nothing selected, the core's own start is used.
    if (g_state.SelectedRow < 0) {
      Play::InitClick();
      return;
    }
    if (g_state.KeyboardMode) {
      const play::Point p = PointOf(g_state.SelectedRow, g_state.SelectedCol, play::Aim::Again);
      ClickCanvas(p.x, p.y);
    } else {
      // Rebuilds the point so that its last digit is 1 for across, which presses the same half
      // again.
      ClickCanvas(10 * g_state.SelectedCol + (g_state.SelectedAcross ? 1 : 0), 10 * g_state.SelectedRow);
    }
  }

  using Play = play::BoardPlay<Kind>;
};
using Play = play::BoardPlay<Kind>;

// Defined after Play because the core template needs Kind to be complete.
void KeyTextChanged() { Play::KeyTextChanged(); }

// Row 0 and column 0 black, and square (2, 2); the white squares hold the
// solution (r + c) % 9 + 1 and start empty; every black square carries a
// text that no rule may touch.
void InstallBoard() {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      Square& sq = g_state.Puzzle[r][c];
      // Resetting to defaults clears any value, marks and text left by the previous case.
      sq = Square{};
      // This gives eleven white squares: 3 × 4 minus square (2, 2).
      const bool black = r == 0 || c == 0 || (r == 2 && c == 2);
      sq.Colour = black ? kBlack : kWhite;
      // For example (3, 4) holds 8 and (1, 1) holds 3.
      sq.Number = black ? 0 : static_cast<std::int8_t>((r + c) % 9 + 1);
      // A marker that ExpectBlackUntouched looks for after every case.
      if (black) sq.ThisText.Set("k");
    }
}

// The black squares as installed.
void ExpectBlackUntouched() {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const Square& sq = g_state.Puzzle[r][c];
      if (sq.Colour != kBlack) continue;
      EXPECT_EQ(sq.Value, -1) << r << "," << c;
      EXPECT_EQ(sq.ThisText.Get(), "k") << r << "," << c;
      for (int d = 1; d <= 9; ++d) EXPECT_EQ(sq.Small.Get(d), 0) << r << "," << c;
    }
}

// Every white square but (3, 4) holds its solution.
void FillAllButLast() {
  // Leaving (3, 4) empty makes CheckFilled report exactly one empty square.
  for (int r = 1; r < kRows; ++r)
    for (int c = 1; c < kCols; ++c)
      if (g_state.Puzzle[r][c].Colour == kWhite && !(r == 3 && c == 4))
        g_state.Puzzle[r][c].Value = g_state.Puzzle[r][c].Number;
}

class BoardPlayKind : public ::testing::Test {
 protected:
  void SetUp() override {
    // Detached, the view writes to DetachedModel instead of real controls, and Ui() reads it back.
    View::SetDetached(true);
    View::DetachedModel() = play::DetachedBoard{};
    // Started so that the Solve case can see the timer stop.
    View::DetachedModel().timerRunning = true;
    g_state.SelectedRow = records::SelectNone;
    g_state.SelectedCol = 0;
    g_state.SelectedAcross = false;
    g_state.KeyboardMode = false;
    g_state.CheckMode = false;
    g_state.ThisInitClick = false;
    // A nonzero time so that Undo after Restart can be seen to restore it.
    g_info = Header{1234, records::StatePlaying};
    // Distinct values per length: two typed characters give an EdHeight of 38, the key height the
    // key-field case expects.
    for (int n = 0; n <= 10; ++n) {
      g_state.NumFont[n] = static_cast<std::int8_t>(30 - n);
      g_state.EdHeight[n] = static_cast<std::int8_t>(40 - n);
    }
    g_presses.clear();
    g_pencilRuns = 0;
    // The board goes in before InitSave so that the history starts from it.
    InstallBoard();
    Play::InitSave();
  }
  void TearDown() override { View::SetDetached(false); }
  static play::DetachedBoard& Ui() { return View::DetachedModel(); }
};

// Each case calls SetUp itself, because gtest runs SetUp only once per TEST_F and the cases would
// otherwise see each other's board.
TEST_F(BoardPlayKind, TheCoreFollowsTheTrait) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> act;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"Solve fills every white square and reveals the puzzle", [] {}, [] { Play::bnPuzzAction(PuzzSolve); },
       [] {
         for (int r = 1; r < kRows; ++r)
           for (int c = 1; c < kCols; ++c) {
             const Square& sq = g_state.Puzzle[r][c];
             if (sq.Colour != kWhite) continue;
             EXPECT_EQ(sq.Value, sq.Number);
             EXPECT_EQ(sq.ThisText.Get(), std::to_string(sq.Number));
           }
         EXPECT_EQ(g_info.State, records::StateRevealed);
         EXPECT_TRUE(g_state.CheckMode);
         EXPECT_TRUE(Ui().completedShown);
         EXPECT_FALSE(Ui().timerRunning);
         // Once every white square is filled, the core disables Solve.
         EXPECT_FALSE(Ui().puzzEnabled[PuzzSolve]) << "every white square is filled";
       }},
      {"Restart empties the white squares only and keeps the history",
       [] {
         g_state.Puzzle[1][1].Value = 7;
         g_state.Puzzle[1][2].Small.Set(4, 1);
         g_state.Puzzle[3][3].ThisText.Set("56");
         // Saves the edited board as a step, so that Undo after Restart has this board to return
         // to.
         Play::IncSave();
       },
       [] { Play::bnPuzzAction(PuzzRestart); },
       [] {
         for (const auto& [r, c] : {std::pair{1, 1}, {1, 2}, {3, 3}}) {
           EXPECT_EQ(g_state.Puzzle[r][c].Value, -1);
           EXPECT_EQ(g_state.Puzzle[r][c].Small.Get(4), 0);
           EXPECT_EQ(g_state.Puzzle[r][c].ThisText.Get(), "");
         }
         EXPECT_EQ(g_state.ThisSaveIdx, 3) << "the restarted board is a step after the history kept";
         Play::bnPuzzAction(PuzzUndo);
         EXPECT_EQ(g_state.Puzzle[1][1].Value, 7) << "Undo gives back the board from before Restart";
         EXPECT_EQ(g_info.Elapsed, 1234) << "and its time";
         EXPECT_EQ(g_info.State, records::StatePlaying);
         Play::bnPuzzAction(PuzzRedo);
         EXPECT_EQ(g_state.Puzzle[1][1].Value, -1);
         EXPECT_EQ(g_info.Elapsed, 0) << "Redo restarts the clock as Restart did";
       }},
      {"The completion counts white squares only", [] { FillAllButLast(); },
       [] {
         // Only (3, 4) is empty; the sixteen black squares are not counted.
         EXPECT_EQ(Play::CheckFilled(), 1);
         EXPECT_FALSE(g_state.CheckMode);
         // Filling the last square happens in act, so the check sees the core react to a complete
         // board.
         g_state.Puzzle[3][4].Value = g_state.Puzzle[3][4].Number;
       },
       [] {
         EXPECT_EQ(Play::CheckFilled(), 0) << "black squares are never empty squares";
         EXPECT_TRUE(g_state.CheckMode);
         EXPECT_EQ(g_state.SelectedRow, records::SelectNone);
         EXPECT_TRUE(Ui().completedShown);
       }},
      {"The mode switch converts white squares only",
       [] {
         g_state.Puzzle[1][3].Small.Set(2, 1);
         g_state.Puzzle[1][3].Small.Set(6, 1);
         g_state.Puzzle[2][1].Value = 4;
       },
       [] { Play::bnModeAction(ModeKeyboard); },
       [] {
         EXPECT_TRUE(g_state.KeyboardMode);
         // The marks 2 and 6 become the text "26", in digit order.
         EXPECT_EQ(g_state.Puzzle[1][3].ThisText.Get(), "26");
         EXPECT_EQ(g_state.Puzzle[2][1].ThisText.Get(), "4");
         Play::bnModeAction(ModeMouse);
         EXPECT_EQ(g_state.Puzzle[1][3].Small.Get(2), 1);
         EXPECT_EQ(g_state.Puzzle[1][3].Small.Get(6), 1);
       }},
      {"Undo brings back the selected clue half with the step",
       [] {
         // Two steps, each with its own selection; Undo must bring back the first one.
         Kind::ClickCanvas(10 * 2 + 1, 0);  // the across half of clue (0, 2)
         g_state.Puzzle[1][2].Small.Set(5, 1);
         Play::IncSave();
         Kind::ClickCanvas(10 * 3 + 0, 0);  // the down half of clue (0, 3)
         g_state.Puzzle[1][3].Small.Set(5, 1);
         Play::IncSave();
       },
       [] { Play::bnPuzzAction(PuzzUndo); },
       [] {
         EXPECT_EQ(g_state.SelectedRow, 0);
         EXPECT_EQ(g_state.SelectedCol, 2);
         EXPECT_TRUE(g_state.SelectedAcross);
         EXPECT_EQ(g_state.Puzzle[1][3].Small.Get(5), 0);
         Play::bnPuzzAction(PuzzRedo);
         EXPECT_EQ(g_state.SelectedCol, 3);
         EXPECT_FALSE(g_state.SelectedAcross);
       }},
      {"Key moves pass over black squares and press the kind's move point",
       [] {
         Play::bnModeAction(ModeKeyboard);
         Kind::ClickCanvas(10 * 1, 10 * 2);  // white square (2, 1)
         // Cleared so that only the press made by the key move is logged.
         g_presses.clear();
       },
       [] { EXPECT_TRUE(Play::KeyDown(std::string(1, play::kKeyRight))); },
       [] {
         EXPECT_EQ(g_state.SelectedRow, 2);
         // Moving right from (2, 1) passes (2, 2) and lands on (2, 3), pressed with Aim::Move.
         EXPECT_EQ(g_state.SelectedCol, 3) << "the black square (2, 2) is passed over";
         ASSERT_EQ(g_presses.size(), 1u);
         EXPECT_EQ(g_presses[0], "2,3," + std::to_string(static_cast<int>(play::Aim::Move)));
         Play::KeyDown(std::string(1, play::kKeyUp));
         EXPECT_EQ(g_state.SelectedRow, 1) << "row 0 is clue squares only";
         Play::KeyDown(std::string(1, play::kKeyUp));
         EXPECT_EQ(g_state.SelectedRow, 1);
       }},
      {"The key field stands and grows where the kind says",
       [] {
         Play::bnModeAction(ModeKeyboard);
         Kind::ClickCanvas(10 * 4, 10 * 3);  // white square (3, 4)
       },
       [] { View::KeySetText("12"); },
       [] {
         EXPECT_TRUE(Ui().keyVisible);
         EXPECT_EQ(g_state.Puzzle[3][4].ThisText.Get(), "12");
         EXPECT_EQ(g_state.Puzzle[3][4].Value, -1);
         EXPECT_EQ(Ui().keyHeight, 38);
         EXPECT_EQ(Ui().keyWidth, 22);
         EXPECT_EQ(Ui().keyLeft, 140);
         EXPECT_EQ(Ui().keyTop, 200 + 30 + 38 + 1);
       }},
      {"The starting selection: the first empty white square, or the kind's own in mouse mode",
       [] { g_state.Puzzle[1][1].Value = 3; },
       [] {
         Play::bnModeAction(ModeKeyboard);
         g_presses.clear();
         // (1, 1) already holds a value, so the first empty white square is (1, 2), pressed with
         // Aim::Start.
         Play::InitClick();
       },
       [] {
         ASSERT_EQ(g_presses.size(), 1u);
         EXPECT_EQ(g_presses[0], "1,2," + std::to_string(static_cast<int>(play::Aim::Start)));
         g_state.KeyboardMode = false;
         g_state.SelectedRow = records::SelectNone;
         // Nothing selected in mouse mode: Reselect falls back to InitClick, which is expected to
         // reach StartSelection.
         Play::ReClick();
         EXPECT_EQ(g_presses.back(), "0,1,1") << "mouse mode starts on the kind's own selection";
         EXPECT_TRUE(g_state.SelectedAcross);
       }},
      {"Pencilmarks runs the kind's rule in mouse mode only", [] {},
       [] {
         Play::bnPuzzAction(PuzzPencilmarks);
         EXPECT_EQ(g_pencilRuns, 1);
         Play::bnModeAction(ModeKeyboard);
         // A step between the two runs: the second Pencilmarks comes in keyboard mode and must not
         // run the rule.
         Play::IncSave();
         Play::bnPuzzAction(PuzzPencilmarks);
       },
       [] {
         EXPECT_EQ(g_pencilRuns, 1);
         // The mark from the first, mouse-mode run remains: digit 8 on (3, 4).
         EXPECT_EQ(g_state.Puzzle[3][4].Small.Get(g_state.Puzzle[3][4].Number), 1);
         EXPECT_FALSE(Ui().puzzEnabled[PuzzPencilmarks]);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange();
    c.act();
    c.check();
    // Every case must leave the black squares as InstallBoard made them.
    ExpectBlackUntouched();
  }
}

}  // namespace
