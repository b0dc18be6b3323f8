// A read of a whole file up to a bound: a file the system records as larger
// is refused unread, and the read itself stops one byte past the bound. Only
// a regular file is opened, and a read the system fails gives no file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "support/FileCalls.h"
#include "support/HugeFiles.h"
#include "support/TestEnv.h"

using platform::Bytes;
using platform::FolderItem;
using platform::seams::FileCall;
using Kind = platform::seams::FileCall::Kind;

namespace {

Bytes Numbered(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return b;
}

void Write(const std::string& path, const Bytes& data, std::ios::openmode how = std::ios::trunc) {
  std::ofstream out(path, std::ios::binary | how);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

constexpr std::uint64_t kAny = std::numeric_limits<std::uint64_t>::max();

}  // namespace

TEST(BoundedRead, AFileOfTheBoundIsReadAndOneByteMoreIsRefused) {
  FolderItem dir(testenv::MakeTempDir("bounded"));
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

// A file that grows past the bound while it is read, wherever it grows, is
// refused, and the read takes at most the bound and one byte of it.
TEST(BoundedRead, AFileThatGrowsWhileItIsReadIsReadOnlyToTheBound) {
  const FolderItem dir(testenv::MakeTempDir("growing"));
  struct Case {
    std::size_t size;
    std::uint64_t most;
    int growsAt;  // before this read call, counted from 1
  };
  for (const Case c : {Case{10, 10, 1}, Case{0, 100, 1}, Case{200000, 200000, 1}, Case{200000, 200000, 2},
                       Case{150000, 300000, 3}}) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes, at most " << c.most << ", growing before read "
                                    << c.growsAt);
    const FolderItem f = dir.Child("f" + std::to_string(c.size) + "-" + std::to_string(c.growsAt));
    Write(f.Path(), Numbered(c.size));
    int reads = 0;
    testenv::FileCallFault grow([&](FileCall& call) {
      if (call.kind == Kind::Read && ++reads == c.growsAt) Write(f.Path(), Bytes(1 << 20, 5), std::ios::app);
    });
    testenv::FileCallRecord record;
    bool tooLarge = false;
    EXPECT_FALSE(f.ReadAll(c.most, &tooLarge).has_value());
    EXPECT_TRUE(tooLarge);
    EXPECT_GE(reads, c.growsAt);
    EXPECT_LE(record.Bytes(Kind::Read), c.most + 1);
  }
}

// A read the system fails before the end gives no file, never the part read
// so far; one a signal interrupts is made again.
TEST(BoundedRead, AReadTheSystemFailsGivesNoFile) {
  const FolderItem f(testenv::MakeTempDir("failing") + "/f");
  const Bytes data = Numbered(200000);
  Write(f.Path(), data);
  std::size_t reads = 0;
  {
    testenv::FileCallRecord record;
    ASSERT_EQ(f.ReadAll(), data);
    for (const FileCall& call : record.Calls()) reads += call.kind == Kind::Read;
  }
  ASSERT_GE(reads, 3u) << "the file takes more than one read, and one that finds its end";
  struct Case {
    std::size_t failing;  // the read call that fails, counted from 1
    int error;
    bool read;
  };
  for (const Case c : {Case{1, EIO, false}, Case{2, EIO, false}, Case{reads - 1, EIO, false},
                       Case{reads, EIO, false},  // the one that would find the end
                       Case{2, EINTR, true}, Case{reads, EINTR, true}}) {
    SCOPED_TRACE(testing::Message() << "read " << c.failing << " of " << reads << " fails with "
                                    << std::strerror(c.error));
    std::size_t calls = 0;
    testenv::FileCallFault fault([&](FileCall& call) {
      if (call.kind == Kind::Read && ++calls == c.failing) call.error = c.error;
    });
    bool tooLarge = true;
    const std::optional<Bytes> got = f.ReadAll(kAny, &tooLarge);
    EXPECT_FALSE(tooLarge);
    if (c.read) {
      EXPECT_EQ(got, data);
    } else {
      EXPECT_FALSE(got.has_value()) << "not the " << (got ? got->size() : 0) << " bytes read before";
    }
  }
}

namespace {
// Makes a socket at path; false when the system refuses.
bool MakeSocket(const std::string& path) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (s < 0 || path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const bool made = ::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  ::close(s);
  return made;
}
}  // namespace

