#pragma once
// What the play of one board kind touches of the main window: the board
// canvas, its key field, the clock display and the right-hand buttons.
//
// Every function reaches the window's controls when the main window exists.
// Without a window (logic tests, or before the window opens) the canvas and
// the key field are stood in for by a detached model that keeps what was
// written, so the play logic runs and can be inspected the same way.
//
// Controls names the kind's own controls (play::ControlsOf in
// play/shared/BoardViewImpl.h, with the member definitions); each kind
// defines it and instantiates the template once in its own view file.
#include <string>

namespace play {

// The detached model of the controls.
struct DetachedBoard {
  int canvasWidth = 450, canvasLeft = 0, canvasTop = 0;
  bool contextual = false;
  bool keyVisible = false;
  std::string keyText;
  int keyTextSize = 0, keyHeight = 0, keyWidth = 0, keyLeft = 0, keyTop = 0, keyCaret = 0, keyLimit = 0;
  bool timerRunning = false, completedShown = false;
  bool modeKeyboardPressed = false;
  bool puzzEnabled[6] = {true, true, true, true, true, true};
  int refreshes = 0;
  int possRefreshes = 0;
};

template <class Controls>
struct BoardView {
  // The board canvas.
  static int CanvasWidth();
  static int CanvasLeft();
  static int CanvasTop();
  static void RefreshCanvas();
  // The paint always draws the whole board: a repaint of the canvas serves.
  static void RefreshCanvasRect(int x, int y, int w, int h);
  // Whether the press being handled is a contextual (secondary) click.
  static bool IsContextualClick();
  // A repaint of the possibilities list (CanvasPoss) of the kinds that show
  // one.
  static void RefreshPoss();

  // The key field.
  static bool KeyVisible();
  static void KeyShow(bool visible);
  static std::string KeyText();
  // Raises the text-change event when the text changes, as the field does.
  static void KeySetText(const std::string& text);
  static void KeySetTextSize(int size);
  static int KeyTextSize();
  static int KeyHeight();
  static void KeySetHeight(int h);
  static int KeyWidth();
  static void KeySetWidth(int w);
  static int KeyLeft();
  static void KeySetLeft(int x);
  static int KeyTop();
  static void KeySetTop(int y);
  static int KeyCaret();
  // The most characters the field accepts.
  static void KeySetLimit(int n);
  // Focus to the field, caret after its last character.
  static void KeyFocusEnd();

  // The clock and the completion note.
  static void StartTimer();
  static void StopTimer();
  // Pause hidden, " Solved" shown, the clock field disabled.
  static void ShowCompleted();
  static void ClearClockText();
  static void ShowClockTime(int seconds);

  // Right-hand buttons: the pressed mode button with the highlight 2 pixels
  // left of it, and the enabled state of puzzle button index (0..5).
  static void SetModeButtons(bool keyboardMode);
  static void SetPuzzEnabled(int index, bool enabled);

  // The detached model, for tests that run without a window.
  using Detached = DetachedBoard;
  static Detached& DetachedModel();
  // Makes every function use the detached model even when the main window
  // exists (true), or the window again (false).
  static void SetDetached(bool detached);
  // True when the detached model is in use.
  static bool IsDetached();
};

}  // namespace play
