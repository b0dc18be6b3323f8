#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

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
  struct Case {
    long room;
    std::size_t size;
  };
  for (Case c : {Case{0, 1}, Case{0, 8000}, Case{100, 101}, Case{4096, 8000}, Case{4096, 40000}}) {
    {
      testenv::FileSizeLimit full(c.room);
      if (!full.Unavailable().empty()) GTEST_SKIP() << "no file-size limit here: " << full.Unavailable();
      EXPECT_FALSE(f.WriteReplacing(Bytes(c.size, 9))) << c.size << " bytes into room for " << c.room;
    }
    EXPECT_EQ(*f.ReadAll(), old) << c.size << " bytes into room for " << c.room;
    // No temporary file is left beside it.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++entries;
    EXPECT_EQ(entries, 1);
  }
  // With room enough the same write replaces the file.
  const Bytes fresh(8000, 7);
  {
    testenv::FileSizeLimit room(8000);
    EXPECT_TRUE(f.WriteReplacing(fresh));
  }
  EXPECT_EQ(*f.ReadAll(), fresh);
}

// A write stopped between its last byte and the rename leaves its complete
// temporary file beside the file. The next write to that file removes such
// leftovers of its own, and nothing else in the folder.
TEST(Files, AWriteRemovesTheTemporaryFilesEarlierWritesToTheFileLeft) {
  namespace fs = std::filesystem;
  FolderItem dir(testenv::MakeTempDir("leftovers"));
  FolderItem f = dir.Child("Sudoku_Easy_3.dat");
  ASSERT_TRUE(f.WriteReplacing(Bytes{1, 2, 3}));
  const Bytes other{9, 9};
  ASSERT_TRUE(dir.Child("precious").WriteReplacing(other));
  enum What { File, Folder, Link };
  struct Entry {
    const char* name;
    What what;
    bool removed;
  };
  const Entry entries[] = {
      {"Sudoku_Easy_3.dat.velmor-Ab3dE9", File, true},
      {"Sudoku_Easy_3.dat.velmor-zzzzzz", File, true},
      {"Sudoku_Easy_3.dat.velmor-000000", File, true},
      {"Sudoku_Easy_3.dat.velmor-Ab3dE", File, false},    // five characters
      {"Sudoku_Easy_3.dat.velmor-Ab3dE9x", File, false},  // seven
      {"Sudoku_Easy_3.dat.velmor-Ab3-E9", File, false},   // not letters and digits only
      {"Sudoku_Easy_3.dat.backup", File, false},
      {"Sudoku_Easy_3.dat.Ab3dE9", File, false},
      {"Sudoku_Easy_3.dat.VELMOR-Ab3dE9", File, false},
      {"Other.dat.velmor-Ab3dE9", File, false},           // another file's
      {"xSudoku_Easy_3.dat.velmor-Ab3dE9", File, false},
      {"Sudoku_Easy_3.velmor-Ab3dE9", File, false},
      {"Sudoku_Easy_3.dat.velmor-Folder", Folder, false},
      {"Sudoku_Easy_3.dat.velmor-LinkAB", Link, false},   // to "precious"
  };
  for (const Entry& e : entries) {
    const std::string path = dir.Child(e.name).Path();
    if (e.what == File) { ASSERT_TRUE(FolderItem(path).WriteReplacing(Bytes{7, 7, 7})); }
    if (e.what == Folder) { ASSERT_TRUE(FolderItem(path).CreateFolder()); }
    if (e.what == Link) fs::create_symlink("precious", path);
  }

  const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(f.Path(), perms);

  const Bytes fresh{4, 5, 6, 7};
  ASSERT_TRUE(f.WriteReplacing(fresh));
  EXPECT_EQ(*f.ReadAll(), fresh);
  EXPECT_EQ(fs::status(f.Path()).permissions(), perms) << "the replaced file keeps its permissions";
  for (const Entry& e : entries)
    EXPECT_EQ(fs::exists(fs::symlink_status(dir.Child(e.name).Path())), !e.removed) << e.name;
  EXPECT_EQ(*dir.Child("precious").ReadAll(), other);
  // Nothing else is there: no temporary file of this write either.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
  std::set<std::string> expected{"Sudoku_Easy_3.dat", "precious"};
  for (const Entry& e : entries)
    if (!e.removed) expected.insert(e.name);
  EXPECT_EQ(names, expected);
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
