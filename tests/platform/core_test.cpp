#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMetaObject>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/BinaryStream.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Threads.h"
#include "support/FileCalls.h"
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

namespace {
// The names in a folder.
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

Bytes BytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }


// The permission bits of a path itself, or -1 when it is missing.
int ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? int(st.st_mode) : -1;
}
}  // namespace

// A save never puts a file in the place of a pipe, a socket or a device, nor
// in that of the one a link leads to: it fails with its reason and leaves
// everything as it was.
TEST(Files, OnlyARegularFileOrAMissingPathIsReplaced) {
  FolderItem dir(testenv::MakeTempDir("special"));
  const std::string fifo = dir.Child("pipe").Path();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("pipe", dir.Child("to-pipe").Path());
  const std::string sock = dir.Child("sock").Path();
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  ASSERT_LT(sock.size(), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, sock.c_str(), sock.size() + 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << std::strerror(errno);
  ::close(s);
  std::filesystem::create_symlink(sock, dir.Child("to-sock").Path());
  const std::set<std::string> before = NamesIn(dir.Path());

  struct Case {
    const char* name;
    const char* target;  // what stays of its kind
    bool (*kind)(mode_t);
  };
  const Case cases[] = {
      {"pipe", "pipe", [](mode_t m) { return S_ISFIFO(m); }},
      {"to-pipe", "pipe", [](mode_t m) { return S_ISFIFO(m); }},
      {"sock", "sock", [](mode_t m) { return S_ISSOCK(m); }},
      {"to-sock", "sock", [](mode_t m) { return S_ISSOCK(m); }},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(dir.Child(c.name).WriteReplacing(Bytes{1, 2, 3}, &why)) << c.name;
    EXPECT_EQ(why, "not a regular file") << c.name;
    EXPECT_TRUE(c.kind(mode_t(ModeOf(dir.Child(c.target).Path())))) << c.name << ": " << c.target << " is as it was";
    EXPECT_EQ(NamesIn(dir.Path()), before) << c.name << ": no temporary file, nothing replaced";
  }
  EXPECT_TRUE(S_ISLNK(mode_t(ModeOf(dir.Child("to-pipe").Path()))));
  // A missing path is written.
  EXPECT_TRUE(dir.Child("new").WriteReplacing(Bytes{4}));
  EXPECT_EQ(dir.Child("new").ReadAll(), Bytes{4});
}

// The settings file kept as a link into a folder of the user's own (a
// dotfiles folder) stays a link: its target takes the data.
TEST(Files, AWriteThroughALinkReplacesTheFileItLeadsTo) {
  namespace fs = std::filesystem;
  const std::string home = testenv::MakeTempDir("links");
  fs::create_directories(home + "/dotfiles/deep");
  fs::create_directories(home + "/config");
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it holds; the first is written
    std::string target;                                       // the file at the end of the chain
    bool targetExists;
  };
  const Case cases[] = {
      {"absolute link", {{"config/a", home + "/dotfiles/a"}}, "dotfiles/a", true},
      {"relative link", {{"config/b", "../dotfiles/b"}}, "dotfiles/b", true},
      {"chain of links",
       {{"config/c", "../dotfiles/c-link"}, {"dotfiles/c-link", "deep/c-link2"}, {"dotfiles/deep/c-link2", home + "/dotfiles/deep/c"}},
       "dotfiles/deep/c",
       true},
      {"link to a missing file", {{"config/d", "../dotfiles/d"}}, "dotfiles/d", false},
  };
  for (const Case& c : cases) {
    const std::string target = home + "/" + c.target;
    if (c.targetExists) {
      std::ofstream(target) << "old settings";
      fs::permissions(target, fs::perms(0640));
    }
    for (const auto& [link, to] : c.links) fs::create_symlink(to, home + "/" + link);
    const std::string written = home + "/" + c.links.front().first;
    std::string why;
    ASSERT_TRUE(FolderItem(written).WriteReplacing(BytesOf("new settings"), &why)) << c.label << ": " << why;
    for (const auto& [link, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(home + "/" + link)) << c.label << ": " << link << " stays a link";
      EXPECT_EQ(fs::read_symlink(home + "/" + link).string(), to) << c.label;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << c.label;
    EXPECT_EQ(FolderItem(target).ReadAll(), BytesOf("new settings")) << c.label;
    if (c.targetExists) {
      EXPECT_EQ(ModeOf(target) & 07777, 0640) << c.label;
    }
  }
  // No temporary file is left in either folder.
  EXPECT_EQ(NamesIn(home + "/config"), (std::set<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(NamesIn(home + "/dotfiles"), (std::set<std::string>{"a", "b", "c-link", "d", "deep"}));
  EXPECT_EQ(NamesIn(home + "/dotfiles/deep"), (std::set<std::string>{"c", "c-link2"}));
}

// Every name the folder takes can be saved, its temporary name included:
// one of the longest names, and long names of characters of two, three and
// four bytes, whose cut must fall between two characters.
TEST(Files, NamesUpToTheFoldersLimitAreSaved) {
  FolderItem dir(testenv::MakeTempDir("long"));
  const long limit = ::pathconf(dir.Path().c_str(), _PC_NAME_MAX);
  const std::size_t nameMax = limit > 0 ? std::size_t(limit) : 255;
  auto times = [](const std::string& s, std::size_t n) {
    std::string r;
    for (std::size_t i = 0; i < n; ++i) r += s;
    return r;
  };
  const std::string e2 = "\xC3\xA9", e3 = "\xE2\x82\xAC", e4 = "\xF0\x9F\x98\x80";  // é, €, 😀
  const std::vector<std::string> names = {
      std::string(nameMax, 'a'),
      std::string(nameMax - 14, 'b'),
      std::string(nameMax - 13, 'c'),
      "d" + times(e2, (nameMax - 1) / 2),
      times(e3, nameMax / 3),
      "ff" + times(e3, (nameMax - 2) / 3),
      "g" + times(e4, (nameMax - 1) / 4),
      times(e4, nameMax / 4),
      // The cut falls after the third byte of a four-byte character.
      std::string((nameMax - 17) % 4, 'h') + times(e4, (nameMax - (nameMax - 17) % 4) / 4),
  };
  // UTF-8 text of whole characters: each lead byte has all its continuation bytes.
  auto wholeCharacters = [](const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
      const auto b = static_cast<unsigned char>(s[i]);
      const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
      if (n == 0 || i + n > s.size()) return false;
      for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
      i += n;
    }
    return true;
  };
  for (const std::string& name : names) {
    ASSERT_LE(name.size(), nameMax);
    std::string temporary;
    {
      testenv::FileCallFault watch([&](seams::FileCall& call) {
        if (call.kind == seams::FileCall::Kind::Rename)
          for (const std::string& n : NamesIn(dir.Path()))
            if (n != name) temporary = n;
      });
      std::string why;
      FolderItem f = dir.Child(name);
      ASSERT_TRUE(f.WriteReplacing(BytesOf(name), &why)) << name.size() << " bytes: " << why;
      ASSERT_TRUE(f.WriteReplacing(BytesOf("again " + name), &why)) << name.size() << " bytes: " << why;
      EXPECT_EQ(f.ReadAll(), BytesOf("again " + name));
    }
    EXPECT_LE(temporary.size(), nameMax) << name;
    const std::size_t cut = temporary.rfind(".velmor-");
    ASSERT_NE(cut, std::string::npos) << temporary;
    EXPECT_EQ(temporary.size() - cut, 14u) << temporary;
    const std::string kept = temporary.substr(0, cut);
    EXPECT_EQ(name.substr(0, kept.size()), kept) << "the temporary name starts with the file's";
    EXPECT_GE(kept.size() + 3, std::min(name.size(), nameMax - 14)) << "cut no further than to a character's start";
    EXPECT_TRUE(wholeCharacters(kept)) << "cut between two characters: " << kept;
    EXPECT_EQ(NamesIn(dir.Path()), (std::set<std::string>{name})) << "no temporary file is left";
    std::filesystem::remove(dir.Child(name).Path());
  }
  // A name past the limit is the system's to refuse.
  std::string why;
  EXPECT_FALSE(dir.Child(std::string(nameMax + 1, 'z')).WriteReplacing(Bytes{1}, &why));
  EXPECT_EQ(why, std::strerror(ENAMETOOLONG));
  EXPECT_TRUE(NamesIn(dir.Path()).empty());
}

// The new file has exactly the permission bits of the file it replaces, as
// the system records them (the toolkit's flags mix the user's own rights into
// the owner's), never a set-user-ID or set-group-ID bit; a new file those the
// umask leaves. A file its owner may not write is not written, but by root.
TEST(Files, AReplacedFileKeepsExactlyItsPermissionBits) {
  FolderItem dir(testenv::MakeTempDir("modes"));
  const bool root = ::geteuid() == 0;
  struct Case {
    int mode, expected;
  };
  for (Case c : {Case{0060, 0060}, Case{0444, 0444}, Case{0604, 0604}, Case{0640, 0640}, Case{0600, 0600},
                 Case{0755, 0755}, Case{0707, 0707}, Case{0200, 0200}, Case{04755, 0755}, Case{02775, 0775},
                 Case{06640, 0640}}) {
    FolderItem f = dir.Child("m" + std::to_string(c.mode));
    ASSERT_TRUE(f.WriteReplacing(BytesOf("old")));
    ASSERT_EQ(::chmod(f.Path().c_str(), mode_t(c.mode)), 0);
    const bool writable = root || (c.mode & 0200) != 0;
    std::string why;
    EXPECT_EQ(f.WriteReplacing(BytesOf("new"), &why), writable) << std::oct << c.mode << ": " << why;
    if (writable) {
      EXPECT_EQ(ModeOf(f.Path()) & 07777, c.expected) << std::oct << c.mode;
      ::chmod(f.Path().c_str(), 0600);
      EXPECT_EQ(f.ReadAll(), BytesOf("new"));
    } else {
      EXPECT_EQ(why, std::strerror(EACCES)) << std::oct << c.mode;
      EXPECT_EQ(ModeOf(f.Path()) & 07777, c.mode) << std::oct << c.mode;
    }
  }
  // A new file: 0666 less the umask.
  for (mode_t mask : {mode_t(0), mode_t(022), mode_t(027), mode_t(077), mode_t(0277)}) {
    const mode_t old = ::umask(mask);
    FolderItem f = dir.Child("new" + std::to_string(mask));
    const bool written = f.WriteReplacing(BytesOf("new"));
    ::umask(old);
    EXPECT_TRUE(written);
    EXPECT_EQ(ModeOf(f.Path()) & 07777, int(0666 & ~mask)) << "umask " << std::oct << mask;
  }
  for (const std::string& n : NamesIn(dir.Path())) EXPECT_EQ(n.find(".velmor-"), std::string::npos) << n;
}

// Each step of a save that the system refuses fails the save with the
// system's reason, keeps the old file whole and removes the temporary file;
// the folder, synced after the rename, only makes the save durable, and a
// data sync the file system does not offer does not stop the save.
TEST(Files, ARefusedStepOfAWriteFailsItWithItsReason) {
  // The steps of a write that the system may refuse, in their order.
  using WriteStep = seams::FileCall::Kind;
  const std::set<WriteStep> kSteps = {WriteStep::Write, WriteStep::DataSync, WriteStep::Rename, WriteStep::FolderSync};
  FolderItem dir(testenv::MakeTempDir("steps"));
  FolderItem f = dir.Child("file.dat");
  const Bytes old = BytesOf("the old file");
  const Bytes fresh = BytesOf(std::string(20000, 'n'));
  struct Case {
    WriteStep step;
    int error;
    bool saved;
  };
  for (Case c : {Case{WriteStep::Write, ENOSPC, false}, Case{WriteStep::Write, EIO, false},
                 Case{WriteStep::DataSync, EIO, false}, Case{WriteStep::DataSync, ENOSPC, false},
                 Case{WriteStep::Rename, EXDEV, false}, Case{WriteStep::Rename, EACCES, false},
                 Case{WriteStep::FolderSync, EIO, true},
                 // A file system that cannot sync (EINVAL) or a read-only one
                 // (EROFS) says nothing of the data: the save goes on.
                 Case{WriteStep::DataSync, EINVAL, true}, Case{WriteStep::DataSync, EROFS, true}}) {
    ASSERT_TRUE(f.WriteReplacing(old));
    std::vector<WriteStep> steps;
    std::optional<Bytes> atFolderSync;
    std::string why;
    bool result;
    {
      testenv::FileCallFault fault([&](seams::FileCall& call) {
        if (!kSteps.count(call.kind)) return;  // the temporary file's creation, the reads below
        steps.push_back(call.kind);
        if (call.kind == WriteStep::FolderSync) atFolderSync = f.ReadAll();
        if (call.kind == c.step) call.error = c.error;
      });
      result = f.WriteReplacing(fresh, &why);
    }
    const std::string label = std::to_string(int(c.step)) + " refused with " + std::strerror(c.error);
    EXPECT_EQ(result, c.saved) << label;
    EXPECT_EQ(f.ReadAll(), c.saved ? fresh : old) << label;
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"file.dat"}) << label;
    if (!c.saved) {
      EXPECT_EQ(why, std::strerror(c.error)) << label;
      EXPECT_EQ(steps.back(), c.step) << label << ": nothing after the refused step";
    } else {
      // Every step ran, in its order, the folder synced after the rename.
      ASSERT_FALSE(steps.empty());
      EXPECT_EQ(steps.front(), WriteStep::Write);
      EXPECT_EQ(std::vector<WriteStep>(steps.end() - 3, steps.end()),
                (std::vector<WriteStep>{WriteStep::DataSync, WriteStep::Rename, WriteStep::FolderSync}));
      EXPECT_EQ(atFolderSync, fresh) << "the folder is synced after the rename";
    }
  }
}