// Only a regular file is opened, or a link to one: what is not one is known
// by its kind, without an open, which could act on a device (a tape rewinds,
// a watchdog starts) or wait for a pipe's writer.
TEST(BoundedRead, OnlyARegularFileIsOpened) {
  namespace fs = std::filesystem;
  const FolderItem dir(testenv::MakeTempDir("opened"));
  const Bytes data{1, 2, 3};
  Write(dir.Child("file").Path(), data);
  fs::create_symlink("file", dir.Child("to-file").Path());
  ASSERT_EQ(::mkfifo(dir.Child("pipe").Path().c_str(), 0600), 0);
  fs::create_symlink("pipe", dir.Child("to-pipe").Path());
  ASSERT_TRUE(MakeSocket(dir.Child("sock").Path())) << std::strerror(errno);
  fs::create_symlink("/dev/null", dir.Child("to-null").Path());
  struct Case {
    std::string path;
    bool read;
  };
  const Case cases[] = {
      {dir.Child("file").Path(), true}, {dir.Child("to-file").Path(), true}, {dir.Child("pipe").Path(), false},
      {dir.Child("to-pipe").Path(), false}, {dir.Child("sock").Path(), false}, {"/dev/null", false},
      {dir.Child("to-null").Path(), false}, {dir.Path(), false}, {dir.Child("missing").Path(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    testenv::FileCallRecord record;
    bool tooLarge = true;
    const std::optional<Bytes> got = FolderItem(c.path).ReadAll(1 << 20, &tooLarge);
    EXPECT_EQ(got, c.read ? std::optional<Bytes>(data) : std::nullopt);
    EXPECT_FALSE(tooLarge);
    const std::vector<std::string> opened = record.Lines({Kind::Open});
    EXPECT_EQ(opened, c.read ? std::vector<std::string>{"open " + c.path} : std::vector<std::string>{});
  }
}

// What takes the file's place between the look at it and the open (a pipe,
// a device) is seen on the open file, and counts as no file: nothing waits
// for a writer.
TEST(BoundedRead, WhatTakesTheFilesPlaceBeforeItsOpenIsNoFile) {
  namespace fs = std::filesystem;
  const FolderItem dir(testenv::MakeTempDir("swapped"));
  ASSERT_EQ(::mkfifo(dir.Child("pipe").Path().c_str(), 0600), 0);
  fs::create_symlink("/dev/null", dir.Child("to-null").Path());
  fs::create_directory(dir.Child("folder").Path());
  for (const char* other : {"pipe", "to-null", "folder"}) {
    SCOPED_TRACE(other);
    const FolderItem f = dir.Child("file");
    Write(f.Path(), Bytes{1, 2, 3});
    testenv::FileCallFault swap([&](FileCall& call) {
      if (call.kind == Kind::Open && call.path == f.Path()) {
        fs::remove(f.Path());
        fs::rename(dir.Child(other).Path(), f.Path());
      }
    });
    bool tooLarge = true;
    EXPECT_FALSE(f.ReadAll(1 << 20, &tooLarge).has_value());
    EXPECT_FALSE(tooLarge);
    fs::rename(f.Path(), dir.Child(other).Path());
  }
}

namespace {
// Whether this process has a controlling terminal.
bool HasTerminal() {
  const int fd = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

// Reads `f` in a new session, which has no controlling terminal, and ends
// the process: status 0 when it has none still, 1 when the read gave it one.
[[noreturn]] void ReadInANewSession(const FolderItem& f) {
  if (::setsid() < 0 || HasTerminal()) {
    std::fprintf(stderr, "no new session without a terminal: %s\n", std::strerror(errno));
    std::_Exit(2);
  }
  (void)f.ReadAll();
  const bool terminal = HasTerminal();
  std::fprintf(stderr, terminal ? "the read made the terminal the program's\n" : "no terminal\n");
  std::_Exit(terminal ? 1 : 0);
}
}  // namespace

// A terminal picked as the file to load is not opened, and one that takes
// the file's place between the look and the open is opened as no program's
// terminal: a program without one would otherwise take it as its own.
TEST(BoundedRead, ATerminalIsNeverMadeTheProgramsOwn) {
  namespace fs = std::filesystem;
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || !::ptsname(master)) {
    const int error = errno;
    if (master >= 0) ::close(master);
    GTEST_SKIP() << "no terminal can be made here: " << std::strerror(error);
  }
  const std::string terminal = ::ptsname(master);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReadInANewSession(FolderItem(terminal)), testing::ExitedWithCode(0), "no terminal");

  const FolderItem f(testenv::MakeTempDir("terminal") + "/file");
  Write(f.Path(), Bytes{1, 2, 3});
  EXPECT_EXIT(
      {
        testenv::FileCallFault swap([&](FileCall& call) {
          if (call.kind == Kind::Open && call.path == f.Path()) {
            fs::remove(f.Path());
            fs::create_symlink(terminal, f.Path());
          }
        });
        ReadInANewSession(f);
      },
      testing::ExitedWithCode(0), "no terminal");
  ::close(master);
}
