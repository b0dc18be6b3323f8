#pragma once
// What the dialogs need of the program around them, owned by the dialogs so
// that they never reach the main window, the kind registry or the settings
// themselves: the main window's properties they share with it, the few of
// its controls and methods they use, the kinds (dialogs/DialogKind.h), and
// the print settings. The program hands its host in once, when the main
// window is first made; a dialog never opens before that.
#include <cstdint>

namespace platform {
class Canvas;
class EditField;
class PagePanel;
class Window;
}  // namespace platform

namespace dialogs {

class DialogKind;

class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // Whether the main window is there (it goes at the end of the run).
  virtual bool Exists() = 0;
  // The main window: each dialog is a sheet across its top, modal within it.
  virtual platform::Window& MainWindow() = 0;

  // ---- The kinds ---------------------------------------------------------------
  // The screen code of the shown page.
  virtual std::int32_t ThisScreen() = 0;
  // The kind of a screen code 2..5, of a kind index 0..3; nullptr for any
  // other.
  virtual const DialogKind* KindOfScreen(std::int32_t screen) = 0;
  virtual const DialogKind* KindAt(std::int32_t index) = 0;

  // ---- The main window's properties, shared with it ----------------------------
  // A print-multiple run: puzzles to make, puzzles to a page, and the last
  // row and column of the boards in the print buffer.
  virtual std::int32_t& nToCreate() = 0;
  virtual std::int32_t& nPerPage() = 0;
  virtual std::int32_t& nPrintRows() = 0;
  virtual std::int32_t& nPrintCols() = 0;
  // Set by Cancel (and Escape, and the close box); a running job ends at it.
  virtual bool& CreateCanceled() = 0;
  // The digit the show-filled group highlights.
  virtual std::int32_t& ShowNo() = 0;
  // The selected row of the left column's selector.
  virtual std::int32_t& ThisBtnIdx() = 0;

  // ---- Its controls and methods ---------------------------------------------------
  // The hidden canvas whose graphics measure texts.
  virtual platform::Canvas* CanvasSizer() = 0;
  // The clock field.
  virtual platform::EditField* AllEdTimer() = 0;
  virtual platform::PagePanel* Pages() = 0;
  // The left column's selector of a kind index 0..3.
  virtual platform::Canvas* SelectBtn(std::int32_t index) = 0;
  virtual void StartTimer() = 0;
  virtual void StopTimer() = 0;
  virtual void SetTheFocus() = 0;

  // ---- The settings -----------------------------------------------------------------
  // Main text size of the frame and the dialogs.
  virtual std::int32_t MainFont() = 0;
  // Print multiple: 1..4 pages (anything else counts as 1).
  virtual std::int32_t& nPrintPages() = 0;
  virtual bool& PrintAnswers() = 0;
  virtual bool& PrintPartial() = 0;
};

// The host handed in; nullptr before.
DialogHost* CurrentHost();
void SetHost(DialogHost* host);
// The host, for a dialog that is open (and so has one).
DialogHost& Host();
// Whether there is a main window to work with.
bool MainExists();

}  // namespace dialogs
