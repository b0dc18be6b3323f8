// The text sizes of a board page: the searches give the sizes the plain
// search (set each size on the context, measure there) gives, for every
// square size, and leave the contexts at the same sizes.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/Graphics.h"
#include "platform/gui/Picture.h"
#include "play/shared/BoardColours.h"
#include "play/shared/BoardFonts.h"
#include "play/shared/BoardGeometry.h"

namespace {

int WholeHeight(const platform::Graphics& g) { return play::Trunc(g.TextHeight() + 0.5); }

play::BoardFontSizes PlainBoardFonts(platform::Graphics& g, int side) {
  auto widthOf33 = [&g](int s) {
    g.SetTextSize(s);
    return g.StringWidth("33");
  };
  play::BoardFontSizes f;
  f.full = play::ShrinkTextSize(40, side, widthOf33, false);
  f.half = play::ShrinkTextSize(f.full, side / 2.0, widthOf33, false);
  f.third = play::ShrinkTextSize(f.half, side / 4.0, [&g](int s) {
    g.SetTextSize(s);
    return static_cast<double>(WholeHeight(g));
  }, false);
  return f;
}

// Entries 2..10 of the key tables as the plain search finds them.
void PlainKeyTables(platform::Graphics& sizer, int half, double fieldWidth, play::KeyTable& numFont,
                    play::KeyTable& edHeight) {
  sizer.SetTextFont(play::kBoardFont);
  int size = half;
  for (int n = 2; n <= 10; ++n) {
    const std::string text = " " + std::string(n, '9') + " ";
    size = play::ShrinkTextSize(size, fieldWidth, [&sizer, &text](int s) {
      sizer.SetTextSize(s);
      return sizer.StringWidth(text);
    }, false);
    sizer.SetTextSize(size);
    edHeight[n] = static_cast<std::int8_t>(WholeHeight(sizer));
    numFont[n] = static_cast<std::int8_t>(size);
  }
}

TEST(BoardFonts, SizesAreThoseOfThePlainSearchAtEverySquareSize) {
  platform::Picture canvas(10, 10), sizer(10, 10), plain(10, 10);
  platform::Graphics& g = canvas.GetGraphics();
  platform::Graphics& p = plain.GetGraphics();
  for (int side = 1; side <= 130; ++side) {
    SCOPED_TRACE(side);
    g.SetTextFont(play::kBoardFont);
    p.SetTextFont(play::kBoardFont);
    const play::BoardFontSizes got = play::MeasureBoardFonts(g, side);
    const play::BoardFontSizes want = PlainBoardFonts(p, side);
    EXPECT_EQ(got.full, want.full);
    EXPECT_EQ(got.half, want.half);
    EXPECT_EQ(got.third, want.third);
    EXPECT_EQ(g.TextSize(), want.third);

    // The key field as the pages size it: a few pixels narrower and lower
    // than the square, and a field far too narrow for any size.
    for (const int width : {side - 7, 2}) {
      play::KeyTable numFont{}, edHeight{}, wantFont{}, wantHeight{};
      play::MeasureKeyTables(sizer.GetGraphics(), got, width, 127, numFont, edHeight);
      PlainKeyTables(p, want.half, width, wantFont, wantHeight);
      for (int n = 2; n <= 10; ++n) {
        EXPECT_EQ(numFont[n], wantFont[n]) << "width " << width << ", " << n << " nines";
        EXPECT_EQ(edHeight[n], wantHeight[n]) << "width " << width << ", " << n << " nines";
      }
      EXPECT_EQ(sizer.GetGraphics().TextSize(), p.TextSize());
      EXPECT_EQ(sizer.GetGraphics().TextFont(), play::kBoardFont);
    }
  }
}

}  // namespace