namespace {
// Bytes that repeat nowhere: a part of them written twice, or in another
// place, shows.
Bytes Unrepeated(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; s.size() < n; ++i) s += std::to_string(i) + ",";
  s.resize(n);
  return BytesOf(s);
}

// Whether two paths name the same file or folder.
bool Same(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}
}  // namespace

// A write the system cuts short (a signal, a pipe-like file system) is
// followed by one for the rest, from the byte where it stopped.
TEST(Files, AWriteCutShortGoesOnFromWhereItStopped) {
  using Kind = seams::FileCall::Kind;
  FolderItem f = FolderItem(testenv::MakeTempDir("short")).Child("cut.dat");
  const Bytes old = BytesOf("the old file");
  const Bytes fresh = Unrepeated(100000);
  struct Case {
    const char* label;
    std::vector<std::size_t> most;  // the most each write call writes, in turn; then all it asks
  };
  const Case cases[] = {
      {"one byte, then the rest", {1}},
      {"a few bytes at a time", {7, 1, 3000, 13}},
      {"all but the last byte", {99999}},
      {"every call short", std::vector<std::size_t>(40, 2500)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(f.WriteReplacing(old));
    std::size_t calls = 0;
    std::string why;
    {
      testenv::FileCallFault cut([&](seams::FileCall& call) {
        if (call.kind == Kind::Write && calls < c.most.size()) call.bytes = std::min(call.bytes, c.most[calls++]);
      });
      ASSERT_TRUE(f.WriteReplacing(fresh, &why)) << c.label << ": " << why;
    }
    EXPECT_EQ(calls, c.most.size()) << c.label;
    EXPECT_EQ(f.ReadAll(), fresh) << c.label << ": every byte once, in its place";
  }
}

// The data reaches the disk before the new file takes the old one's place,
// and the folder of the file (the one a link leads to, not the link's) after
// it: the calls in the order the system made them, on what they were made.
TEST(Files, TheDataIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
  namespace fs = std::filesystem;
  const std::string home = testenv::MakeTempDir("syncs");
  fs::create_directories(home + "/config");
  fs::create_directories(home + "/dotfiles");
  fs::create_symlink("../dotfiles/settings", home + "/config/settings");
  struct Case {
    const char* label;
    std::string written;  // the path saved
    std::string file;     // the file that takes the data
  };
  const Case cases[] = {
      {"a new file", home + "/config/new.dat", home + "/config/new.dat"},
      {"a file replaced", home + "/config/new.dat", home + "/config/new.dat"},
      {"a new file through a link", home + "/config/settings", home + "/dotfiles/settings"},
      {"a file replaced through a link", home + "/config/settings", home + "/dotfiles/settings"},
  };
  const Bytes data = BytesOf("the data");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testenv::FileCallRecord record;
    ASSERT_TRUE(FolderItem(c.written).WriteReplacing(data));
    const auto& calls = record.Calls();
    std::vector<std::string> kinds;
    for (const auto& call : calls) kinds.push_back(testenv::FileCallRecord::NameOf(call.kind));
    ASSERT_EQ(kinds, (std::vector<std::string>{"create", "write", "sync-data", "rename", "open", "sync-folder"}));
    const std::string temp = calls[0].path;
    EXPECT_EQ(calls[1].path, temp);
    EXPECT_EQ(calls[2].path, temp) << "the temporary file's data is synced";
    EXPECT_EQ(calls[3].path, temp);
    EXPECT_TRUE(Same(calls[3].to, c.file)) << calls[3].to;
    EXPECT_TRUE(Same(calls[5].path, fs::path(c.file).parent_path().string()))
        << calls[5].path << ": the folder of the renamed file is synced";
    EXPECT_EQ(calls[5].error, 0);
    EXPECT_EQ(FolderItem(c.file).ReadAll(), data);
  }
  EXPECT_TRUE(fs::is_symlink(home + "/config/settings"));
}

