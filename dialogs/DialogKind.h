#pragma once
// What the dialogs need of one puzzle kind, owned by the dialogs so that they
// never reach the kind registry itself: its texts and sizes in the create and
// print-multiple dialogs, its puzzle maker, and its printing. The program
// gives one for each kind it registers, and hands it to a launcher; the
// dialogs find the kind of the shown page through their host
// (dialogs/DialogHost.h).
#include <cstdint>
#include <string>

#include "dialogs/PuzzleMaker.h"
#include "play/shared/PrintOutcome.h"

namespace platform {
class Canvas;
}

namespace dialogs {

// The create dialog's texts of a kind.
struct CreateTexts {
  const char* sizes[4];  // captions of the size buttons in use
  int lastSize;          // index of the last size button in use, -1 for none
  const char* create;    // caption of the Create button
};

// The print-multiple dialog's texts of a kind.
struct PrintMultTexts {
  const char* size0;  // six to a page
  const char* size1;  // two to a page; nullptr when the kind has one size
  const char* create;
};

class DialogKind {
 public:
  virtual ~DialogKind() = default;

  // KindSudoku .. KindHexagon: its selector in the left column.
  virtual std::int32_t index() const = 0;
  // The difficulty of the current puzzle.
  virtual std::int32_t difficulty() const = 0;

  virtual const CreateTexts& createTexts() const = 0;
  virtual const PrintMultTexts& printMultTexts() const = 0;
  // The size button that shows the current puzzle's size (-1: none), in the
  // create and in the print-multiple dialog.
  virtual std::int32_t createSize() const = 0;
  virtual std::int32_t printMultSize() const = 0;

  // The engines of a creation job.
  virtual PuzzleMaker maker(const JobChoice& choice) const = 0;
  // Whether its page shows the possibilities list rather than the
  // show-filled group (a new puzzle then keeps the digit shown).
  virtual bool possList() const = 0;
  // After a created puzzle is installed: the undo history restarted, and
  // the kind's page of the main window laid out for the new board with its
  // starting selection.
  virtual void InitSave() const = 0;
  virtual void Update() const = 0;
  // Its board canvas in the main window.
  virtual platform::Canvas* canvas() const = 0;

  // Printing the current puzzle: whether the user has entered digits, and
  // whether they are all right; then the print itself (the board copied to
  // the print buffer, printed one to a page under the header). The prints
  // give back how the job ended and tell the user nothing.
  virtual bool boardFilled() const = 0;
  virtual bool checkForPrint() const = 0;
  virtual PrintCommon::PrintOutcome printCurrent(bool answers, bool partial, const std::string& header) const = 0;
  // " Sudoku puzzle : " in the header of the current puzzle.
  virtual const char* printKindText() const = 0;
  // Printing the print buffer after a print-multiple run.
  virtual PrintCommon::PrintOutcome printBuffer(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count,
                                                std::int32_t perPage, bool answers,
                                                const std::string& header) const = 0;
  // " Sudoku puzzles : " in the header of a print-multiple run.
  virtual const char* printMultKindText() const = 0;
};

}  // namespace dialogs
