/*
 * Wraps Qt widgets behind the platform's control classes, each created as a child of its owning
 * window's content widget. A Control keeps its own bounds, visibility, enabled flag and font
 * settings and pushes them to the widget it attaches, so settings made before or after attaching
 * end up the same. Clicks, keys, text changes and timer ticks arrive through Qt signals or event
 * overrides and are passed, wrapped in Guarded, to the program's std::function handlers such as
 * Action, MouseDown, KeyDown and TextChange. Changes that can alter what is shown ask the owning
 * window to update, and ApplyShown then works out visibility from the control's container and page
 * panel. Push and Simulate methods drive the same handlers from code, without a real event.
 */
#include "platform/gui/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Picture.h"
#include "platform/gui/PictureImpl.h"
#include "platform/gui/Window.h"

namespace platform {

namespace {
// True only while a Canvas MouseDown handler runs for a right-button click; IsContextualClick
// reads it, and ContextualScope sets and restores it.
bool g_contextual = false;

// Key text as the handlers see it: printable keys as their text, moving and
// editing keys as control characters.
std::string KeyName(const QKeyEvent* e) {
  // Backtab maps to the same tab text as Tab, so a handler cannot tell Shift+Tab apart. Keys with
  // no text, such as a modifier pressed alone, give an empty string, which the key widget passes
  // on to Qt.
  switch (e->key()) {
    case Qt::Key_Left: return EditField::kLeft;
    case Qt::Key_Right: return EditField::kRight;
    case Qt::Key_Up: return EditField::kUp;
    case Qt::Key_Down: return EditField::kDown;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return EditField::kTab;
    case Qt::Key_Backspace: return EditField::kBackspace;
    case Qt::Key_Delete: return EditField::kDelete;
    case Qt::Key_Return:
    case Qt::Key_Enter: return EditField::kReturn;
    case Qt::Key_Escape: return EditField::kEscape;
    default: return FromQ(e->text());
  }
}

// Reverse of KeyName, used for simulated keys. Arrow events carry no text, as real Qt arrow events
// don't, while Tab, Backspace and the others keep their control character as text. A printable key
// gets the upper-cased first character as its code: "a" gives Key_A with text "a". An empty key
// gives code 0 and no text.
QKeyEvent MakeKey(QEvent::Type type, const std::string& key) {
  int code = 0;
  QString text = ToQ(key);
  if (key == EditField::kLeft) code = Qt::Key_Left, text.clear();
  else if (key == EditField::kRight) code = Qt::Key_Right, text.clear();
  else if (key == EditField::kUp) code = Qt::Key_Up, text.clear();
  else if (key == EditField::kDown) code = Qt::Key_Down, text.clear();
  else if (key == EditField::kTab) code = Qt::Key_Tab;
  else if (key == EditField::kBackspace) code = Qt::Key_Backspace;
  else if (key == EditField::kDelete) code = Qt::Key_Delete;
  else if (key == EditField::kReturn) code = Qt::Key_Return;
  else if (key == EditField::kEscape) code = Qt::Key_Escape;
  else if (!text.isEmpty()) code = text.at(0).toUpper().unicode();
  return QKeyEvent(type, code, Qt::NoModifier, text);
}

// Turns CR LF and lone CR into LF: "a\r\nb\rc" becomes "a\nb\nc". The CR LF pair must be replaced
// first, or each pair would become two line breaks.
QString Display(const std::string& s) {
  QString q = ToQ(s);
  q.replace("\r\n", "\n");
  q.replace('\r', '\n');
  return q;
}

// Align::Left and any other value fall to the default left alignment; the text is always centred
// vertically.
Qt::Alignment ToQAlign(Align a) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Restores the previous flag on scope exit, also when the handler throws, so nested scopes unwind
// correctly.
struct ContextualScope {
  explicit ContextualScope(bool c) : old(g_contextual) { g_contextual = c; }
  ~ContextualScope() { g_contextual = old; }
  bool old;
};
}  // namespace

bool IsContextualClick() { return g_contextual; }

// ---- Control ----------------------------------------------------------------

Control::Control(Window& owner, std::string name, int index)
    : owner_(&owner), name_(std::move(name)), index_(index) {}

// Deleting a QWidget takes it out of its parent's children, so the content widget does not delete
// it a second time.
Control::~Control() { delete widget_; }

// Called from derived constructors, where the virtual ApplyFont already reaches the derived
// override.
void Control::Attach(QWidget* w) {
  widget_ = w;
  if (w) {
    w->setGeometry(left_, top_, width_, height_);
    ApplyFont();
  }
}

// Negative sizes clamp to zero; the position is kept as given.
void Control::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}

