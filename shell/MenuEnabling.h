#pragma once
// Which puzzle-menu commands can be chosen, as a function of the window's
// state. The File commands are enabled in every state.
#include <array>
#include <cstdint>

namespace shell {

struct MenuState {
  std::int32_t thisBtnIdx = 1;     // 5 while the instructions are shown
  bool buttonsEnabled = false;     // the right-hand column is enabled
  bool paused = false;             // the current kind's paused flag
  bool keyboardMode = false;       // the current kind's input mode
  std::array<bool, 6> puzzEnabled{};  // AllbnPuzz 0..5
  bool saveEnabled = false;
  bool loadEnabled = false;
};

// Enabled state of the puzzle commands, by index 0..11.
std::array<bool, 12> PuzzleMenuEnabled(const MenuState& s);

}  // namespace shell
