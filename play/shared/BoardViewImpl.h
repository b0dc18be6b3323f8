#pragma once
// The member definitions of play::BoardView. Included only by the view file
// of each kind, which instantiates the template for its controls.
#include "platform/gui/Controls.h"
#include "play/shared/BoardView.h"
#include "shell/wndMain.h"

namespace play {

// The controls of one kind: its canvas and key field in the main window, and
// the handler the detached key field raises on a change of text.
template <platform::Canvas* wndMain::*CanvasOf, platform::EditField* wndMain::*KeyOf, void (*OnTextChange)()>
struct ControlsOf {
  static platform::Canvas* Canvas(wndMain& w) { return w.*CanvasOf; }
  static platform::EditField* Key(wndMain& w) { return w.*KeyOf; }
  static void TextChanged() { OnTextChange(); }
};

// The state of one kind's view: the detached model and whether it is forced.
template <class Controls>
struct BoardViewState {
  static inline DetachedBoard model;
  static inline bool forced = false;

  static wndMain* Win() { return !forced && wndMain::Exists() ? &wndMain::Instance() : nullptr; }
  static platform::Canvas* Canvas() {
    wndMain* w = Win();
    return w ? Controls::Canvas(*w) : nullptr;
  }
  static platform::EditField* Key() {
    wndMain* w = Win();
    return w ? Controls::Key(*w) : nullptr;
  }
};

template <class Controls>
DetachedBoard& BoardView<Controls>::DetachedModel() { return BoardViewState<Controls>::model; }
template <class Controls>
void BoardView<Controls>::SetDetached(bool detached) { BoardViewState<Controls>::forced = detached; }
template <class Controls>
bool BoardView<Controls>::IsDetached() { return BoardViewState<Controls>::Canvas() == nullptr; }

template <class Controls>
int BoardView<Controls>::CanvasWidth() {
  auto* c = BoardViewState<Controls>::Canvas();
  return c ? c->Width() : BoardViewState<Controls>::model.canvasWidth;
}
template <class Controls>
int BoardView<Controls>::CanvasLeft() {
  auto* c = BoardViewState<Controls>::Canvas();
  return c ? c->Left() : BoardViewState<Controls>::model.canvasLeft;
}
template <class Controls>
int BoardView<Controls>::CanvasTop() {
  auto* c = BoardViewState<Controls>::Canvas();
  return c ? c->Top() : BoardViewState<Controls>::model.canvasTop;
}
template <class Controls>
void BoardView<Controls>::RefreshCanvas() {
  if (auto* c = BoardViewState<Controls>::Canvas())
    c->Refresh();
  else
    ++BoardViewState<Controls>::model.refreshes;
}
template <class Controls>
void BoardView<Controls>::RefreshCanvasRect(int, int, int, int) { RefreshCanvas(); }
template <class Controls>
bool BoardView<Controls>::IsContextualClick() {
  return BoardViewState<Controls>::Canvas() ? platform::IsContextualClick() : BoardViewState<Controls>::model.contextual;
}

template <class Controls>
bool BoardView<Controls>::KeyVisible() {
  auto* k = BoardViewState<Controls>::Key();
  return k ? k->Visible() : BoardViewState<Controls>::model.keyVisible;
}
template <class Controls>
void BoardView<Controls>::KeyShow(bool visible) {
  if (auto* k = BoardViewState<Controls>::Key())
    k->SetVisible(visible);
  else
    BoardViewState<Controls>::model.keyVisible = visible;
}
template <class Controls>
std::string BoardView<Controls>::KeyText() {
  auto* k = BoardViewState<Controls>::Key();
  return k ? k->Text() : BoardViewState<Controls>::model.keyText;
}
template <class Controls>
void BoardView<Controls>::KeySetText(const std::string& text) {
  if (auto* k = BoardViewState<Controls>::Key()) {
    k->SetText(text);
    return;
  }
  DetachedBoard& d = BoardViewState<Controls>::model;
  const bool changed = d.keyText != text;
  d.keyText = text;
  d.keyCaret = static_cast<int>(text.size());
  if (changed) Controls::TextChanged();
}
template <class Controls>
void BoardView<Controls>::KeySetTextSize(int size) {
  if (auto* k = BoardViewState<Controls>::Key())
    k->SetTextSize(size);
  else
    BoardViewState<Controls>::model.keyTextSize = size;
}
template <class Controls>
int BoardView<Controls>::KeyTextSize() {
  auto* k = BoardViewState<Controls>::Key();
  return k ? static_cast<int>(k->TextSize()) : BoardViewState<Controls>::model.keyTextSize;
}
template <class Controls>
int BoardView<Controls>::KeyHeight() {
  auto* k = BoardViewState<Controls>::Key();
  return k ? k->Height() : BoardViewState<Controls>::model.keyHeight;
}
template <class Controls>
void BoardView<Controls>::KeySetHeight(int h) {
  if (auto* k = BoardViewState<Controls>::Key())
    k->SetHeight(h);
  else
    BoardViewState<Controls>::model.keyHeight = h;
}
template <class Controls>
int BoardView<Controls>::KeyLeft() {
  auto* k = BoardViewState<Controls>::Key();
  return k ? k->Left() : BoardViewState<Controls>::model.keyLeft;
}
template <class Controls>
void BoardView<Controls>::KeySetLeft(int x) {
  if (auto* k = BoardViewState<Controls>::Key())
    k->SetLeft(x);
  else
    BoardViewState<Controls>::model.keyLeft = x;
}
template <class Controls>
int BoardView<Controls>::KeyTop() {
  auto* k = BoardViewState<Controls>::Key();
  return k ? k->Top() : BoardViewState<Controls>::model.keyTop;
}
template <class Controls>
void BoardView<Controls>::KeySetTop(int y) {
  if (auto* k = BoardViewState<Controls>::Key())
    k->SetTop(y);
  else
    BoardViewState<Controls>::model.keyTop = y;
}
template <class Controls>
int BoardView<Controls>::KeyCaret() {
  auto* k = BoardViewState<Controls>::Key();
  return k ? k->SelStart() : BoardViewState<Controls>::model.keyCaret;
}
template <class Controls>
void BoardView<Controls>::KeySetLimit(int n) {
  if (auto* k = BoardViewState<Controls>::Key())
    k->SetLimitText(n);
  else
    BoardViewState<Controls>::model.keyLimit = n;
}
template <class Controls>
void BoardView<Controls>::KeyFocusEnd() {
  if (auto* k = BoardViewState<Controls>::Key()) {
    k->SetFocus();
    k->SetSelStart(static_cast<int>(k->Text().size()));
    return;
  }
  BoardViewState<Controls>::model.keyCaret = static_cast<int>(BoardViewState<Controls>::model.keyText.size());
}

template <class Controls>
void BoardView<Controls>::StartTimer() {
  if (wndMain* w = BoardViewState<Controls>::Win()) {
    w->StartTimer();
    return;
  }
  BoardViewState<Controls>::model.timerRunning = true;
  BoardViewState<Controls>::model.completedShown = false;
}
template <class Controls>
void BoardView<Controls>::StopTimer() {
  if (wndMain* w = BoardViewState<Controls>::Win()) {
    w->StopTimer();
    return;
  }
  BoardViewState<Controls>::model.timerRunning = false;
}
template <class Controls>
void BoardView<Controls>::ShowCompleted() {
  wndMain* w = BoardViewState<Controls>::Win();
  if (!w || !w->AllbnPause) {
    BoardViewState<Controls>::model.completedShown = true;
    return;
  }
  w->AllbnPause->SetVisible(false);
  if (w->AllCompleted) w->AllCompleted->SetVisible(true);
  if (w->AllEdTimer) w->AllEdTimer->SetEnabled(false);
}
template <class Controls>
void BoardView<Controls>::ClearClockText() {
  wndMain* w = BoardViewState<Controls>::Win();
  if (w && w->AllEdTimer) w->AllEdTimer->SetText("");
}

template <class Controls>
void BoardView<Controls>::SetModeButtons(bool keyboardMode) {
  wndMain* w = BoardViewState<Controls>::Win();
  if (!w || !w->AllbnMode[0] || !w->AllbnMode[1]) {
    BoardViewState<Controls>::model.modeKeyboardPressed = keyboardMode;
    return;
  }
  w->AllbnMode[0]->SetValue(!keyboardMode);
  w->AllbnMode[1]->SetValue(keyboardMode);
  if (w->AllRect) w->AllRect->SetLeft(w->AllbnMode[keyboardMode ? 1 : 0]->Left() - 2);
}
template <class Controls>
void BoardView<Controls>::SetPuzzEnabled(int index, bool enabled) {
  if (index < 0 || index > 5) return;
  wndMain* w = BoardViewState<Controls>::Win();
  if (!w || !w->AllbnPuzz[index]) {
    BoardViewState<Controls>::model.puzzEnabled[index] = enabled;
    return;
  }
  w->AllbnPuzz[index]->SetEnabled(enabled);
}

}  // namespace play