void Control::SetVisible(bool v) {
  // Returns early when unchanged, so no window-wide update runs for nothing.
  if (visible_ == v) return;
  visible_ = v;
  owner_->UpdateShown();
}

// A control is hidden if its own flag is off, its container is hidden, or its page panel is hidden
// or on another page. Example: a control on page 1 of a panel whose Value is 0 is not shown.
bool Control::IsShown() const {
  if (!visible_) return false;
  if (container_ && !container_->IsShown()) return false;
  if (panel_ && (!panel_->IsShown() || panel_->Value() != page_)) return false;
  return true;
}

void Control::ApplyShown() {
  if (!widget_) return;
  const bool shown = IsShown();
  if (!shown) {
    // A hidden control gives up the keyboard focus. Qt would pass it on to
    // the next control that takes focus by Tab, and there is none here, so
    // the hidden field would go on taking the keys typed.
    QWidget* f = widget_->window() ? widget_->window()->focusWidget() : nullptr;
    if (f && (f == widget_ || widget_->isAncestorOf(f))) f->clearFocus();
  }
  widget_->setVisible(shown);
}

// The flag is kept even when there is no widget, as for a Timer, which reads it back through
// Enabled().
void Control::SetEnabled(bool e) {
  enabled_ = e;
  if (widget_) widget_->setEnabled(e);
}

// Each change of container or page can change what is shown, so the owner recomputes it.
void Control::SetContainer(Control* c) {
  container_ = c;
  owner_->UpdateShown();
}

void Control::SetPage(PagePanel* panel, int page) {
  panel_ = panel;
  page_ = page;
  owner_->UpdateShown();
}

void Control::Refresh() {
  if (widget_) widget_->update();
}

void Control::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const { return widget_ && widget_->hasFocus(); }

void Control::SetTextFont(const std::string& f) { textFont_ = f; ApplyFont(); }
// A negative size is stored as 0.
void Control::SetTextSize(double px) { textSize_ = px < 0 ? 0 : px; ApplyFont(); }
void Control::SetBold(bool b) { bold_ = b; ApplyFont(); }
void Control::SetItalic(bool b) { italic_ = b; ApplyFont(); }
void Control::SetUnderline(bool b) { underline_ = b; ApplyFont(); }
void Control::SetTextColor(Color c) { textColor_ = c; ApplyFont(); }

// Builds a temporary Graphics::Impl only to get the QFont by the same rules that drawing uses.
void Control::ApplyFont() {
  if (!widget_) return;
  Graphics::Impl gi;
  gi.font = textFont_;
  gi.textSize = textSize_;
  gi.bold = bold_;
  gi.italic = italic_;
  gi.underline = underline_;
  widget_->setFont(gi.Font());
  // The text colour applies while the control is enabled; a disabled control
  // keeps the style's greyed-out text, so that it looks disabled.
  QPalette pal = widget_->palette();
  // Only the Active and Inactive groups are set; the Disabled group is left to the style.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::WindowText, ToQColor(textColor_));
    pal.setColor(group, QPalette::ButtonText, ToQColor(textColor_));
    pal.setColor(group, QPalette::Text, ToQColor(textColor_));
  }
  widget_->setPalette(pal);
}

