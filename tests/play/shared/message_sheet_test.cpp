// The message sheet: its texts, buttons and result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/Dialogs.h"
#include "play/shared/Messages.h"

using platform::MessageDialogView;

namespace {
// The carriage return callers put between the lines of an explanation.
const std::string CR = "\r";

// Shows the sheet, pressing the given button; returns the result and what
// the dialog showed.
bool ShowAndPress(const std::string& msg, const std::string& expl, bool cancel, const std::string& press,
                  MessageDialogView* seen) {
  // The handler stands in for the platform dialog: it records the view shown and answers with the
  // caption pressed. It is cleared afterwards so that no later dialog reaches this lambda, which
  // holds references into this call's frame.
  platform::seams::SetMessageDialogHandler([&](const MessageDialogView& v) {
    *seen = v;
    return press;
  });
  bool r = play::OKCancelMessage(msg, expl, cancel);
  platform::seams::SetMessageDialogHandler(nullptr);
  return r;
}
}  // namespace

// Only a press on Cancel gives false; O.K. or closing the sheet another way gives true, and Cancel
// is offered only when asked for. Every sheet here carries the note icon and not the warning icon.
TEST(MessageSheet, ButtonsAndResults) {
  struct Case {
    bool showCancel;
    std::string press;  // caption of the button pressed; "" closes the sheet otherwise
    bool result;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {false, "O.K.", true, {"O.K."}},
      {false, "", true, {"O.K."}},
      {true, "O.K.", true, {"O.K.", "Cancel"}},
      {true, "Cancel", false, {"O.K.", "Cancel"}},
      {true, "", true, {"O.K.", "Cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cancel " + std::to_string(c.showCancel) + " press '" + c.press + "'");
    MessageDialogView seen;
    EXPECT_EQ(ShowAndPress("Error while writing puzzle file.", "Puzzle file has not been written", c.showCancel,
                           c.press, &seen),
              c.result);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_TRUE(seen.noteIcon);
    EXPECT_FALSE(seen.warningIcon);
  }
}

// The message passes through unchanged, spaces and markup-like characters included, while each
// carriage return in the explanation, alone or before a line feed, becomes one line feed.
TEST(MessageSheet, TextsAreShownAsGivenWithTheirLineBreaks) {
  struct Case {
    std::string message, explanation, shownExplanation;
  };
  const Case cases[] = {
      {"WARNING : Errors in puzzle.",
       "One or more of the numbers which have been filled in this puzzle are incorrect. " + CR + CR +
           "Press 'O.K.' to continue" + CR + "Press 'Cancel' to cancel the print request.",
       "One or more of the numbers which have been filled in this puzzle are incorrect. \n\n"
       "Press 'O.K.' to continue\nPress 'Cancel' to cancel the print request."},
      {"Error reading puzzle file.", "Returning to previous puzzle", "Returning to previous puzzle"},
      {"Error occurred while reading puzzle file.", "", ""},
      {"", "", ""},
      {"  <b>not markup</b> & more  ", "a\r\nb", "a\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    MessageDialogView seen;
    ShowAndPress(c.message, c.explanation, true, "O.K.", &seen);
    EXPECT_EQ(seen.message, c.message);
    EXPECT_EQ(seen.explanation, c.shownExplanation);
  }
}

// WarningMessage returns no result, so the handler's empty answer only closes the sheet.
TEST(MessageSheet, AWarningHasTheWarningIconAndOnlyOK) {
  MessageDialogView seen;
  platform::seams::SetMessageDialogHandler([&](const MessageDialogView& v) {
    seen = v;
    return std::string();
  });
  play::WarningMessage("Error while writing puzzle file.", "Puzzle file has not been written");
  platform::seams::SetMessageDialogHandler(nullptr);
  EXPECT_TRUE(seen.warningIcon);
  EXPECT_FALSE(seen.noteIcon);
  EXPECT_EQ(seen.message, "Error while writing puzzle file.");
  EXPECT_EQ(seen.explanation, "Puzzle file has not been written");
  EXPECT_EQ(seen.buttons, std::vector<std::string>{"O.K."});
}
