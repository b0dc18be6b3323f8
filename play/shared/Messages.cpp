/*
 * Both public calls go through Show, which fills in a MessageDialog with an "O.K." caption and the
 * chosen icon. It shows the dialog modally within the main window when a frame exists, and with no
 * parent otherwise.
 */
#include "play/shared/Messages.h"

#include "platform/gui/Dialogs.h"
#include "play/shared/Frame.h"

namespace play {

namespace {
bool Show(const std::string& message, const std::string& explanation, bool showCancel, int icon) {
  platform::MessageDialog d;
  d.CancelVisible = showCancel;
  d.IconCode = icon;
  d.ActionCaption = "O.K.";
  d.Message = message;
  d.Explanation = explanation;
  Frame* frame = CurrentFrame();
  platform::Window* parent = frame ? &frame->MainWindow() : nullptr;
  // Any button other than Cancel counts as acceptance.
  return d.ShowModalWithin(parent) != platform::MessageDialog::Button::Cancel;
}
}  // namespace

bool OKCancelMessage(const std::string& message, const std::string& explanation, bool showCancel) {
  return Show(message, explanation, showCancel, platform::MessageDialog::kNote);
}

void WarningMessage(const std::string& message, const std::string& explanation) {
  Show(message, explanation, false, platform::MessageDialog::kCaution);
}

}  // namespace play
