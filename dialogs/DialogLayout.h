#pragma once
// What the three dialogs share: their sizes, the texts by puzzle kind, the
// mapping of a header record onto the radio buttons, and the header line of
// printed pages.
#include <array>
#include <cstdint>
#include <string>

#include "play/shared/PrintCommon.h"

namespace platform {
class Window;
}

namespace dialogs {

inline constexpr int kCreateWidth = 400;
inline constexpr int kCreateHeight = 351;
inline constexpr int kPrintWidth = 400;
inline constexpr int kPrintHeight = 351;
inline constexpr int kPrintMultWidth = 450;
inline constexpr int kPrintMultHeight = 400;

using play::Trunc;

// Create dialog texts of a kind (by screen code).
struct CreateKindText {
  std::array<const char*, 4> sizes;  // captions of the size buttons in use
  int lastSize;                      // index of the last size button in use, -1 for none
  const char* create;                // caption of the Create button
};
const CreateKindText& CreateText(std::int32_t screen);

// Print-multiple dialog texts of a kind (by screen code).
struct PrintMultKindText {
  const char* size0;  // six to a page
  const char* size1;  // two to a page; nullptr when the kind has one size
  const char* create;
};
const PrintMultKindText& PrintMultText(std::int32_t screen);

// The difficulty button for a header's difficulty: 0, 1, or 2 for any other.
inline int DifficultyIndex(std::int32_t difficulty) {
  return (difficulty == 0 || difficulty == 1) ? difficulty : 2;
}
// Create dialog size buttons from a header's last column index.
inline int KakuroSizeIndex(std::int32_t lastCol) {
  return lastCol == 7 ? 0 : lastCol == 9 ? 1 : lastCol == 11 ? 2 : 3;
}
inline int FutoshikiSizeIndex(std::int32_t lastCol) { return lastCol == 4 ? 0 : lastCol == 6 ? 1 : 2; }

// The text that ends the header line of every printed page.
inline constexpr const char* kAddressText = PrintCommon::kWebAddress;

// Header line of a printed page: the difficulty word ("Easy", "Medium",
// "Hard" for any other value), then the kind text
// (" Sudoku puzzle : " and the like), then the address text.
std::string PrintHeader(std::int32_t difficulty, const std::string& kindText);

// Places a dialog as a sheet: centred across the top of the main window's
// content area.
void PlaceAsSheet(platform::Window& dialog);

}  // namespace dialogs
