#include "platform/core/Files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {
namespace fs = std::filesystem;

// Every call below takes the path's own bytes: Qt's conversions would turn
// a name that is not UTF-8 into another name.

std::function<void(seams::FileCall&)> g_callFault;
std::function<void(const seams::FileCall&)> g_callWatch;

using Kind = seams::FileCall::Kind;

// Makes a call to the system through the seams of the calls: `call` says
// what it is and how many bytes it asks for, and `real` makes it with the
// bytes asked for, giving the system's result (below 0 with errno set when
// it fails). The fault may refuse the call or ask for fewer bytes; the
// watch sees the call as it was made. errno is the call's own afterwards.
template <class Real>
ssize_t Call(seams::FileCall call, Real&& real) {
  if (g_callFault) {
    const std::size_t asked = call.bytes;
    g_callFault(call);
    if (call.error != 0) {
      errno = call.error;
      return -1;
    }
    call.bytes = std::min(call.bytes, asked);
  }
  const ssize_t r = static_cast<ssize_t>(real(call.bytes));
  if (g_callWatch) {
    const int e = errno;
    call.error = r < 0 ? e : 0;
    if (call.kind == Kind::Read || call.kind == Kind::Write) call.bytes = r < 0 ? 0 : std::size_t(r);
    g_callWatch(call);
    errno = e;
  }
  return r;
}

// A replacing write's temporary file: the name of the file it replaces,
// kTempInfix and kTempSuffix letters or digits.
constexpr std::string_view kTempInfix = ".velmor-";
constexpr std::size_t kTempSuffix = 6;

// The longest name the folder takes.
std::size_t NameMax(const std::string& folder) {
  const long n = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return n > 0 ? std::size_t(n) : 255;
}

// A temporary name for `name` that fits in nameMax bytes: the name is cut
// short where it must be, never inside a character's bytes.
std::string TemporaryNameOf(const std::string& name, std::size_t nameMax) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::size_t added = kTempInfix.size() + kTempSuffix;
  std::size_t keep = name.size();
  if (keep + added > nameMax) {
    keep = nameMax > added ? nameMax - added : 0;
    // Back to the first byte of the character cut (a UTF-8 character is at
    // most four bytes; a name that is not UTF-8 is cut where it lies).
    for (int back = 0; back < 3 && keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80; ++back)
      --keep;
    if ((static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) keep = nameMax > added ? nameMax - added : 0;
  }
  std::string t = name.substr(0, keep);
  t += kTempInfix;
  for (std::size_t i = 0; i < kTempSuffix; ++i)
    t += kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)];
  return t;
}

// A failed write: its reason for whoever asked, and false.
bool Failed(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return false;
}

// The folder of a path, "." for a bare name.
std::string FolderOf(const std::string& path) {
  std::string d = fs::path(path).parent_path().string();
  return d.empty() ? std::string(".") : d;
}

// Makes a rename in the folder durable. A folder that cannot be synced (a
// file system without the call) leaves the rename as the system keeps it.
void SyncFolder(const std::string& folder) {
  const int fd = int(Call({Kind::Open, folder},
                          [&](std::size_t) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  if (fd < 0) return;
  (void)Call({Kind::FolderSync, folder}, [&](std::size_t) { return ::fsync(fd); });
  ::close(fd);
}
}  // namespace

std::string FolderItem::Name() const { return fs::path(path_).filename().string(); }

FolderItem FolderItem::Child(const std::string& name) const {
  if (path_.empty()) return FolderItem();
  return FolderItem((fs::path(path_) / name).string());
}

FolderItem FolderItem::Parent() const {
  if (path_.empty()) return FolderItem();
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path_), ec);
  if (ec) return FolderItem();
  p = p.lexically_normal();
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();  // "/a/b/" is "/a/b"
  return FolderItem(p.parent_path().string());
}

bool FolderItem::Exists() const {
  struct stat st {};
  return !path_.empty() && ::stat(path_.c_str(), &st) == 0;
}

bool FolderItem::IsFolder() const {
  struct stat st {};
  return !path_.empty() && ::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::CreateFolder() const {
  if (path_.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(path_), ec);
  return IsFolder();
}

std::optional<Bytes> FolderItem::ReadAll(std::uint64_t most, bool* tooLarge) const {
  if (tooLarge) *tooLarge = false;
  if (path_.empty()) return std::nullopt;
  // Only a regular file is read: a folder, a pipe or a device in its place
  // counts as no file. It is known by its kind alone and never opened: an
  // open may act on a device (a tape rewinds, a watchdog starts), and a
  // pipe would wait for a writer for ever.
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // Something else may take the file's place between the look and the
  // open: it is opened without waiting, so that a pipe holds nothing up,
  // never as the program's terminal, and looked at again once open.
  const int fd = int(Call({Kind::Open, path_}, [&](std::size_t) {
    return ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  }));
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const auto refused = [tooLarge]() -> std::optional<Bytes> {
    if (tooLarge) *tooLarge = true;
    return std::nullopt;
  };
  // The size the system records decides before anything is read.
  if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > most) return refused();
  // A file that has grown since shows in one byte beyond the bound.
  const std::uint64_t limit = most == std::numeric_limits<std::uint64_t>::max() ? most : most + 1;
  constexpr std::uint64_t kChunk = 64 * 1024;
  Bytes all;
  all.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size) + 1, limit)));
  while (all.size() < limit) {
    const std::size_t have = all.size();
    const std::uint64_t want = std::min<std::uint64_t>(kChunk, limit - have);
    all.resize(have + static_cast<std::size_t>(want));
    const ssize_t k = Call({Kind::Read, path_, {}, static_cast<std::size_t>(want)},
                           [&](std::size_t n) { return ::read(fd, all.data() + have, n); });
    if (k < 0 && errno == EINTR) {
      all.resize(have);
      continue;
    }
    if (k < 0) return std::nullopt;  // never the part read so far as the file
    all.resize(have + static_cast<std::size_t>(k));
    if (k == 0) break;
  }
  if (all.size() > most) return refused();
  return all;
}