// A folder that takes shorter names than the limit it reports (a name of
// many characters outside ASCII on a FAT file system) refuses a temporary
// name as too long: the save asks again with the file's name cut shorter,
// between two characters, until the folder takes it.
TEST(Files, ATemporaryNameTheFolderRefusesAsTooLongIsCutShorter) {
  using Kind = seams::FileCall::Kind;
  const FolderItem dir(testenv::MakeTempDir("fat"));
  std::string euros;
  for (int i = 0; i < 60; ++i) euros += "\xE2\x82\xAC";  // €, three bytes
  struct Case {
    std::string name;
    std::size_t takes;  // the longest name the folder takes
    bool saved;
  };
  const Case cases[] = {
      {std::string(200, 'a'), 100, true},
      {euros, 100, true},
      {"e" + euros, 101, true},
      {"short.dat", 20, true},
      {"bare.dat", 14, true},  // the temporary name keeps nothing of the file's
      {"none.dat", 13, false},
  };
  const Bytes old = BytesOf("the old file");
  const Bytes fresh = BytesOf("the new file");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name.size() << " bytes into names of at most " << c.takes);
    const FolderItem f = dir.Child(c.name);
    ASSERT_TRUE(f.WriteReplacing(old));
    std::size_t refused = 0;
    std::string why;
    bool saved;
    std::vector<std::string> made;  // the names of the temporary files made
    {
      testenv::FileCallRecord record;
      testenv::FileCallFault fault([&](seams::FileCall& call) {
        if (call.kind == Kind::Create && std::filesystem::path(call.path).filename().string().size() > c.takes) {
          call.error = ENAMETOOLONG;
          ++refused;
        }
      });
      saved = f.WriteReplacing(fresh, &why);
      for (const auto& call : record.Calls())
        if (call.kind == Kind::Create) made.push_back(std::filesystem::path(call.path).filename().string());
    }
    EXPECT_EQ(saved, c.saved) << why;
    EXPECT_GT(refused, 0u);
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{c.name}) << "no temporary file is left";
    if (!c.saved) {
      EXPECT_EQ(why, std::strerror(ENAMETOOLONG));
      EXPECT_EQ(f.ReadAll(), old);
    } else {
      EXPECT_EQ(f.ReadAll(), fresh);
      ASSERT_EQ(made.size(), 1u) << "a temporary file made at the first name the folder takes";
      const std::string& temporary = made[0];
      const std::string kept = temporary.substr(0, temporary.rfind(".velmor-"));
      EXPECT_LE(temporary.size(), c.takes) << temporary;
      EXPECT_EQ(c.name.substr(0, kept.size()), kept) << temporary;
      // One character shorter would not have been refused.
      EXPECT_GT(temporary.size() + 3, c.takes) << temporary;
      ASSERT_LT(kept.size(), c.name.size());
      EXPECT_NE(static_cast<unsigned char>(c.name[kept.size()]) & 0xC0, 0x80) << "cut between two characters";
    }
    std::filesystem::remove(f.Path());
  }
}