// ---- Canvas -------------------------------------------------------------------

namespace {
// Takes no keyboard focus; it only paints and reports mouse presses.
class CanvasWidget : public QWidget {
 public:
  CanvasWidget(Canvas* c, QWidget* parent) : QWidget(parent), c_(c) { setFocusPolicy(Qt::NoFocus); }

 protected:
  // Without a Paint handler nothing is drawn. Otherwise a Graphics wraps this painter, takes its
  // text state from the canvas's measuring Graphics so fonts match, and reports the widget's
  // current size. Guarded keeps exceptions from Paint out of Qt's paint code.
  void paintEvent(QPaintEvent*) override {
    if (!c_->Paint) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    auto gi = std::make_unique<Graphics::Impl>();
    gi->external = &p;
    gi->CopyTextStateFrom(c_->GetGraphics().impl());
    QWidget* self = this;
    gi->size = [self] { return self->size(); };
    Graphics g(std::move(gi));
    Guarded([&] { c_->Paint(g); });
  }
  // The right button marks the click as contextual for the duration of the handler.
  void mousePressEvent(QMouseEvent* e) override {
    Guarded([&] {
      c_->SimulateMouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()),
                            e->button() == Qt::RightButton);
    });
  }

 private:
  Canvas* c_;
};
}  // namespace

// The 1x1 image gives GetGraphics a target for measuring text outside a paint; the Graphics on it
// is made on first use.
struct Canvas::Impl {
  QImage measure{1, 1, QImage::Format_ARGB32_Premultiplied};
  std::unique_ptr<Graphics> g;
};

Canvas::Canvas(Window& owner, std::string name, int index)
    : Control(owner, std::move(name), index), impl_(std::make_unique<Impl>()) {
  Attach(new CanvasWidget(this, owner.Content()));
}

// Ends the measuring Graphics, if one was made, before Impl and its image are destroyed.
Canvas::~Canvas() {
  if (impl_->g) impl_->g->impl().End();
}

// The size function reports the control's bounds, not the 1x1 image, so code that lays out text
// sees the canvas size.
Graphics& Canvas::GetGraphics() {
  if (!impl_->g) {
    auto gi = std::make_unique<Graphics::Impl>();
    gi->image = &impl_->measure;
    Canvas* self = this;
    gi->size = [self] { return QSize(self->Width(), self->Height()); };
    impl_->g = std::make_unique<Graphics>(std::move(gi));
  }
  return *impl_->g;
}

// Mirrors the control's font settings into the measuring Graphics, whose text state each paint and
// RenderToPicture copy.
void Canvas::ApplyFont() {
  Control::ApplyFont();
  if (!impl_) return;
  Graphics& g = GetGraphics();
  g.SetTextFont(TextFont());
  g.SetTextSize(TextSize());
  g.SetBold(Bold());
  g.SetItalic(Italic());
  g.SetUnderline(Underline());
}

// Runs the same Paint handler into a Picture of the control's size, with the same text state; End
// finishes drawing before the picture is returned. Paint is not wrapped in Guarded here, so its
// exceptions reach the caller.
std::unique_ptr<Picture> Canvas::RenderToPicture() {
  auto pic = std::make_unique<Picture>(Width(), Height());
  Graphics& g = pic->GetGraphics();
  g.impl().CopyTextStateFrom(GetGraphics().impl());
  if (Paint) Paint(g);
  g.impl().End();
  return pic;
}

// Returns false when there is no handler or the control is disabled; otherwise returns the
// handler's result, with IsContextualClick true during the call for a contextual click.
bool Canvas::SimulateMouseDown(int x, int y, bool contextual) {
  if (!MouseDown || !Enabled()) return false;
  ContextualScope scope(contextual);
  return MouseDown(x, y);
}

