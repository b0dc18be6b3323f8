#pragma once
// What the play modules need of the main window, owned by the play layer so
// that play never reaches the window itself: each kind's board canvas and
// key field, the clock, the completion note and the right-hand buttons, and
// the window that messages are shown on. The main window hands its frame in
// when it is made and takes it back when it goes; without a frame (logic
// tests, or before the window opens) the play modules work on their
// detached models.
namespace platform {
class Canvas;
class EditField;
class Window;
}  // namespace platform

namespace play {

class Frame {
 public:
  virtual ~Frame() = default;

  virtual platform::Window& MainWindow() = 0;
  // The board canvas and key field of a kind (KindSudoku .. KindHexagon);
  // nullptr while the control is not made.
  virtual platform::Canvas* BoardCanvas(int kind) = 0;
  virtual platform::EditField* KeyField(int kind) = 0;

  virtual void StartTimer() = 0;
  virtual void StopTimer() = 0;
  // Each returns false, doing nothing, while its controls are not made.
  // Pause hidden, " Solved" shown, the clock field disabled.
  virtual bool ShowCompleted() = 0;
  virtual void ClearClockText() = 0;
  // The clock field shows a time of the given seconds.
  virtual void ShowClockTime(int seconds) = 0;
  // The pressed mode button, with its highlight 2 pixels left of it.
  virtual bool SetModeButtons(bool keyboardMode) = 0;
  // The enabled state of puzzle button index (0..5).
  virtual bool SetPuzzEnabled(int index, bool enabled) = 0;
};

// The main window's frame; nullptr while there is none.
Frame* CurrentFrame();
void SetFrame(Frame* frame);

}  // namespace play
