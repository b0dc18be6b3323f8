// A read of a whole file up to a bound: a file the system records as larger
// is refused unread, and the read itself stops one byte past the bound.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/Files.h"
#include "support/HugeFiles.h"
#include "support/TestEnv.h"

using platform::Bytes;
using platform::FolderItem;

namespace {

Bytes Numbered(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return b;
}

void Write(const std::string& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

}  // namespace

TEST(BoundedRead, AFileOfTheBoundIsReadAndOneByteMoreIsRefused) {
  FolderItem dir(testenv::MakeTempDir("bounded"));
  constexpr std::uint64_t kAny = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    std::size_t size;
    std::uint64_t most;
    bool read;
  };
  const Case cases[] = {
      {0, 0, true},           {1, 0, false},          {1, 1, true},
      {100, 100, true},       {101, 100, false},      {100, 99, false},
      {200000, 200000, true},  // more than one piece of the read
      {200001, 200000, false}, {200000, kAny, true},   {0, kAny, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes, at most " << c.most);
    const FolderItem f = dir.Child("f" + std::to_string(c.size));
    const Bytes data = Numbered(c.size);
    Write(f.Path(), data);
    bool tooLarge = c.read;  // the wrong answer, which the read must put right
    const std::optional<Bytes> got = f.ReadAll(c.most, &tooLarge);
    EXPECT_EQ(tooLarge, !c.read);
    if (c.read) {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, data);
    } else {
      EXPECT_FALSE(got.has_value());
    }
  }
}

// What is not a regular file counts as no file, whatever the bound, and is
// not called too large.
TEST(BoundedRead, NoFileIsNotTooLarge) {
  FolderItem dir(testenv::MakeTempDir("nofile"));
  const std::string fifo = dir.Child("pipe").Path();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const FolderItem& f : {dir, FolderItem(fifo), dir.Child("missing"), FolderItem()}) {
    SCOPED_TRACE(f.Path());
    for (std::uint64_t most : {std::uint64_t(0), std::uint64_t(1) << 20}) {
      bool tooLarge = true;
      EXPECT_FALSE(f.ReadAll(most, &tooLarge).has_value());
      EXPECT_FALSE(tooLarge);
    }
  }
}

// The system's record of a file's size decides before anything is read: a
// gibibyte with no data on the disk is refused without the process taking
// its size in memory.
TEST(BoundedRead, AHugeFileIsRefusedFromItsSize) {
  const std::string path = testenv::MakeTempDir("huge") + "/huge";
  Write(path, Bytes{1, 2, 3});
  ASSERT_TRUE(testenv::SetFileSize(path, testenv::kHugeFileBytes));
  const std::uint64_t peak = testenv::PeakMemoryBytes();
  bool tooLarge = false;
  EXPECT_FALSE(FolderItem(path).ReadAll(1 << 20, &tooLarge).has_value());
  EXPECT_TRUE(tooLarge);
  EXPECT_LT(testenv::PeakMemoryBytes() - peak, testenv::kHugeFileBytes / 4);
}

// The bytes this thread has read from files so far, as the system counts
// them; nullopt where the system keeps no count.
std::optional<std::uint64_t> BytesThisThreadRead() {
  std::ifstream io("/proc/thread-self/io");
  std::string key;
  std::uint64_t n = 0;
  while (io >> key >> n)
    if (key == "rchar:") return n;
  return std::nullopt;
}

// A file whose content runs past the size the system records (as one that
// grows while it is read) is refused, and the read stops one byte past the
// bound: the system's own files report no size and hold more.
TEST(BoundedRead, AFileLongerThanItsRecordedSizeIsReadOnlyToTheBound) {
  const FolderItem maps("/proc/self/smaps");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(maps.Path(), ec) || std::filesystem::file_size(maps.Path(), ec) != 0 ||
      !BytesThisThreadRead())
    GTEST_SKIP() << "no system file of unrecorded size, or no count of bytes read, here";
  const std::optional<Bytes> whole = maps.ReadAll(1 << 30);
  ASSERT_TRUE(whole.has_value());
  ASSERT_GT(whole->size(), 4096u);
  bool tooLarge = false;
  const std::uint64_t before = *BytesThisThreadRead();
  EXPECT_FALSE(maps.ReadAll(10, &tooLarge).has_value());
  const std::uint64_t read = *BytesThisThreadRead() - before;
  EXPECT_TRUE(tooLarge);
  // The 11 bytes, and the count itself read once.
  EXPECT_LT(read, 11u + 1024u) << "of " << whole->size();
}
