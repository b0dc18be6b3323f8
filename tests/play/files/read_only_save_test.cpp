// Save to file over a read-only file or into a read-only folder: the file is
// not written and the user is told.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "play/files/FileTestSupport.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuFile.h"

namespace {

// The rights of an ordinary user, which root's would override: run by root,
// the test runs as an ordinary user in a child test program.
TEST(ReadOnlySave, TheFileIsNotWrittenAndAWarningSaysSo) {
  if (testenv::RanAsOrdinaryUser()) return;
  struct Case {
    const char* what;
    bool folder;  // the folder read-only, else the file
  };
  for (const Case c : {Case{"a read-only file", false}, Case{"a read-only folder", true}}) {
    SCOPED_TRACE(c.what);
    filetest::Dialogs d;
    d.saveTo = filetest::TempPath("keep.dat");
    const std::string folder = std::filesystem::path(d.saveTo).parent_path().string();
    const filetest::Bytes old = {'o', 'l', 'd'};
    filetest::WriteFile(d.saveTo, old);
    const std::string blocked = c.folder ? folder : d.saveTo;
    ::chmod(blocked.c_str(), c.folder ? 0500 : 0444);
    const std::string probe = c.folder ? folder + "/probe" : d.saveTo;
    if (std::ofstream(probe, std::ios::app).good()) {
      ::chmod(blocked.c_str(), 0700);
      GTEST_SKIP() << "the modes refuse nothing to this user";
    }
    Sudoku::WriteToFile();
    ::chmod(blocked.c_str(), c.folder ? 0700 : 0600);
    EXPECT_EQ(filetest::ReadFile(d.saveTo), old);
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"keep.dat"});
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0].message, "Error while writing puzzle file.");
    EXPECT_EQ(d.messages[0].explanation, "Puzzle file has not been written: Permission denied.");
    EXPECT_TRUE(d.messages[0].warningIcon);
  }
}

}  // namespace
