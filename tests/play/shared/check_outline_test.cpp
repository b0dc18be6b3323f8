// Check puzzle outlines an empty square by the candidates it shows: its
// marks in mouse mode, the digits of its typed text in keyboard mode. The
// same play on each of the four kinds, through their own operations (the
// mode switch, a press that selects the square, the key field's text) and
// their own drawing: one square holds candidates, every other square of the
// board is empty, so the check outlines drawn are that square's.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/gui/Graphics.h"
#include "play/futoshiki/fut_fixture.h"
#include "play/futoshiki/FutoshikiPaint.h"
#include "play/hexagon/Hexagon.h"
#include "play/hexagon/HexagonDraw.h"
#include "play/hexagon/HexagonView.h"
#include "play/hexagon/hex_fixture.h"
#include "play/kakuro/KakuroDraw.h"
#include "play/kakuro/KakuroFixture.h"
#include "play/shared/BoardColours.h"
#include "play/shared/FrameCodes.h"
#include "play/sudoku/SudokuDraw.h"
#include "play/sudoku/SudokuFixture.h"

namespace {

using platform::DrawCall;

// The check outlines in a drawing: "none", "green", "red" or "green and red".
std::string OutlinesDrawn(const std::vector<DrawCall>& log) {
  bool green = false, red = false;
  for (const DrawCall& c : log) {
    if (c.kind != DrawCall::Line) continue;
    green = green || c.color == play::kColRight;
    red = red || c.color == play::kColGiven;
  }
  return green && red ? "green and red" : green ? "green" : red ? "red" : "none";
}

// A point of a board canvas.
struct Spot {
  int x = 0, y = 0;
};

// One kind as the test plays it: its board installed with every square open
// and empty, the square judged (its answer is 9), where a press selects it,
// and its board drawn.
struct KindUnderCheck {
  const char* name;
  void (*install)();
  void (*release)();
  const play::PlayOperations* ops;
  play::KindState* state;
  void (*setMarks)(const std::string& digits);  // exactly these marks on the square judged
  void (*writeText)(const std::string& text);   // the square's text, as a settings file may hold it
  int (*answer)();
  void (*selectSquare)();                       // a press on the square judged
  void (*typeText)(const std::string& text);    // the key field's text becomes this
  std::vector<DrawCall> (*draw)();
};

template <class Square>
void SetMarksOf(Square& sq, const std::string& digits) {
  for (int d = 1; d <= 9; ++d) sq.Small.Set(d, records::MarkOff);
  for (char ch : digits) sq.Small.Set(ch - '0', records::MarkOn);
}

template <class Kind>
KindUnderCheck Entry(const char* name) {
  return KindUnderCheck{
      name,
      Kind::Install,
      [] { Kind::View::SetDetached(false); },
      &Kind::Ops(),
      &Kind::State(),
      [](const std::string& digits) { SetMarksOf(Kind::Square(), digits); },
      [](const std::string& text) { Kind::Square().ThisText.Set(text); },
      [] { return static_cast<int>(Kind::Answer()); },
      [] {
        const Spot p = Kind::PressPoint();
        Kind::Ops().ClickCanvas(p.x, p.y);
        Kind::Ops().IncSave();
      },
      [](const std::string& text) { Kind::View::KeySetText(text); },
      [] {
        std::vector<DrawCall> log;
        Kind::Draw(log);
        return log;
      },
  };
}

// Sudoku without givens; (0, 8) holds 9. Squares of 50 pixels.
struct SudokuKind {
  using View = Sudoku::View;
  static const play::PlayOperations& Ops() { return Sudoku::Ops; }
  static play::KindState& State() { return Sudoku::State; }
  static Sudoku::TSolveSquare& Square() { return Sudoku::State.Puzzle[0][8]; }
  static int Answer() { return Square().Solution; }
  static Spot PressPoint() { return {8 * 50 + 25, 25}; }
  static void Install() {
    const char* none[9] = {".........", ".........", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........."};
    sudokutest::StartPlay(none);
  }
  static void Draw(std::vector<DrawCall>& log) {
    auto g = platform::Graphics::Recording(451, 451, &log);
    Sudoku::DrawBoard(*g, 451, 451, Sudoku::BoardLook{30, 12, 0, 14});
  }
};

// Futoshiki of 9 x 9 without givens; (0, 8) holds 9. Boxes of 40 at a pitch
// of 50.
struct FutoshikiKind {
  using View = Futoshiki::View;
  static const play::PlayOperations& Ops() { return Futoshiki::Ops; }
  static play::KindState& State() { return Futoshiki::State; }
  static Futoshiki::TSolveSquare& Square() { return Futoshiki::State.Puzzle[0][8]; }
  static int Answer() { return Square().Solution; }
  static Spot PressPoint() { return {8 * 50 + 20, 20}; }
  static void Install() {
    View::SetDetached(true);
    futtest::InstallBoard(9);
    for (auto& row : Futoshiki::State.Puzzle)
      for (auto& sq : row)
        if (sq.Fixed) {
          sq.Fixed = false;
          sq.Value = records::ValueEmpty;
        }
    Futoshiki::Ops.InitSave();
  }
  static void Draw(std::vector<DrawCall>& log) {
    auto g = platform::Graphics::Recording(450, 450, &log);
    Futoshiki::PaintBoard(*g, 450, 450, Futoshiki::PaintFonts{30, 11, 14, 0});
  }
};

// The small Kakuro of the play tests; white (1, 1) holds 9. Squares of 40.
struct KakuroKind {
  using View = Kakuro::View;
  static const play::PlayOperations& Ops() { return Kakuro::Ops; }
  static play::KindState& State() { return Kakuro::State; }
  static Kakuro::TSolveSquare& Square() { return Kakuro::State.Puzzle[1][1]; }
  static int Answer() { return Square().Number; }
  static Spot PressPoint() { return {kakurotest::kCell + 20, kakurotest::kCell + 20}; }
  static void Install() { kakurotest::StartPlay(); }
  static void Draw(std::vector<DrawCall>& log) {
    const int side = 4 * kakurotest::kCell;
    auto g = platform::Graphics::Recording(side, side, &log);
    Kakuro::PaintBoard(*g, side, side, Kakuro::BoardLook{30, 20, 11, 14}, nullptr);
  }
};

// The starter Hexagon; white (2, 2) holds 9. Hexagons of Q 20 and H 35.
struct HexagonKind {
  using View = Hexagon::View;
  static constexpr int kQ = 20, kH = 35;
  static const play::PlayOperations& Ops() { return Hexagon::Ops; }
  static play::KindState& State() { return Hexagon::State; }
  static Hexagon::TSolveSquare& Square() { return Hexagon::State.Puzzle[2][2]; }
  static int Answer() { return Square().Number; }
  static Spot PressPoint() {
    const Hexagon::Pixel p = Hexagon::ClickPoint({2, 2}, kQ, kH);
    return {p.x, p.y};
  }
  static void Install() {
    View::SetDetached(true);
    View::DetachedModel() = play::DetachedBoard{};
    View::DetachedModel().timerRunning = true;
    hextest::InstallStarter();
    hextest::LayOut(kQ, kH);
    Hexagon::Ops.InitSave();
  }
  static void Draw(std::vector<DrawCall>& log) {
    auto g = platform::Graphics::Recording(565, 635, &log);
    Hexagon::PaintBoard(*g, 565, 635, nullptr, Hexagon::BoardLook{30, 30, 12, 14});
  }
};

// A kind names its case of the test.
void PrintTo(const KindUnderCheck& k, std::ostream* os) { *os << k.name; }

const KindUnderCheck kKinds[] = {
    Entry<SudokuKind>("Sudoku"),
    Entry<FutoshikiKind>("Futoshiki"),
    Entry<KakuroKind>("Kakuro"),
    Entry<HexagonKind>("Hexagon"),
};

class CheckOutlineTest : public ::testing::TestWithParam<KindUnderCheck> {
 protected:
  void SetUp() override { GetParam().install(); }
  void TearDown() override { GetParam().release(); }
};

// One step of play on the square judged: its marks set, the switch to
// keyboard mode, a press on it and its text typed into the key field, or its
// text written as a settings file may hold it.
struct Step {
  enum Op { Marks, ToKeyboard, Type, Write } op;
  const char* text = "";
};

TEST_P(CheckOutlineTest, EmptySquareIsJudgedByWhatItShows) {
  const KindUnderCheck& k = GetParam();
  ASSERT_EQ(k.answer(), 9);
  using enum Step::Op;
  const struct Case {
    const char* what;
    std::vector<Step> steps;
    const char* want;  // the outline Check draws
  } cases[] = {
      {"marks 1 9, then 34 typed over them", {{Marks, "19"}, {ToKeyboard}, {Type, "34"}}, "red"},
      {"39 typed into a square without marks", {{ToKeyboard}, {Type, "39"}}, "green"},
      {"34 typed into a square without marks", {{ToKeyboard}, {Type, "34"}}, "red"},
      {"marks 1 9, then their text erased", {{Marks, "19"}, {ToKeyboard}, {Type, ""}}, "none"},
      {"marks 1 9 shown as their text", {{Marks, "19"}, {ToKeyboard}}, "green"},
      {"9 typed over marks 3 4 fills the square", {{Marks, "34"}, {ToKeyboard}, {Type, "9"}}, "green"},
      {"mark 9, then a text of no digit 1-9", {{Marks, "9"}, {ToKeyboard}, {Write, "0-x"}}, "none"},
      {"a text holding 9 among other characters", {{ToKeyboard}, {Write, "x9 0"}}, "green"},
      {"mouse mode: marks 1 9", {{Marks, "19"}}, "green"},
      {"mouse mode: marks 1 9 beside a text 34 left from keyboard mode", {{Marks, "19"}, {Write, "34"}}, "green"},
      {"mouse mode: marks 3 4 beside a text 39 left from keyboard mode", {{Marks, "34"}, {Write, "39"}}, "red"},
      {"mouse mode: no marks beside a text 39 left from keyboard mode", {{Write, "39"}}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    k.install();
    for (const Step& s : c.steps) {
      switch (s.op) {
        case Marks: k.setMarks(s.text); break;
        case ToKeyboard: k.ops->bnModeAction(ModeKeyboard); break;
        case Type:
          k.selectSquare();
          k.typeText(s.text);
          break;
        case Write: k.writeText(s.text); break;
      }
    }
    k.ops->bnPuzzAction(PuzzCheck);
    ASSERT_TRUE(k.state->CheckMode);
    EXPECT_EQ(OutlinesDrawn(k.draw()), c.want);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckOutlineTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindUnderCheck>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
