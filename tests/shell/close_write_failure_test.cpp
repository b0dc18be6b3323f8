// Closing the main window when its settings cannot be written: a warning
// message on the window says that this session's play has not been kept,
// and why in the system's words; then the window closes all the same.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Dialogs.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"
#include "support/FreshRun.h"
#include "support/TestEnv.h"

namespace {

// Whether a file can be made in the folder (as root, a folder's modes
// refuse nothing).
bool CanMakeAFileIn(const std::string& folder) {
  const std::string probe = folder + "/probe";
  const bool made = std::ofstream(probe).good();
  std::filesystem::remove(probe);
  return made;
}

TEST(CloseWithFailedSettingsWrite, AWarningSaysThePlayWasNotKeptAndWhyThenTheWindowCloses) {
  const std::string config = Preferences::SettingsFile().Parent().Path();
  const std::string path = Preferences::SettingsFile().Path();
  struct Case {
    const char* what;
    int error;  // 0: the write succeeds
    // Makes the write fail until the returned undo runs; "" when it cannot here.
    std::function<std::string(std::function<void()>& undo)> block;
  };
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
      {"a read-only configuration folder", EACCES,
       [&](std::function<void()>& undo) {
         ::chmod(config.c_str(), 0500);
         undo = [&] { ::chmod(config.c_str(), 0700); };
         return CanMakeAFileIn(config) ? std::string("the folder's modes refuse nothing here (root)") : std::string();
       }},
      {"nothing in the way", 0, [](std::function<void()>&) { return std::string(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wndMain& w = testenv::StartRun();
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
      std::printf("not tried here, %s: %s\n", c.what, unavailable.c_str());
      continue;
    }

    EXPECT_FALSE(visible) << "the window closes";
    if (c.error == 0) {
      EXPECT_TRUE(shown.empty());
      EXPECT_TRUE(std::filesystem::is_regular_file(path));
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    const platform::MessageDialogView& m = shown[0];
    EXPECT_TRUE(m.warningIcon);
    EXPECT_EQ(m.message, "Error while writing settings file.");
    EXPECT_NE(m.explanation.find("this session have not been kept"), std::string::npos) << m.explanation;
    EXPECT_NE(m.explanation.find(std::strerror(c.error)), std::string::npos) << m.explanation;
    EXPECT_NE(m.explanation.find(path), std::string::npos) << m.explanation;
    EXPECT_EQ(m.buttons, std::vector<std::string>{"O.K."});
  }
  testenv::RemoveSettingsFile();
}

}  // namespace
