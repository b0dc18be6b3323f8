#pragma once
// The kind registry: everything the frame, the menus and the dialogs need to
// know of one puzzle kind, in one entry per kind. They look a kind up here
// instead of branching on it. Every field but the possibilities list must be
// given (Complete says whether an entry does).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dialogs/DialogKind.h"
#include "play/shared/FrameCodes.h"
#include "play/shared/PlayOperations.h"
#include "play/shared/PlayState.h"
#include "play/shared/SettingsSection.h"

namespace platform {
class Canvas;
class EditField;
class Graphics;
class Picture;
class PushButton;
}  // namespace platform

class wndMain;

namespace shell {

struct BoardPageDesign;

// One line of a kind's instructions: row 0 of a section is its heading, an
// empty text starts a new paragraph; rows not listed hold "=" and are skipped.
struct HintRow {
  int section;
  int row;
  const char* text;
};

// A step of the program's start-up that prepares what a kind needs (its
// engine's tables, its lists), named as the start-up reports it.
struct StartupStep {
  const char* name;
  void (*run)();
};

// The create and the print-multiple dialog's texts of a kind.
using dialogs::CreateTexts;
using dialogs::PrintMultTexts;

struct Kind {
  std::int32_t index;   // KindSudoku .. KindHexagon: its selector in the left column
  std::int32_t screen;  // ScreenSudoku .. ScreenHexagon
  const char* name;     // "Sudoku", as the start-up steps and the puzzle menu name it
  const char* title;    // "  SUDOKU", at the top of its selector
  // Its word in the names of the File menu's Solve, Create, Print Current
  // and Print Multiple commands. Their captions say the kind's name, and
  // the last its plural, fileWords[3].
  const char* fileWords[4];

  // Its start-up steps, in order; the kinds' steps run in the order of the
  // left column, once the random generator is set up.
  std::span<const StartupStep> startup;

  // ---- The play module: its state and operations ---------------------------
  play::KindState* playState;  // selection, input mode, pause, undo indexes, ...
  std::int32_t* elapsed;  // seconds in the header record, counted by the clock
  const std::int8_t* state;
  const play::PlayOperations* ops;  // its play, Finished and the actions among them
  std::int32_t (*difficulty)();     // of the current puzzle
  void (*WriteToFile)();
  bool (*ReadFromFile)();
  // Its section of the settings file; the sections follow the order of the
  // kinds.
  const play::SettingsPart* settings;

  // ---- Its page of the main window ------------------------------------------
  // Its controls' design, its board's drawing and layout
  // (shell/pages/wndMain<Kind>.cpp).
  const BoardPageDesign* page;
  // The possibilities list, for kinds that show it instead of the
  // show-filled group; nullptr for the others.
  void (*possPaint)(platform::Graphics&);
  // The highest digit of the current board: show buttons above it stay off.
  std::int32_t (*highestDigit)();

  // ---- Instructions -----------------------------------------------------------
  const platform::Picture& (*picture)();
  const std::vector<HintRow>& (*hints)();

  // ---- Dialogs ----------------------------------------------------------------------
  CreateTexts createTexts;
  PrintMultTexts printMultTexts;
  // The size button that shows the current puzzle's size (-1: none), in the
  // create and in the print-multiple dialog.
  std::int32_t (*createSize)();
  std::int32_t (*printMultSize)();
  // The engines of a creation job.
  dialogs::PuzzleMaker (*maker)(const dialogs::JobChoice&);
  // Printing the current puzzle: whether the user has entered digits, and
  // whether they are all right; then the print itself (the board copied to
  // the print buffer, printed one to a page under the header).
  bool (*boardFilled)();
  bool (*checkForPrint)();
  PrintCommon::PrintOutcome (*printCurrent)(bool answers, bool partial, const std::string& header);
  const char* printKindText;  // " Sudoku puzzle : " in the header of the current puzzle
  // Printing the print buffer after a print-multiple run.
  PrintCommon::PrintOutcome (*printBuffer)(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count,
                                           std::int32_t perPage, bool answers, const std::string& header);
  const char* printMultKindText;  // " Sudoku puzzles : " in the header of a print-multiple run

  // The instructions first give a board with nothing selected its starting
  // selection, as a restore that changes no square (ReClick).
  bool selectBeforeHints;
};

// The entry of a kind index 0..3; nullptr for any other.
const Kind* KindAt(std::int32_t index);
// The entry of a screen code 2..5; nullptr for any other.
const Kind* KindOfScreen(std::int32_t screen);
// Every kind, in the order of the left column.
const Kind* const* AllKinds();
// Whether an entry names everything an entry must: all but the
// possibilities list.
bool Complete(const Kind& k);
inline constexpr int kKindCount = 4;

}  // namespace shell
