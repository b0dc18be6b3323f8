/*
 * Shows a modal note with an "O.K." button and, when showCancel is set, a Cancel button, over the
 * main window when one exists and with no parent otherwise.
 */
#include "shell/MessageSheet.h"

#include "platform/gui/Dialogs.h"
#include "shell/wndMain.h"

namespace Preferences {

bool OKCancelMessage(const std::string& message, const std::string& explanation, bool showCancel) {
  platform::MessageDialog d;
  d.CancelVisible = showCancel;
  d.IconCode = platform::MessageDialog::kNote;
  d.ActionCaption = "O.K.";
  d.Message = message;
  d.Explanation = explanation;
  platform::Window* parent = wndMain::Exists() ? &wndMain::Instance() : nullptr;
  // True for any answer but Cancel, so it is always true when Cancel is hidden.
  return d.ShowModalWithin(parent) != platform::MessageDialog::Button::Cancel;
}

}  // namespace Preferences
