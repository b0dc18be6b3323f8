// The GUI platform under stress: handlers that throw where Qt calls them,
// windows and menu bars that go away in an unusual order, modal showings
// that end in unusual ways, printers that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Picture.h"
#include "platform/gui/Printer.h"
#include "platform/gui/Window.h"
#include "support/EventLoop.h"
#include "support/TestEnv.h"

using namespace platform;

namespace {

// Records what reaches the unhandled-exception handling while it exists.
struct ReportRecorder {
  std::vector<std::string> reported;
  ReportRecorder() {
    seams::SetUnhandledExceptionHandler([this](const std::string& what) { reported.push_back(what); });
  }
  ~ReportRecorder() { seams::SetUnhandledExceptionHandler(nullptr); }
};

}  // namespace

// A paint handler that throws does not unwind through Qt's painting: the
// error is reported once the event has been handled (no message box opens in
// the middle of a paint), and the next paint of the same window works.
TEST(HandlerExceptions, AFailedPaintIsReportedAfterThePaintAndLaterPaintsWork) {
  ReportRecorder rec;
  Window w;
  w.SetWidth(40);
  w.SetHeight(30);
  auto* canvas = w.Create<Canvas>("Board");
  canvas->SetBounds(0, 0, 40, 30);
  canvas->Paint = [](Graphics&) { throw std::out_of_range("square 10 outside 0..9"); };
  auto first = w.Grab();
  EXPECT_TRUE(rec.reported.empty()) << "reported from inside the paint";
  Application::ProcessPendingEvents();
  EXPECT_EQ(rec.reported, (std::vector<std::string>{"square 10 outside 0..9"}));

  canvas->Paint = [](Graphics& g) {
    g.SetForeColor(0x2050A0);
    g.FillRect(0, 0, g.Width(), g.Height());
  };
  auto second = w.Grab();
  EXPECT_EQ(second->Pixel(20, 15), 0x2050A0u);
  Application::ProcessPendingEvents();
  EXPECT_EQ(rec.reported.size(), 1u);
}

// Handlers that Qt calls outside any event delivery (the menu-enabling pass
// that runs whenever the loop goes idle) or inside one (a key) report their
// exceptions too, and the event loop runs on to its own end.
TEST(HandlerExceptions, MenuEnablingAndKeysThatThrowLeaveTheLoopRunning) {
  ReportRecorder rec;
  struct W : Window {
    int enablings = 0;
    void Event_EnableMenuItems() override {
      if (++enablings == 2) throw std::runtime_error("enabling failed");
    }
  } w;
  MenuBar bar;
  bar.Append("FileMenu", "File")->Append("mnGo", "Go", "Cmd+G")->Action = [] { return true; };
  w.SetMenuBar(&bar);
  auto* field = w.Create<EditField>("key");
  field->KeyDown = [](const std::string&) -> bool { throw std::runtime_error("key failed"); };
  w.Open();

  field->SimulateKey("5");
  EXPECT_EQ(field->Text(), "") << "a key whose handler failed counts as taken";
  // The idle enabling pass goes on after the error: a third pass comes.
  EXPECT_EQ(testenv::RunLoopUntil(w, [&] { return w.enablings >= 3; }), testenv::kLoopDone)
      << "the idle enabling pass stopped after " << w.enablings;
  std::sort(rec.reported.begin(), rec.reported.end());
  EXPECT_EQ(rec.reported, (std::vector<std::string>{"enabling failed", "key failed"}));
  w.SetMenuBar(nullptr);
}

// A dialog shown within a parent is taken out of it when the showing ends,
// so either window can be deleted first; a parent deleted while the dialog
// is still shown leaves the dialog to its own object.
TEST(ModalWindows, ParentAndDialogCanGoAwayInEitherOrder) {
  enum class Case { ParentFirstAfterClose, ParentDeletedDuringShowing, DialogFirst };
  for (Case c : {Case::ParentFirstAfterClose, Case::ParentDeletedDuringShowing, Case::DialogFirst}) {
    auto parent = std::make_unique<Window>();
    auto dialog = std::make_unique<Window>();
    auto* tick = dialog->Create<Timer>("tick");
    tick->SetMode(Timer::kModeSingle);
    tick->SetPeriod(5);
    Window* d = dialog.get();
    bool shownWithoutParent = true;
    tick->Action = [&parent, &shownWithoutParent, d, c] {
      if (c == Case::ParentDeletedDuringShowing) {
        parent.reset();
        shownWithoutParent = d->IsVisible();  // still there to be closed
      }
      d->Close();
    };
    dialog->ShowModalWithin(*parent);
    EXPECT_TRUE(shownWithoutParent);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_FALSE(dialog->IsModal());
    if (c == Case::DialogFirst) dialog.reset();
    parent.reset();
    dialog.reset();  // no double delete: run under AddressSanitizer
  }
}

