#pragma once
#include <string>

namespace testenv {
// Gives this test process a fresh, empty HOME and XDG_CONFIG_HOME, so that no
// test sees the settings of another test or of the user.
void IsolateHome();
// The temporary home folder made by IsolateHome().
const std::string& HomeDir();
// A fresh empty folder inside the temporary home.
std::string MakeTempDir(const std::string& name);
// Where tests save pictures worth looking at: $VELMOR_SHOT_DIR when set,
// otherwise a folder in the temporary home (removed with it).
std::string ShotDir();
}
