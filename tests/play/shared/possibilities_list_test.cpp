// The possibilities list: its layout on fixed text measures, and its paint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/Picture.h"
#include "play/shared/BoardColours.h"
#include "play/shared/PossibilitiesList.h"
#include "play/shared/SumCombinations.h"

namespace {

// Line height size + 4 and ascent size, whole pixels; every character half
// the size wide. At size 12: h0 16, a0 12, so the baseline offset is 8 and
// the largest pitch 32.
class FixedMeasure : public play::PossMeasure {
 public:
  int Height(int size) const override { return size + 4; }
  int Ascent(int size) const override { return size; }
  double Width(const std::string& text, int size) const override { return 0.5 * size * text.size(); }
};

play::CombinationTable Table() {
  play::CombinationTable t;
  play::FillCombinationTable(t);
  return t;
}

// A list of the sets of count cells making total, all of them fitting.
struct List {
  std::string heading;
  std::vector<play::DigitMask> sets;
  play::FitFlags fits;
  List(std::string h, int count, int total) : heading(std::move(h)) {
    static const auto table = Table();
    const auto entry = play::CombinationsOf(table, count, total);
    sets.assign(entry.begin(), entry.end());
    fits.Fill(true);
  }
  List() = default;
  play::PossListState View() const { return {heading, sets, fits.v}; }
};

play::PossState Mouse(const List& a, const List& d = List()) {
  play::PossState s;
  s.selected = true;
  s.across = a.View();
  s.down = d.View();
  return s;
}

play::PossState Keyboard(const List& a, const List& d) {
  play::PossState s = Mouse(a, d);
  s.keyboardMode = true;
  return s;
}

play::PossLayout LayOut(const play::PossState& s, int w, int h, int font = 12) {
  return play::LayOutPossibilities(s, w, h, font, FixedMeasure());
}

TEST(PossibilitiesLayoutTest, OneSetOnATallCanvas) {
  // 6 in 3: one set, the pitch capped at twice the line height.
  const List list("6 in 3", 3, 6);
  const auto l = LayOut(Mouse(list), 150, 300);
  ASSERT_EQ(l.lists.size(), 1u);
  EXPECT_EQ(l.textSize, 12);
  EXPECT_EQ(l.pitch, 32);
  const auto& a = l.lists[0];
  EXPECT_FALSE(a.twoColumns);
  EXPECT_EQ(a.rows, 1);
  EXPECT_EQ(a.heading.text, "6 in 3");
  EXPECT_EQ(a.heading.x, 57);
  EXPECT_EQ(a.heading.y, 16);
  ASSERT_EQ(a.sets.size(), 1u);
  EXPECT_EQ(a.sets[0].text, "1,2,3");
  EXPECT_EQ(a.sets[0].x, 60);
  EXPECT_EQ(a.sets[0].y, 40);  // the row band 20..52, centred for the starting size
  EXPECT_EQ(a.bottom, 51);     // h0 + 3 + 2 h0
  EXPECT_EQ(a.frame, (std::vector<play::PossLine>{
                         {0, 0, 150, 0}, {0, 0, 0, 51}, {148, 0, 148, 51}, {0, 51, 150, 51}, {0, 20, 150, 20}}));
}

TEST(PossibilitiesLayoutTest, TwelveSetsTakeTwoColumnsWhenTheRowsAreTight) {
  // 20 in 4 on 200 pixels: trunc(180 / 12) = 15 is not above h0, so six rows
  // of two, which then get a pitch of 30.
  List list("20 in 4", 4, 20);
  list.fits[3] = false;
  const auto l = LayOut(Mouse(list), 151, 200);
  ASSERT_EQ(l.lists.size(), 1u);
  const auto& a = l.lists[0];
  EXPECT_TRUE(a.twoColumns);
  EXPECT_EQ(a.rows, 6);
  EXPECT_EQ(l.textSize, 12);
  EXPECT_EQ(l.pitch, 30);
  ASSERT_EQ(a.sets.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(a.sets[i].x, i % 2 == 0 ? 16 : 92) << i;  // halves of 75.5, sets 42 wide
    EXPECT_EQ(a.sets[i].y, 39 + 30 * (i / 2)) << i;
    EXPECT_EQ(a.sets[i].colour, i == 3 ? play::kColPossOut : play::kColPossFit) << i;
  }
  EXPECT_EQ(a.bottom, 199);
  ASSERT_EQ(a.frame.size(), 6u);
  EXPECT_EQ(a.frame[5], (play::PossLine{76, 20, 76, 199}));  // the divider at trunc(W / 2 + 1)
}

TEST(PossibilitiesLayoutTest, ColumnsAndShrinkingTable) {
  const List l20("20 in 4", 4, 20), l3("Down : 3 in 2", 2, 3), l6("6 in 3", 3, 6), l35("35 in 7", 7, 35);
  const List d6("Down : 6 in 3", 3, 6), d35("Down : 35 in 7", 7, 35), none("Down : 0 in 0", 0, 0);
  const List l35in6("35 in 6", 6, 35), d35in6("Down : 35 in 6", 6, 35);
  const struct {
    const char* what;
    play::PossState state;
    int height, font;
    int size, pitch;
    std::vector<int> rows;
    std::vector<bool> two;
  } cases[] = {
      // A pitch of h0 + 1 keeps one column; h0 takes two in mouse mode...
      {"mouse, pitch 17", Mouse(l20), 224, 12, 12, 17, {12}, {false}},
      {"mouse, pitch 16", Mouse(l20), 212, 12, 12, 32, {6}, {true}},
      // ...but not in keyboard mode: 12 + 1 sets on 266 pixels give 16.
      {"keyboard, pitch 16", Keyboard(l20, l3), 266, 12, 12, 16, {12, 1}, {false, false}},
      // Sets of seven digits (13 characters) never share a row, however
      // tight; sets of six (11 characters) still do.
      {"mouse, seven digits", Mouse(l35), 60, 12, 7, 11, {4}, {false}},
      {"mouse, six digits", Mouse(l35in6), 60, 12, 12, 20, {2}, {true}},
      {"keyboard, six over seven", Keyboard(l35in6, d35), 150, 12, 12, 15, {2, 4}, {true, false}},
      {"keyboard, seven over six", Keyboard(l35, d35in6), 150, 12, 12, 15, {4, 2}, {false, true}},
      // Too low: the text shrinks a point at a time until 7 lines fit 100.
      {"mouse, shrinking", Mouse(l20), 100, 12, 10, 13, {6}, {true}},
      {"mouse, never below 3", Mouse(l20), 20, 12, 3, 1, {6}, {true}},
      {"mouse, a small start stays", Mouse(l20), 20, 2, 2, 1, {6}, {true}},
      // Keyboard mode decides each list by its own first set.
      {"keyboard, two over one", Keyboard(l20, d35), 200, 12, 11, 14, {6, 4}, {true, false}},
      {"keyboard, roomy", Keyboard(l6, d6), 300, 12, 12, 32, {1, 1}, {false, false}},
      // The down list is chosen in mouse mode when only its heading is set.
      {"mouse, down list", Mouse(List(), d6), 300, 12, 12, 32, {1}, {false}},
      // An empty list shows its heading over a frame of no rows.
      {"keyboard, one empty", Keyboard(l6, none), 300, 12, 12, 32, {1, 0}, {false, false}},
  };
  for (const auto& c : cases) {
    const auto l = LayOut(c.state, 151, c.height, c.font);
    ASSERT_EQ(l.lists.size(), c.rows.size()) << c.what;
    EXPECT_EQ(l.textSize, c.size) << c.what;
    EXPECT_EQ(l.pitch, c.pitch) << c.what;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(l.lists[i].rows, c.rows[i]) << c.what << " list " << i;
      EXPECT_EQ(l.lists[i].twoColumns, c.two[i]) << c.what << " list " << i;
    }
  }
}

