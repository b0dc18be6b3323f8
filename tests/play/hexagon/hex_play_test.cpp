// Hexagon play on the starter board without a window: presses in both modes,
// the lists they fill, typing, completion, Pencilmarks, the mode switch, the
// puzzle actions, the undo ring and the mends (grey hexagons, cells beyond
// a smaller board, the pause).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gui/Graphics.h"
#include "support/DrawnTexts.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonView.h"
#include "play/hexagon/hex_fixture.h"
#include "play/shared/BoardGeometry.h"
#include "play/shared/FrameCodes.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/sum_texts.h"

namespace {

using namespace Hexagon;

constexpr int kQ = 20, kH = 35;

std::string Marks(int r, int c) {
  std::string out;
  for (int d = 1; d <= 9; ++d)
    if (State.Puzzle[r][c].Small.Get(d) == 1) out += static_cast<char>('0' + d);
  return out;
}

void Mark(int r, int c, const std::string& digits) {
  for (char ch : digits) State.Puzzle[r][c].Small.Set(ch - '0', 1);
}

// The digits of every set of `count` distinct digits 1..9 making `total`,
// found by trying every subset.
std::string DigitsOfSums(int count, int total) {
  int any = 0;
  for (int set = 0; set < 512; ++set) {
    int n = 0, sum = 0;
    for (int d = 1; d <= 9; ++d)
      if (set & (1 << (d - 1))) {
        ++n;
        sum += d;
      }
    if (n == count && sum == total) any |= set;
  }
  std::string out;
  for (int d = 1; d <= 9; ++d)
    if (any & (1 << (d - 1))) out += static_cast<char>('0' + d);
  return out;
}

class HexagonPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    View::SetDetached(true);
    View::DetachedModel() = play::DetachedBoard{};
    View::DetachedModel().timerRunning = true;
    hextest::InstallStarter();
    hextest::LayOut(kQ, kH);
    Ops.InitSave();
  }
  void TearDown() override { View::SetDetached(false); }
  static play::DetachedBoard& Ui() { return View::DetachedModel(); }

  // A press as the canvas's mouse-down makes it: the click, then an undo step.
  static void Press(int x, int y, bool contextual = false) {
    Ui().contextual = contextual;
    Ops.ClickCanvas(x, y);
    Ops.IncSave();
    Ui().contextual = false;
  }
  static void PressCell(int r, int c, bool contextual = false) {
    const Pixel p = ClickPoint({r, c}, kQ, kH);
    Press(p.x, p.y, contextual);
  }
  // A press on digit cell d of the white hexagon (r, c).
  static void PressDigit(int r, int c, int d, bool contextual = false) {
    const DigitGrid g = DigitGridOf(State.Posns[r][c]);
    const std::vector<Pixel> poly = DigitCellPolygon(g, d);
    int x = 0, y = 0;
    for (const Pixel& p : poly) {
      x += p.x;
      y += p.y;
    }
    Press(x / static_cast<int>(poly.size()), y / static_cast<int>(poly.size()), contextual);
  }
  static std::vector<std::string> Sets(const std::vector<std::string>& sets) {
    std::vector<std::string> out;
    for (const std::string& s : sets)
      if (!s.empty()) out.push_back(s);
    return out;
  }
  static void Type(const std::string& text) { View::KeySetText(text); }
};

TEST_F(HexagonPlayTest, MousePressOnASumListsItAndMarksItsRing) {
  // 22 in 3 at (2, 1), ring whites (1, 2), (2, 2), (3, 1); 5 entered at (1, 2).
  State.Puzzle[1][2].Value = 5;
  Mark(2, 2, "1589");  // only the candidates stay
  const int refreshes = Ui().refreshes;
  PressCell(2, 1);
  EXPECT_EQ(State.SelectedRow, 2);
  EXPECT_EQ(State.SelectedCol, 1);
  EXPECT_EQ(State.HeaderA, "22 in 3");
  ASSERT_EQ(SetTexts(State.PossStrsA), (std::vector<std::string>{"5,8,9", "6,7,9"}));
  EXPECT_TRUE(State.UsePossStrsA[0]);
  EXPECT_FALSE(State.UsePossStrsA[1]) << "6,7,9 lacks the entered 5";
  EXPECT_EQ(Marks(3, 1), "89") << "unmarked: every candidate";
  EXPECT_EQ(Marks(2, 2), "89") << "marked: thinned, 5 is entered";
  EXPECT_GT(Ui().refreshes, refreshes);
  EXPECT_GT(Ui().possRefreshes, 0);
  EXPECT_FALSE(Ui().keyVisible);
  EXPECT_EQ(State.ThisSaveIdx, 2) << "the marks changed: one undo step";
}

