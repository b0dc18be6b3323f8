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
}
