#include "platform/gui/Graphics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPolygonF>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Picture.h"
#include "platform/gui/PictureImpl.h"

namespace platform {

QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }
QColor ToQColor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QPainter* Graphics::Impl::P() {
  if (external) return external;
  if (!image || image->isNull()) return nullptr;
  if (!own) {
    own = std::make_unique<QPainter>(image);
    own->setRenderHint(QPainter::Antialiasing, false);
    own->setRenderHint(QPainter::TextAntialiasing, true);
  }
  return own.get();
}

void Graphics::Impl::End() {
  if (own) {
    own->end();
    own.reset();
  }
}

QFont Graphics::Impl::Font() const {
  QFont f = QApplication::font();
  if (!font.empty()) {
    f.setFamily(ToQ(font));
    f.setStyleHint(QFont::AnyStyle);
  }
  if (textSize > 0) f.setPixelSize(std::max(1, static_cast<int>(textSize + 0.5)));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

void Graphics::Impl::CopyTextStateFrom(const Impl& o) {
  fore = o.fore;
  font = o.font;
  textSize = o.textSize;
  bold = o.bold;
  italic = o.italic;
  underline = o.underline;
  penW = o.penW;
  penH = o.penH;
}

void Graphics::Impl::Record(DrawCall call) {
  if (!recorder) return;
  call.color = fore;
  call.penWidth = penW;
  call.textSize = static_cast<int>(textSize);
  recorder->push_back(std::move(call));
}

namespace {
int Whole(double v) { return static_cast<int>(v); }
DrawCall Boxed(DrawCall::Kind kind, double x, double y, double w, double h) {
  DrawCall c;
  c.kind = kind;
  c.x1 = Whole(x);
  c.y1 = Whole(y);
  c.x2 = Whole(w);
  c.y2 = Whole(h);
  return c;
}
DrawCall Shape(DrawCall::Kind kind, const std::vector<Point>& pts) {
  DrawCall c;
  c.kind = kind;
  c.points = pts;
  return c;
}
}  // namespace

Graphics::Graphics(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

void Graphics::SetRecorder(std::vector<DrawCall>* log) { impl_->recorder = log; }
std::vector<DrawCall>* Graphics::Recorder() const { return impl_->recorder; }

std::unique_ptr<Graphics> Graphics::Recording(int width, int height, std::vector<DrawCall>* log) {
  auto gi = std::make_unique<Impl>();
  gi->size = [width, height] { return QSize(width, height); };
  gi->recorder = log;
  return std::make_unique<Graphics>(std::move(gi));
}
Graphics::~Graphics() = default;

int Graphics::Width() const { return impl_->size ? impl_->size().width() : 0; }
int Graphics::Height() const { return impl_->size ? impl_->size().height() : 0; }
Color Graphics::ForeColor() const { return impl_->fore; }
void Graphics::SetForeColor(Color c) { impl_->fore = c & 0xFFFFFF; }
const std::string& Graphics::TextFont() const { return impl_->font; }
void Graphics::SetTextFont(const std::string& name) { impl_->font = name; }
double Graphics::TextSize() const { return impl_->textSize; }
void Graphics::SetTextSize(double px) { impl_->textSize = px < 0 ? 0 : px; }
bool Graphics::Bold() const { return impl_->bold; }
void Graphics::SetBold(bool b) { impl_->bold = b; }
bool Graphics::Italic() const { return impl_->italic; }
void Graphics::SetItalic(bool b) { impl_->italic = b; }
bool Graphics::Underline() const { return impl_->underline; }
void Graphics::SetUnderline(bool b) { impl_->underline = b; }
int Graphics::PenWidth() const { return impl_->penW; }
void Graphics::SetPenWidth(int w) { impl_->penW = std::max(1, w); }
int Graphics::PenHeight() const { return impl_->penH; }
void Graphics::SetPenHeight(int h) { impl_->penH = std::max(1, h); }

namespace {
// Results kept per font, for the texts measured or shaped in it: a board
// measures and draws the same few texts in a handful of fonts at every
// paint and relayout. Either list starts again when full, which keeps the
// store small. Only the GUI thread measures and draws, so no lock.
template <class Font, class Text, class Value, std::size_t MaxFonts, std::size_t MaxTexts>
class KeptPerFont {
 public:
  template <class Make>
  const Value& Get(const Font& font, const Text& text, Make&& make) {
    auto in = std::find_if(fonts_.begin(), fonts_.end(), [&](const Entry& e) { return e.font == font; });
    if (in == fonts_.end()) {
      if (fonts_.size() >= MaxFonts) fonts_.clear();
      in = fonts_.insert(fonts_.end(), Entry{font, {}});
    }
    auto it = in->texts.find(text);
    if (it != in->texts.end()) return it->second;
    Value value = make();
    if (in->texts.size() >= MaxTexts) in->texts.clear();
    return in->texts.emplace(text, std::move(value)).first->second;
  }

 private:
  struct Entry {
    Font font;
    std::map<Text, Value> texts;
  };
  std::vector<Entry> fonts_;
};

// Widths measured in the drawing context's font: a board measures each
// digit it centres at every paint, and measuring a text means shaping it.
double MeasuredWidth(const QFont& font, const std::string& text) {
  static KeptPerFont<QFont, std::string, double, 32, 1024> widths;
  return widths.Get(font, text, [&] { return QFontMetricsF(font).horizontalAdvance(ToQ(text)); });
}
}  // namespace

double Graphics::StringWidth(const std::string& text) const { return MeasuredWidth(impl_->Font(), text); }
double Graphics::TextHeight() const { return QFontMetricsF(impl_->Font()).height(); }
double Graphics::TextAscent() const { return QFontMetricsF(impl_->Font()).ascent(); }
double Graphics::StringHeight(const std::string& text, double wrapWidth) const {
  QFontMetricsF fm(impl_->Font());
  if (wrapWidth <= 0) {
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return lines * fm.height();
  }
  QRectF r = fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, ToQ(text));
  return r.height();
}

// The toolkit sets up a font for every pixel size a text is measured at:
// looking it up in the font configuration costs about as much as measuring
// a few dozen texts. The ruler looks the typeface up once, at the first size
// asked, and takes the other sizes from that same face, with the same
// rendering settings; a text is laid out in them as a measured string is
// (shaping, kerning), so the figures are the same. A text with a character
// the face lacks (which the toolkit would take from another typeface) and a
// size of 0 or less (the system's standard size) are measured the usual way.
struct TextRuler::Impl {
  QFont font;  // the context's font; its size is set per measurement
  std::string fontKey;
  QRawFont face;
  bool looked = false;
  std::map<int, QRawFont> sizes;

  QFont FontAt(int size) const {
    QFont f = font;
    f.setPixelSize(size);
    return f;
  }
  // The face at size, or nullptr where the usual way must be taken.
  const QRawFont* Face(int size) {
    if (size <= 0) return nullptr;
    auto it = sizes.find(size);
    if (it != sizes.end()) return &it->second;
    if (!looked) {
      looked = true;
      face = QRawFont::fromFont(FontAt(size));
      // A face drawn from bitmaps may be another file at another size.
      if (face.isValid() && !QFontDatabase::isSmoothlyScalable(face.familyName(), face.styleName()))
        face = QRawFont();
    }
    if (!face.isValid()) return nullptr;
    QRawFont r = face;
    if (r.pixelSize() != size) r.setPixelSize(size);
    return &sizes.emplace(size, std::move(r)).first->second;
  }
  double Width(int size, const std::string& text);
  double Height(int size);
};

TextRuler::TextRuler(const Graphics& g) : impl_(std::make_unique<Impl>()) {
  Graphics::Impl copy;
  copy.CopyTextStateFrom(*g.impl_);
  copy.textSize = 0;
  impl_->font = copy.Font();
  impl_->fontKey = impl_->font.key().toStdString();
}
TextRuler::~TextRuler() = default;

namespace {
// Figures measured by rulers, kept for the next ruler of the same font: a
// board is sized again at every relayout, mostly at the sizes it had.
// Texts are named by their size and text, heights by their size alone.
KeptPerFont<std::string, std::string, double, 32, 1024>& Figures() {
  static KeptPerFont<std::string, std::string, double, 32, 1024> figures;
  return figures;
}
}  // namespace

double TextRuler::StringWidth(int size, const std::string& text) {
  if (text.empty()) return 0;
  return Figures().Get(impl_->fontKey, std::to_string(size) + '\x1f' + text,
                       [&] { return impl_->Width(size, text); });
}

double TextRuler::TextHeight(int size) {
  return Figures().Get(impl_->fontKey, std::to_string(size), [&] { return impl_->Height(size); });
}

double TextRuler::Impl::Width(int size, const std::string& text) {
  const QString q = ToQ(text);
  const QRawFont* r = Face(size);
  if (r) {
    for (const QChar c : q)
      if (!r->supportsCharacter(c)) {
        r = nullptr;
        break;
      }
  }
  if (!r) return QFontMetricsF(size > 0 ? FontAt(size) : font).horizontalAdvance(q);
  QTextLayout layout(q);
  layout.setRawFont(*r);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line.isValid() ? line.horizontalAdvance() : 0.0;
}

double TextRuler::Impl::Height(int size) {
  const QRawFont* r = Face(size);
  if (!r) return QFontMetricsF(size > 0 ? FontAt(size) : font).height();
  return r->ascent() + r->descent();
}

namespace {
void SetPen(QPainter* p, Color c, int w) {
  QPen pen(ToQColor(c));
  pen.setWidth(w);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
}
}  // namespace

namespace {
// Texts shaped once, for drawing on the screen and into pictures. Shaping a
// text (finding its glyphs and their places) is most of the work of drawing
// it, and a board draws the same few digits hundreds of times at every
// paint. Drawn from its shaped glyphs, a text looks exactly as drawn from
// its characters; printed pages are still drawn from the characters, so
// that a PDF keeps its text.
struct Shaped {
  QList<QGlyphRun> runs;
  qreal ascent = 0;
};
// What a text's shaping depends on besides the text: the font, the
// device's resolution and the direction.
struct ShapingFont {
  QFont font;
  int dpiX = 0, dpiY = 0;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  bool operator==(const ShapingFont&) const = default;
};

const Shaped& ShapedText(const QFont& font, const QString& text, QPaintDevice* device, Qt::LayoutDirection dir) {
  static KeptPerFont<ShapingFont, QString, Shaped, 32, 512> shaped;
  return shaped.Get(ShapingFont{font, device->logicalDpiX(), device->logicalDpiY(), dir}, text, [&] {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(dir);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return Shaped{layout.glyphRuns(), line.isValid() ? line.ascent() : 0};
  });
}

// Whether a text may be drawn from its shaped glyphs: a raster painter (the
// screen, a picture), a font of a pixel size without decorations, and a
// text of one line with no control characters.
bool DrawsShaped(QPainter* p, const QFont& font, const QString& text) {
  const QPaintEngine* engine = p->paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || !p->device()) return false;
  if (font.pixelSize() <= 0 || font.underline() || font.strikeOut() || font.overline()) return false;
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph; });
}
}  // namespace

