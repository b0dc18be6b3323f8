/*
 * Lays out and draws the possibilities panel for the selected square: one list in mouse mode, two
 * lists in keyboard mode. PossStateOf gathers the headings, sets and fit flags;
 * LayOutPossibilities computes the text size, the pitch and every position through a PossMeasure.
 * DrawPossibilities clears the canvas and paints that layout, measuring with the same Graphics it
 * draws on. FitPossFont picks the starting size from the canvas width.
 */
#include "play/shared/PossibilitiesList.h"

#include <algorithm>
#include <bit>

#include "play/shared/BoardGeometry.h"

namespace play {

PossState PossStateOf(bool paused, int selectedRow, bool keyboardMode, const SumLists& lists) {
  PossState s;
  s.paused = paused;
  s.selected = selectedRow >= 0;
  s.keyboardMode = keyboardMode;
  s.across = {lists.HeaderA, lists.PossStrsA, lists.UsePossStrsA.v};
  s.down = {lists.HeaderD, lists.PossStrsD, lists.UsePossStrsD.v};
  return s;
}

int GraphicsPossMeasure::Height(int size) const {
  g_.SetTextSize(size);
  // Measuring changes the Graphics' text size as a side effect, which is why drawing sets the size
  // again afterwards.
  return Trunc(g_.TextHeight() + 0.5);
}

int GraphicsPossMeasure::Ascent(int size) const {
  g_.SetTextSize(size);
  return Trunc(g_.TextAscent() + 0.5);
}

double GraphicsPossMeasure::Width(const std::string& text, int size) const {
  g_.SetTextSize(size);
  return g_.StringWidth(text);
}

namespace {

// The length of a set's text ("1,2,3"): its digits and the commas between.
int SetTextLength(DigitMask set) { return std::max(0, 2 * std::popcount(static_cast<unsigned>(set & 0x3FE)) - 1); }

// Sets of more than 11 characters (runs of 7 cells or more) never share a row.
bool FitsTwoColumns(const PossListState& list) { return !list.sets.empty() && SetTextLength(list.sets[0]) < 12; }

// Two columns round the halving up, so 5 sets need 3 rows.
int RowsOf(int count, bool twoColumns) { return twoColumns ? (count + 1) / 2 : count; }

// The shrink of the text: from possFont down while `lines` lines of text do
// not fit the height, never below 3 (and a start below 4 stays).
int ShrinkToLines(int possFont, int lines, int height, const PossMeasure& measure) {
  return ShrinkTextSize(
      possFont, height, [&](int s) { return static_cast<double>(measure.Height(s)) * lines; }, false);
}

struct ListPlace {
  int top = 0;
  int rows = 0;
  bool twoColumns = false;
  int bottomGap = 0;  // from the heading's line to the first row, less one in mouse mode
};

// One list at the final text size: h the line height there, p the pitch, o
// the baseline offset of the starting size.
PossListLayout PlaceList(const PossListState& list, const ListPlace& at, int width, int size, int h, int p, int o,
                         const PossMeasure& measure) {
  PossListLayout out;
  out.top = at.top;
  out.rows = at.rows;
  out.twoColumns = at.twoColumns;
  // The bottom is the top, plus the heading line, plus the gap, plus every row at the pitch.
  out.bottom = at.top + h + at.bottomGap + at.rows * p;
  const double half = width / 2.0;

  out.heading.text = std::string(list.heading);
  out.heading.x = Trunc((width - measure.Width(out.heading.text, size)) / 2.0);
  out.heading.y = at.top + h;
  out.heading.colour = kColPossFit;

  const int first = at.top + h + 4;  // the heading rule; rows start below it
  for (std::size_t i = 0; i < list.sets.size(); ++i) {
    PossText t;
    t.text = SetText(list.sets[i]);
    const double sw = measure.Width(t.text, size);
    // In two columns the sets alternate left and right, so set 3 lands in the right column of row
    // 1.
    const int row = at.twoColumns ? static_cast<int>(i / 2) : static_cast<int>(i);
    if (!at.twoColumns)
      t.x = Trunc((width - sw) / 2.0);
    else if (i % 2 == 0)
      t.x = Trunc((half - sw) / 2.0);
    else
      t.x = Trunc(half + (half - sw) / 2.0);
    // This centres the text within its row; for example, first 30, p 20, row 1 and o 10 give 60 +
    // 5 = 65.
    t.y = Trunc((first + p * row + o) + (p - o) / 2.0);
    // A set with no fit flag is drawn as out.
    t.colour = i < list.fits.size() && list.fits[i] ? kColPossFit : kColPossOut;
    out.sets.push_back(std::move(t));
  }

  const int t = at.top, b = out.bottom;
  // The frame lines are the top, the left side, the right side 2 pixels in, the bottom, and the
  // rule under the heading.
  out.frame = {{0, t, width, t}, {0, t, 0, b}, {width - 2, t, width - 2, b}, {0, b, width, b}, {0, first, width, first}};
  if (at.twoColumns) {
    const int x = Trunc(half + 1);
    out.frame.push_back({x, first, x, b});
  }
  return out;
}

}  // namespace

PossLayout LayOutPossibilities(const PossState& state, int width, int height, int possFont,
                               const PossMeasure& measure) {
  PossLayout out;
  // An empty layout tells DrawPossibilities to stop after clearing the canvas.
  if (state.paused || !state.selected) return out;
  const int h0 = measure.Height(possFont);
  const int cap = 2 * h0;
  // This equals 2 * ascent - h0; for example, h0 14 and ascent 11 give 8. It stays the starting
  // size's offset even after the text shrinks.
  const int o = h0 - 2 * (h0 - measure.Ascent(possFont));

  if (!state.keyboardMode) {
    // Mouse mode shows the across list when it has a heading, and the down list otherwise.
    const PossListState* list = !state.across.heading.empty() ? &state.across
                                : !state.down.heading.empty() ? &state.down
                                                              : nullptr;
    if (list == nullptr || list->sets.empty()) return out;
    const int count = static_cast<int>(list->sets.size());
    // This is a trial pitch at the starting size, capped at two lines. For example, height 200, h0
    // 16 and 9 sets give 180 / 9 = 20 > 16, so the list keeps one column.
    const int p0 = std::min(Trunc((height - h0 - 4) / static_cast<double>(count)), cap);
    ListPlace at;
    at.twoColumns = p0 <= h0 && FitsTwoColumns(*list);
    at.rows = RowsOf(count, at.twoColumns);
    at.bottomGap = 3;
    // The lines to fit are the rows plus the heading.
    out.textSize = ShrinkToLines(possFont, at.rows + 1, height, measure);
    const int h = measure.Height(out.textSize);
    out.pitch = std::min(Trunc((height - h - 4) / static_cast<double>(at.rows)), cap);
    out.lists.push_back(PlaceList(*list, at, width, out.textSize, h, out.pitch, o, measure));
    return out;
  }

  const int countA = static_cast<int>(state.across.sets.size());
  const int countD = static_cast<int>(state.down.sets.size());
  if (countA + countD == 0) return out;
  // Keyboard mode reserves three line heights and 10 pixels for the two headings and their gaps;
  // two columns here need p0 strictly below h0.
  const int p0 = std::min(Trunc((height - 3 * h0 - 10) / static_cast<double>(countA + countD)), cap);
  ListPlace a, d;
  a.twoColumns = p0 < h0 && FitsTwoColumns(state.across);
  d.twoColumns = p0 < h0 && FitsTwoColumns(state.down);
  a.rows = RowsOf(countA, a.twoColumns);
  d.rows = RowsOf(countD, d.twoColumns);
  a.bottomGap = d.bottomGap = 4;
  out.textSize = ShrinkToLines(possFont, a.rows + d.rows + 3, height, measure);
  const int h = measure.Height(out.textSize);
  out.pitch = std::min(Trunc((height - 3 * h - 10) / static_cast<double>(a.rows + d.rows)), cap);
  a.top = h / 2;
  // The down list starts below the across heading, its gap and its rows.
  d.top = 2 * h + 4 + out.pitch * a.rows;
  out.lists.push_back(PlaceList(state.across, a, width, out.textSize, h, out.pitch, o, measure));
  out.lists.push_back(PlaceList(state.down, d, width, out.textSize, h, out.pitch, o, measure));
  return out;
}

void DrawPossibilities(platform::Graphics& g, const PossState& state, int width, int height, int possFont,
                       platform::Color background) {
  g.SetForeColor(background);
  g.FillRect(0, 0, width, height);
  g.SetTextSize(possFont);
  const PossLayout layout = LayOutPossibilities(state, width, height, possFont, GraphicsPossMeasure(g));
  if (layout.lists.empty()) return;
  g.SetTextSize(layout.textSize);
  for (const PossListLayout& list : layout.lists) {
    g.SetForeColor(list.heading.colour);
    g.DrawString(list.heading.text, list.heading.x, list.heading.y);
    for (const PossText& t : list.sets) {
      g.SetForeColor(t.colour);
      g.DrawString(t.text, t.x, t.y);
    }
    g.SetForeColor(kColPossFrame);
    g.SetPenWidth(kPossFramePen);
    for (const PossLine& l : list.frame) g.DrawLine(l.x1, l.y1, l.x2, l.y2);
  }
}

int FitPossFont(platform::Graphics& g, int mainFont, int canvasWidth) {
  // The start size shrinks from mainFont until the sample text fits the canvas width, and the
  // Graphics is left at that size.
  const int size = ShrinkTextSize(mainFont, canvasWidth, [&g](int s) {
    g.SetTextSize(s);
    return g.StringWidth("xx1,2,3,4,5,6,7,8,9xx");
  });
  g.SetTextSize(size);
  return size;
}

}  // namespace play
