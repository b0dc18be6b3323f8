#pragma once
// Futoshiki's part of the settings file: its puzzle in progress.
#include "play/shared/SettingsSection.h"

namespace Futoshiki {

extern const play::SettingsPart Settings;

}  // namespace Futoshiki
