#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/core/BinaryStream.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Threads.h"
#include "support/TestEnv.h"

using namespace platform;

TEST(BinaryStream, BigEndianRoundTripOfEveryKind) {
  BinaryWriter w;
  const std::int8_t i8[] = {0, 1, -1, 127, -128};
  const std::int16_t i16[] = {0, 1, -1, 255, 256, 32767, -32768};
  for (auto v : i8) w.WriteInt8(v);
  for (auto v : i16) w.WriteInt16(v);
  w.WriteBoolean(true);
  w.WriteBoolean(false);
  w.Write(std::string("ab\0c", 4));
  // Int16 is stored high byte first.
  ASSERT_EQ(w.Data()[5], 0x00);
  ASSERT_EQ(w.Data()[6], 0x00);
  ASSERT_EQ(w.Data()[7], 0x00);
  ASSERT_EQ(w.Data()[8], 0x01);
  ASSERT_EQ(w.Length(), 5u + 14u + 2u + 4u);

  BinaryReader r(w.Data());
  for (auto v : i8) EXPECT_EQ(r.ReadInt8(), v);
  for (auto v : i16) EXPECT_EQ(r.ReadInt16(), v);
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_FALSE(r.ReadBoolean());
  EXPECT_EQ(r.Read(4), std::string("ab\0c", 4));
  EXPECT_TRUE(r.EOF_());
  EXPECT_THROW(r.ReadInt8(), EndOfStream);
}

TEST(BinaryStream, ReadingPastTheEndThrowsAndKeepsPosition) {
  BinaryReader r(Bytes{0x12});
  EXPECT_THROW(r.ReadInt16(), EndOfStream);
  EXPECT_EQ(r.Position(), 0u);
  EXPECT_THROW(r.Read(2), EndOfStream);
  EXPECT_EQ(r.ReadInt8(), 0x12);
  EXPECT_EQ(BinaryReader(Bytes{0xFF, 0xFE}).ReadUInt16(), 0xFFFE);
}

TEST(Files, ReplacingWriteThatTheSystemRefusesKeepsTheOldFile) {
  // The system refuses the write part of the way through, as a full disk
  // does: at once, inside the first block, past one block, and small writes
  // that an in-memory buffer would only hand on when the file is closed.
  FolderItem dir(testenv::MakeTempDir("replace"));
  FolderItem f = dir.Child("data.bin");
  const Bytes old{1, 2, 3, 4, 5};
  ASSERT_TRUE(f.WriteReplacing(old));
  // A file named like a temporary file of a write to data.bin, not this one's.
  const Bytes neighbour{6, 6};
  ASSERT_TRUE(dir.Child("data.bin.velmor-ab12cd").WriteReplacing(neighbour));
  struct Case {
    long room;
    std::size_t size;
  };
  for (Case c : {Case{0, 1}, Case{0, 8000}, Case{100, 101}, Case{4096, 8000}, Case{4096, 40000}}) {
    {
      testenv::FileSizeLimit full(c.room);
      if (!full.Unavailable().empty()) GTEST_SKIP() << "no file-size limit here: " << full.Unavailable();
      std::string why;
      EXPECT_FALSE(f.WriteReplacing(Bytes(c.size, 9), &why)) << c.size << " bytes into room for " << c.room;
      EXPECT_EQ(why, std::strerror(EFBIG)) << "the system's reason, also after a write cut short";
    }
    EXPECT_EQ(*f.ReadAll(), old) << c.size << " bytes into room for " << c.room;
    // The write's own temporary file is gone, and nothing else.
    std::set<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"data.bin", "data.bin.velmor-ab12cd"}));
    EXPECT_EQ(dir.Child("data.bin.velmor-ab12cd").ReadAll(), neighbour);
  }
  // With room enough the same write replaces the file.
  const Bytes fresh(8000, 7);
  {
    testenv::FileSizeLimit room(8000);
    EXPECT_TRUE(f.WriteReplacing(fresh));
  }
  EXPECT_EQ(*f.ReadAll(), fresh);
}