TEST(PossibilitiesLayoutTest, KeyboardModeStacksTheAcrossListOverTheDownList) {
  const List a("Across : 6 in 3", 3, 6), d("Down : 5 in 2", 2, 5);
  const auto l = LayOut(Keyboard(a, d), 150, 300);
  ASSERT_EQ(l.lists.size(), 2u);
  EXPECT_EQ(l.pitch, 32);
  EXPECT_EQ(l.lists[0].top, 8);  // half a line
  EXPECT_EQ(l.lists[0].heading.y, 24);
  EXPECT_EQ(l.lists[0].sets[0].y, 48);
  EXPECT_EQ(l.lists[0].bottom, 60);  // one pixel lower than the mouse-mode frame
  EXPECT_EQ(l.lists[1].top, 68);     // 2h + 4 + one row
  EXPECT_EQ(l.lists[1].heading.text, "Down : 5 in 2");
  EXPECT_EQ(l.lists[1].heading.y, 84);
  EXPECT_EQ(l.lists[1].sets[0].y, 108);
  EXPECT_EQ(l.lists[1].sets[1].y, 140);
  EXPECT_EQ(l.lists[1].bottom, 152);
  // An empty down list: heading and rule, the bottom on the rule.
  const auto e = LayOut(Keyboard(a, List("Down : 0 in 0", 0, 0)), 150, 300);
  ASSERT_EQ(e.lists.size(), 2u);
  EXPECT_TRUE(e.lists[1].sets.empty());
  EXPECT_EQ(e.lists[1].bottom, e.lists[1].top + 16 + 4);
}

TEST(PossibilitiesLayoutTest, OddCountsAndOddWidths) {
  // 12 in 3 has seven sets: four rows, the right half of the last one empty.
  const List list("12 in 3", 3, 12);
  ASSERT_EQ(list.sets.size(), 7u);
  const auto l = LayOut(Mouse(list), 67, 100);
  const auto& a = l.lists[0];
  ASSERT_TRUE(a.twoColumns);
  EXPECT_EQ(a.rows, 4);
  EXPECT_EQ(a.sets[6].y, a.sets[4].y + l.pitch);
  EXPECT_LT(a.sets[6].x, 67 / 2);
  EXPECT_EQ(a.frame[5].x1, 34);
}

