// A replacing write under an ordinary user's rights: one that the file's or
// the folder's modes refuse (the system's reason, the old file whole, no
// temporary file left), and one of a file of someone else's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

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

namespace {
// A group the ordinary user is a member of beside its own, as a user is of
// the group of a folder shared among its members.
constexpr gid_t kStaff = 23456;
// Someone else, and a group the ordinary user is not a member of.
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 23457;

struct SharedFile {
  const char* name;
  uid_t owner;
  gid_t group;  // kept when the saver is a member
  mode_t mode;  // one that lets the saver write it
  bool groupKept;
};

// The files of others in a folder anyone may write in, made by root.
std::vector<SharedFile> SharedFiles() {
  return {
      {"staffs.dat", kOtherUser, kStaff, 0660, true},              // shared with the group
      {"roots.dat", 0, testenv::OrdinaryUser().gid, 0660, true},  // of the saver's own group
      {"strangers.dat", kOtherUser, kOtherGroup, 0666, false},     // of no group of the saver's
  };
}

void MakeSharedFiles(const std::string& folder) {
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  for (const SharedFile& f : SharedFiles()) {
    const std::string path = folder + "/" + f.name;
    std::ofstream(path) << "old";
    ASSERT_EQ(::chown(path.c_str(), f.owner, f.group), 0) << path << ": " << std::strerror(errno);
    ASSERT_EQ(::chmod(path.c_str(), f.mode), 0) << path;
  }
}
}  // namespace

// An ordinary user's save of a file of someone else's, which the system
// lets the user write but not give away: the file stays its group's when the
// user is a member of that group (a puzzle file shared in a group's folder
// stays the group's), and otherwise the save still succeeds and the file is
// the user's, as a new file of the user's there would be.
TEST(Files, AnOrdinaryUsersSaveKeepsTheGroupTheUserIsAMemberOf) {
  if (testenv::RanAsOrdinaryUser(MakeSharedFiles, {kStaff})) return;
  const std::string folder = testenv::PreparedFolder();
  if (folder.empty()) GTEST_SKIP() << "the files of other owners are made by root, and this run is not root's";
  std::vector<gid_t> groups(64);
  const int n = ::getgroups(int(groups.size()), groups.data());
  ASSERT_GE(n, 0) << std::strerror(errno);
  groups.resize(std::size_t(n));
  ASSERT_NE(std::find(groups.begin(), groups.end(), kStaff), groups.end()) << "this user is a member of the group";
  const std::string probe = folder + "/probe";
  std::ofstream(probe) << "";
  struct stat st {};
  ASSERT_EQ(::stat(probe.c_str(), &st), 0);
  const gid_t newFilesGroup = st.st_gid;
  std::filesystem::remove(probe);

  for (const SharedFile& f : SharedFiles()) {
    SCOPED_TRACE(f.name);
    const FolderItem item(folder + "/" + f.name);
    std::string why;
    ASSERT_TRUE(item.WriteReplacing(Bytes{'n', 'e', 'w'}, &why)) << why;
    ASSERT_EQ(::stat(item.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid()) << "the user's, who may not give it away";
    EXPECT_EQ(st.st_gid, f.groupKept ? f.group : newFilesGroup);
    EXPECT_EQ(st.st_mode & 07777, f.mode);
    EXPECT_EQ(item.ReadAll(), (Bytes{'n', 'e', 'w'}));
  }
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"staffs.dat", "roots.dat", "strangers.dat"}));
}
