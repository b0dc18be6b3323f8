#include "play/futoshiki/FutoshikiView.h"

#include "play/futoshiki/Futoshiki.h"
#include "shell/wndMain.h"

namespace Futoshiki::View {

namespace {
bool g_detached = false;
wndMain* Win() { return !g_detached && wndMain::Exists() ? &wndMain::Instance() : nullptr; }
}  // namespace

void SetDetached(bool detached) { g_detached = detached; }

Detached& DetachedModel() {
  static Detached model;
  return model;
}

int CanvasWidth() { return Win() ? Win()->FutCanvas->Width() : DetachedModel().canvasWidth; }
int CanvasLeft() { return Win() ? Win()->FutCanvas->Left() : DetachedModel().canvasLeft; }
int CanvasTop() { return Win() ? Win()->FutCanvas->Top() : DetachedModel().canvasTop; }

void RefreshCanvas() {
  if (wndMain* w = Win()) {
    w->FutCanvas->Refresh();
  } else {
    ++DetachedModel().refreshes;
  }
}

// The paint draws the whole board whatever part was asked for.
void RefreshCanvasRect(int, int, int, int) { RefreshCanvas(); }

bool IsContextualClick() { return Win() ? platform::IsContextualClick() : DetachedModel().contextual; }

bool KeyVisible() { return Win() ? Win()->FutEdKey->Visible() : DetachedModel().keyVisible; }

void KeyShow(bool visible) {
  if (wndMain* w = Win()) {
    w->FutEdKey->SetVisible(visible);
  } else {
    DetachedModel().keyVisible = visible;
  }
}

std::string KeyText() { return Win() ? Win()->FutEdKey->Text() : DetachedModel().keyText; }

void KeySetText(const std::string& text) {
  if (wndMain* w = Win()) {
    w->FutEdKey->SetText(text);
    return;
  }
  Detached& d = DetachedModel();
  const bool changed = d.keyText != text;
  d.keyText = text;
  d.keyCaret = static_cast<int>(text.size());
  if (changed) KeyTextChanged();
}

void KeySetTextSize(int size) {
  if (wndMain* w = Win()) {
    w->FutEdKey->SetTextSize(size);
  } else {
    DetachedModel().keyTextSize = size;
  }
}

int KeyHeight() { return Win() ? Win()->FutEdKey->Height() : DetachedModel().keyHeight; }

void KeySetHeight(int h) {
  if (wndMain* w = Win()) {
    w->FutEdKey->SetHeight(h);
  } else {
    DetachedModel().keyHeight = h;
  }
}

void KeySetLeft(int x) {
  if (wndMain* w = Win()) {
    w->FutEdKey->SetLeft(x);
  } else {
    DetachedModel().keyLeft = x;
  }
}

void KeySetTop(int y) {
  if (wndMain* w = Win()) {
    w->FutEdKey->SetTop(y);
  } else {
    DetachedModel().keyTop = y;
  }
}

int KeyCaret() { return Win() ? Win()->FutEdKey->SelStart() : DetachedModel().keyCaret; }

void KeyFocusEnd() {
  if (wndMain* w = Win()) {
    w->FutEdKey->SetFocus();
    w->FutEdKey->SetSelStart(static_cast<int>(w->FutEdKey->Text().size()));
  } else {
    DetachedModel().keyCaret = static_cast<int>(DetachedModel().keyText.size());
  }
}

void StartTimer() {
  if (wndMain* w = Win()) {
    w->StartTimer();
  } else {
    DetachedModel().timerRunning = true;
    DetachedModel().completedShown = false;
  }
}

void StopTimer() {
  if (wndMain* w = Win()) {
    w->StopTimer();
  } else {
    DetachedModel().timerRunning = false;
  }
}

void ShowCompleted() {
  if (wndMain* w = Win()) {
    w->AllbnPause->SetVisible(false);
    w->AllCompleted->SetVisible(true);
    w->AllEdTimer->SetEnabled(false);
  } else {
    DetachedModel().completedShown = true;
  }
}

void ClearClockText() {
  if (wndMain* w = Win()) w->AllEdTimer->SetText("");
}

void SetModeButtons(bool keyboardMode) {
  if (wndMain* w = Win()) {
    w->AllbnMode[0]->SetValue(!keyboardMode);
    w->AllbnMode[1]->SetValue(keyboardMode);
    w->AllRect->SetLeft(w->AllbnMode[keyboardMode ? 1 : 0]->Left() - 2);
  } else {
    DetachedModel().modeKeyboardPressed = keyboardMode;
  }
}

void SetPuzzEnabled(int index, bool enabled) {
  if (index < 0 || index > 5) return;
  if (wndMain* w = Win()) {
    w->AllbnPuzz[index]->SetEnabled(enabled);
  } else {
    DetachedModel().puzzEnabled[index] = enabled;
  }
}

}  // namespace Futoshiki::View