// What the possibilities list draws now: the texts of its paint.
std::vector<std::string> ListTexts() {
  return testenv::DrawnTexts(150, 300, [](platform::Graphics& g) { CanvasPossPaint(g, 150, 300, 12); });
}

// Solve ends the selection of a sum, and the list, blank with nothing
// selected, is painted again.
TEST_F(HexagonPlayTest, SolveWithASumSelectedBlanksTheList) {
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard);
    SetUp();
    if (keyboard) {
      Ops.bnModeAction(ModeKeyboard);
      PressCell(2, 2);
    } else {
      PressCell(2, 1);
    }
    ASSERT_NE(State.SelectedRow, records::SelectNone);
    ASSERT_FALSE(ListTexts().empty());
    const int before = Ui().possRefreshes;
    Ops.bnPuzzAction(PuzzSolve);
    EXPECT_EQ(State.SelectedRow, records::SelectNone);
    EXPECT_TRUE(ListTexts().empty());
    EXPECT_GT(Ui().possRefreshes, before);
  }
}

TEST_F(HexagonPlayTest, MousePressOnAWhiteEntersErasesAndToggles) {
  PressCell(2, 1);  // a selection that the presses below clear
  struct Step {
    int d;
    bool contextual;
    int value;
    std::string marks;
  };
  // (4, 2), solution 4: enter 7, erase, mark 3, mark 3 again, enter 4.
  const Step steps[] = {{7, false, 7, ""}, {1, false, -1, ""}, {3, true, -1, "3"}, {3, true, -1, ""}, {4, false, 4, ""}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.d);
    State.SelectedRow = 2;
    PressDigit(4, 2, s.d, s.contextual);
    EXPECT_EQ(State.Puzzle[4][2].Value, s.value);
    EXPECT_EQ(Marks(4, 2), s.marks);
    EXPECT_EQ(State.SelectedRow, records::SelectNone);
  }
  // A contextual press on a filled hexagon toggles a mark it shows only once
  // emptied.
  PressDigit(4, 2, 6, true);
  EXPECT_EQ(State.Puzzle[4][2].Value, 4);
  EXPECT_EQ(Marks(4, 2), "6");
}

// Whatever digit a hexagon holds, a left press on any of its digit cells
// erases it; the digit pressed is not entered.
TEST_F(HexagonPlayTest, LeftPressErasesEveryDigit) {
  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    PressDigit(4, 2, d);
    ASSERT_EQ(State.Puzzle[4][2].Value, d);
    PressDigit(4, 2, d % 9 + 1);
    EXPECT_EQ(State.Puzzle[4][2].Value, records::ValueEmpty);
    EXPECT_EQ(Marks(4, 2), "");
  }
}

TEST_F(HexagonPlayTest, GreyHexagonsAndEmptyPlacesTakeNoPress) {
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard);
    State.KeyboardMode = keyboard;
    State.SelectedRow = 4;
    State.SelectedCol = 2;
    State.CheckMode = true;
    const Board before = State.Puzzle;
    const int refreshes = Ui().refreshes;
    PressCell(2, 3);                      // grey
    PressDigit(2, 3, 5);                  // grey, its middle digit cell
    PressCell(1, 1);                      // no hexagon
    Press(2, 2);                          // beside the board
    EXPECT_EQ(State.Puzzle, before);
    EXPECT_EQ(State.SelectedRow, 4);
    EXPECT_TRUE(State.CheckMode);
    EXPECT_EQ(Ui().refreshes, refreshes);
  }
}

