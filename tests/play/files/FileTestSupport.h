#pragma once
// Helpers of the puzzle-file tests: the save, open and message dialogs
// answered by the test, and small file utilities.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/gui/Dialogs.h"
#include "support/TestEnv.h"

namespace filetest {

using Bytes = std::vector<std::uint8_t>;

struct Message {
  std::string message;
  std::string explanation;
  std::vector<std::string> buttons;
  bool warningIcon = false;
};

// Answers the dialogs for one test: the save dialog with saveTo (empty:
// Cancel), the open dialog with openFrom (empty: Cancel); every message is
// recorded and closed with "O.K.".
class Dialogs {
 public:
  Dialogs() {
    platform::seams::SetSaveDialogHandler([this](const std::string& proposed) {
      proposedNames.push_back(proposed);
      return saveTo.empty() ? platform::FolderItem() : platform::FolderItem(saveTo);
    });
    platform::seams::SetOpenDialogHandler([this] {
      ++openShown;
      return openFrom.empty() ? platform::FolderItem() : platform::FolderItem(openFrom);
    });
    platform::seams::SetMessageDialogHandler([this](const platform::MessageDialogView& v) {
      messages.push_back({v.message, v.explanation, v.buttons, v.warningIcon});
      return std::string("O.K.");
    });
  }
  ~Dialogs() {
    platform::seams::SetSaveDialogHandler(nullptr);
    platform::seams::SetOpenDialogHandler(nullptr);
    platform::seams::SetMessageDialogHandler(nullptr);
  }
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;

  std::string saveTo;
  std::string openFrom;
  std::vector<std::string> proposedNames;
  int openShown = 0;
  std::vector<Message> messages;
};

// A puzzle file written from a board field by field, as the file layout
// says, to hold the program's encoder to: the magic, the header (with the
// size bytes when the header record has them), then for each square of rows
// 0..lastRow and columns 0..lastCol the kind's own fields (prefix(put,
// square)) and the tail every kind shares: entry, text length and bytes,
// marks 1..9.
template <class Board, class Info, class Prefix>
Bytes EncodeBoard(const char* magic, const Board& b, const Info& h, int lastRow, int lastCol, Prefix prefix) {
  Bytes out(magic, magic + 6);
  auto put = [&](int v) { out.push_back(std::uint8_t(v & 0xFF)); };
  put(h.Difficulty);
  if constexpr (requires { h.LastRow; }) {
    put(h.LastRow);
    put(h.LastCol);
  }
  put(h.Elapsed >> 8);
  put(h.Elapsed);
  put(h.State);
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c) {
      const auto& sq = b[r][c];
      prefix(put, sq);
      put(sq.Value);
      const std::string t = sq.ThisText.Get();
      put(int(t.size()));
      for (char ch : t) put(ch);
      for (int d = 1; d <= 9; ++d) put(sq.Small.Get(d));
    }
  return out;
}

inline std::string TempPath(const std::string& name) {
  static int serial = 0;
  return testenv::MakeTempDir("files" + std::to_string(++serial)) + "/" + name;
}

inline Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

// A save that the disk cuts off 200 bytes into the new file keeps the old
// file whole, has raised the counter once and says so.
inline void ExpectFullDiskKeepsTheOldFile(const std::function<void()>& save, const std::int32_t& fileSaveId) {
  Dialogs d;
  d.saveTo = TempPath("keep.dat");
  const Bytes old(300, 0x42);
  WriteFile(d.saveTo, old);
  const std::int32_t before = fileSaveId;
  {
    testenv::FileSizeLimit full(200);
    if (!full.Unavailable().empty()) GTEST_SKIP() << "no file-size limit here: " << full.Unavailable();
    save();
  }
  EXPECT_EQ(ReadFile(d.saveTo), old);
  EXPECT_EQ(fileSaveId, before + 1);
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0].message, "Error while writing puzzle file.");
  EXPECT_EQ(d.messages[0].explanation, "Puzzle file has not been written: File too large.");
  EXPECT_TRUE(d.messages[0].warningIcon);
}

}  // namespace filetest