// ---- PagePanel ----------------------------------------------------------------

PagePanel::PagePanel(Window& owner, std::string name, int pages, int index)
    : Control(owner, std::move(name), index), pages_(pages) {
  Attach(new QWidget(owner.Content()));
}

// Out-of-range or unchanged values are ignored, so Change runs only on a real page change, after
// the shown state has been updated.
void PagePanel::SetValue(int v) {
  if (v < 0 || v >= pages_ || v == value_) return;
  value_ = v;
  Owner().UpdateShown();
  if (Change) Change();
}

// ---- Buttons ------------------------------------------------------------------

PushButton::PushButton(Window& owner, std::string name, const std::string& caption, int index)
    : Control(owner, std::move(name), index), caption_(caption) {
  auto* b = new QPushButton(ToQ(caption), owner.Content());
  // Without auto-default, a focused button does not become the one Return presses; only SetDefault
  // chooses that.
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  QObject::connect(b, &QPushButton::clicked, [this] {
    Guarded([this] {
      if (Action) Action();
    });
  });
  Attach(b);
}

void PushButton::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QPushButton*>(Widget())->setText(ToQ(c));
}
void PushButton::SetDefault(bool d) {
  default_ = d;
  static_cast<QPushButton*>(Widget())->setDefault(d);
}
void PushButton::SetCancel(bool c) { cancel_ = c; }
// A programmatic press runs Action only when enabled, as a click on a disabled button does
// nothing; unlike a click it is not wrapped in Guarded.
void PushButton::Push() {
  if (Enabled() && Action) Action();
}

BevelButton::BevelButton(Window& owner, std::string name, const std::string& caption, int index)
    : Control(owner, std::move(name), index), caption_(caption) {
  auto* b = new QToolButton(owner.Content());
  b->setText(ToQ(caption));
  // Qt toggles a checkable button on each click; the handler below sets it back to value_, so only
  // SetValue changes the pressed look.
  b->setCheckable(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QObject::connect(b, &QToolButton::clicked, [this, b] {
    // The pressed look belongs to the program, not to the click.
    b->setChecked(value_);
    Guarded([this] {
      if (Action) Action();
    });
  });
  Attach(b);
}

void BevelButton::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QToolButton*>(Widget())->setText(ToQ(c));
}

