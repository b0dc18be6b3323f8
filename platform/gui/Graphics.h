#pragma once
// The drawing context. One class serves a canvas paint, an off-screen
// picture and a printed page alike, so drawing code never needs to know
// where it draws. Text sizes are in pixels (a point of the program's
// layouts is one pixel on screen; on paper one unit is one printer point).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A colour as 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color RGB(int r, int g, int b) {
  return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) |
         static_cast<Color>(b & 0xFF);
}
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

struct Point {
  double x = 0;
  double y = 0;
};

class Picture;

// One drawing call as it reached a drawing context, for inspection: what was
// drawn, with the colour, pen width and text size in force.
struct DrawCall {
  enum Kind { Text, Line, Rect, NextPage, FillRect, Oval, FillOval, Polygon, FillPolygon, Picture, Clear };
  Kind kind = Text;
  std::string text;  // Text
  // Text: x1, y1 left end and baseline; Line: both ends; Rect, FillRect,
  // Oval, FillOval, Clear and Picture: x1, y1 the top left, x2 the width and
  // y2 the height.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color = 0;
  int penWidth = 1;
  int textSize = 0;
  std::vector<Point> points;  // Polygon, FillPolygon
};

class Graphics {
 public:
  struct Impl;
  explicit Graphics(std::unique_ptr<Impl> impl);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Size of the drawing area (pixels; points on paper).
  int Width() const;
  int Height() const;

  Color ForeColor() const;
  void SetForeColor(Color c);
  // Font name; empty means the system font.
  const std::string& TextFont() const;
  void SetTextFont(const std::string& name);
  // Text size in pixels; 0 means the system's standard size.
  double TextSize() const;
  void SetTextSize(double px);
  bool Bold() const;
  void SetBold(bool b);
  bool Italic() const;
  void SetItalic(bool b);
  bool Underline() const;
  void SetUnderline(bool b);
  int PenWidth() const;
  void SetPenWidth(int w);
  int PenHeight() const;
  void SetPenHeight(int h);

  // Text measured in the current font.
  double StringWidth(const std::string& text) const;
  // Height of one line (ascent + descent + leading).
  double TextHeight() const;
  double TextAscent() const;
  // Height of text wrapped at wrapWidth (0: no wrapping).
  double StringHeight(const std::string& text, double wrapWidth) const;

  // Draws text with its baseline at y. With wrapWidth > 0 the text wraps at
  // that width, y being the baseline of the first line.
  void DrawString(const std::string& text, double x, double y, double wrapWidth = 0);
  // A line from (x1, y1) to (x2, y2), both ends drawn.
  void DrawLine(double x1, double y1, double x2, double y2);
  void FillRect(double x, double y, double w, double h);
  // A frame of pen width inside the rectangle x..x+w-1, y..y+h-1.
  void DrawRect(double x, double y, double w, double h);
  void FillOval(double x, double y, double w, double h);
  void DrawOval(double x, double y, double w, double h);
  void FillPolygon(const std::vector<Point>& pts);
  void DrawPolygon(const std::vector<Point>& pts);
  // Clears a rectangle to white.
  void ClearRect(double x, double y, double w, double h);
  void DrawPicture(const Picture& pic, double x, double y);
  // Draws the source rectangle of pic scaled into the target rectangle.
  void DrawPicture(const Picture& pic, double x, double y, double w, double h, double sx,
                   double sy, double sw, double sh);

  // Starts a new page on paper; does nothing elsewhere.
  void NextPage();

  // While a log is attached, every drawing call is also appended to it.
  void SetRecorder(std::vector<DrawCall>* log);
  std::vector<DrawCall>* Recorder() const;
  // A context of width x height that draws nowhere and records every call
  // into log; text is measured as on screen.
  static std::unique_ptr<Graphics> Recording(int width, int height, std::vector<DrawCall>* log);

  Impl& impl() { return *impl_; }

 private:
  friend class TextRuler;
  std::unique_ptr<Impl> impl_;
};

// Measures text in the font of a drawing context (its typeface, bold and
// italic as they stand when the ruler is made) at whole pixel sizes: the same
// figures as the context's StringWidth and TextHeight after SetTextSize(size),
// without the toolkit looking up and setting up a font of its own for every
// size tried. Made for searches over many sizes; the sizes it measured are
// let go with it. The context's own text size is left as it is.
class TextRuler {
 public:
  explicit TextRuler(const Graphics& g);
  ~TextRuler();
  TextRuler(const TextRuler&) = delete;
  TextRuler& operator=(const TextRuler&) = delete;

  double StringWidth(int size, const std::string& text);
  // Height of one line (ascent + descent + leading).
  double TextHeight(int size);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
