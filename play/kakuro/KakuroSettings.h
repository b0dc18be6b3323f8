#pragma once
// Kakuro's part of the settings file: its puzzle in progress.
#include "play/shared/SettingsSection.h"

namespace Kakuro {

extern const play::SettingsPart Settings;

}  // namespace Kakuro