// With a caption the icon sits above the text; with an empty caption only the icon shows. A null
// picture removes the icon and goes back to text only.
void BevelButton::SetIcon(const Picture* p) {
  icon_ = p;
  auto* b = static_cast<QToolButton*>(Widget());
  if (p) {
    b->setIcon(QIcon(QPixmap::fromImage(p->impl().Image())));
    b->setIconSize(QSize(p->Width(), p->Height()));
    b->setToolButtonStyle(caption_.empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
  } else {
    b->setIcon(QIcon());
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
}

void BevelButton::SetValue(bool v) {
  value_ = v;
  static_cast<QToolButton*>(Widget())->setChecked(v);
}

void BevelButton::Push() {
  if (Enabled() && Action) Action();
}

RadioButton::RadioButton(Window& owner, std::string name, const std::string& caption, int index)
    : Control(owner, std::move(name), index), caption_(caption) {
  auto* b = new QRadioButton(ToQ(caption), owner.Content());
  // Exclusivity is kept by SetValue instead, by container, panel and page among the window's
  // controls.
  b->setAutoExclusive(false);
  b->setFocusPolicy(Qt::NoFocus);
  // With auto-exclusive off, Qt unchecks an already-checked button when clicked; UserPicked checks
  // it again, so a click always leaves it selected.
  QObject::connect(b, &QRadioButton::clicked, [this] { Guarded([this] { UserPicked(); }); });
  Attach(b);
}

void RadioButton::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QRadioButton*>(Widget())->setText(ToQ(c));
}

// Turning one on turns off every other radio button in the window with the same container, panel
// and page. The inner SetValue(false) does not loop further, because only a true value searches.
void RadioButton::SetValue(bool v) {
  value_ = v;
  auto* b = static_cast<QRadioButton*>(Widget());
  QSignalBlocker block(b);
  b->setChecked(v);
  if (v) {
    for (const auto& c : Owner().Controls()) {
      auto* r = dynamic_cast<RadioButton*>(c.get());
      if (r && r != this && r->Container() == Container() && r->Panel() == Panel() &&
          r->Page() == Page() && r->Value())
        r->SetValue(false);
    }
  }
}

void RadioButton::UserPicked() {
  SetValue(true);
  if (Action) Action();
}

void RadioButton::Push() {
  if (Enabled()) UserPicked();
}

CheckBox::CheckBox(Window& owner, std::string name, const std::string& caption, int index)
    : Control(owner, std::move(name), index), caption_(caption) {
  auto* b = new QCheckBox(ToQ(caption), owner.Content());
  b->setFocusPolicy(Qt::NoFocus);
  QObject::connect(b, &QCheckBox::clicked, [this] {
    Guarded([this] {
      if (Action) Action();
    });
  });
  Attach(b);
}

void CheckBox::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QCheckBox*>(Widget())->setText(ToQ(c));
}
// Read from the widget itself; there is no stored flag.
bool CheckBox::Value() const { return static_cast<QCheckBox*>(Widget())->isChecked(); }
// Unchanged values do nothing. A programmatic change runs Action once after the box has changed,
// as a user click does.
void CheckBox::SetValue(bool v) {
  auto* b = static_cast<QCheckBox*>(Widget());
  if (b->isChecked() == v) return;
  {
    QSignalBlocker block(b);
    b->setChecked(v);
  }
  if (Action) Action();
}
void CheckBox::Push() {
  // Toggles through SetValue, so Action runs after the change.
  if (Enabled()) SetValue(!Value());
}

// ---- EditField -------------------------------------------------------------------

namespace {
// Adds key and mouse interception to both QLineEdit and QPlainTextEdit. Overriding event() rather
// than keyPressEvent sees Tab before Qt uses it to move the focus.
template <class Base>
class KeyWidget : public Base {
 public:
  KeyWidget(EditField* f, QWidget* parent) : Base(parent), f_(f) {}

 protected:
  bool event(QEvent* e) override {
    // A handler that returns true consumes the key; false lets Qt's normal editing handle it.
    if (e->type() == QEvent::KeyPress && f_->KeyDown) {
      std::string key = KeyName(static_cast<QKeyEvent*>(e));
      // A key whose handler failed counts as taken.
      if (!key.empty() && Guarded(true, [&] { return f_->KeyDown(key); })) return true;
    }
    return Base::event(e);
  }
  // A true result keeps Qt from placing the cursor or starting a selection for that press.
  void mousePressEvent(QMouseEvent* e) override {
    if (f_->MouseDown && Guarded(true, [&] {
          return f_->MouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
        }))
      return;
    Base::mousePressEvent(e);
  }

 private:
  EditField* f_;
};
}  // namespace

// Exactly one of the two is set, chosen by multiLine in the constructor; methods test line first.
struct EditField::Impl {
  QLineEdit* line = nullptr;
  QPlainTextEdit* multi = nullptr;
};

EditField::EditField(Window& owner, std::string name, bool multiLine, int index)
    : Control(owner, std::move(name), index), impl_(std::make_unique<Impl>()), multiLine_(multiLine) {
  if (multiLine) {
    auto* w = new KeyWidget<QPlainTextEdit>(this, owner.Content());
    // The multi-line field always shows its vertical scroll bar and takes focus by Tab as well as
    // by click.
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QPlainTextEdit::textChanged, [this] {
      Guarded([this] {
        if (TextChange) TextChange();
      });
    });
    impl_->multi = w;
    Attach(w);
  } else {
    auto* w = new KeyWidget<QLineEdit>(this, owner.Content());
    w->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Fields take the focus when clicked or when the program gives it, not
    // as the window's first focus.
    w->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(w, &QLineEdit::textChanged, [this] {
      Guarded([this] {
        if (TextChange) TextChange();
      });
    });
    impl_->line = w;
    Attach(w);
  }
  ApplyLook();
}