TEST_F(HexagonPlayTest, KeyboardPressListsBothSumsAndPlacesTheField) {
  State.KeyboardMode = true;
  Ui().canvasLeft = 100;
  Ui().canvasTop = 50;
  struct Case {
    int r, c;
    const char* across;
    const char* down;
  };
  // Odd column: the sum above and below; even columns by the lattice.
  const Case cases[] = {
      {2, 2, "Across : 22 in 3", "Down : 16 in 2"},
      {1, 2, "Across : 22 in 3", "Down : 6 in 2"},
      {3, 1, "Across : 22 in 3", "Down : 15 in 3"},
      {1, 4, "Across : 6 in 2", "Down : 4 in 2"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.r) + "," + std::to_string(k.c));
    State.Puzzle[k.r][k.c].ThisText.Set("12");
    PressCell(k.r, k.c);
    EXPECT_EQ(State.SelectedRow, k.r);
    EXPECT_EQ(State.SelectedCol, k.c);
    EXPECT_EQ(State.HeaderA, k.across);
    EXPECT_EQ(State.HeaderD, k.down);
    EXPECT_TRUE(Ui().keyVisible);
    EXPECT_EQ(Ui().keyText, "12");
    EXPECT_EQ(State.Puzzle[k.r][k.c].ThisText.Get(), "12") << "filling the field writes nothing back";
    EXPECT_EQ(Ui().keyTextSize, State.NumFont[2]);
    EXPECT_EQ(Ui().keyWidth, State.EdWidth[2]);
    EXPECT_EQ(Ui().keyHeight, State.EdHeight[2]);
    const TPosnSquare& p = State.Posns[k.r][k.c];
    EXPECT_EQ(Ui().keyLeft, play::Trunc(100 + p.BoxLeft + (p.BoxRight - p.BoxLeft - State.EdWidth[2]) / 2.0));
    EXPECT_EQ(Ui().keyTop, play::Trunc(50 + p.YPos + (2 * kH - State.EdHeight[2]) / 2.0));
    EXPECT_FALSE(State.ThisInitClick);
  }
  // A press on a sum ends Check and changes nothing else.
  State.CheckMode = true;
  PressCell(2, 1);
  EXPECT_FALSE(State.CheckMode);
  EXPECT_EQ(State.SelectedRow, 1);
  EXPECT_EQ(State.SelectedCol, 4);
}

// Under each heading stand the combinations of that sum, each usable only
// when it holds every digit entered in the sum's ring; "-" marks an unusable
// one. A digit entered in one ring leaves the other list alone.
TEST_F(HexagonPlayTest, KeyboardPressListsEachSumsCombinationsUnderItsHeading) {
  struct Entry {
    int r, c, value;
  };
  struct Case {
    int r, c;
    std::vector<Entry> entered;
    std::vector<std::string> across, down;
  };
  const Case cases[] = {
      // Across 22 in 3, Down 16 in 2.
      {2, 2, {}, {"5,8,9", "6,7,9"}, {"7,9"}},
      {2, 2, {{2, 2, 7}}, {"-5,8,9", "6,7,9"}, {"7,9"}},
      // Across 22 in 3, Down 15 in 3; (2, 2) is in the Across ring only.
      {3, 1, {{2, 2, 8}}, {"5,8,9", "-6,7,9"},
       {"1,5,9", "1,6,8", "2,4,9", "2,5,8", "2,6,7", "3,4,8", "3,5,7", "4,5,6"}},
      // Across 6 in 2 around the 5 at (1, 2), Down 4 in 2.
      {1, 4, {{1, 2, 5}}, {"1,5", "-2,4"}, {"1,3"}},
  };
  // The list as it reads: unusable combinations marked.
  const auto shown = [](std::span<const play::DigitMask> sets, const auto& use) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sets.size(); ++i)
      if (sets[i] != 0) out.push_back((use[i] ? "" : "-") + play::SetText(sets[i]));
    return out;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.r) + "," + std::to_string(k.c));
    SetUp();
    State.KeyboardMode = true;
    for (const Entry& e : k.entered) State.Puzzle[e.r][e.c].Value = static_cast<std::int8_t>(e.value);
    PressCell(k.r, k.c);
    EXPECT_EQ(shown(State.PossStrsA, State.UsePossStrsA), k.across) << State.HeaderA;
    EXPECT_EQ(shown(State.PossStrsD, State.UsePossStrsD), k.down) << State.HeaderD;
  }
}

