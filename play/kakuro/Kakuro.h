#pragma once
// Kakuro play: the operations the main window, the dialogs and the menus
// call on the current Kakuro puzzle. The board and the play state are in
// play/kakuro/KakuroBoard.h.
#include <cstdint>
#include <string>

namespace platform {
class Graphics;
}

namespace Kakuro {

// Undo history: restart from the current board / record a step if changed.
void InitSave();
void IncSave();
// Starting selection, and restoring the selection by a simulated click.
void InitClick();
void ReClick();
// Enabled and pressed states of the right-hand controls.
void SetButtons();
// Revealed by Solve or completed right: the clock stays stopped until play
// starts again (Restart, a created or a loaded puzzle).
bool Finished();
// 0 mouse mode, 1 keyboard mode.
void bnModeAction(std::int32_t index);
// 0 Restart, 1 Solve, 2 Check, 3 Undo, 4 Redo, 5 Pencilmarks.
void bnPuzzAction(std::int32_t index);
// After a relayout: the key field back on the selected square in keyboard
// mode, or hidden (also when the board has no place on the page).
void RestoreKeyField(bool laidOut);
// A press on the board at (x, y) in the canvas's coordinates.
void ClickCanvas(std::int32_t x, std::int32_t y);
// Counts the empty squares (stopping at 3) and applies the completion.
std::int32_t CheckFilled();

// False when the header describes no board that can be laid out and played.
bool Playable();
// The key field's text-change and key-down events (true: key consumed).
void KeyTextChanged();
bool KeyDown(const std::string& key);

// Puzzle file: save dialog and write; open dialog and read (true when a
// puzzle was read and installed).
void WriteToFile();
bool ReadFromFile();

// True when no filled square holds a wrong digit.
bool CheckForPrint();
// Prints puzzles 0..count-1 of the print buffer.
void PrintPuzzle(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count,
                 std::int32_t perPage, bool answers, bool partial, const std::string& header);

// Fills the combination table once at start-up.
void InitPossStrs();
// Draws the possibilities list of the selected run(s) into g, a canvas of
// width x height, the text starting at possFont.
void CanvasPossPaint(platform::Graphics& g, int width, int height, int possFont);

}  // namespace Kakuro
