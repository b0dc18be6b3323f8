#pragma once
// Geometry of the main window's frame: where the window stands on the screen,
// how its content area is shared by the left selection column, the page panel
// and the right-hand column, where each right-hand control goes, and where the
// instructions page puts its picture, heading and text.
//
// All positions are 32-bit pixels in the window's content coordinates. Every
// division is done in double precision and truncated toward zero when it is
// stored; nothing here uses integer division. Text widths are measured by the
// caller (at the main text size) and passed in, so the arithmetic does not
// depend on the fonts of the machine.
#include <array>
#include <cstdint>
#include <functional>

#include "play/shared/FrameCodes.h"

namespace shell {

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const Rect&) const = default;
};

// Truncates a double toward zero into an Int32 (saturating at the limits, so
// no absurd measurement can overflow the conversion).
std::int32_t TruncToInt(double v);

// ---- Window placement ------------------------------------------------------

// The window as the placement sees it: the setters ask the window system for a
// value, the getters read back what it really took.
class PlacedWindow {
 public:
  virtual ~PlacedWindow() = default;
  virtual std::int32_t Left() const = 0;
  virtual std::int32_t Top() const = 0;
  virtual std::int32_t Width() const = 0;
  virtual std::int32_t Height() const = 0;
  virtual void SetLeft(std::int32_t v) = 0;
  virtual void SetTop(std::int32_t v) = 0;
  virtual void SetWidth(std::int32_t v) = 0;
  virtual void SetHeight(std::int32_t v) = 0;
};

inline constexpr std::int32_t kFrameAllowance = 22;
inline constexpr std::int32_t kRestoreMinWidth = 660;
inline constexpr std::int32_t kRestoreMinHeight = 560;

// Puts the window at the wanted geometry, clamped to the available area of the
// main screen (asked afresh at every step) and raised to the minimum size.
// Writes Left, Width, Height and Top in that order; never writes `wanted`.
void CheckResize(const Rect& wanted, const std::function<Rect()>& available, PlacedWindow& window);

// The same placement for a window that takes every value it is given.
Rect PlaceWindow(const Rect& wanted, const Rect& available);

// ---- Top layout --------------------------------------------------------------

inline constexpr std::int32_t kRightRectWidth = 160;
inline constexpr const char* kSelectorCaption = "xxxPrint Multiplex";

struct TopLayout {
  std::int32_t unit = 0;               // selector unit u
  std::array<Rect, 4> selector{};      // SelectBtn 0..3
  Rect pages;                          // the page panel
  Rect rightRect;                      // RightRect
};

// Lays out the content area W x H with a selector column as wide as the
// measured width of kSelectorCaption.
TopLayout ComputeTopLayout(std::int32_t contentWidth, std::int32_t contentHeight,
                           double measuredSelectorWidth);

// ---- Left selection column -------------------------------------------------

// The rows of a selector and the kinds are the frame's codes
// (play/shared/FrameCodes.h): RowTitle .. RowInstructions, RowNone, KindNone.

// Row height of a selector of the given height: trunc(height / 6).
std::int32_t SelectorRowHeight(std::int32_t selectorHeight);
// A mouse-down at y lies in the title row (y < height / 6, not truncated).
bool InSelectorTitle(std::int32_t selectorHeight, std::int32_t y);
// The row at y for a row height u: trunc(y / u); RowNone when u is not
// positive (a selector too small to have rows).
std::int32_t SelectorRowAt(std::int32_t rowHeight, std::int32_t y);
// The y that a File command passes to choose row n: n * trunc(h / 6) + 2.
std::int32_t SelectorRowY(std::int32_t selectorHeight, std::int32_t row);

// Titles and item captions of the selectors.
const char* SelectorTitle(std::int32_t kind);
const char* SelectorItem(std::int32_t row);
// Caption of the puzzle menu for a kind 0..3 ("" for any other).
const char* KindMenuCaption(std::int32_t kind);

