#pragma once
// The settings module: window geometry, options, each kind's puzzle in
// progress, and the settings file that keeps them between runs.
#include <cstdint>

#include "platform/core/Random.h"

namespace Preferences {

// Main text size of the frame and the dialogs.
extern std::int32_t MainFont;
// Hexagon constants, set when the page panel opens.
extern double Sin60;
extern double Tan60;
// The program's one random generator, created at start-up.
extern platform::Random* RndNum;

// Reads the settings file; falls back to the defaults silently.
void ReadPreferences();
// Writes the settings file (replacing it only when complete).
void WritePreferences();

}  // namespace Preferences