bool FolderItem::WriteReplacing(const Bytes& data, std::string* why) const {
  if (path_.empty()) return Failed(why, std::strerror(ENOENT));
  // A link is followed to the file it names, which is the one replaced; a
  // relative link names a file from the link's own folder.
  std::string target = path_;
  struct stat st {};
  bool exists = true;
  for (int depth = 0;; ++depth) {
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno != ENOENT) return Failed(why, std::strerror(errno));
      exists = false;
      break;
    }
    if (!S_ISLNK(st.st_mode)) break;
    if (depth == 40) return Failed(why, std::strerror(ELOOP));
    std::string link(std::size_t(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) return Failed(why, std::strerror(errno));
    link.resize(std::size_t(n));
    target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
  }
  if (exists && S_ISDIR(st.st_mode)) return Failed(why, std::strerror(EISDIR));
  // A pipe, a socket or a device is never replaced by a file.
  if (exists && !S_ISREG(st.st_mode)) return Failed(why, "not a regular file");
  if (exists && ::access(target.c_str(), W_OK) != 0) return Failed(why, std::strerror(errno));
  const std::string name = fs::path(target).filename().string();
  if (name.empty()) return Failed(why, std::strerror(EISDIR));
  const std::string folder = FolderOf(target);

  // A temporary file of a name no file has yet, beside the file. It is the
  // only file this write ever removes, and only when it does not take the
  // file's place: a file of a similar name (the user's own, or the temporary
  // file of another copy of the program writing the same file now) is never
  // touched. A write stopped between its last byte and the rename leaves its
  // complete temporary file behind.
  std::size_t nameMax = NameMax(folder);
  std::string temp;
  int fd = -1;
  for (int taken = 0; fd < 0;) {
    const std::string tempName = TemporaryNameOf(name, nameMax);
    temp = folder + "/" + tempName;
    // A new file takes the mode the umask leaves of 0666; the replacing one
    // is given the old file's below, on its own descriptor.
    fd = int(Call({Kind::Create, temp}, [&](std::size_t) {
      return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    }));
    if (fd >= 0) break;
    // Some file systems take shorter names than the limit they report (a
    // name of many characters outside ASCII on a FAT one): the file's name
    // is cut a character shorter for each refusal, as far as it goes.
    if (errno == ENAMETOOLONG && tempName.size() > kTempInfix.size() + kTempSuffix) {
      nameMax = tempName.size() - 1;
      continue;
    }
    if (errno != EEXIST || taken++ == 20)
      return Failed(why, std::strerror(errno));  // the folder refuses, or no free name
  }
  if (exists) {
    // The old file's owner and group, as far as the system lets this user
    // give them: root gives both, an ordinary user the group when a member
    // of it; otherwise the file is the user's, as a new file of theirs in
    // this folder would be. Given before the mode, which a change of owner
    // may alter.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) (void)::fchown(fd, uid_t(-1), st.st_gid);
    // Exactly the old file's permission bits, as the system records them. A
    // set-user-ID or set-group-ID bit is not carried over: a file the program
    // writes never gains one. A file system without modes keeps its own.
    (void)::fchmod(fd, st.st_mode & 0777);
  }

  std::string reason;
  // Every byte goes to the system in write(); a write cut short (a full
  // disk, a file-size limit) is followed by one for the rest, which the
  // system refuses with its reason.
  const auto* p = data.data();
  std::size_t left = data.size();
  while (left > 0 && reason.empty()) {
    const ssize_t k = Call({Kind::Write, temp, {}, left}, [&](std::size_t n) { return ::write(fd, p, n); });
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      reason = std::strerror(k < 0 ? errno : EIO);
    } else {
      p += k;
      left -= std::size_t(k);
    }
  }
  // Some file systems report a full disk only when the data is synced.
  if (reason.empty()) {
    if (Call({Kind::DataSync, temp}, [&](std::size_t) { return ::fsync(fd); }) != 0 && errno != EINVAL &&
        errno != EROFS)
      reason = std::strerror(errno);
  }
  if (::close(fd) != 0 && errno != EINTR && reason.empty()) reason = std::strerror(errno);
  // Only a complete file takes the place of the old one, in one step.
  if (reason.empty()) {
    const auto rename = [&](std::size_t) { return ::rename(temp.c_str(), target.c_str()); };
    if (Call({Kind::Rename, temp, target}, rename) != 0) reason = std::strerror(errno);
  }
  if (!reason.empty()) {
    ::unlink(temp.c_str());
    return Failed(why, reason);
  }
  // The rename itself survives a power cut once its folder is synced.
  SyncFolder(folder);
  return true;
}

FolderItem HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return FolderItem(home);
  return FolderItem(QFile::encodeName(QDir::homePath()).toStdString());
}

FolderItem ConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  FolderItem f = xdg && xdg[0] == '/' ? FolderItem(xdg) : HomeFolder().Child(".config");
  f.CreateFolder();
  return f;
}

namespace seams {
void SetFileCallFault(std::function<void(FileCall&)> fault) { g_callFault = std::move(fault); }
void SetFileCallWatch(std::function<void(const FileCall&)> watch) { g_callWatch = std::move(watch); }
}  // namespace seams

}  // namespace platform
