#pragma once
// The program as the dialogs see it: each kind of the registry through the
// dialogs' kind interface, and the main window and the settings through
// their host interface (dialogs/DialogKind.h, dialogs/DialogHost.h).
#include <cstdint>

namespace dialogs {
class DialogKind;
}

namespace shell {

// The dialogs' view of the kind of index 0..3; nullptr for any other.
const dialogs::DialogKind* DialogKindAt(std::int32_t index);

// Hands the dialogs their host, once the main window is made; handing it
// again changes nothing. The host reaches the window through
// wndMain::Instance(), as the dialogs always have.
void HandHostToDialogs();

}  // namespace shell