EditField::~EditField() = default;

std::string EditField::Text() const {
  return impl_->line ? FromQ(impl_->line->text()) : FromQ(impl_->multi->toPlainText());
}

// Returning early on equal text avoids a textChanged signal, and so a TextChange call, for
// nothing. Only the multi-line field converts line breaks through Display.
void EditField::SetText(const std::string& t) {
  if (Text() == t) return;
  if (impl_->line)
    impl_->line->setText(ToQ(t));
  else
    impl_->multi->setPlainText(Display(t));
}

// A single-line field reports 0 and ignores SetScrollPosition.
int EditField::ScrollPosition() const {
  return impl_->multi ? impl_->multi->verticalScrollBar()->value() : 0;
}

void EditField::SetScrollPosition(int v) {
  if (impl_->multi) impl_->multi->verticalScrollBar()->setValue(v);
}

void EditField::SetReadOnly(bool r) {
  readOnly_ = r;
  if (impl_->line) impl_->line->setReadOnly(r);
  else impl_->multi->setReadOnly(r);
}

void EditField::SetBorder(bool b) {
  border_ = b;
  ApplyLook();
}

void EditField::SetBackColor(Color c) {
  backColor_ = c;
  ApplyLook();
}

void EditField::SetAlignment(Align a) {
  align_ = a;
  if (impl_->line) impl_->line->setAlignment(ToQAlign(a));
}

void EditField::SetLimitText(int n) {
  limit_ = std::max(0, n);
  // A limit of 0 means none and is given to Qt as 32767, QLineEdit's default maximum; the
  // multi-line field has no limit.
  if (impl_->line) impl_->line->setMaxLength(limit_ > 0 ? limit_ : 32767);
}

int EditField::SelStart() const {
  return impl_->line ? impl_->line->cursorPosition() : impl_->multi->textCursor().position();
}

// QLineEdit keeps the position in range itself; the multi-line cursor is clamped to the text
// length, so 50 on a 10-character text gives 10.
void EditField::SetSelStart(int pos) {
  if (impl_->line) {
    impl_->line->setCursorPosition(pos);
  } else {
    QTextCursor c = impl_->multi->textCursor();
    c.setPosition(std::clamp(pos, 0, static_cast<int>(impl_->multi->toPlainText().size())));
    impl_->multi->setTextCursor(c);
  }
}

// Selects len characters from the cursor, so SetSelStart should come first; a multi-line field
// ignores it.
void EditField::SetSelLength(int len) {
  if (impl_->line) {
    int s = impl_->line->cursorPosition();
    impl_->line->setSelection(s, len);
  }
}

// Base is the editing background; auto-fill paints it even when the frame is off.
void EditField::ApplyLook() {
  QWidget* w = Widget();
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, ToQColor(backColor_));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
  if (impl_->line)
    impl_->line->setFrame(border_);
  else
    impl_->multi->setFrameStyle(border_ ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

void EditField::ApplyFont() {
  Control::ApplyFont();
  if (impl_ && Widget()) ApplyLook();
}

// sendEvent delivers both events at once, so KeyWidget::event runs the KeyDown handler before this
// returns, and keys the handler does not take get Qt's normal editing.
void EditField::SimulateKey(const std::string& key) {
  QKeyEvent press = MakeKey(QEvent::KeyPress, key);
  QApplication::sendEvent(Widget(), &press);
  QKeyEvent release = MakeKey(QEvent::KeyRelease, key);
  QApplication::sendEvent(Widget(), &release);
}

// Calls the handler directly, bypassing Qt, Guarded and the enabled flag.
bool EditField::SimulateMouseDown(int x, int y) { return MouseDown ? MouseDown(x, y) : false; }

// ---- StaticText, Rectangle, Line, GroupBox, ProgressBar, UpDownArrows ----------

namespace {
// Presses go to the StaticText handler; QLabel's own press handling is not called.
class LabelWidget : public QLabel {
 public:
  LabelWidget(StaticText* t, QWidget* parent) : QLabel(parent), t_(t) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    Guarded([&] { t_->SimulateMouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y())); });
  }

 private:
  StaticText* t_;
};

