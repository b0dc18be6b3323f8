#include "shell/Preferences.h"

namespace Preferences {

std::int32_t MainFont = 14;
double Sin60 = 0;
double Tan60 = 0;
platform::Random* RndNum = nullptr;

void ReadPreferences() {}
void WritePreferences() {}

}  // namespace Preferences
