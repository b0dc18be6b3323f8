#include "play/sudoku/SudokuView.h"

#include "play/sudoku/Sudoku.h"
#include "shell/wndMain.h"

namespace Sudoku::View {

namespace {

bool g_detached = false;

Detached& D() { return DetachedModel(); }

wndMain* Win() {
  if (g_detached || !wndMain::Exists()) return nullptr;
  return &wndMain::Instance();
}
platform::Canvas* Canvas() {
  wndMain* w = Win();
  return w ? w->SudCanvas : nullptr;
}
platform::EditField* Key() {
  wndMain* w = Win();
  return w ? w->SudEdKey : nullptr;
}

}  // namespace

Detached& DetachedModel() {
  static Detached model;
  return model;
}

void SetDetached(bool detached) { g_detached = detached; }
bool IsDetached() { return Canvas() == nullptr; }

int CanvasWidth() { return Canvas() ? Canvas()->Width() : D().canvasWidth; }
int CanvasLeft() { return Canvas() ? Canvas()->Left() : D().canvasLeft; }
int CanvasTop() { return Canvas() ? Canvas()->Top() : D().canvasTop; }
void RefreshCanvas() {
  if (Canvas())
    Canvas()->Refresh();
  else
    ++D().refreshes;
}
void RefreshCanvasRect(int, int, int, int) {
  // The paint always draws the whole board; a repaint of the canvas serves.
  RefreshCanvas();
}
bool IsContextualClick() { return Canvas() ? platform::IsContextualClick() : D().contextual; }

bool KeyVisible() { return Key() ? Key()->Visible() : D().keyVisible; }
void KeyShow(bool visible) {
  if (Key())
    Key()->SetVisible(visible);
  else
    D().keyVisible = visible;
}
std::string KeyText() { return Key() ? Key()->Text() : D().keyText; }
void KeySetText(const std::string& text) {
  if (Key()) {
    Key()->SetText(text);
    return;
  }
  D().keyText = text;
  D().keyCaret = static_cast<int>(text.size());
  Sudoku::KeyTextChanged();
}
void KeySetTextSize(int size) {
  if (Key())
    Key()->SetTextSize(size);
  else
    D().keyTextSize = size;
}
int KeyTextSize() { return Key() ? static_cast<int>(Key()->TextSize()) : D().keyTextSize; }
int KeyHeight() { return Key() ? Key()->Height() : D().keyHeight; }
void KeySetHeight(int h) {
  if (Key())
    Key()->SetHeight(h);
  else
    D().keyHeight = h;
}
int KeyLeft() { return Key() ? Key()->Left() : D().keyLeft; }
void KeySetLeft(int x) {
  if (Key())
    Key()->SetLeft(x);
  else
    D().keyLeft = x;
}
int KeyTop() { return Key() ? Key()->Top() : D().keyTop; }
void KeySetTop(int y) {
  if (Key())
    Key()->SetTop(y);
  else
    D().keyTop = y;
}
int KeyCaret() { return Key() ? Key()->SelStart() : D().keyCaret; }
void KeyFocusEnd() {
  if (Key()) {
    Key()->SetFocus();
    Key()->SetSelStart(static_cast<int>(Key()->Text().size()));
    return;
  }
  D().keyCaret = static_cast<int>(D().keyText.size());
}

void StartTimer() {
  if (wndMain* w = Win()) {
    w->StartTimer();
    return;
  }
  D().timerRunning = true;
  D().completedShown = false;
}
void StopTimer() {
  if (wndMain* w = Win()) {
    w->StopTimer();
    return;
  }
  D().timerRunning = false;
}
void ShowCompleted() {
  wndMain* w = Win();
  if (!w || !w->AllbnPause) {
    D().completedShown = true;
    return;
  }
  w->AllbnPause->SetVisible(false);
  if (w->AllCompleted) w->AllCompleted->SetVisible(true);
  if (w->AllEdTimer) w->AllEdTimer->SetEnabled(false);
}
void ClearClockText() {
  wndMain* w = Win();
  if (w && w->AllEdTimer) w->AllEdTimer->SetText("");
}

void SetModeButtons(bool keyboardMode) {
  wndMain* w = Win();
  if (!w || !w->AllbnMode[0] || !w->AllbnMode[1]) {
    D().modeKeyboardPressed = keyboardMode;
    return;
  }
  w->AllbnMode[0]->SetValue(!keyboardMode);
  w->AllbnMode[1]->SetValue(keyboardMode);
  if (w->AllRect) w->AllRect->SetLeft(w->AllbnMode[keyboardMode ? 1 : 0]->Left() - 2);
}
void SetPuzzEnabled(int index, bool enabled) {
  if (index < 0 || index > 5) return;
  wndMain* w = Win();
  if (!w || !w->AllbnPuzz[index]) {
    D().puzzEnabled[index] = enabled;
    return;
  }
  w->AllbnPuzz[index]->SetEnabled(enabled);
}

}  // namespace Sudoku::View