class RectWidget : public QWidget {
 public:
  RectWidget(Rectangle* r, QWidget* parent) : QWidget(parent), r_(r) {}

 protected:
  // Fills the whole widget, then paints four strips of the border width over the edges. Example:
  // w=10, h=6, b=2 covers rows 0-1 and 4-5 and columns 0-1 and 8-9.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(r_->FillColor()));
    int b = r_->BorderWidth();
    if (b > 0) {
      QColor c = ToQColor(r_->BorderColor());
      int w = width(), h = height();
      p.fillRect(0, 0, w, b, c);
      p.fillRect(0, h - b, w, b, c);
      p.fillRect(0, 0, b, h, c);
      p.fillRect(w - b, 0, b, h, c);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    Guarded([&] { r_->SimulateMouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y())); });
  }

 private:
  Rectangle* r_;
};

class LineWidget : public QWidget {
 public:
  // Mouse events pass through the line to whatever lies beneath it.
  LineWidget(Line* l, QWidget* parent) : QWidget(parent), l_(l) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(ToQColor(l_->LineColor()), l_->LineWidth()));
    // A widget no taller than the pen gets a horizontal line along its top, one no wider gets a
    // vertical line down its left edge, and any other a diagonal from top-left to bottom-right.
    // Example: 100x2 with width 2 is horizontal.
    if (height() <= l_->LineWidth())
      p.drawLine(0, 0, width(), 0);
    else if (width() <= l_->LineWidth())
      p.drawLine(0, 0, 0, height());
    else
      p.drawLine(0, 0, width() - 1, height() - 1);
  }

 private:
  Line* l_;
};
}  // namespace

StaticText::StaticText(Window& owner, std::string name, const std::string& text, int index)
    : Control(owner, std::move(name), index) {
  auto* l = new LabelWidget(this, owner.Content());
  // Plain text format, so markup in the text is shown as written.
  l->setTextFormat(Qt::PlainText);
  Attach(l);
  SetText(text);
  SetAlignment(Align::Default);
}

void StaticText::SetText(const std::string& t) {
  text_ = t;
  QString d = Display(t);
  while (d.endsWith('\n')) d.chop(1);
  static_cast<QLabel*>(Widget())->setText(d);
}

void StaticText::SetAlignment(Align a) {
  align_ = a;
  static_cast<QLabel*>(Widget())->setAlignment(ToQAlign(a));
}

bool StaticText::SimulateMouseDown(int x, int y) { return MouseDown ? MouseDown(x, y) : false; }

Rectangle::Rectangle(Window& owner, std::string name, int index) : Control(owner, std::move(name), index) {
  Attach(new RectWidget(this, owner.Content()));
}
void Rectangle::SetFillColor(Color c) { fill_ = c; Refresh(); }
void Rectangle::SetBorderColor(Color c) { border_ = c; Refresh(); }
// A width of 0 or less means no border is painted; a Line's width is at least 1.
void Rectangle::SetBorderWidth(int w) { borderWidth_ = std::max(0, w); Refresh(); }
bool Rectangle::SimulateMouseDown(int x, int y) { return MouseDown ? MouseDown(x, y) : false; }

