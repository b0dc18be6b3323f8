// The recording drawing context: every call reaches the log with the colour,
// pen and text size in force, whether the context draws or not.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gui/Graphics.h"
#include "platform/gui/Picture.h"

namespace {

using platform::DrawCall;

// The setters run once before drawing, so every logged call, NextPage too, must carry colour
// 0x123456, pen 3 and text size 17.
TEST(RecordingGraphics, EveryCallIsLoggedWithTheStateInForce) {
  std::vector<DrawCall> log;
  auto g = platform::Graphics::Recording(200, 100, &log);
  EXPECT_EQ(g->Width(), 200);
  EXPECT_EQ(g->Height(), 100);
  g->SetForeColor(0x123456);
  g->SetPenWidth(3);
  g->SetTextSize(17);
  g->DrawLine(1, 2, 30, 2);
  g->DrawRect(4, 5, 6, 7);
  g->FillRect(8, 9, 10, 11);
  g->DrawString("ab", 12, 13);
  g->FillPolygon({{0, 0}, {5, 0}, {5, 5}});
  g->DrawOval(1, 1, 2, 2);
  g->NextPage();

  struct Want {
    DrawCall::Kind kind;
    int x1, y1, x2, y2;
  };
  // Coordinates a call does not use are expected as zero: text keeps only x1 and y1, while the
  // polygon and the page break keep none.
  const Want want[] = {
      {DrawCall::Line, 1, 2, 30, 2},  {DrawCall::Rect, 4, 5, 6, 7},   {DrawCall::FillRect, 8, 9, 10, 11},
      {DrawCall::Text, 12, 13, 0, 0}, {DrawCall::FillPolygon, 0, 0, 0, 0}, {DrawCall::Oval, 1, 1, 2, 2},
      {DrawCall::NextPage, 0, 0, 0, 0},
  };
  // Counting first keeps the loop from reading past a short log.
  ASSERT_EQ(log.size(), std::size(want));
  for (std::size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].kind, want[i].kind);
    EXPECT_EQ(log[i].x1, want[i].x1);
    EXPECT_EQ(log[i].y1, want[i].y1);
    EXPECT_EQ(log[i].x2, want[i].x2);
    EXPECT_EQ(log[i].y2, want[i].y2);
    EXPECT_EQ(log[i].color, 0x123456u);
    EXPECT_EQ(log[i].penWidth, 3);
    EXPECT_EQ(log[i].textSize, 17);
  }
  // Index 3 is the DrawString call and 4 the FillPolygon, the only kinds carrying text or points.
  EXPECT_EQ(log[3].text, "ab");
  EXPECT_EQ(log[4].points.size(), 3u);
}

TEST(RecordingGraphics, APictureRecordsWhileAttachedAndStillDraws) {
  platform::Picture pic(20, 20);
  std::vector<DrawCall> log;
  platform::Graphics& g = pic.GetGraphics();
  g.SetForeColor(0xFF0000);
  g.FillRect(0, 0, 5, 5);
  // Only the FillRect made while attached is logged, so the log holds one call at x1 10.
  g.SetRecorder(&log);
  g.FillRect(10, 10, 5, 5);
  g.SetRecorder(nullptr);
  g.FillRect(0, 10, 5, 5);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].x1, 10);
  // Pixel 12,12 lies inside the 5 by 5 square at 10,10, so red there shows recording still drew.
  EXPECT_EQ(pic.Pixel(12, 12), 0xFF0000u) << "recording does not keep the call from drawing";
  EXPECT_EQ(pic.Pixel(2, 12), 0xFF0000u);
}

}  // namespace
