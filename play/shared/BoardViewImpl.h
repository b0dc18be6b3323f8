/*
 * Defines the members of BoardView, each of which uses the kind's live control in the main
 * window's frame when one exists and otherwise uses a static DetachedBoard that stands in for the
 * controls. BoardViewState holds that model and a forced flag for each Controls instantiation, and
 * Win() returns nullptr while the flag is set, so forcing detaches every member at once. Property
 * getters go through KeyGet or CanvasGet and setters through KeyPut: a lambda reaches the control,
 * and a member pointer names the model field. Frame calls for the timer, the completion note and
 * the buttons write the model when there is no frame, or when the frame reports that its controls
 * are not made yet.
 */
#pragma once
// The member definitions of play::BoardView. Included only by the view file
// of each kind, which instantiates the template for its controls.
#include "platform/gui/Controls.h"
#include "platform/gui/Window.h"
#include "play/shared/BoardView.h"
#include "play/shared/Frame.h"

namespace play {

// The controls of one kind: its canvas and key field in the main window's
// frame (Kind is KindSudoku .. KindHexagon), and the handler the detached key
// field raises on a change of text.
template <int Kind, void (*OnTextChange)()>
struct ControlsOf {
  static platform::Canvas* Canvas(Frame& f) { return f.BoardCanvas(Kind); }
  static platform::EditField* Key(Frame& f) { return f.KeyField(Kind); }
  // Only KeySetText calls this, on the detached path, so tests see the change event that a live
  // field would raise itself.
  static void TextChanged() { OnTextChange(); }
};

// The state of one kind's view: the detached model and whether it is forced.
template <class Controls>
struct BoardViewState {
  // There is one model per Controls instantiation, so each kind keeps its own detached state for
  // the whole run.
  static inline DetachedBoard model;
  // While true, every member uses the model even if a frame exists.
  static inline bool forced = false;

