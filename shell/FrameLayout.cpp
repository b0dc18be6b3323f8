/*
 * Computes the main frame's geometry as plain functions over Rects, with one exception:
 * CheckResize drives a live window through PlacedWindow and reads back what it took.
 * ComputeTopLayout splits the content area into four stacked selectors, the page panel and the
 * right-hand rectangle. The selector functions turn a y into rows, captions and paint positions.
 * ComputeRightColumn stacks the right-hand controls down from the timer and anchors Save and Load
 * to the bottom. Between them it places either the show-filled group or the possibilities list,
 * chosen by the kind on screen. Centre does all the horizontal centring.
 */
#include "shell/FrameLayout.h"

#include "play/shared/BoardGeometry.h"
#include "shell/Kinds.h"

#include <cmath>
#include <limits>

namespace shell {

std::int32_t TruncToInt(double v) { return play::Trunc(v); }

namespace {
// a + (b - c) / 2 with the difference in integers and the rest in double.
std::int32_t Centre(std::int32_t a, std::int32_t diff) {
  // The half is truncated toward zero after the addition. For example, a = 100 with diff = 15
  // gives 107.5, so 107. With diff = -15 it gives 92.5, so 92.
  return TruncToInt(static_cast<double>(a) + static_cast<double>(diff) / 2.0);
}
}  // namespace

// ---- Window placement ------------------------------------------------------

void CheckResize(const Rect& wanted, const std::function<Rect()>& available, PlacedWindow& window) {
  // Each step asks for the available area again and works from what the window really took in
  // earlier steps, not from `wanted`.
  Rect a = available();
  window.SetLeft(wanted.left < a.left ? a.left : wanted.left);

  a = available();
  window.SetWidth(a.width < wanted.width ? a.width : wanted.width);
  // The minimum is applied after the clamp, so on an area narrower than 660 the window still gets
  // 660.
  if (window.Width() < kRestoreMinWidth) window.SetWidth(kRestoreMinWidth);

  a = available();
  // The height is limited to the area's height less the 22-pixel frame allowance. For example, an
  // area 700 high with 800 wanted gives 678.
  window.SetHeight(a.height - kFrameAllowance < wanted.height ? a.height - kFrameAllowance
                                                              : wanted.height);
  if (window.Height() < kRestoreMinHeight) window.SetHeight(kRestoreMinHeight);

  a = available();
  window.SetTop(wanted.top < a.top + kFrameAllowance ? a.top + kFrameAllowance : wanted.top);

  a = available();
  const std::int32_t top = window.Top();
  const std::int32_t height = window.Height();
  // If the bottom edge plus the allowance passes the area's bottom, the window is moved up so its
  // bottom meets that edge. For example, area 0..768, height 700, top 60: 782 > 768, so the top
  // becomes 68. This step can leave the top above the one set just before.
  if (a.top + a.height < top + height + kFrameAllowance) window.SetTop(a.top + a.height - height);
}

namespace {
// Takes every value exactly as given, so PlaceWindow returns the bare arithmetic of CheckResize.
class AcceptingWindow : public PlacedWindow {
 public:
  Rect r;
  std::int32_t Left() const override { return r.left; }
  std::int32_t Top() const override { return r.top; }
  std::int32_t Width() const override { return r.width; }
  std::int32_t Height() const override { return r.height; }
  void SetLeft(std::int32_t v) override { r.left = v; }
  void SetTop(std::int32_t v) override { r.top = v; }
  void SetWidth(std::int32_t v) override { r.width = v; }
  void SetHeight(std::int32_t v) override { r.height = v; }
};
}  // namespace

Rect PlaceWindow(const Rect& wanted, const Rect& available) {
  AcceptingWindow w;
  CheckResize(wanted, [&] { return available; }, w);
  return w.r;
}

// ---- Top layout --------------------------------------------------------------

TopLayout ComputeTopLayout(std::int32_t W, std::int32_t H, double measuredSelectorWidth) {
  TopLayout t;
  // For example, H = 660 gives unit 24 and selector height 6 * 24 + 12 = 156. The four selectors
  // then fill 0..624.
  t.unit = TruncToInt(static_cast<double>(H - 60) / 25.0);
  const std::int32_t selHeight = 6 * t.unit + 12;
  const std::int32_t S = TruncToInt(measuredSelectorWidth);
  t.selector[0] = Rect{0, 0, S, selHeight};
  for (int i = 1; i < 4; ++i) {
    const Rect& prev = t.selector[i - 1];
    // Each selector sits directly below the previous one, with the first one's left edge and
    // width.
    t.selector[i] = Rect{t.selector[0].left, prev.top + prev.height, t.selector[0].width, selHeight};
  }
  t.rightRect.width = kRightRectWidth;
  // The panel starts one pixel right of the selector column and leaves 160 pixels for the right
  // rectangle. For example, W = 1000 and S = 120 give a panel at 121 of width 720, and the right
  // rectangle at 841.
  t.pages = Rect{S + 1, 0, W - S - t.rightRect.width, H};
  // The right rectangle runs from one pixel above the panel to one pixel below it.
  t.rightRect.top = -1;
  t.rightRect.left = t.pages.left + t.pages.width;
  t.rightRect.height = t.pages.height + 2;
  return t;
}

// ---- Left selection column -------------------------------------------------

std::int32_t SelectorRowHeight(std::int32_t selectorHeight) {
  return TruncToInt(static_cast<double>(selectorHeight) / 6.0);
}

bool InSelectorTitle(std::int32_t selectorHeight, std::int32_t y) {
  // The comparison is not truncated. For example, height 100 and y = 16 give 16 < 16.67, so the
  // title row, although SelectorRowAt(16, 16) gives row 1.
  return static_cast<double>(y) < static_cast<double>(selectorHeight) / 6.0;
}

std::int32_t SelectorRowAt(std::int32_t rowHeight, std::int32_t y) {
  // This guard keeps the division below from dividing by zero or by a negative height.
  if (rowHeight <= 0) return RowNone;
  return TruncToInt(static_cast<double>(y) / static_cast<double>(rowHeight));
}

std::int32_t SelectorRowY(std::int32_t selectorHeight, std::int32_t row) {
  // The +2 puts the point inside row n, below its top edge.
  return row * SelectorRowHeight(selectorHeight) + 2;
}

const char* SelectorTitle(std::int32_t kind) {
  const Kind* k = KindAt(kind);
  // Never nullptr: an unknown kind gives the empty text.
  return k ? k->title : "";
}

const char* SelectorItem(std::int32_t row) {
  switch (row) {
    case RowSolve: return "Solve";
    case RowCreate: return "Create";
    case RowPrint: return "Print";
    case RowPrintMultiple: return "Print Multiple";
    case RowInstructions: return "Instructions";
    default: return "";
  }
}

const char* KindMenuCaption(std::int32_t kind) {
  const Kind* k = KindAt(kind);
  return k ? k->name : "";
}

LeftClickPlan PlanLeftClick(std::int32_t thisBtn, std::int32_t thisBtnIdx, std::int32_t kind,
                            std::int32_t y, std::int32_t rowHeight) {
  LeftClickPlan p;
  p.row = SelectorRowAt(rowHeight, y);
  std::int32_t idx = thisBtnIdx;
  // Switching kind replaces the old row with RowNone, so any row the click hits other than RowNone
  // counts as changed.
  if (kind != thisBtn) {
    p.kindChanged = true;
    p.oldKind = thisBtn;
    idx = RowNone;
  }
  p.rowChanged = p.row != idx;
  return p;
}

SelectorPaintGeometry ComputeSelectorPaint(std::int32_t width, std::int32_t height, double textHeight,
                                           double widestItemWidth) {
  SelectorPaintGeometry g;
  g.rowHeight = SelectorRowHeight(height);
  // This centres the text vertically in the title row. For example, row height 30 and text height
  // 12 give 9 + 12 = 21.
  g.titleBaseline = TruncToInt((static_cast<double>(g.rowHeight) - textHeight) / 2.0 + textHeight);
  // All items share one left edge, which centres the widest item.
  g.itemLeft = TruncToInt((static_cast<double>(width) - widestItemWidth) / 2.0);
  // Item i's baseline is row i's top plus the text height; entry 0 is left at 0.
  for (int i = 1; i <= 5; ++i) g.itemBaseline[i] = TruncToInt(i * g.rowHeight + textHeight);
  return g;
}

// ---- Right-hand column -----------------------------------------------------

std::int32_t RightColumnGap(std::int32_t pagesHeight) {
  // The fixed heights and 356 pixels are taken first, and the rest is split into six gaps. For
  // example, height 700 gives spare 122 and gap 20; height 600 gives spare 22, so 3, raised to 10.
  const std::int32_t spare = pagesHeight - kEdTimerSize.height - kModeSize.height - 8 * kButtonHeight - 356;
  std::int32_t g = TruncToInt(static_cast<double>(spare) / 6.0);
  if (g < 10) g = 10;
  if (g > 20) g = 20;
  return g;
}

std::int32_t ModeHighlightLeft(const RightColumnLayout& layout, bool keyboardMode) {
  return layout.mode[keyboardMode ? 1 : 0].left - 2;
}

RightColumnLayout ComputeRightColumn(const RightColumnInput& in) {
  RightColumnLayout L;
  const Rect& rr = in.rightRect;
  const std::int32_t C = TruncToInt(in.measuredColumnWidth);
  // X centres the column of width C inside the right rectangle.
  const std::int32_t X = Centre(rr.left, rr.width - C);
  L.columnWidth = C;
  L.columnLeft = X;

  L.edTimer = kEdTimerSize;
  L.bnPause = kPauseSize;
  L.completed = kCompletedSize;
  // The timer and Pause are centred as one pair. Completed takes Pause's left and, below, its top
  // too.
  L.edTimer.left = Centre(rr.left, rr.width - L.edTimer.width - L.bnPause.width);
  L.bnPause.left = L.edTimer.left + L.edTimer.width;
  L.completed.left = L.bnPause.left;

  L.mode[0] = kModeSize;
  L.mode[1] = kModeSize;
  // The two mode buttons are centred as a pair with 14 pixels between them.
  L.mode[0].left = Centre(rr.left, rr.width - 2 * L.mode[0].width - 14);
  L.mode[1].left = L.mode[0].left + L.mode[0].width + 14;

  L.modeRect = kModeRectSize;
  L.modeRect.left = ModeHighlightLeft(L, in.keyboardMode);

  // These tops are 0 for now; they are set once the gap is known.
  for (auto& b : L.puzz) b = Rect{X, 0, C, kButtonHeight};
  L.canvasPoss.left = X;
  L.canvasPoss.width = C;
  L.save = Rect{X, 0, C, kButtonHeight};
  L.load = Rect{X, 0, C, kButtonHeight};

  const std::int32_t G = RightColumnGap(in.pagesHeight);
  L.gap = G;

  L.edTimer.top = 8;
  L.bnPause.top = 8;
  L.completed.top = 8;

  L.modeRect.top = L.edTimer.top + L.edTimer.height + G;
  L.mode[0].top = L.modeRect.top + 2;
  L.mode[1].top = L.modeRect.top + 2;

  L.puzz[0].top = L.modeRect.top + L.modeRect.height + G;
  // The six buttons stand 8 pixels apart, so with height 20 each top is 28 below the previous one.
  for (int i = 1; i < 6; ++i) L.puzz[i].top = L.puzz[i - 1].top + L.puzz[i - 1].height + 8;

  // Load and Save are anchored to the right rectangle's bottom. For example, height 702 gives Load
  // at 666 and Save at 638.
  L.load.top = rr.height - L.load.height - 16;
  L.save.top = L.load.top - L.save.height - 8;

  // Kinds that show the possibilities list have it where the others show
  // the show-filled group.
  const Kind* kind = KindOfScreen(in.screen);
  // A screen with no kind falls to the else branch and gets the possibilities list.
  if (kind && !kind->possPaint) {
    L.showGroup = true;
    L.lblShowFilled = kShowLabelSize;
    L.clear = kClearSize;
    for (int i = 1; i <= 9; ++i) L.rbShow[i] = kShowRadioSize;
    L.lblShowFilled.top = L.puzz[5].top + L.puzz[5].height + 3 * G;
    L.rbShow[1].top = L.lblShowFilled.top + L.lblShowFilled.height + 4;
    L.rbShow[4].top = L.rbShow[1].top + L.rbShow[1].height + 4;
    L.rbShow[7].top = L.rbShow[4].top + L.rbShow[4].height + 4;
    L.clear.top = L.rbShow[7].top + L.rbShow[7].height + 4;
    for (int i = 2; i <= 9; ++i) {
      if (i == 4 || i == 7) continue;
      // The radios form a 3 x 3 block. Rows start at 1, 4 and 7; the others take their row's top.
      L.rbShow[i].top = L.rbShow[i - 1].top;
    }
    L.lblShowFilled.left = Centre(X, L.puzz[0].width - L.lblShowFilled.width);
    L.rbShow[2].left = Centre(X, L.puzz[0].width - L.rbShow[1].width);
    // Radio 2 is centred; 1 and 3 sit directly left and right of it. Later rows copy the left
    // edges of the radio three before.
    L.rbShow[1].left = L.rbShow[2].left - L.rbShow[1].width;
    L.rbShow[3].left = L.rbShow[2].left + L.rbShow[2].width;
    for (int i = 4; i <= 9; ++i) L.rbShow[i].left = L.rbShow[i - 3].left;
    L.clear.left = Centre(L.puzz[0].left, L.puzz[0].width - L.clear.width);
    // rectShow frames the label, radios and Clear with a 10-pixel margin.
    L.rectShow.left = L.rbShow[1].left - 10;
    L.rectShow.width = L.rbShow[3].left + L.rbShow[3].width + 10 - L.rectShow.left;
    L.rectShow.top = L.lblShowFilled.top - 10;
    L.rectShow.height = L.clear.top + L.clear.height + 10 - L.rectShow.top;
  } else {
    L.possPlaced = true;
    L.canvasPoss.top = L.puzz[5].top + L.puzz[5].height + G;
    // The list fills the space between the last puzzle button and Save, leaving a gap G at each
    // end.
    L.canvasPoss.height = L.save.top - G - L.canvasPoss.top;
  }
  return L;
}

// ---- Instructions page -----------------------------------------------------

std::int32_t CentredLeft(const Rect& pages, std::int32_t width) { return Centre(pages.left, pages.width - width); }

InstructionsLayout ComputeInstructionsLayout(const Rect& P, const Rect& pictureSize, const Rect& headerSize) {
  constexpr std::int32_t m = kInstructMargin;
  InstructionsLayout out;
  out.picture = pictureSize;
  out.picture.top = P.top + m;
  out.picture.left = CentredLeft(P, out.picture.width);
  out.header = headerSize;
  out.header.left = CentredLeft(P, out.header.width);
  out.header.top = out.picture.top + out.picture.height + 2 * m;
  // Five margins are taken: one above the picture, two below it, one below the heading, and one
  // below the text. For example, panel height 600, picture 200 and heading 20 give text height
  // 350.
  out.text.height = P.height - out.picture.height - out.header.height - 5 * m;
  out.text.top = out.header.top + out.header.height + m;
  // The text starts one margin in from the left and reaches the panel's right edge.
  out.text.width = P.width - m;
  out.text.left = P.left + m;
  return out;
}

}  // namespace shell
