#pragma once
// What the three dialogs share: their sizes, the difficulty word and the
// header line of printed pages.
#include <cstdint>
#include <string>

#include "play/shared/PrintCommon.h"
#include "records/Records.h"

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

// "Easy", "Medium", or "Hard" for any other difficulty.
inline const char* DifficultyWord(std::int32_t difficulty) {
  return records::DifficultyName(records::NormalDifficulty(difficulty));
}
// The maker's web address, which ends the header line of every printed page.
inline constexpr const char* kAddressText = "www.velmordodoraz.com";

// Header line of a printed page: the difficulty word ("Easy", "Medium",
// "Hard" for any other value), then the kind text
// (" Sudoku puzzle : " and the like), then the address text.
std::string PrintHeader(std::int32_t difficulty, const std::string& kindText);

// Places a dialog as a sheet: centred across the top of the main window's
// content area.
void PlaceAsSheet(platform::Window& dialog);

}  // namespace dialogs