TEST_F(HexagonPlayTest, TypingFillsAndEmptiesAndTabMoves) {
  State.KeyboardMode = true;
  PressCell(2, 2);
  Type("5");
  EXPECT_EQ(State.Puzzle[2][2].Value, 5);
  Type("53");
  EXPECT_EQ(State.Puzzle[2][2].Value, -1);
  EXPECT_EQ(State.Puzzle[2][2].ThisText.Get(), "53");
  EXPECT_EQ(Ui().keyWidth, State.EdWidth[2]);
  EXPECT_EQ(Ui().keyTextSize, State.NumFont[2]);
  Type("0a7");  // a paste: only digits 1-9 enter
  EXPECT_EQ(State.Puzzle[2][2].ThisText.Get(), "7");
  EXPECT_EQ(State.Puzzle[2][2].Value, 7);
  EXPECT_TRUE(Ops.KeyDown("0")) << "swallowed";
  EXPECT_FALSE(Ops.KeyDown("4")) << "reaches the field";
  // Tab, with many hexagons empty, visits the empty white hexagons in
  // reading order: (2, 2) holds 7, so from (1, 2) the next is (1, 4).
  PressCell(1, 2);
  EXPECT_TRUE(Ops.KeyDown(std::string(1, play::kKeyTab)));
  EXPECT_EQ(State.SelectedRow, 1);
  EXPECT_EQ(State.SelectedCol, 4);
  EXPECT_TRUE(Ops.KeyDown(std::string(1, play::kKeyDown)));
  EXPECT_EQ(State.SelectedRow, 3) << "(2, 4) is grey; (3, 4) below it";
  EXPECT_EQ(State.SelectedCol, 4);
}

TEST_F(HexagonPlayTest, CompletionRightAndWrong) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    SetUp();
    State.KeyboardMode = true;
    std::vector<std::pair<int, int>> whites;
    hextest::ForEachWhite([&](int r, int c, TSolveSquare& sq) {
      sq.Value = sq.Number;
      whites.push_back({r, c});
    });
    const auto [r, c] = whites.back();
    State.Puzzle[r][c].Value = -1;
    PressCell(r, c);
    const int possBefore = Ui().possRefreshes;
    const int digit = State.Puzzle[r][c].Number;
    Type(std::to_string(right ? digit : digit % 9 + 1));
    EXPECT_EQ(State.SelectedRow, records::SelectNone);
    EXPECT_FALSE(Ui().keyVisible);
    EXPECT_TRUE(State.CheckMode);
    EXPECT_GT(Ui().possRefreshes, possBefore);
    EXPECT_EQ(Ui().timerRunning, !right);
    EXPECT_EQ(Ui().completedShown, right);
  }
}

TEST_F(HexagonPlayTest, PencilmarksAreWhatBothSumsAllow) {
  Ops.bnPuzzAction(PuzzPencilmarks);
  int checked = 0;
  hextest::ForEachWhite([&](int r, int c, TSolveSquare&) {
    const SumPair sums = AcrossDown({r, c});
    const TSolveSquare& a = State.Puzzle[sums.across.row][sums.across.col];
    const TSolveSquare& d = State.Puzzle[sums.down.row][sums.down.col];
    const std::string across = DigitsOfSums(a.SeqNr, a.Number);
    const std::string down = DigitsOfSums(d.SeqNr, d.Number);
    std::string both;
    for (char ch : across)
      if (down.find(ch) != std::string::npos) both += ch;
    EXPECT_EQ(Marks(r, c), both) << r << "," << c;
    ++checked;
  });
  EXPECT_GT(checked, 20);
  EXPECT_EQ(State.SelectedRow, 1) << "the starting selection: the sum (1, 3)";
  EXPECT_EQ(State.SelectedCol, 3);
}

TEST_F(HexagonPlayTest, ModeSwitchCarriesNotesOver) {
  // Away from the ring of the starting sum (1, 3).
  Mark(4, 2, "257");
  State.Puzzle[4][7].Value = 6;
  Ops.bnModeAction(ModeKeyboard);
  EXPECT_TRUE(State.KeyboardMode);
  EXPECT_EQ(State.Puzzle[4][2].ThisText.Get(), "257");
  EXPECT_EQ(State.Puzzle[4][7].ThisText.Get(), "6");
  EXPECT_EQ(State.Puzzle[5][1].ThisText.Get(), "");
  EXPECT_EQ(State.Puzzle[2][3].ThisText.Get(), "") << "grey";
  EXPECT_EQ(State.Puzzle[2][1].ThisText.Get(), "") << "sum";
  EXPECT_EQ(State.SelectedRow, 1) << "the first empty white hexagon";
  EXPECT_EQ(State.SelectedCol, 2);
  Ops.IncSave();
  EXPECT_EQ(State.ThisSaveIdx, 3) << "the board before the switch, then the switched board";

  State.Puzzle[4][2].ThisText.Set("314");
  State.Puzzle[5][4].ThisText.Set("33");
  Ops.bnModeAction(ModeMouse);
  EXPECT_FALSE(State.KeyboardMode);
  EXPECT_EQ(Marks(4, 2), "134");
  EXPECT_EQ(State.Puzzle[4][2].Value, -1);
  EXPECT_EQ(State.Puzzle[5][4].Value, 3);
  EXPECT_EQ(Marks(5, 1), "");
  EXPECT_EQ(State.Puzzle[2][1].Colour, ColourBlack);
  EXPECT_EQ(State.SelectedRow, 2) << "the Across sum of (1, 2)";
  EXPECT_EQ(State.SelectedCol, 1);
}