// A save leaves the file to its owner and group: root's save of a user's
// settings or puzzle file (an administrator's, or one run with sudo) does
// not take it from the user.
TEST(Files, ASaveByRootKeepsTheFilesOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner; this run is uid " << ::geteuid();
  namespace fs = std::filesystem;
  const FolderItem dir(testenv::MakeTempDir("owners"));
  fs::create_symlink("theirs.dat", dir.Child("to-theirs").Path());
  const testenv::UserIds nobody = testenv::OrdinaryUser();
  struct Case {
    const char* written;  // through a link to theirs.dat, or the file itself
    uid_t owner;
    gid_t group;
    int mode;
  };
  const Case cases[] = {
      {"theirs.dat", 12345, 23456, 0640},         {"theirs.dat", nobody.uid, nobody.gid, 0600},
      {"theirs.dat", 0, 23456, 0660},             {"theirs.dat", 12345, 0, 0604},
      {"theirs.dat", 12345, 23456, 0755},         {"to-theirs", 12345, 23456, 0644},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.written << " of " << c.owner << ":" << c.group << ", mode " << std::oct
                                    << c.mode);
    const std::string file = dir.Child("theirs.dat").Path();
    ASSERT_TRUE(FolderItem(file).WriteReplacing(BytesOf("old")));
    ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(file.c_str(), mode_t(c.mode)), 0);
    std::string why;
    ASSERT_TRUE(dir.Child(c.written).WriteReplacing(BytesOf("new"), &why)) << why;
    struct stat st {};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, c.owner);
    EXPECT_EQ(st.st_gid, c.group);
    EXPECT_EQ(int(st.st_mode & 07777), c.mode);
    EXPECT_EQ(FolderItem(file).ReadAll(), BytesOf("new"));
    EXPECT_EQ(NamesIn(dir.Path()), (std::set<std::string>{"theirs.dat", "to-theirs"}));
  }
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

