#pragma once
// The codes of the main window's frame that the play modules and the dialogs
// share with it: screens, kinds of the left column and their rows, pages of
// the page panel, input modes and the puzzle buttons of the right-hand
// column.
#include <cstdint>

// Screen codes held by ThisScreen; the page map iPage turns them into pages.
inline constexpr std::int32_t ScreenSudoku = 2;
inline constexpr std::int32_t ScreenKakuro = 3;
inline constexpr std::int32_t ScreenFutoshiki = 4;
inline constexpr std::int32_t ScreenHexagon = 5;
inline constexpr std::int32_t ScreenInstructions = 6;
// Kind index of the left column (screen code minus 2).
inline constexpr std::int32_t KindNone = -1;
inline constexpr std::int32_t KindSudoku = 0;
inline constexpr std::int32_t KindKakuro = 1;
inline constexpr std::int32_t KindFutoshiki = 2;
inline constexpr std::int32_t KindHexagon = 3;
// Rows of a selector.
inline constexpr std::int32_t RowNone = -1;
inline constexpr std::int32_t RowTitle = 0;
inline constexpr std::int32_t RowSolve = 1;
inline constexpr std::int32_t RowCreate = 2;
inline constexpr std::int32_t RowPrint = 3;
inline constexpr std::int32_t RowPrintMultiple = 4;
inline constexpr std::int32_t RowInstructions = 5;
// Pages of Pages.
inline constexpr std::int32_t PageEmpty = 0;
inline constexpr std::int32_t PageSudoku = 1;
inline constexpr std::int32_t PageKakuro = 2;
inline constexpr std::int32_t PageFutoshiki = 3;
inline constexpr std::int32_t PageHexagon = 4;
inline constexpr std::int32_t PageInstructions = 5;
// Input modes and puzzle actions.
inline constexpr std::int32_t ModeMouse = 0;
inline constexpr std::int32_t ModeKeyboard = 1;
inline constexpr std::int32_t PuzzRestart = 0;
inline constexpr std::int32_t PuzzSolve = 1;
inline constexpr std::int32_t PuzzCheck = 2;
inline constexpr std::int32_t PuzzUndo = 3;
inline constexpr std::int32_t PuzzRedo = 4;
inline constexpr std::int32_t PuzzPencilmarks = 5;
inline constexpr std::int32_t ShowNone = 0;
