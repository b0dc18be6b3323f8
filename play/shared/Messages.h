#pragma once
// The program's one message dialog, shown as a sheet on the main window.
#include <string>

namespace play {

// Shows message and explanation (line breaks as carriage returns) with an
// "O.K." button and, when showCancel is set, a "Cancel" button. Returns
// false only when Cancel was pressed.
bool OKCancelMessage(const std::string& message, const std::string& explanation, bool showCancel);

// Shows message and explanation with the warning icon and an "O.K." button:
// something the user asked for could not be done.
void WarningMessage(const std::string& message, const std::string& explanation);

}  // namespace play
