#pragma once
// Sudoku's part of the settings file: its puzzle in progress.
#include "play/shared/SettingsSection.h"

namespace Sudoku {

extern const play::SettingsPart Settings;

}  // namespace Sudoku
