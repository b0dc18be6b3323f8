// The frame of the create, print and print-multiple dialogs.
#include <gtest/gtest.h>

#include <QWidget>

#include "DialogTestSupport.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrint.h"
#include "dialogs/wndPrintMult.h"
#include "platform/gui/Window.h"

namespace {

// Each dialog is a modal sheet of the main window: its frame offers a close
// box only. A minimise button would take the main window along with it.
TEST(DialogFrame, EveryDialogOffersACloseBoxOnly) {
  dlgtest::Main();
  struct Row {
    const char* name;
    void (*show)();
  };
  for (const Row& row : {Row{"create", &wndCreate::ShowShared}, Row{"print", &wndPrint::ShowShared},
                         Row{"print multiple", [] { wndPrintMult::ShowShared(); }}}) {
    bool shown = false;
    Qt::WindowFlags flags;
    platform::seams::SetModalHook([&](platform::Window& w) {
      shown = w.IsModal();
      flags = w.Widget()->windowFlags();
      w.Close();
    });
    row.show();
    platform::seams::SetModalHook(nullptr);
    ASSERT_TRUE(shown) << row.name;
    // The buttons are given in full, so the system adds none of its own.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << row.name;
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << row.name;
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << row.name;
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << row.name;
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint)) << row.name;
  }
}

}  // namespace
