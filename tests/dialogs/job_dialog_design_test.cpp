// The create and the print-multiple dialog as designed, before they open:
// every control in creation (tab) order with its kind, place and container.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrintMult.h"
#include "platform/gui/Window.h"

namespace {

// One expected control. An index of -1 names a control that stands alone; 0 and up picks an
// element of a control array such as rbDiff.
struct DesignRow {
  const char* name;
  int index;
  const char* kind;
  const char* container;  // "" for the dialog
  int left, top, width, height;  // width -1: placed only when the dialog opens
  bool visible;
};

void ExpectDesign(const platform::Window& w, const std::vector<DesignRow>& rows) {
  // The count is asserted first, so a missing or extra control ends the test before any row is
  // matched.
  ASSERT_EQ(w.Controls().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DesignRow& r = rows[i];
    SCOPED_TRACE(std::string(r.name) + " " + std::to_string(r.index));
    platform::Control* c = w.Find(r.name, r.index);
    ASSERT_NE(c, nullptr);
    // Finding the control by name and then requiring it at position i of Controls() is what ties
    // the order of the rows to creation order.
    EXPECT_EQ(w.Controls()[i].get(), c) << "creation order";
    EXPECT_STREQ(c->Kind(), r.kind);
    if (r.width >= 0) {
      EXPECT_EQ(c->Left(), r.left);
      EXPECT_EQ(c->Top(), r.top);
      EXPECT_EQ(c->Width(), r.width);
      EXPECT_EQ(c->Height(), r.height);
    }
    // A control with no container compares as an empty name, so it matches the "" rows.
    EXPECT_EQ(c->Container() ? c->Container()->Name() : std::string(), r.container);
    EXPECT_EQ(c->Visible(), r.visible);
  }
}

TEST(JobDialogDesign, CreateDialog) {
  dlgtest::Main();
  // No modal hook is set and the dialog is never shown; the unique_ptr destroys it after the
  // checks.
  auto d = std::make_unique<wndCreate>();
  // Progress has the very rectangle of bnCreate, so the two share one place. Both group boxes are
  // created after the radio buttons they contain.
  ExpectDesign(*d, {
                       {"LineVert", -1, "line", "", 0, 0, -1, 0, false},
                       {"bnCreate", -1, "pushbutton", "", 154, 259, 92, 20, true},
                       {"bnCancel", -1, "pushbutton", "", 154, 304, 92, 20, true},
                       {"Progress", -1, "progressbar", "", 154, 259, 92, 20, true},
                       {"LineHoriz", -1, "line", "", 0, 234, 400, 1, true},
                       {"rbDiff", 0, "radiobutton", "Grouprb", 20, 58, 100, 20, true},
                       {"rbDiff", 1, "radiobutton", "Grouprb", 20, 107, 100, 20, true},
                       {"rbDiff", 2, "radiobutton", "Grouprb", 20, 156, 100, 20, true},
                       {"rbSize", 0, "radiobutton", "Grouprb", 220, 44, 100, 20, true},
                       {"rbSize", 1, "radiobutton", "Grouprb", 220, 86, 100, 20, true},
                       {"rbSize", 2, "radiobutton", "Grouprb", 220, 128, 100, 20, true},
                       {"rbSize", 3, "radiobutton", "Grouprb", 220, 170, 100, 20, true},
                       {"Grouprb", 0, "groupbox", "", 1, 30, 198, 349, true},
                       {"Grouprb", 1, "groupbox", "", 201, 24, 198, 349, true},
                   });
  // Each column of buttons lies in its own group.
  EXPECT_EQ(d->rbDiff[2]->Container(), d->Grouprb[0]);
  EXPECT_EQ(d->rbSize[3]->Container(), d->Grouprb[1]);
}

TEST(JobDialogDesign, PrintMultipleDialog) {
  dlgtest::Main();
  auto d = std::make_unique<wndPrintMult>();
  // The pages row sits at top 132 edge to edge: the label spans 280 to 335, the edit field 335 to
  // 360, and the arrows start at 360.
  ExpectDesign(*d, {
                       {"LineVert", -1, "line", "", 225, 0, 1, 200, true},
                       {"bnCreate", -1, "pushbutton", "", 150, 290, 150, 20, true},
                       {"bnCancel", -1, "pushbutton", "", 179, 345, 92, 20, true},
                       {"Progress", -1, "progressbar", "", 150, 290, 150, 20, true},
                       {"LineHoriz", -1, "line", "", 0, 200, 450, 1, true},
                       {"rbDiff", 0, "radiobutton", "Grouprb", 70, 46, 90, 20, true},
                       {"rbDiff", 1, "radiobutton", "Grouprb", 70, 89, 90, 20, true},
                       {"rbDiff", 2, "radiobutton", "Grouprb", 70, 132, 90, 20, true},
                       {"rbSize", 0, "radiobutton", "Grouprb", 260, 46, 160, 20, true},
                       {"rbSize", 1, "radiobutton", "Grouprb", 260, 89, 160, 20, true},
                       {"Grouprb", 0, "groupbox", "", 1, 11, 223, 398, true},
                       {"Grouprb", 1, "groupbox", "", 226, 25, 223, 398, true},
                       {"spnPages", -1, "updownarrows", "", 360, 132, 13, 23, true},
                       {"lblPages", -1, "statictext", "", 280, 132, 55, 20, true},
                       {"edPages", -1, "editfield", "", 335, 132, 25, 22, true},
                       {"cbAnswers", -1, "checkbox", "", 131, 235, 188, 20, true},
                   });
  // Both groups are named Grouprb, so ExpectDesign's name match cannot tell them apart; comparing
  // pointers shows each column sits in the right one.
  EXPECT_EQ(d->rbDiff[0]->Container(), d->Grouprb[0]);
  EXPECT_EQ(d->rbSize[1]->Container(), d->Grouprb[1]);
}

}  // namespace