// What a click on (kind, row) changes, given the current selection.
struct LeftClickPlan {
  bool kindChanged = false;    // the kind differs from ThisBtn
  std::int32_t oldKind = KindNone;
  bool rowChanged = false;     // the row differs from ThisBtnIdx (after a kind change: always)
  std::int32_t row = RowNone;
};
LeftClickPlan PlanLeftClick(std::int32_t thisBtn, std::int32_t thisBtnIdx, std::int32_t kind,
                            std::int32_t y, std::int32_t rowHeight);

// Where a selector paints its texts.
struct SelectorPaintGeometry {
  std::int32_t rowHeight = 0;
  std::int32_t titleBaseline = 0;
  std::int32_t itemLeft = 0;
  std::array<std::int32_t, 6> itemBaseline{};  // 1..5 used
};
SelectorPaintGeometry ComputeSelectorPaint(std::int32_t width, std::int32_t height, double textHeight,
                                           double widestItemWidth);

// ---- Right-hand column -----------------------------------------------------

inline constexpr const char* kColumnCaption = "xxLoad from filexx";

struct RightColumnInput {
  Rect rightRect;                 // left, width and height are read
  std::int32_t pagesHeight = 0;
  double measuredColumnWidth = 0; // width of kColumnCaption at the main text size
  std::int32_t screen = 0;        // 2 Sudoku, 3 Kakuro, 4 Futoshiki, 5 Hexagon
  bool keyboardMode = false;      // the current kind's input mode
};

struct RightColumnLayout {
  std::int32_t columnWidth = 0;  // C
  std::int32_t columnLeft = 0;   // X
  std::int32_t gap = 0;          // G
  Rect edTimer, bnPause, completed;
  Rect modeRect;                 // AllRect
  std::array<Rect, 2> mode{};
  std::array<Rect, 6> puzz{};
  Rect save, load;
  bool showGroup = false;        // Sudoku and Futoshiki: the show-digit group is placed
  Rect lblShowFilled;
  std::array<Rect, 10> rbShow{}; // 1..9 used
  Rect clear;
  Rect rectShow;
  bool possPlaced = false;       // Kakuro and Hexagon: the possibilities list is placed
  Rect canvasPoss;               // left and width always; top and height when possPlaced
};

// Fixed sizes of the right-hand controls.
inline constexpr Rect kEdTimerSize{0, 0, 67, 22};
inline constexpr Rect kPauseSize{0, 0, 48, 22};
inline constexpr Rect kModeRectSize{0, 0, 44, 44};
inline constexpr Rect kModeSize{0, 0, 40, 40};
inline constexpr std::int32_t kButtonHeight = 20;
inline constexpr Rect kShowLabelSize{0, 0, 75, 20};
inline constexpr Rect kShowRadioSize{0, 0, 37, 20};
inline constexpr Rect kClearSize{0, 0, 80, 20};
inline constexpr Rect kCompletedSize{0, 0, 52, 20};

// The gap G for a page panel of the given height, bounded to 10..20.
std::int32_t RightColumnGap(std::int32_t pagesHeight);
// The left edge of AllRect for the mode in force (2 pixels left of its button).
std::int32_t ModeHighlightLeft(const RightColumnLayout& layout, bool keyboardMode);

RightColumnLayout ComputeRightColumn(const RightColumnInput& in);

// ---- Instructions page -----------------------------------------------------

inline constexpr std::int32_t kInstructMargin = 6;

struct InstructionsLayout {
  Rect picture;  // CanvasInstruct
  Rect header;   // lblHeader
  Rect text;     // edInstruct
};
// pages: the page panel; pictureSize and headerSize give the present widths
// and heights of the picture canvas and the heading label.
InstructionsLayout ComputeInstructionsLayout(const Rect& pages, const Rect& pictureSize,
                                             const Rect& headerSize);
// The heading's left edge for a heading of the given width.
std::int32_t CentredLeft(const Rect& pages, std::int32_t width);

}  // namespace shell