void Graphics::DrawString(const std::string& text, double x, double y, double wrapWidth) {
  DrawCall call;
  call.kind = DrawCall::Text;
  call.text = text;
  call.x1 = Whole(x);
  call.y1 = Whole(y);
  impl_->Record(std::move(call));
  QPainter* p = impl_->P();
  if (!p) return;
  p->setFont(impl_->Font());
  p->setPen(ToQColor(impl_->fore));
  if (wrapWidth > 0) {
    QFontMetricsF fm(impl_->Font());
    p->drawText(QRectF(x, y - fm.ascent(), wrapWidth, 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                ToQ(text));
  } else {
    const QString q = ToQ(text);
    if (DrawsShaped(p, p->font(), q)) {
      const Shaped& shaped = ShapedText(p->font(), q, p->device(), p->layoutDirection());
      for (const QGlyphRun& run : shaped.runs) p->drawGlyphRun(QPointF(x, y - shaped.ascent), run);
    } else {
      p->drawText(QPointF(x, y), q);
    }
  }
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  DrawCall call = Boxed(DrawCall::Line, x1, y1, x2, y2);
  impl_->Record(std::move(call));
  QPainter* p = impl_->P();
  if (!p) return;
  int w = std::max(impl_->penW, impl_->penH);
  if (w <= 1) {
    SetPen(p, impl_->fore, 0);
    p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    return;
  }
  // A wide pen covers w pixels to the right of and below the line.
  SetPen(p, impl_->fore, w);
  p->setPen(QPen(ToQColor(impl_->fore), w, Qt::SolidLine, Qt::FlatCap));
  double o = w / 2.0;
  if (y1 == y2) {
    p->fillRect(QRectF(std::min(x1, x2), y1, std::abs(x2 - x1) + w, w), ToQColor(impl_->fore));
  } else if (x1 == x2) {
    p->fillRect(QRectF(x1, std::min(y1, y2), w, std::abs(y2 - y1) + w), ToQColor(impl_->fore));
  } else {
    p->drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
  }
}

void Graphics::FillRect(double x, double y, double w, double h) {
  impl_->Record(Boxed(DrawCall::FillRect, x, y, w, h));
  QPainter* p = impl_->P();
  if (!p || w <= 0 || h <= 0) return;
  p->fillRect(QRectF(x, y, w, h), ToQColor(impl_->fore));
}

void Graphics::DrawRect(double x, double y, double w, double h) {
  impl_->Record(Boxed(DrawCall::Rect, x, y, w, h));
  QPainter* p = impl_->P();
  if (!p || w <= 0 || h <= 0) return;
  QColor c = ToQColor(impl_->fore);
  double pw = std::min<double>(impl_->penW, w), ph = std::min<double>(impl_->penH, h);
  p->fillRect(QRectF(x, y, w, ph), c);
  p->fillRect(QRectF(x, y + h - ph, w, ph), c);
  p->fillRect(QRectF(x, y, pw, h), c);
  p->fillRect(QRectF(x + w - pw, y, pw, h), c);
}

void Graphics::FillOval(double x, double y, double w, double h) {
  impl_->Record(Boxed(DrawCall::FillOval, x, y, w, h));
  QPainter* p = impl_->P();
  if (!p) return;
  p->setPen(Qt::NoPen);
  p->setBrush(ToQColor(impl_->fore));
  p->drawEllipse(QRectF(x, y, w, h));
}

void Graphics::DrawOval(double x, double y, double w, double h) {
  impl_->Record(Boxed(DrawCall::Oval, x, y, w, h));
  QPainter* p = impl_->P();
  if (!p) return;
  SetPen(p, impl_->fore, impl_->penW <= 1 ? 0 : impl_->penW);
  p->drawEllipse(QRectF(x, y, w - 1, h - 1));
}

void Graphics::FillPolygon(const std::vector<Point>& pts) {
  impl_->Record(Shape(DrawCall::FillPolygon, pts));
  QPainter* p = impl_->P();
  if (!p || pts.size() < 3) return;
  QPolygonF poly;
  for (const Point& q : pts) poly << QPointF(q.x, q.y);
  p->setPen(Qt::NoPen);
  p->setBrush(ToQColor(impl_->fore));
  p->drawPolygon(poly);
}

void Graphics::DrawPolygon(const std::vector<Point>& pts) {
  impl_->Record(Shape(DrawCall::Polygon, pts));
  QPainter* p = impl_->P();
  if (!p || pts.size() < 2) return;
  QPolygonF poly;
  for (const Point& q : pts) poly << QPointF(q.x, q.y);
  SetPen(p, impl_->fore, impl_->penW <= 1 ? 0 : impl_->penW);
  p->drawPolygon(poly);
}

void Graphics::ClearRect(double x, double y, double w, double h) {
  impl_->Record(Boxed(DrawCall::Clear, x, y, w, h));
  QPainter* p = impl_->P();
  if (!p || w <= 0 || h <= 0) return;
  p->fillRect(QRectF(x, y, w, h), Qt::white);
}

// The source image is finished before the painter is taken: finishing it
// ends its own painter, which is this one when a picture is drawn into itself.
void Graphics::DrawPicture(const Picture& pic, double x, double y) {
  impl_->Record(Boxed(DrawCall::Picture, x, y, pic.Width(), pic.Height()));
  const QImage src = pic.impl().Image();
  QPainter* p = impl_->P();
  if (!p) return;
  p->drawImage(QPointF(x, y), src);
}

void Graphics::DrawPicture(const Picture& pic, double x, double y, double w, double h, double sx,
                           double sy, double sw, double sh) {
  impl_->Record(Boxed(DrawCall::Picture, x, y, w, h));
  const QImage src = pic.impl().Image();
  QPainter* p = impl_->P();
  if (!p) return;
  p->drawImage(QRectF(x, y, w, h), src, QRectF(sx, sy, sw, sh));
}

void Graphics::NextPage() {
  DrawCall call;
  call.kind = DrawCall::NextPage;
  impl_->Record(std::move(call));
  if (impl_->nextPage) impl_->nextPage();
}

}  // namespace platform
