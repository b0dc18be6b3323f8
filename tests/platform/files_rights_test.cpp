// A replacing write that the file's or the folder's modes refuse: the
// system's reason, the old file whole, no temporary file left.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/core/Files.h"
#include "support/TestEnv.h"

using namespace platform;

// The rights of an ordinary user, which root's would override: run by root,
// the test runs as an ordinary user in a child test program.
TEST(Files, AReplacingWriteTheModesRefuseSaysWhyAndKeepsTheOldFile) {
  if (testenv::RanAsOrdinaryUser()) return;
  struct Case {
    const char* what;
    bool folder;  // the folder read-only, else the file
  };
  for (const Case c : {Case{"a read-only file", false}, Case{"a read-only folder", true}}) {
    SCOPED_TRACE(c.what);
    const FolderItem dir(testenv::MakeTempDir("rights"));
    const FolderItem f = dir.Child("data.bin");
    const Bytes old{1, 2, 3};
    ASSERT_TRUE(f.WriteReplacing(old));
    const std::string blocked = c.folder ? dir.Path() : f.Path();
    ::chmod(blocked.c_str(), c.folder ? 0500 : 0444);
    const std::string probe = c.folder ? dir.Child("probe").Path() : f.Path();
    if (std::ofstream(probe, std::ios::app).good()) {
      ::chmod(blocked.c_str(), 0700);
      GTEST_SKIP() << "the modes refuse nothing to this user";
    }
    std::string why;
    const bool written = f.WriteReplacing(Bytes{4, 5, 6, 7}, &why);
    ::chmod(blocked.c_str(), c.folder ? 0700 : 0600);
    EXPECT_FALSE(written);
    EXPECT_EQ(why, std::strerror(EACCES));
    EXPECT_EQ(f.ReadAll(), old);
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"data.bin"});
  }
}