TEST(PossibilitiesLayoutTest, NothingToShow) {
  const List list("6 in 3", 3, 6), empty("0 in 1", 1, 0), none("", 0, 0);
  play::PossState paused = Mouse(list);
  paused.paused = true;
  play::PossState unselected = Keyboard(list, list);
  unselected.selected = false;
  const struct {
    const char* what;
    play::PossState state;
  } cases[] = {
      {"paused", paused},
      {"nothing selected", unselected},
      {"mouse, no heading", Mouse(List(), List())},
      {"mouse, no sets", Mouse(empty)},
      {"keyboard, no sets at all", Keyboard(List("Across : 0 in 1", 1, 0), List("Down : 0 in 1", 1, 0))},
  };
  for (const auto& c : cases) EXPECT_TRUE(LayOut(c.state, 150, 300).lists.empty()) << c.what;
  // Flags missing for some sets (a list longer than its flags) read as ruled out.
  play::PossState s = Mouse(list);
  s.across.fits = {};
  EXPECT_EQ(LayOut(s, 150, 300).lists[0].sets[0].colour, play::kColPossOut);
}

class PossibilitiesPaintTest : public ::testing::Test {
 protected:
  static constexpr int kW = 160, kH = 300, kFont = 14;
  platform::Picture pic{kW, kH};

  void Paint(const play::PossState& s) {
    play::DrawPossibilities(pic.GetGraphics(), s, kW, kH, kFont, play::kColBack);
  }
  // Pixels of the colour inside the text box of t (its width at size, one
  // line above its baseline).
  int Count(const play::PossText& t, int size, platform::Color colour) {
    auto& g = pic.GetGraphics();
    g.SetTextSize(size);
    const int w = static_cast<int>(g.StringWidth(t.text)) + 1;
    const int top = t.y - static_cast<int>(g.TextAscent()) - 1;
    int n = 0;
    for (int y = top; y <= t.y + 1; ++y)
      for (int x = t.x; x <= t.x + w; ++x) n += pic.Pixel(x, y) == colour;
    return n;
  }
};

TEST_F(PossibilitiesPaintTest, FitsBlackRuledOutGreyFramesNavy) {
  List list("20 in 4", 4, 20);
  list.fits[1] = false;
  const auto s = Mouse(list);
  Paint(s);
  const auto l = play::LayOutPossibilities(s, kW, kH, kFont, play::GraphicsPossMeasure(pic.GetGraphics()));
  ASSERT_EQ(l.lists.size(), 1u);
  const auto& a = l.lists[0];
  EXPECT_GT(Count(a.heading, l.textSize, play::kColPossFit), 0);
  EXPECT_GT(Count(a.sets[0], l.textSize, play::kColPossFit), 0);
  EXPECT_EQ(Count(a.sets[0], l.textSize, play::kColPossOut), 0);
  EXPECT_GT(Count(a.sets[1], l.textSize, play::kColPossOut), 0);
  EXPECT_EQ(Count(a.sets[1], l.textSize, play::kColPossFit), 0);
  // Frame lines two pixels wide, the right one ending at the canvas edge.
  for (int y : {a.top, a.top + 1, a.bottom, a.bottom + 1}) EXPECT_EQ(pic.Pixel(kW / 3, y), play::kColPossFrame) << y;
  for (int x : {0, 1, kW - 2, kW - 1}) EXPECT_EQ(pic.Pixel(x, a.bottom - 5), play::kColPossFrame) << x;
  const int rule = a.frame[4].y1;
  EXPECT_EQ(pic.Pixel(kW / 3, rule), play::kColPossFrame);
  EXPECT_EQ(pic.Pixel(4, rule - 3), play::kColBack);
}

TEST_F(PossibilitiesPaintTest, PausedOrUnselectedIsPlainBackground) {
  const List list("6 in 3", 3, 6);
  play::PossState s = Mouse(list);
  s.paused = true;
  Paint(s);
  for (int y = 0; y < kH; y += 3)
    for (int x = 0; x < kW; x += 3) ASSERT_EQ(pic.Pixel(x, y), play::kColBack) << x << "," << y;
  // A zero-sized canvas draws nothing and does not fail.
  play::DrawPossibilities(pic.GetGraphics(), Mouse(list), 0, 0, kFont, play::kColBack);
}

TEST(PossibilitiesFontTest, FitsTheWidestSetWithMarginsIntoTheCanvas) {
  platform::Picture pic(10, 10);
  auto& g = pic.GetGraphics();
  const std::string sample = "xx1,2,3,4,5,6,7,8,9xx";
  EXPECT_EQ(play::FitPossFont(g, 14, 10000), 14);
  EXPECT_EQ(play::FitPossFont(g, 14, 1), 3);
  EXPECT_EQ(play::FitPossFont(g, 2, 1), 2);
  g.SetTextSize(14);
  const int w = static_cast<int>(g.StringWidth(sample) * 0.7);
  const int size = play::FitPossFont(g, 14, w);
  ASSERT_LT(size, 14);
  g.SetTextSize(size);
  EXPECT_LT(g.StringWidth(sample), w);
  g.SetTextSize(size + 1);
  EXPECT_GE(g.StringWidth(sample), w);
}

}  // namespace
