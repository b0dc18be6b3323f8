#pragma once
// The possibilities list of the Kakuro and Hexagon pages (the canvas
// CanvasPoss): the combinations of the selected sum under a heading, those
// that no longer fit the entered digits in grey. Mouse mode shows the one
// selected sum; keyboard mode shows both sums of the selected square, the
// across list above the down list. Rows are spread over the canvas height,
// in two columns when one is too tight, and the text shrinks when even that
// does not fit.
//
// The layout is arithmetic on text measures and needs no window; the paint
// lays out with the measures of its drawing context and draws the result.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Graphics.h"
#include "play/shared/SumCombinations.h"

namespace play {

inline constexpr platform::Color kColPossFit = 0x000000;    // headings, sets that still fit
inline constexpr platform::Color kColPossOut = 0x928C92;    // sets ruled out
inline constexpr platform::Color kColPossFrame = 0x000080;  // frames, rules and dividers
inline constexpr int kPossFramePen = 2;

// One list as the selection left it.
struct PossListState {
  std::string_view heading;         // empty: no heading
  std::span<const DigitMask> sets;  // the sum's combinations, in table order
  std::span<const bool> fits;       // fits[i]: set i still fits; missing flags count as false
};

// What the paint reads of a kind's module state.
struct PossState {
  bool paused = false;
  bool selected = false;      // something is selected (SelectedRow is not SelectNone)
  bool keyboardMode = false;  // two lists; else the one list whose heading is set
  PossListState across;       // the across list, and the list of mouse mode
  PossListState down;
};

// The state of a kind's module: its paused flag, selected row (SelectNone
// when nothing is selected), input mode, and its lists.
PossState PossStateOf(bool paused, int selectedRow, bool keyboardMode, const SumLists& lists);

// The text measures of the layout at a text size: line height and ascent in
// whole pixels, string width in fractional pixels.
class PossMeasure {
 public:
  virtual ~PossMeasure() = default;
  virtual int Height(int size) const = 0;
  virtual int Ascent(int size) const = 0;
  virtual double Width(const std::string& text, int size) const = 0;
};

// The measures of a drawing context in its current font (it is left at the
// last size measured).
class GraphicsPossMeasure : public PossMeasure {
 public:
  explicit GraphicsPossMeasure(platform::Graphics& g) : g_(g) {}
  int Height(int size) const override;
  int Ascent(int size) const override;
  double Width(const std::string& text, int size) const override;

 private:
  platform::Graphics& g_;
};

struct PossText {
  std::string text;
  int x = 0;  // left end
  int y = 0;  // baseline
  platform::Color colour = kColPossFit;
};

struct PossLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const PossLine&) const = default;
};

struct PossListLayout {
  int top = 0;     // top line of the frame
  int rows = 0;    // rows of sets (half the sets, rounded up, in two columns)
  int bottom = 0;  // bottom line of the frame
  bool twoColumns = false;
  PossText heading;
  std::vector<PossText> sets;   // in list order
  std::vector<PossLine> frame;  // top, left, right, bottom, heading rule, divider
};

struct PossLayout {
  int textSize = 0;  // the size the text is drawn at
  int pitch = 0;     // from one row of sets to the next
  std::vector<PossListLayout> lists;  // none: the canvas stays plain background
};

// Lays out the list on a canvas of width x height, starting from text size
// possFont. Nothing is laid out while paused, with nothing selected, in mouse
// mode with no heading set or an empty list, and in keyboard mode when both
// lists are empty.
PossLayout LayOutPossibilities(const PossState& state, int width, int height, int possFont,
                               const PossMeasure& measure);

// The whole paint: fills width x height with background, then draws the
// layout in g's current font. Never yields.
void DrawPossibilities(platform::Graphics& g, const PossState& state, int width, int height, int possFont,
                       platform::Color background);

// The text size of the list for a canvas of canvasWidth: from mainFont down
// until "xx1,2,3,4,5,6,7,8,9xx" is narrower than the canvas, never below 3
// (a mainFont below 4 stays). Measured in g's current font.
int FitPossFont(platform::Graphics& g, int mainFont, int canvasWidth);

}  // namespace play