// A write removes no file but the temporary file it made itself: never a
// file of the user's that merely looks like one, nor the temporary file of
// another copy of the program saving the same file at that moment.
TEST(Files, AWriteRemovesNoFileButItsOwnTemporaryFile) {
  namespace fs = std::filesystem;
  FolderItem dir(testenv::MakeTempDir("neighbours"));
  FolderItem f = dir.Child("T.dat");
  ASSERT_TRUE(f.WriteReplacing(Bytes{1, 2, 3}));
  const Bytes other{9, 9};
  ASSERT_TRUE(dir.Child("precious").WriteReplacing(other));
  enum What { File, Folder, Link };
  struct Entry {
    const char* name;
    What what;
  };
  const Entry entries[] = {
      {"T.dat.velmor-backup", File},  // the user's own
      {"T.dat.velmor-Ab3dE9", File},  // left by a write stopped before its rename
      {"T.dat.velmor-000000", File},
      {"T.dat.velmor-Folder", Folder},
      {"T.dat.velmor-LinkAB", Link},  // to "precious"
  };
  const Bytes kept{7, 7, 7};
  for (const Entry& e : entries) {
    const std::string path = dir.Child(e.name).Path();
    switch (e.what) {
      case File: ASSERT_TRUE(FolderItem(path).WriteReplacing(kept)); break;
      case Folder: ASSERT_TRUE(FolderItem(path).CreateFolder()); break;
      case Link: fs::create_symlink("precious", path); break;
    }
  }
  // Another copy of the program is half way through its save of T.dat.
  const std::string theirs = dir.Child("T.dat.velmor-ab12cd").Path();
  std::ofstream other_copy(theirs, std::ios::binary);
  other_copy << "first half,";
  other_copy.flush();

  const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(f.Path(), perms);
  const Bytes fresh{4, 5, 6, 7};
  ASSERT_TRUE(f.WriteReplacing(fresh));
  EXPECT_EQ(*f.ReadAll(), fresh);
  EXPECT_EQ(fs::status(f.Path()).permissions(), perms) << "the replaced file keeps its permissions";
  for (const Entry& e : entries) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.Child(e.name).Path()))) << e.name;
    if (e.what == File) {
      EXPECT_EQ(dir.Child(e.name).ReadAll(), kept) << e.name;
    }
  }
  EXPECT_EQ(*dir.Child("precious").ReadAll(), other);
  // Nothing else is there: no temporary file of this write either.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
  std::set<std::string> expected{"T.dat", "precious", "T.dat.velmor-ab12cd"};
  for (const Entry& e : entries) expected.insert(e.name);
  EXPECT_EQ(names, expected);

  // The other copy's save still completes.
  other_copy << "second half";
  other_copy.close();
  std::error_code ec;
  fs::rename(theirs, f.Path(), ec);
  EXPECT_FALSE(ec) << ec.message();
  const std::string text = "first half,second half";
  EXPECT_EQ(f.ReadAll(), Bytes(text.begin(), text.end()));
}

TEST(Files, MissingFoldersAndFilesReadAsAbsent) {
  FolderItem dir(testenv::MakeTempDir("absent"));
  EXPECT_FALSE(dir.Child("nope").ReadAll().has_value());
  EXPECT_FALSE(dir.ReadAll().has_value());  // a folder is not a file
  // Nor is a pipe, which would otherwise wait for a writer for ever.
  const std::string fifo = dir.Child("pipe").Path();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(FolderItem(fifo).ReadAll().has_value());
  EXPECT_FALSE(dir.Child("no/such/folder/file").WriteReplacing(Bytes{1}));
  EXPECT_FALSE(dir.WriteReplacing(Bytes{1}));  // a folder is never replaced
  EXPECT_TRUE(dir.IsFolder());
}

TEST(Files, ConfigFolderFollowsXdgAndIsCreated) {
  std::string want = testenv::HomeDir() + "/cfg-made-here";
  setenv("XDG_CONFIG_HOME", want.c_str(), 1);
  FolderItem c = ConfigFolder();
  EXPECT_EQ(c.Path(), want);
  EXPECT_TRUE(c.IsFolder());
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ConfigFolder().Path(), testenv::HomeDir() + "/.config");
}

TEST(Threads, YieldOutsideAWorkerDoesNothing) {
  long before = YieldProcessCount();
  for (int i = 0; i < 1000; ++i) Yield();
  EXPECT_EQ(YieldProcessCount(), before);
  EXPECT_FALSE(InWorker());
  bool inside = false;
  // Inside a worker the yields go on until one processes events, which one
  // does once its period has passed.
  RunWorker([&] {
    inside = InWorker();
    while (YieldProcessCount() == before) Yield();
  });
  EXPECT_TRUE(inside);
  EXPECT_FALSE(InWorker());
  EXPECT_EQ(YieldProcessCount(), before + 1);
}

// Under an EventHold a yield handles no event, even one that is due; holds
// nest, and the first due yield once the outermost has ended handles what
// arrived meanwhile.
TEST(Threads, AYieldUnderAHoldHandlesNoEventEvenWhenDue) {
  int handled = 0;
  const long before = YieldProcessCount();
  RunWorker([&] {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ++handled; }, Qt::QueuedConnection);
    {
      const EventHold outer;
      {
        const EventHold inner;
        EXPECT_TRUE(EventsHeld());
        seams::MakeNextYieldDue();
        Yield();
        EXPECT_EQ(handled, 0);
      }
      EXPECT_TRUE(EventsHeld()) << "the outer hold still lives";
      seams::MakeNextYieldDue();
      Yield();
      EXPECT_EQ(handled, 0);
    }
    EXPECT_FALSE(EventsHeld());
    EXPECT_EQ(YieldProcessCount(), before);
    seams::MakeNextYieldDue();
    Yield();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(YieldProcessCount(), before + 1);
  });
}

TEST(Random, RangeIsInclusiveAtBothEnds) {
  Random r(12345);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.InRange(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(r.InRange(4, 4), 4);
  Random a(7), b(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.InRange(0, 1000000), b.InRange(0, 1000000));
}
