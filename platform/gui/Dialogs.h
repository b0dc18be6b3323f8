#pragma once
// Standard dialogs: the message dialog (shown as a sheet on a window) and
// the open and save dialogs. Each has a test seam that answers in place of
// the user.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"

class QFileDialog;

namespace platform {

class Window;

// What the shown message dialog holds, as read back from the dialog.
struct MessageDialogView {
  std::string message;      // main text
  std::string explanation;  // secondary text; line breaks as '\n'
  bool noteIcon = false;
  bool warningIcon = false;
  std::vector<std::string> buttons;  // captions, action button first
};

class MessageDialog {
 public:
  enum class Button { Action, Cancel, Alternate };
  enum Icon { kNote = 0, kCaution = 1, kStop = 2 };

  std::string Message;
  // Line breaks may be carriage returns, line feeds or both.
  std::string Explanation;
  int IconCode = kNote;
  std::string ActionCaption = "OK";
  bool CancelVisible = false;
  std::string CancelCaption;  // empty: the dialog's standard "Cancel"
  bool AlternateVisible = false;
  std::string AlternateCaption;

  // Shows the dialog modally as a sheet on the window (application-modal
  // when parent is nullptr) and returns the button that closed it: Cancel
  // only when the cancel button did, Action for every other way of closing.
  Button ShowModalWithin(Window* parent);
};

namespace seams {
// While set, a message dialog is built and handed to the handler instead of
// waiting for the user; the handler returns the caption of the button to
// press (one that the dialog does not show counts as closing it).
using MessageDialogHandler = std::function<std::string(const MessageDialogView&)>;
void SetMessageDialogHandler(MessageDialogHandler h);
}  // namespace seams

// The open dialog; an invalid item when cancelled.
FolderItem GetOpenFolderItem(const std::string& filter = "");
// The save dialog proposing a name; an invalid item when cancelled.
FolderItem GetSaveFolderItem(const std::string& proposedName, const std::string& filter = "");

namespace seams {
// While set, the open dialog returns the handler's answer.
void SetOpenDialogHandler(std::function<FolderItem()> h);
// While set, the save dialog returns the handler's answer; the handler gets
// the proposed name.
void SetSaveDialogHandler(std::function<FolderItem(const std::string& proposedName)> h);
// While set, and no handler above answers, the open and save dialogs are
// shown and handed to the hook once their modal loop runs: the hook acts as
// the user would, and must close the dialog.
void SetFileDialogHook(std::function<void(QFileDialog&)> hook);
}  // namespace seams

}  // namespace platform
