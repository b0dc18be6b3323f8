#include "play/shared/Messages.h"

#include "platform/gui/Dialogs.h"
#include "play/shared/Frame.h"

namespace play {

bool OKCancelMessage(const std::string& message, const std::string& explanation, bool showCancel) {
  platform::MessageDialog d;
  d.CancelVisible = showCancel;
  d.IconCode = platform::MessageDialog::kNote;
  d.ActionCaption = "O.K.";
  d.Message = message;
  d.Explanation = explanation;
  Frame* frame = CurrentFrame();
  platform::Window* parent = frame ? &frame->MainWindow() : nullptr;
  return d.ShowModalWithin(parent) != platform::MessageDialog::Button::Cancel;
}

}  // namespace play
