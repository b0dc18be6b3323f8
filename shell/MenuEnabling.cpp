/*
 * Derives the enabled flag of each of the twelve puzzle commands from a MenuState, every flag
 * starting false.
 */
#include "shell/MenuEnabling.h"

#include "shell/MenuTable.h"

namespace shell {

std::array<bool, 12> PuzzleMenuEnabled(const MenuState& s) {
  std::array<bool, 12> e{};
  e[FnPause] = !s.paused;
  e[FnResume] = s.paused;
  const bool controlsOff = s.thisBtnIdx == 5 || !s.buttonsEnabled;
  // While paused, or with controls off, neither mode command is on; otherwise only the mode not in
  // use is.
  if (controlsOff || e[FnResume]) {
    e[FnMouseMode] = false;
    e[FnKeyboardMode] = false;
  } else {
    e[FnMouseMode] = s.keyboardMode;
    e[FnKeyboardMode] = !s.keyboardMode;
  }
  if (!controlsOff) {
    for (int i = FnRestart; i <= FnPencilmarks; ++i) e[i] = s.puzzEnabled[i - FnRestart];
    e[FnSaveToFile] = s.saveEnabled;
    e[FnLoadFromFile] = s.loadEnabled;
  }
  return e;
}

}  // namespace shell