Line::Line(Window& owner, std::string name, int index) : Control(owner, std::move(name), index) {
  Attach(new LineWidget(this, owner.Content()));
}
void Line::SetLineColor(Color c) { color_ = c; Refresh(); }
void Line::SetLineWidth(int w) { lineWidth_ = std::max(1, w); Refresh(); }

GroupBox::GroupBox(Window& owner, std::string name, const std::string& caption, int index)
    : Control(owner, std::move(name), index), caption_(caption) {
  Attach(new QGroupBox(ToQ(caption), owner.Content()));
}
void GroupBox::SetCaption(const std::string& c) {
  caption_ = c;
  static_cast<QGroupBox*>(Widget())->setTitle(ToQ(c));
}

ProgressBar::ProgressBar(Window& owner, std::string name, int index) : Control(owner, std::move(name), index) {
  auto* p = new QProgressBar(owner.Content());
  p->setRange(0, max_);
  p->setTextVisible(false);
  Attach(p);
}
void ProgressBar::SetMaximum(int m) {
  max_ = std::max(0, m);
  static_cast<QProgressBar*>(Widget())->setRange(0, max_);
}
void ProgressBar::SetValue(int v) {
  // Clamped into 0..max_, so 150 with a maximum of 100 gives 100.
  value_ = std::clamp(v, 0, max_);
  static_cast<QProgressBar*>(Widget())->setValue(value_);
}

UpDownArrows::UpDownArrows(Window& owner, std::string name, int index) : Control(owner, std::move(name), index) {
  // Two arrow buttons stacked with no margins or spacing, each expanding to half the control.
  auto* w = new QWidget(owner.Content());
  auto* lay = new QVBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  auto* up = new QToolButton(w);
  up->setArrowType(Qt::UpArrow);
  auto* down = new QToolButton(w);
  down->setArrowType(Qt::DownArrow);
  up->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  down->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  lay->addWidget(up);
  lay->addWidget(down);
  QObject::connect(up, &QToolButton::clicked, [this] { Guarded([this] { PushUp(); }); });
  QObject::connect(down, &QToolButton::clicked, [this] { Guarded([this] { PushDown(); }); });
  Attach(w);
}
void UpDownArrows::PushUp() {
  // Programmatic presses also do nothing while the control is disabled.
  if (Enabled() && Up) Up();
}
void UpDownArrows::PushDown() {
  if (Enabled() && Down) Down();
}

// ---- Timer ------------------------------------------------------------------------

struct Timer::Impl {
  // A Timer never attaches a widget, so the widget-based Control methods do nothing for it.
  QTimer timer;
};

Timer::Timer(Window& owner, std::string name, int index)
    : Control(owner, std::move(name), index), impl_(std::make_unique<Impl>()) {
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Guarded([this] { Fire(); }); });
  // Starts at once if the initial mode, period and enabled flag make it run.
  Restart();
}

Timer::~Timer() = default;

bool Timer::Running() const { return Enabled() && mode_ != kModeOff; }

// Stopping first makes any change of mode, period or enabled flag start the count from zero.
void Timer::Restart() {
  impl_->timer.stop();
  if (!Running()) return;
  impl_->timer.setSingleShot(mode_ == kModeSingle);
  impl_->timer.start(std::max(1, period_));
}

void Timer::SetMode(int m) {
  // Any value outside 0 to 2 is clamped into that range.
  mode_ = std::clamp(m, 0, 2);
  Restart();
}

void Timer::SetPeriod(int ms) {
  period_ = std::max(1, ms);
  Restart();
}

void Timer::SetEnabled(bool e) {
  Control::SetEnabled(e);
  Restart();
}

// A single-shot timer switches itself off before Action, so Running is false during the handler
// and the handler can call SetMode to start it again.
void Timer::Fire() {
  if (mode_ == kModeSingle) {
    mode_ = kModeOff;
    impl_->timer.stop();
  }
  if (Action) Action();
}

}  // namespace platform
