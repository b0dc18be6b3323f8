#pragma once
// The program's one message dialog, shown as a sheet on the main window.
#include <string>

namespace play {

// Shows message and explanation (line breaks as carriage returns) with an
// "O.K." button and, when showCancel is set, a "Cancel" button. Returns
// false only when Cancel was pressed.
bool OKCancelMessage(const std::string& message, const std::string& explanation, bool showCancel);

}  // namespace play