  static Frame* Win() { return forced ? nullptr : CurrentFrame(); }
  // This is also nullptr when the frame exists but has not made this kind's canvas yet.
  static platform::Canvas* Canvas() {
    Frame* w = Win();
    return w ? Controls::Canvas(*w) : nullptr;
  }
  static platform::EditField* Key() {
    Frame* w = Win();
    return w ? Controls::Key(*w) : nullptr;
  }
  // A property of the key field, or of its stand-in without a window.
  template <class T, class Get>
  static T KeyGet(Get get, T DetachedBoard::*field) {
    // The cast brings the control's result to the field's type, so the live and detached paths
    // return the same thing.
    platform::EditField* k = Key();
    return k ? static_cast<T>(get(*k)) : model.*field;
  }
  template <class T, class Set>
  static void KeyPut(Set set, T DetachedBoard::*field, T v) {
    if (platform::EditField* k = Key())
      set(*k, v);
    else
      model.*field = v;
  }
  template <class T, class Get>
  static T CanvasGet(Get get, T DetachedBoard::*field) {
    // The window's canvas and the model's canvas fields are alternatives; nothing copies one into
    // the other.
    platform::Canvas* c = Canvas();
    return c ? static_cast<T>(get(*c)) : model.*field;
  }
};

template <class Controls>
using ViewState = BoardViewState<Controls>;
using KeyEdit = platform::EditField;

template <class Controls>
DetachedBoard& BoardView<Controls>::DetachedModel() { return ViewState<Controls>::model; }
template <class Controls>
void BoardView<Controls>::SetDetached(bool detached) { ViewState<Controls>::forced = detached; }
// Only the canvas decides this, so a kind whose canvas exists but whose key field does not still
// counts as attached.
template <class Controls>
bool BoardView<Controls>::IsDetached() { return ViewState<Controls>::Canvas() == nullptr; }

template <class Controls>
int BoardView<Controls>::CanvasWidth() {
  return ViewState<Controls>::CanvasGet([](platform::Canvas& c) { return c.Width(); }, &DetachedBoard::canvasWidth);
}
template <class Controls>
int BoardView<Controls>::CanvasLeft() {
  return ViewState<Controls>::CanvasGet([](platform::Canvas& c) { return c.Left(); }, &DetachedBoard::canvasLeft);
}
template <class Controls>
int BoardView<Controls>::CanvasTop() {
  return ViewState<Controls>::CanvasGet([](platform::Canvas& c) { return c.Top(); }, &DetachedBoard::canvasTop);
}
template <class Controls>
void BoardView<Controls>::RefreshCanvas() {
  // The count lets detached callers check how many redraws were asked for.
  if (platform::Canvas* c = ViewState<Controls>::Canvas())
    c->Refresh();
  else
    ++ViewState<Controls>::model.refreshes;
}
template <class Controls>
void BoardView<Controls>::RefreshCanvasRect(int, int, int, int) { RefreshCanvas(); }
template <class Controls>
void BoardView<Controls>::RefreshPoss() {
  Frame* w = ViewState<Controls>::Win();
  // The possibilities canvas is found by name in the main window; if that lookup fails, the call
  // counts as detached.
  if (platform::Control* poss = w ? w->MainWindow().Find("CanvasPoss") : nullptr)
    poss->Refresh();
  else
    ++ViewState<Controls>::model.possRefreshes;
}
template <class Controls>
bool BoardView<Controls>::IsContextualClick() {
  // Without a canvas, the answer is whatever the caller stored in model.contextual.
  return ViewState<Controls>::Canvas() ? platform::IsContextualClick() : ViewState<Controls>::model.contextual;
}

template <class Controls>
bool BoardView<Controls>::KeyVisible() {
  return ViewState<Controls>::KeyGet([](KeyEdit& k) { return k.Visible(); }, &DetachedBoard::keyVisible);
}
template <class Controls>
void BoardView<Controls>::KeyShow(bool visible) {
  ViewState<Controls>::KeyPut([](KeyEdit& k, bool v) { k.SetVisible(v); }, &DetachedBoard::keyVisible, visible);
}
template <class Controls>
std::string BoardView<Controls>::KeyText() {
  return ViewState<Controls>::KeyGet([](KeyEdit& k) { return k.Text(); }, &DetachedBoard::keyText);
}
template <class Controls>
void BoardView<Controls>::KeySetText(const std::string& text) {
  // With a live field, only SetText is called here; the change handler is not called from this
  // path.
  if (KeyEdit* k = ViewState<Controls>::Key()) {
    k->SetText(text);
    return;
  }
  DetachedBoard& d = ViewState<Controls>::model;
  // The handler runs only on a real change, so setting the same text twice raises it once.
  const bool changed = d.keyText != text;
  d.keyText = text;
  // The caret goes after the last character, so "125" puts it at 3.
  d.keyCaret = static_cast<int>(text.size());
  if (changed) Controls::TextChanged();
}
template <class Controls>
void BoardView<Controls>::KeySetTextSize(int size) {
  ViewState<Controls>::KeyPut([](KeyEdit& k, int v) { k.SetTextSize(v); }, &DetachedBoard::keyTextSize, size);
}
template <class Controls>
int BoardView<Controls>::KeyTextSize() {
  return ViewState<Controls>::KeyGet([](KeyEdit& k) { return k.TextSize(); }, &DetachedBoard::keyTextSize);
}
template <class Controls>
int BoardView<Controls>::KeyHeight() {
  return ViewState<Controls>::KeyGet([](KeyEdit& k) { return k.Height(); }, &DetachedBoard::keyHeight);
}
template <class Controls>
void BoardView<Controls>::KeySetHeight(int h) {
  ViewState<Controls>::KeyPut([](KeyEdit& k, int v) { k.SetHeight(v); }, &DetachedBoard::keyHeight, h);
}
template <class Controls>
int BoardView<Controls>::KeyWidth() {
  return ViewState<Controls>::KeyGet([](KeyEdit& k) { return k.Width(); }, &DetachedBoard::keyWidth);
}
template <class Controls>
void BoardView<Controls>::KeySetWidth(int w) {
  ViewState<Controls>::KeyPut([](KeyEdit& k, int v) { k.SetWidth(v); }, &DetachedBoard::keyWidth, w);
}
template <class Controls>
int BoardView<Controls>::KeyLeft() {
  return ViewState<Controls>::KeyGet([](KeyEdit& k) { return k.Left(); }, &DetachedBoard::keyLeft);
}
template <class Controls>
void BoardView<Controls>::KeySetLeft(int x) {
  ViewState<Controls>::KeyPut([](KeyEdit& k, int v) { k.SetLeft(v); }, &DetachedBoard::keyLeft, x);
}
template <class Controls>
int BoardView<Controls>::KeyTop() {
  return ViewState<Controls>::KeyGet([](KeyEdit& k) { return k.Top(); }, &DetachedBoard::keyTop);
}
template <class Controls>
void BoardView<Controls>::KeySetTop(int y) {
  ViewState<Controls>::KeyPut([](KeyEdit& k, int v) { k.SetTop(v); }, &DetachedBoard::keyTop, y);
}
template <class Controls>
int BoardView<Controls>::KeyCaret() {
  return ViewState<Controls>::KeyGet([](KeyEdit& k) { return k.SelStart(); }, &DetachedBoard::keyCaret);
}
template <class Controls>
void BoardView<Controls>::KeySetLimit(int n) {
  ViewState<Controls>::KeyPut([](KeyEdit& k, int v) { k.SetLimitText(v); }, &DetachedBoard::keyLimit, n);
}
template <class Controls>
void BoardView<Controls>::KeyFocusEnd() {
  // The field takes the focus first, then its caret moves past the end of its current text.
  if (auto* k = ViewState<Controls>::Key()) {
    k->SetFocus();
    k->SetSelStart(static_cast<int>(k->Text().size()));
    return;
  }
  // In detached mode only the caret moves, to the end of the stored text.
  ViewState<Controls>::model.keyCaret = static_cast<int>(ViewState<Controls>::model.keyText.size());
}

template <class Controls>
void BoardView<Controls>::StartTimer() {
  if (Frame* w = ViewState<Controls>::Win()) {
    w->StartTimer();
    return;
  }
  // Starting the clock also clears the detached completion note, the counterpart of play starting
  // again.
  ViewState<Controls>::model.timerRunning = true;
  ViewState<Controls>::model.completedShown = false;
}
template <class Controls>
void BoardView<Controls>::StopTimer() {
  if (Frame* w = ViewState<Controls>::Win()) {
    w->StopTimer();
    return;
  }
  ViewState<Controls>::model.timerRunning = false;
}
template <class Controls>
void BoardView<Controls>::ShowCompleted() {
  Frame* w = ViewState<Controls>::Win();
  // The model is written both when there is no frame and when the frame's controls are not made
  // (false).
  if (!w || !w->ShowCompleted()) ViewState<Controls>::model.completedShown = true;
}
template <class Controls>
void BoardView<Controls>::ClearClockText() {
  // These clock calls have no detached record; without a frame they do nothing.
  if (Frame* w = ViewState<Controls>::Win()) w->ClearClockText();
}
template <class Controls>
void BoardView<Controls>::ShowClockTime(int seconds) {
  if (Frame* w = ViewState<Controls>::Win()) w->ShowClockTime(seconds);
}

template <class Controls>
void BoardView<Controls>::SetModeButtons(bool keyboardMode) {
  Frame* w = ViewState<Controls>::Win();
  // The same fallback as ShowCompleted: it records the pressed mode when there is no frame or no
  // buttons yet.
  if (!w || !w->SetModeButtons(keyboardMode)) ViewState<Controls>::model.modeKeyboardPressed = keyboardMode;
}
template <class Controls>
void BoardView<Controls>::SetPuzzEnabled(int index, bool enabled) {
  // Indexes outside the six puzzle buttons 0..5 are dropped before the frame or the model is
  // touched; for example, 6 returns at once.
  if (index < 0 || index > 5) return;
  Frame* w = ViewState<Controls>::Win();
  if (!w || !w->SetPuzzEnabled(index, enabled)) ViewState<Controls>::model.puzzEnabled[index] = enabled;
}

}  // namespace play