// The clock the yields' period is measured by, for a test's length: time
// stands still unless the test moves it.
class YieldClock {
 public:
  YieldClock() {
    now_ = 1000;
    seams::SetYieldClock([] { return now_; });
  }
  ~YieldClock() { seams::SetYieldClock(nullptr); }
  YieldClock(const YieldClock&) = delete;
  YieldClock& operator=(const YieldClock&) = delete;
  // Well past the period of the yields.
  void PassAPeriod() const { now_ += 1000; }

 private:
  static inline std::int64_t now_ = 0;
};

// Counts the events it posted that the event loop has handled; those still
// waiting when it goes are handled then.
struct PostedEvents {
  PostedEvents() = default;
  ~PostedEvents() { QCoreApplication::sendPostedEvents(); }
  PostedEvents(const PostedEvents&) = delete;
  PostedEvents& operator=(const PostedEvents&) = delete;
  int handled = 0;
  void Post() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { ++handled; }, Qt::QueuedConnection);
  }
};

// A yield that handles the waiting events, made due or with its period
// passed, starts the period anew: the yields right after it handle none,
// until the period has passed again.
TEST(Threads, AfterAYieldThatHandlesEventsTheNextWaitsForThePeriod) {
  const YieldClock clock;
  PostedEvents events;
  RunWorker([&] {
    seams::MakeNextYieldDue();
    Yield();
    events.Post();
    Yield();
    Yield();
    EXPECT_EQ(events.handled, 0) << "the yield made due left the next ones due";
    clock.PassAPeriod();
    Yield();
    EXPECT_EQ(events.handled, 1) << "the period has passed";
    events.Post();
    Yield();
    EXPECT_EQ(events.handled, 1) << "the period did not start anew";
  });
}

// A yield made due that comes under an EventHold handles nothing and leaves
// the next yield due: once the hold has ended, the first yield handles what
// waits, though no period has passed.
TEST(Threads, AYieldUnderAHoldLeavesTheNextOneDue) {
  const YieldClock clock;
  PostedEvents events;
  RunWorker([&] {
    events.Post();
    seams::MakeNextYieldDue();
    {
      const EventHold hold;
      Yield();
      EXPECT_EQ(events.handled, 0);
    }
    Yield();
    EXPECT_EQ(events.handled, 1) << "the held yield used up the due mark";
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
