#pragma once
// What Futoshiki play touches of the main window: the board canvas, its key
// field, the clock display and the right-hand buttons, in one place.
//
// While no main window exists (logic tests, or before the window opens) the
// canvas and the key field are stood in for by a detached model that keeps
// what was written, so the play logic runs and can be inspected the same way.
#include <string>

namespace Futoshiki::View {

// The board canvas FutCanvas.
int CanvasWidth();
int CanvasLeft();
int CanvasTop();
void RefreshCanvas();
void RefreshCanvasRect(int x, int y, int w, int h);
// Whether the press being handled is a contextual (secondary) click.
bool IsContextualClick();

// The key field FutEdKey.
bool KeyVisible();
void KeyShow(bool visible);
std::string KeyText();
void KeySetText(const std::string& text);  // raises the text-change event
void KeySetTextSize(int size);
int KeyHeight();
void KeySetHeight(int h);
void KeySetLeft(int x);
void KeySetTop(int y);
int KeyCaret();
// Focus to the field, caret after its last character.
void KeyFocusEnd();

// The clock and the completion note.
void StartTimer();
void StopTimer();
// Pause hidden, " Solved" shown, the clock field disabled.
void ShowCompleted();
void ClearClockText();

// Right-hand buttons: the pressed mode button with the highlight 2 pixels
// left of it, and the enabled state of puzzle button index (0..5).
void SetModeButtons(bool keyboardMode);
void SetPuzzEnabled(int index, bool enabled);

// The detached model, for tests that run without a window.
struct Detached {
  int canvasWidth = 250, canvasLeft = 0, canvasTop = 0;
  bool contextual = false;
  bool keyVisible = false;
  std::string keyText;
  int keyTextSize = 0, keyHeight = 0, keyLeft = 0, keyTop = 0, keyCaret = 0;
  bool timerRunning = false, completedShown = false;
  bool modeKeyboardPressed = false;
  bool puzzEnabled[6] = {true, true, true, true, true, true};
  int refreshes = 0;
};
Detached& DetachedModel();
// Uses the detached model even while a main window exists (tests).
void SetDetached(bool detached);

}  // namespace Futoshiki::View
