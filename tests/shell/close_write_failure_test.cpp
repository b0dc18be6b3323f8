// Closing the main window when its settings cannot be written: a warning
// message on the window says that this session's play has not been kept,
// and why in the system's words; then the window closes all the same.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Dialogs.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"
#include "support/TestEnv.h"

namespace {

// How the settings write is made to fail: `block` makes it fail until the
// undo it sets runs, or returns why it cannot here.
struct Case {
  const char* what;
  int error;  // 0: the write succeeds
  std::function<std::string(std::function<void()>& undo)> block;
};

// Opens a run, makes its settings write fail as the case says, closes the
// window by its close box and checks the warning (or that none came).
void ExpectCloseReports(const Case& c, const std::string& oldFile = "") {
  SCOPED_TRACE(c.what);
  const std::string path = Preferences::SettingsFile().Path();
  wndMain& w = testenv::StartRun();
  if (!oldFile.empty()) std::ofstream(path, std::ios::binary) << oldFile;
  std::vector<platform::MessageDialogView> shown;
  platform::seams::SetMessageDialogHandler([&](const platform::MessageDialogView& v) {
    shown.push_back(v);
    EXPECT_TRUE(w.IsVisible()) << "the message stands on the window";
    return std::string("O.K.");
  });
  std::function<void()> undo;
  const std::string unavailable = c.block(undo);
  if (unavailable.empty()) w.SimulateCloseBox();
  if (undo) undo();
  platform::seams::SetMessageDialogHandler(nullptr);
  const bool visible = w.IsVisible();
  testenv::EndRun();
  if (!unavailable.empty()) {
    testenv::RemoveSettingsFile();
    GTEST_SKIP() << "not tried here, " << c.what << ": " << unavailable;
  }

  EXPECT_FALSE(visible) << "the window closes";
  if (c.error == 0) {
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    testenv::RemoveSettingsFile();
    return;
  }
  if (!oldFile.empty()) {
    std::ifstream in(path, std::ios::binary);
    const std::string now(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(now == oldFile) << "the old settings file is whole; now " << now.size() << " bytes";
  }
  testenv::RemoveSettingsFile();
  ASSERT_EQ(shown.size(), 1u);
  const platform::MessageDialogView& m = shown[0];
  EXPECT_TRUE(m.warningIcon);
  EXPECT_EQ(m.message, "Error while writing settings file.");
  EXPECT_NE(m.explanation.find("this session have not been kept"), std::string::npos) << m.explanation;
  EXPECT_NE(m.explanation.find(std::strerror(c.error)), std::string::npos) << m.explanation;
  EXPECT_NE(m.explanation.find(path), std::string::npos) << m.explanation;
  EXPECT_EQ(m.buttons, std::vector<std::string>{"O.K."});
}

TEST(CloseWithFailedSettingsWrite, AWarningSaysThePlayWasNotKeptAndWhyThenTheWindowCloses) {
  const std::string path = Preferences::SettingsFile().Path();
  const Case cases[] = {
      {"a folder in the settings file's place", EISDIR,
       [&](std::function<void()>& undo) {
         std::filesystem::create_directories(path);
         undo = [&] { std::filesystem::remove_all(path); };
         return std::string();
       }},
      {"a full disk", EFBIG,
       [](std::function<void()>& undo) {
         auto full = std::make_shared<testenv::FileSizeLimit>(100);
         if (!full->Unavailable().empty()) return "no file-size limit here: " + full->Unavailable();
         undo = [full]() mutable { full.reset(); };
         return std::string();
       }},
      {"nothing in the way", 0, [](std::function<void()>&) { return std::string(); }},
  };
  for (const Case& c : cases) ExpectCloseReports(c);
}

// The rights of an ordinary user, which root's would override: run by root,
// the test runs as an ordinary user in a child test program.
TEST(CloseWithFailedSettingsWrite, AReadOnlyFolderOrFileIsReportedAndTheOldFileKept) {
  if (testenv::RanAsOrdinaryUser()) return;
  const std::string config = Preferences::SettingsFile().Parent().Path();
  const std::string path = Preferences::SettingsFile().Path();
  const auto refused = [](const std::string& file) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    const bool opened = std::ofstream(file, std::ios::app).good();
    if (!existed) std::filesystem::remove(file, ec);
    return opened ? std::string("the modes refuse nothing to this user") : std::string();
  };
  const Case cases[] = {
      {"a read-only configuration folder", EACCES,
       [&](std::function<void()>& undo) {
         ::chmod(config.c_str(), 0500);
         undo = [&] { ::chmod(config.c_str(), 0700); };
         return refused(config + "/probe");
       }},
      {"a read-only settings file", EACCES,
       [&](std::function<void()>& undo) {
         ::chmod(path.c_str(), 0444);
         undo = [&] { ::chmod(path.c_str(), 0600); };
         return refused(path);
       }},
  };
  for (const Case& c : cases) {
    ExpectCloseReports(c, "settings of an earlier run");
    if (HasFatalFailure() || IsSkipped()) return;
  }
}

}  // namespace
