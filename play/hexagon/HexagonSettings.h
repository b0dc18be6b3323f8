#pragma once
// Hexagon's part of the settings file: its puzzle in progress.
#include "play/shared/SettingsSection.h"

namespace Hexagon {

extern const play::SettingsPart Settings;

}  // namespace Hexagon
