#pragma once
// The controls of a window. Every control has a name (and an index when it
// is a member of a control array), a place in the window's content
// coordinates, and may lie inside another control or on a page of a page
// panel: it is shown only while its container is shown and its page is the
// panel's current page. Events are bound by assigning the handler members.
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/Graphics.h"

class QWidget;

namespace platform {

class Window;
class PagePanel;
class Picture;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  // Index in its control array, -1 for a single control.
  int Index() const { return index_; }
  // "canvas", "pagepanel", "pushbutton", "bevelbutton", "radiobutton",
  // "checkbox", "editfield", "statictext", "rectangle", "line", "groupbox",
  // "progressbar", "updownarrows" or "timer".
  virtual const char* Kind() const = 0;
  Window& Owner() const { return *owner_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);

  // The control's own visibility flag.
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Whether the control is really on screen: its own flag, its container's
  // and its page's.
  bool IsShown() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool e);

  // Places the control inside another one (hidden with it).
  void SetContainer(Control* c);
  Control* Container() const { return container_; }
  // Places the control on a page of a page panel.
  void SetPage(PagePanel* panel, int page);
  PagePanel* Panel() const { return panel_; }
  int Page() const { return page_; }

  // Repaints the control.
  void Refresh();
  void SetFocus();
  bool HasFocus() const;

  // Text style of controls that show text (buttons, labels, edit fields).
  const std::string& TextFont() const { return textFont_; }
  void SetTextFont(const std::string& f);
  double TextSize() const { return textSize_; }
  void SetTextSize(double px);
  bool Bold() const { return bold_; }
  void SetBold(bool b);
  bool Italic() const { return italic_; }
  void SetItalic(bool b);
  bool Underline() const { return underline_; }
  void SetUnderline(bool b);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);

  // Open event, raised by the window before its own open event.
  std::function<void()> Open;

  QWidget* Widget() const { return widget_; }
  void ApplyShown();  // used by the window

 protected:
  Control(Window& owner, std::string name, int index);
  // Gives the control its widget (a child of the window's content area).
  void Attach(QWidget* w);
  virtual void ApplyFont();

 private:
  Window* owner_;
  std::string name_;
  int index_;
  QWidget* widget_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  Control* container_ = nullptr;
  PagePanel* panel_ = nullptr;
  int page_ = -1;
  std::string textFont_;
  double textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  Color textColor_ = kBlack;
};

// True while a mouse-down handler runs for a contextual (right) click.
bool IsContextualClick();

// Drawn by its paint handler; takes clicks through its mouse-down handler.
class Canvas : public Control {
 public:
  Canvas(Window& owner, std::string name, int index = -1);
  ~Canvas() override;
  const char* Kind() const override { return "canvas"; }

  // The canvas's lasting drawing context, for measuring text. Its text
  // settings are also where every paint's context starts from.
  Graphics& GetGraphics();
  // Draws the canvas through its paint handler into a picture of its size.
  std::unique_ptr<Picture> RenderToPicture();
  // Acts as a mouse down at (x, y) in the canvas's coordinates.
  bool SimulateMouseDown(int x, int y, bool contextual = false);

  std::function<void(Graphics&)> Paint;
  // Returns true when the click is handled and a mouse-up should follow.
  std::function<bool(int x, int y)> MouseDown;

  struct Impl;

 protected:
  // The canvas's text style is its drawing context's.
  void ApplyFont() override;

 private:
  std::unique_ptr<Impl> impl_;
};

// A panel of numbered pages; controls are placed on its pages.
class PagePanel : public Control {
 public:
  PagePanel(Window& owner, std::string name, int pages, int index = -1);
  const char* Kind() const override { return "pagepanel"; }
  int PageCount() const { return pages_; }
  int Value() const { return value_; }
  // Shows page v; raises Change when the page shown changes.
  void SetValue(int v);
  std::function<void()> Change;

 private:
  int pages_;
  int value_ = 0;
};

class PushButton : public Control {
 public:
  PushButton(Window& owner, std::string name, const std::string& caption, int index = -1);
  const char* Kind() const override { return "pushbutton"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Default() const { return default_; }
  void SetDefault(bool d);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool c);
  // Acts as a click (only when enabled and shown, as a user's would).
  void Push();
  std::function<void()> Action;

 private:
  std::string caption_;
  bool default_ = false, cancel_ = false;
};

// A square button with a caption or a picture that can be shown pressed.
class BevelButton : public Control {
 public:
  BevelButton(Window& owner, std::string name, const std::string& caption, int index = -1);
  const char* Kind() const override { return "bevelbutton"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  // The picture shown on the button (not owned; nullptr for none).
  const Picture* Icon() const { return icon_; }
  void SetIcon(const Picture* p);
  // Pressed look.
  bool Value() const { return value_; }
  void SetValue(bool v);
  void Push();
  std::function<void()> Action;

 private:
  std::string caption_;
  const Picture* icon_ = nullptr;
  bool value_ = false;
};

// Radio buttons in one container exclude each other when the user picks
// one. Setting the value from code raises no event.
class RadioButton : public Control {
 public:
  RadioButton(Window& owner, std::string name, const std::string& caption, int index = -1);
  const char* Kind() const override { return "radiobutton"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Value() const { return value_; }
  void SetValue(bool v);
  // Acts as the user picking this button.
  void Push();
  std::function<void()> Action;

  void UserPicked();  // used by the widget

 private:
  std::string caption_;
  bool value_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Window& owner, std::string name, const std::string& caption, int index = -1);
  const char* Kind() const override { return "checkbox"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Value() const;
  // Setting the value from code raises Action as a click does.
  void SetValue(bool v);
  void Push();
  std::function<void()> Action;

 private:
  std::string caption_;
};

// Alignment of text in a field or label.
enum class Align { Default, Left, Center, Right };

class EditField : public Control {
 public:
  EditField(Window& owner, std::string name, bool multiLine = false, int index = -1);
  ~EditField() override;
  const char* Kind() const override { return "editfield"; }

