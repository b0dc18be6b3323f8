/*
 * Pins the shared text-entry helpers of the play pages with table-driven cases: how a key is
 * classed from the caret and the text length, how pasted text is cut down to digits 1-9 and read
 * back as candidates, how a press inside a square picks a digit band, how a text size shrinks to
 * fit, where the resume button goes, and how a selection moves over qualifying squares. Each case
 * calls one free function with fixed inputs, so no board or view state is shared between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "play/shared/BoardGeometry.h"
#include "play/shared/Candidates.h"
#include "play/shared/KeyEntry.h"
#include "play/shared/Navigation.h"

namespace {

using play::Move;

// Wraps one key code as the one-character string ClassifyKey takes.
std::string K(char c) { return std::string(1, c); }

// Tab and the arrows are consumed as moves, except that Left and Right pass through while the
// caret can still move inside the text (caret 2 of 3 for Left, 1 of 3 for Right); digits 1-9,
// Backspace and Delete pass through to the field; any other key, the empty string and a
// two-character string are consumed with no move.
TEST(KeyEntryTest, KeyTable) {
  struct Case {
    std::string key;
    int caret, length;
    bool consume;
    Move move;
  } cases[] = {
      {K(play::kKeyTab), 1, 2, true, Move::Tab},
      {K(play::kKeyUp), 1, 2, true, Move::Up},
      {K(play::kKeyDown), 0, 0, true, Move::Down},
      {K(play::kKeyLeft), 0, 3, true, Move::Left},
      {K(play::kKeyLeft), 2, 3, false, Move::None},  // moves the caret
      {K(play::kKeyRight), 3, 3, true, Move::Right},
      {K(play::kKeyRight), 1, 3, false, Move::None},
      {"1", 0, 0, false, Move::None},
      {"9", 2, 2, false, Move::None},
      {K(play::kKeyBackspace), 1, 1, false, Move::None},
      {K(play::kKeyDelete), 0, 1, false, Move::None},
      {"0", 0, 0, true, Move::None},
      {"a", 0, 0, true, Move::None},
      {" ", 0, 0, true, Move::None},
      {"\r", 0, 0, true, Move::None},
      {"", 0, 0, true, Move::None},
      {"12", 0, 0, true, Move::None},
  };
  for (const auto& c : cases) {
    const auto d = play::ClassifyKey(c.key, c.caret, c.length);
    // An empty key is reported as code -1 so the message never reads past the string.
    EXPECT_EQ(d.consume, c.consume) << "key code " << (c.key.empty() ? -1 : int(c.key[0]));
    EXPECT_EQ(d.move, c.move) << "key code " << (c.key.empty() ? -1 : int(c.key[0]));
  }
}

TEST(KeyEntryTest, PasteKeepsOnlyDigitsOneToNine) {
  // Nothing here is a digit 1-9: the 0 is dropped along with the letter and both UTF-8 bytes of
  // the accented letter.
  EXPECT_EQ(play::EntryDigitsOf("a0\xC3\xA9"), "");  // "a0é"
  EXPECT_EQ(play::EntryDigitsOf("4 2\n0x7"), "427");
  // Output stops after nine digits by default; the second argument caps it lower, and a cap of 0
  // yields nothing.
  EXPECT_EQ(play::EntryDigitsOf("123456789123"), "123456789");
  EXPECT_EQ(play::EntryDigitsOf("98765", 2), "98");
  EXPECT_EQ(play::EntryDigitsOf("5", 0), "");
}

TEST(KeyEntryTest, NumericValueOfTypedText) {
  EXPECT_EQ(play::NumericValueOf("7"), 7);
  EXPECT_EQ(play::NumericValueOf("x"), 0);
  EXPECT_EQ(play::NumericValueOf(""), 0);
  // A six-digit text also reads as 0, like letters or an empty text.
  EXPECT_EQ(play::NumericValueOf("999999"), 0);
}

TEST(CandidatesTest, TextFromMarksAndBack) {
  // Index 0 is unused so marks[d] lines up with digit d; digits whose value is 1 come out in
  // ascending order.
  int marks[10] = {0, 1, 0, 1, 0, 0, 0, 1, 0, 0};
  EXPECT_EQ(play::TextFromMarks([&](int d) { return marks[d]; }), "137");
  int odd[10] = {0, 2, 0, 0, 0, 0, 0, 0, 0, 1};  // only 1 counts as marked
  EXPECT_EQ(play::TextFromMarks([&](int d) { return odd[d]; }), "9");
  struct Case {
    const char* text;
    int count, single;
  } cases[] = {{"5", 1, 5}, {"55", 1, 5}, {"25", 2, 0}, {"", 0, 0}, {"0", 0, 0}, {"987654321", 9, 0}};
  // count is the number of distinct digits 1-9 in the text (a repeated 5 counts once, 0 not at
  // all), and single is that digit only when count is 1, else 0.
  for (const auto& c : cases) {
    const auto got = play::CandidatesIn(c.text);
    EXPECT_EQ(got.count, c.count) << c.text;
    EXPECT_EQ(got.single, c.single) << c.text;
    EXPECT_FALSE(got.present[0]);
  }
  EXPECT_TRUE(play::CandidatesIn("25").present[2]);
  EXPECT_TRUE(play::CandidatesIn("25").present[5]);
}

TEST(BoardGeometryTest, DigitCellBandsAtCellFifty) {
  const int third = 50 / 3;  // 16: bands 0..15, 16..31, 32..49
  struct Case {
    int xr, yr, digit;
  } cases[] = {{0, 0, 1},   {15, 15, 1}, {16, 0, 2}, {31, 0, 2}, {32, 15, 3}, {49, 0, 3},
               {0, 16, 4},  {20, 20, 5}, {40, 31, 6}, {0, 32, 7}, {31, 49, 8}, {49, 49, 9}};
  // The digit is three times the row band plus the column band plus one; for example, (40, 31) is
  // column band 2 and row band 1, so digit 6.
  for (const auto& c : cases) EXPECT_EQ(play::DigitCellAt(c.xr, c.yr, third), c.digit) << c.xr << "," << c.yr;
}

TEST(BoardGeometryTest, ShrinkRuleStopsBelowLimitOrAtThree) {
  // A measure proportional to the size: 2 px per point.
  auto measure = [](int s) { return 2.0 * s; };
  EXPECT_EQ(play::ShrinkTextSize(40, 100, measure), 40);  // satisfied at once
  // Sizes drop from 40 until 2 * size is below 50: 24 measures 48, while 25 would measure exactly
  // 50, which does not count.
  EXPECT_EQ(play::ShrinkTextSize(40, 50, measure), 24);   // 48 < 50
  EXPECT_EQ(play::ShrinkTextSize(40, 1, measure), 3);     // never satisfied
  // A start already at or below 3 comes back unchanged even though it never fits.
  EXPECT_EQ(play::ShrinkTextSize(2, 1, measure), 2);
  // Trunc drops the fraction toward zero, not downward.
  EXPECT_EQ(play::Trunc(-2.7), -2);
  EXPECT_EQ(play::Trunc(2.7), 2);
}

// The "Resume Puzzle" button of every board page: centred across the page,
// one button height below its middle, fractions dropped.
TEST(BoardGeometryTest, ResumeButtonPlace) {
  // Worked: (700 - 164) / 2 = 268 across, and 520 / 2 = 260 down plus the button height 22, each
  // added to the page origin (10, 20).
  EXPECT_EQ(play::ResumePlace(700, 520, 10, 20, 164, 22), (play::ButtonPlace{10 + 268, 20 + 260 + 22}));
  EXPECT_EQ(play::ResumePlace(600, 500, 200, 0, 120, 24), (play::ButtonPlace{440, 274}));
  // Odd sizes lose the half pixel: 481 / 2 and 501 / 2 truncate to 240 and 250.
  EXPECT_EQ(play::ResumePlace(601, 501, 200, 10, 120, 24), (play::ButtonPlace{440, 284}));
}

TEST(NavigationTest, MovesSkipNonQualifyingSquaresWrapOnTabOnlyAndStayAtEdges) {
  // 5 x 5 grid; qualifying squares marked by 1.
  int q[5][5] = {{0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}};
  auto qual = [&](int r, int c) { return q[r][c] == 1; };
  struct Case {
    Move move;
    int row, col, wantRow, wantCol;
  } cases[] = {
      {Move::Tab, 2, 2, 2, 4},    {Move::Tab, 2, 4, 4, 2},  {Move::Tab, 4, 2, 0, 1},  // wraps to the top
      {Move::Up, 4, 2, 2, 2},     {Move::Up, 2, 2, 2, 2},   {Move::Up, 0, 1, 0, 1},   // edge: stays
      {Move::Down, 2, 2, 4, 2},   {Move::Down, 4, 2, 4, 2}, {Move::Left, 2, 4, 2, 2},
      {Move::Right, 2, 2, 2, 4},  {Move::Right, 2, 4, 2, 4}, {Move::Left, 0, 1, 0, 1},
  };
  // Tab scans rows left to right and wraps to the top; an arrow goes to the nearest qualifying
  // square in its direction and stays put when there is none, e.g. Up from (2, 2) finds nothing
  // above it in column 2.
  for (const auto& c : cases) {
    int r = c.row, col = c.col;
    play::MoveSelection(c.move, r, col, 4, 4, qual);
    EXPECT_EQ(r, c.wantRow) << int(c.move) << " from " << c.row << "," << c.col;
    EXPECT_EQ(col, c.wantCol) << int(c.move) << " from " << c.row << "," << c.col;
  }
  // Tab with no other qualifying square comes back and stays.
  int only[5][5] = {};
  only[3][3] = 1;
  int r = 3, c = 3;
  play::MoveSelection(Move::Tab, r, c, 4, 4, [&](int a, int b) { return only[a][b] == 1; });
  EXPECT_EQ(r, 3);
  EXPECT_EQ(c, 3);
  // Nothing selected: nothing moves.
  r = -1, c = 0;
  // A row of -1 means no selection, and Tab leaves it as it is.
  play::MoveSelection(Move::Tab, r, c, 4, 4, qual);
  EXPECT_EQ(r, -1);
}

}  // namespace