TEST_F(HexagonPlayTest, ReselectionByModeAndSelection) {
  struct Case {
    bool keyboard;
    int row, col;
    int wantRow, wantCol;
  };
  const Case cases[] = {
      {false, 2, 1, 2, 1},   // a sum again
      {false, 2, 2, 2, 1},   // a white: its Across sum
      {false, -1, 0, 1, 3},  // nothing: the first sum with a white right of it
      {true, 3, 1, 3, 1},    // a white again
      {true, 2, 5, 1, 6},    // a sum: its neighbours 6, 5 and 4 are grey, 3 is white
      {true, -1, 0, 1, 2},   // nothing: the first empty white
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.keyboard) + " " + std::to_string(k.row) + "," + std::to_string(k.col));
    State.KeyboardMode = k.keyboard;
    State.SelectedRow = k.row;
    State.SelectedCol = k.col;
    Ops.ReClick();
    EXPECT_EQ(State.SelectedRow, k.wantRow);
    EXPECT_EQ(State.SelectedCol, k.wantCol);
  }
}

TEST_F(HexagonPlayTest, StartingSelectionPassesOverASumWithoutAWhiteOnItsRight) {
  State.Puzzle[1][4].Colour = ColourGrey;
  Ops.InitClick();
  EXPECT_EQ(State.SelectedRow, 1);
  EXPECT_EQ(State.SelectedCol, 7);
  // Keyboard mode on a full board selects nothing and keeps the selection.
  State.KeyboardMode = true;
  hextest::ForEachWhite([](int, int, TSolveSquare& sq) { sq.Value = sq.Number; });
  State.SelectedRow = 5;
  State.SelectedCol = 5;
  Ops.InitClick();
  EXPECT_EQ(State.SelectedRow, 5);
}

TEST_F(HexagonPlayTest, RestartSolveCheckUndoRedo) {
  PressDigit(4, 2, 7);
  PressDigit(5, 1, 3);
  ASSERT_EQ(State.ThisSaveIdx, 3);
  HexagonCreate::HexagonInfo.Elapsed = 99;
  Ops.bnPuzzAction(PuzzRestart);
  EXPECT_EQ(State.Puzzle[4][2].Value, -1);
  EXPECT_EQ(State.Puzzle[5][1].Value, -1);
  EXPECT_EQ(HexagonCreate::HexagonInfo.Elapsed, 0);
  EXPECT_EQ(State.SelectedRow, 1) << "the starting selection";
  EXPECT_EQ(State.ThisSaveIdx, 4) << "the history stays, and the restarted board is a step of it";
  EXPECT_TRUE(Ui().puzzEnabled[PuzzUndo]);
  Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(State.Puzzle[4][2].Value, 7);
  EXPECT_EQ(State.Puzzle[5][1].Value, 3);
  Ops.bnPuzzAction(PuzzRedo);
  EXPECT_EQ(State.Puzzle[5][1].Value, -1);

  Ops.bnPuzzAction(PuzzCheck);
  EXPECT_TRUE(State.CheckMode);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzCheck]);
  Ops.bnPuzzAction(PuzzSolve);
  Ops.IncSave();
  hextest::ForEachWhite([](int r, int c, TSolveSquare& sq) {
    EXPECT_EQ(sq.Value, sq.Number) << r << "," << c;
    EXPECT_EQ(sq.ThisText.Get(), std::to_string(sq.Number));
  });
  EXPECT_EQ(HexagonCreate::HexagonInfo.State, records::StateRevealed);
  EXPECT_TRUE(Ui().completedShown);
  EXPECT_FALSE(Ui().puzzEnabled[PuzzSolve]);
  EXPECT_EQ(State.ThisSaveIdx, 5);
}