  std::string Text() const;
  // Raises TextChange when the text changes.
  void SetText(const std::string& t);
  bool MultiLine() const { return multiLine_; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  bool Border() const { return border_; }
  void SetBorder(bool b);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  // Most characters accepted; 0 for no limit.
  int LimitText() const { return limit_; }
  void SetLimitText(int n);
  int SelStart() const;
  void SetSelStart(int pos);
  void SetSelLength(int len);
  // Multi-line fields: the vertical scroll position (0 shows the first line);
  // always 0 for a single-line field.
  int ScrollPosition() const;
  void SetScrollPosition(int v);

  // Key names that are not printable characters.
  static constexpr const char* kLeft = "\x1C";
  static constexpr const char* kRight = "\x1D";
  static constexpr const char* kUp = "\x1E";
  static constexpr const char* kDown = "\x1F";
  static constexpr const char* kTab = "\t";
  static constexpr const char* kBackspace = "\x08";
  static constexpr const char* kDelete = "\x7F";
  static constexpr const char* kReturn = "\r";
  static constexpr const char* kEscape = "\x1B";

  // Acts as the user typing one key: KeyDown first; unless it returns true
  // the field takes the key as usual.
  void SimulateKey(const std::string& key);
  // Acts as a click in the field.
  bool SimulateMouseDown(int x, int y);

  // Returns true when the key is consumed.
  std::function<bool(const std::string& key)> KeyDown;
  std::function<void()> TextChange;
  std::function<bool(int x, int y)> MouseDown;

  struct Impl;

 protected:
  void ApplyFont() override;

 private:
  void ApplyLook();
  std::unique_ptr<Impl> impl_;
  bool multiLine_;
  bool readOnly_ = false;
  bool border_ = true;
  Color backColor_ = kWhite;
  Align align_ = Align::Default;
  int limit_ = 0;
};

class StaticText : public Control {
 public:
  StaticText(Window& owner, std::string name, const std::string& text, int index = -1);
  const char* Kind() const override { return "statictext"; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  bool SimulateMouseDown(int x, int y);
  std::function<bool(int x, int y)> MouseDown;

 private:
  std::string text_;
  Align align_ = Align::Default;
};

class Rectangle : public Control {
 public:
  Rectangle(Window& owner, std::string name, int index = -1);
  const char* Kind() const override { return "rectangle"; }
  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  Color BorderColor() const { return border_; }
  void SetBorderColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  bool SimulateMouseDown(int x, int y);
  std::function<bool(int x, int y)> MouseDown;
  std::function<bool(const std::string& key)> KeyDown;

 private:
  Color fill_ = kWhite;
  Color border_ = kBlack;
  int borderWidth_ = 1;
};

class Line : public Control {
 public:
  Line(Window& owner, std::string name, int index = -1);
  const char* Kind() const override { return "line"; }
  Color LineColor() const { return color_; }
  void SetLineColor(Color c);
  int LineWidth() const { return lineWidth_; }
  void SetLineWidth(int w);

 private:
  Color color_ = kBlack;
  int lineWidth_ = 1;
};

class GroupBox : public Control {
 public:
  GroupBox(Window& owner, std::string name, const std::string& caption, int index = -1);
  const char* Kind() const override { return "groupbox"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);

 private:
  std::string caption_;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Window& owner, std::string name, int index = -1);
  const char* Kind() const override { return "progressbar"; }
  int Maximum() const { return max_; }
  void SetMaximum(int m);
  int Value() const { return value_; }
  void SetValue(int v);

 private:
  int max_ = 100;
  int value_ = 0;
};

class UpDownArrows : public Control {
 public:
  UpDownArrows(Window& owner, std::string name, int index = -1);
  const char* Kind() const override { return "updownarrows"; }
  void PushUp();
  void PushDown();
  std::function<void()> Up;
  std::function<void()> Down;
};

// A timer of the window. Mode 0 off, 1 single tick, 2 repeating.
class Timer : public Control {
 public:
  Timer(Window& owner, std::string name, int index = -1);
  ~Timer() override;
  const char* Kind() const override { return "timer"; }
  static constexpr int kModeOff = 0;
  static constexpr int kModeSingle = 1;
  static constexpr int kModeMultiple = 2;
  int Mode() const { return mode_; }
  void SetMode(int m);
  // Period in milliseconds.
  int Period() const { return period_; }
  void SetPeriod(int ms);
  void SetEnabled(bool e) override;
  // Whether ticks are coming (enabled and not off).
  bool Running() const;
  // Raises the tick now, as if the period had passed.
  void Fire();
  std::function<void()> Action;

  struct Impl;

 private:
  void Restart();
  std::unique_ptr<Impl> impl_;
  int mode_ = kModeMultiple;
  int period_ = 1000;
};

}  // namespace platform