// A message box shown on a window that is deleted while the box is up is
// closed and left to the code that showed it (no double delete when it
// returns).
TEST(ModalWindows, AMessageBoxOutlivesTheWindowItWasShownOn) {
  auto parent = std::make_unique<Window>();
  Window driver;
  auto* act = driver.Create<Timer>("act");
  act->SetMode(Timer::kModeSingle);
  act->SetPeriod(10);
  act->Action = [&] { parent.reset(); };  // the box is put away with it
  MessageDialog box;
  box.Message = "Error while writing puzzle file.";
  box.CancelVisible = true;
  EXPECT_EQ(box.ShowModalWithin(parent.get()), MessageDialog::Button::Action);
  EXPECT_EQ(parent, nullptr);
}

// Deleting a window whose modal showing runs ends the showing, which then
// returns without touching the deleted window; a second showing of a window
// that is already shown modally is refused.
TEST(ModalWindows, DeletedOrReenteredWhileShownModally) {
  Window parent;
  Window driver;  // its timer acts while the dialog's loop runs
  auto dialog = std::make_unique<Window>();
  auto* act = driver.Create<Timer>("act");
  act->SetMode(Timer::kModeSingle);
  act->SetPeriod(5);
  int inner = 0;
  act->Action = [&] {
    ASSERT_TRUE(dialog->IsModal());
    dialog->ShowModalWithin(parent);  // refused: returns at once
    ++inner;
    dialog.reset();
  };
  Window* raw = dialog.get();
  raw->ShowModalWithin(parent);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(dialog, nullptr);
}

// A menu bar that goes away first takes itself out of the window that shows
// it (and out of the application), so that the window's idle enabling pass
// and its menu commands never reach a deleted bar. A bar set on a second
// window moves there.
TEST(Menus, ABarThatGoesAwayOrMovesLeavesNoDanglingWindow) {
  struct W : Window {
    int enablings = 0;
    void Event_EnableMenuItems() override { ++enablings; }
  };
  W first, second;
  auto bar = std::make_unique<MenuBar>();
  bar->Append("FileMenu", "File")->Append("mnGo", "Go", "Cmd+G")->Action = [] { return true; };
  Application::Instance()->SetMenuBar(bar.get());
  first.SetMenuBar(bar.get());
  first.Open();
  EXPECT_TRUE(first.ChooseMenuItem("mnGo"));

  second.SetMenuBar(bar.get());
  EXPECT_EQ(first.GetMenuBar(), nullptr);
  EXPECT_EQ(second.GetMenuBar(), bar.get());
  EXPECT_EQ(bar->ShownBy(), &second);

  bar.reset();
  EXPECT_EQ(second.GetMenuBar(), nullptr);
  EXPECT_EQ(Application::Instance()->GetMenuBar(), nullptr);
  EXPECT_FALSE(second.ChooseMenuItem("mnGo"));
  second.Open();
  EXPECT_EQ(testenv::RunLoopRounds(second, 5), testenv::kLoopDone);  // idle passes with no bar: nothing to reach
  EXPECT_EQ(second.enablings, 0);
  first.Hide();
  second.Hide();
}

// A printer that cannot begin its job draws nothing, survives every drawing
// and page call, and reports failure; so does drawing after the end.
TEST(Printer, AJobThatCannotBeginDrawsNothingAndFails) {
  std::string path = testenv::MakeTempDir("printfail") + "/no/such/folder/out.pdf";
  auto printer = OpenPdfPrinter(path);
  ASSERT_NE(printer, nullptr);
  Graphics& g = printer->GetGraphics();
  Picture pic(4, 4);
  for (int page = 0; page < 3; ++page) {
    g.SetForeColor(0x000000);
    g.FillRect(0, 0, 50, 50);
    g.DrawString("lost", 10, 10);
    g.DrawPicture(pic, 0, 0);
    g.FillPolygon({{0, 0}, {9, 0}, {0, 9}});
    printer->NextPage();
  }
  EXPECT_FALSE(printer->Finish());
  EXPECT_FALSE(printer->Finish()) << "asking again gives the same answer";
  g.DrawLine(0, 0, 9, 9);  // after the end: ignored
  printer.reset();
  EXPECT_FALSE(FolderItem(path).Exists());
}

// A picture drawn into itself (or a part of it scaled) reads the picture as
// it was, and its drawing context goes on working afterwards.
TEST(Graphics, APictureDrawnIntoItselfStaysUsable) {
  Picture pic(20, 20);
  Graphics& g = pic.GetGraphics();
  g.SetForeColor(0xAA0000);
  g.FillRect(0, 0, 5, 5);
  g.DrawPicture(pic, 10, 10);
  g.DrawPicture(pic, 0, 10, 4, 4, 0, 0, 4, 4);
  g.SetForeColor(0x00AA00);
  g.FillRect(15, 0, 5, 5);
  EXPECT_EQ(pic.Pixel(12, 12), 0xAA0000u);
  EXPECT_EQ(pic.Pixel(1, 11), 0xAA0000u);
  EXPECT_EQ(pic.Pixel(17, 2), 0x00AA00u);
  EXPECT_EQ(pic.Pixel(7, 7), 0xFFFFFFu);
}