TEST_F(HexagonPlayTest, UndoRingWrapsAfterAThousandSteps) {
  // 1004 mark toggles after the first step: 1005 steps.
  for (int i = 0; i < 1004; ++i) PressDigit(4, 2, 5, true);
  EXPECT_EQ(State.ThisSaveIdx, 1005);
  EXPECT_EQ(State.IdxSaveIdx, 5);
  EXPECT_EQ(State.MinSaveIdx, 6);
  EXPECT_EQ(State.MaxSaveIdx, 1005);
  int undos = 0;
  while (Ui().puzzEnabled[PuzzUndo]) {
    Ops.bnPuzzAction(PuzzUndo);
    ++undos;
  }
  EXPECT_EQ(undos, 999);
  EXPECT_EQ(State.ThisSaveIdx, 6);
  EXPECT_EQ(Marks(4, 2), "5") << "step 6 follows five toggles";
  Ops.bnPuzzAction(PuzzUndo);
  EXPECT_EQ(State.ThisSaveIdx, 6) << "beyond the floor nothing changes";
}

TEST_F(HexagonPlayTest, SelectingTakesNoStepTypingEntersAtTheNextPress) {
  State.KeyboardMode = true;
  Ops.InitSave();
  const int steps = State.ThisSaveIdx;
  PressCell(2, 2);
  PressCell(3, 1);
  EXPECT_EQ(State.ThisSaveIdx, steps) << "selecting changes no text";
  Type("37");
  EXPECT_EQ(State.ThisSaveIdx, steps);
  PressCell(2, 2);
  EXPECT_EQ(State.ThisSaveIdx, steps + 1) << "the typed text enters at the next press";
}

TEST_F(HexagonPlayTest, PauseKeepsTheHiddenBoard) {
  PressCell(2, 1);
  State.Paused = true;
  const Board before = State.Puzzle;
  const int steps = State.ThisSaveIdx;
  for (int i = 0; i <= 5; ++i) Ops.bnPuzzAction(i);
  Ops.bnModeAction(ModeKeyboard);
  PressDigit(4, 2, 5);
  // Keys that reach the field anyway change nothing and take the field away.
  State.KeyboardMode = true;
  State.SelectedRow = 4;
  State.SelectedCol = 2;
  Ui().keyVisible = true;
  EXPECT_TRUE(Ops.KeyDown(std::string(1, play::kKeyTab)));
  Type("7");
  EXPECT_FALSE(Ui().keyVisible);
  State.KeyboardMode = false;
  EXPECT_EQ(State.Puzzle, before);
  EXPECT_FALSE(State.KeyboardMode);
  EXPECT_EQ(State.ThisSaveIdx, steps);
  EXPECT_NE(HexagonCreate::HexagonInfo.State, records::StateRevealed);
}

TEST_F(HexagonPlayTest, CellsBeyondASmallerBoardAreCleared) {
  // What an 11 x 13 board left beside the 9 x 9 one: in the ring of the sum
  // 16 in 3 at (6, 9), a white 9 at (6, 10) and a marked white at (5, 10).
  State.Puzzle[6][10].Colour = ColourWhite;
  State.Puzzle[6][10].Value = 9;
  State.Puzzle[5][10].Colour = ColourWhite;
  Mark(5, 10, "4");
  State.Puzzle[11][13].Colour = ColourBlack;
  State.Puzzle[11][13].Number = 30;
  ClearBeyondBoard();
  for (int r = 0; r <= MaxLastRow; ++r)
    for (int c = 0; c <= MaxLastCol; ++c) {
      if (r <= 9 && c <= 9) continue;
      EXPECT_EQ(State.Puzzle[r][c].Colour, ColourNone) << r << "," << c;
      EXPECT_EQ(State.Puzzle[r][c].Value, -1) << r << "," << c;
      EXPECT_EQ(Marks(r, c), "") << r << "," << c;
    }
  PressCell(6, 9);
  EXPECT_EQ(State.HeaderA, "16 in 3");
  for (std::size_t i = 0; i < State.PossStrsA.size(); ++i)
    EXPECT_TRUE(State.UsePossStrsA[i]) << play::SetText(State.PossStrsA[i]);
}

TEST_F(HexagonPlayTest, CheckBeforePrinting) {
  struct Case {
    bool keyboard;
    int value;
    const char* text;
    bool right;
  };
  // (4, 2) holds 4.
  const Case cases[] = {
      {false, -1, "", true},  {false, 4, "", true},  {false, 7, "", false}, {false, -1, "7", true},
      {true, -1, "7", false}, {true, -1, "4", true}, {true, -1, "78", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.keyboard) + " " + std::to_string(k.value) + " " + k.text);
    State.KeyboardMode = k.keyboard;
    State.Puzzle[4][2].Value = k.value;
    State.Puzzle[4][2].ThisText.Set(k.text);
    EXPECT_EQ(CheckForPrint(), k.right);
  }
}

}  // namespace
