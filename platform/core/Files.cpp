#include "platform/core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace platform {
namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A replacing write's temporary file: the name of the file it replaces,
// kTempInfix and kTempSuffix letters or digits.
constexpr const char* kTempInfix = ".velmor-";
constexpr int kTempSuffix = 6;

QString TemporaryNameOf(const QString& name) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString t = name + QLatin1String(kTempInfix);
  for (int i = 0; i < kTempSuffix; ++i)
    t += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
  return t;
}

// A failed write: its reason for whoever asked, and false.
bool Failed(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return false;
}

std::filesystem::path FsPath(const QString& s) {
#if defined(Q_OS_WIN)
  return std::filesystem::path(s.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(s).toStdString());
#endif
}
}  // namespace

std::string FolderItem::Name() const { return QFileInfo(Q(path_)).fileName().toStdString(); }

FolderItem FolderItem::Child(const std::string& name) const {
  if (path_.empty()) return FolderItem();
  return FolderItem(QDir(Q(path_)).filePath(Q(name)).toStdString());
}

FolderItem FolderItem::Parent() const {
  if (path_.empty()) return FolderItem();
  return FolderItem(QFileInfo(Q(path_)).absolutePath().toStdString());
}

bool FolderItem::Exists() const { return !path_.empty() && QFileInfo::exists(Q(path_)); }

bool FolderItem::IsFolder() const { return !path_.empty() && QFileInfo(Q(path_)).isDir(); }

bool FolderItem::CreateFolder() const {
  if (path_.empty()) return false;
  return QDir().mkpath(Q(path_));
}

std::optional<Bytes> FolderItem::ReadAll(std::uint64_t most, bool* tooLarge) const {
  if (tooLarge) *tooLarge = false;
  if (path_.empty()) return std::nullopt;
  // Only a regular file is read: a folder, a pipe or a device in its place
  // counts as no file (a pipe would wait for a writer for ever).
  QFileInfo info(Q(path_));
  if (!info.exists() || !info.isFile()) return std::nullopt;
  const auto refused = [tooLarge]() -> std::optional<Bytes> {
    if (tooLarge) *tooLarge = true;
    return std::nullopt;
  };
  // The size the system records decides before anything is read.
  if (info.size() < 0 || static_cast<std::uint64_t>(info.size()) > most) return refused();
  // Unbuffered, so that no read-ahead takes more than is asked for.
  QFile f(Q(path_));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  // A file that has grown since shows in one byte beyond the bound.
  const std::uint64_t limit = most == std::numeric_limits<std::uint64_t>::max() ? most : most + 1;
  constexpr std::uint64_t kChunk = 64 * 1024;
  Bytes all;
  all.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(info.size()) + 1, limit)));
  while (all.size() < limit) {
    const std::size_t have = all.size();
    const std::uint64_t want = std::min<std::uint64_t>(kChunk, limit - have);
    all.resize(have + static_cast<std::size_t>(want));
    const qint64 k = f.read(reinterpret_cast<char*>(all.data() + have), static_cast<qint64>(want));
    if (k < 0) return std::nullopt;
    all.resize(have + static_cast<std::size_t>(k));
    if (k == 0) break;
  }
  if (all.size() > most) return refused();
  return all;
}

bool FolderItem::WriteReplacing(const Bytes& data, std::string* why) const {
  if (path_.empty()) return Failed(why, std::strerror(ENOENT));
  // A link is followed to the file it names, which is the one replaced.
  QFileInfo target(Q(path_));
  for (int depth = 0; target.isSymLink(); ++depth) {
    if (depth == 128) return Failed(why, std::strerror(ELOOP));
    target.setFile(target.symLinkTarget());
  }
  if (target.isDir()) return Failed(why, std::strerror(EISDIR));
  if (target.exists() && !target.isWritable()) return Failed(why, std::strerror(EACCES));
  const QDir dir = target.absoluteDir();
  const QString name = target.fileName();
  const QString finalPath = dir.filePath(name);

  // A temporary file of a name no file has yet, beside the file. It is the
  // only file this write ever removes, and only when it does not take the
  // file's place: a file of a similar name (the user's own, or the temporary
  // file of another copy of the program writing the same file now) is never
  // touched. A write stopped between its last byte and the rename leaves its
  // complete temporary file behind.
  QFile f;
  for (int attempt = 0;; ++attempt) {
    f.setFileName(dir.filePath(TemporaryNameOf(name)));
    // Unbuffered, so that every byte reaches the system in write() and a
    // refused write (a full disk, a file-size limit) shows in its count.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
    if (attempt == 20 || !f.exists()) return Failed(why, f.errorString().toStdString());  // the folder refuses, or no free name
  }
  if (target.exists()) f.setPermissions(target.permissions());
  // A write cut short (a full disk, a file-size limit) is followed by one
  // for the rest, which the system refuses with its reason.
  const qint64 n = static_cast<qint64>(data.size());
  qint64 written = 0;
  for (qint64 k = 0; written < n; written += k) {
    k = f.write(reinterpret_cast<const char*>(data.data()) + written, n - written);
    if (k <= 0) break;
  }
  bool ok = written == n && f.flush() && f.error() == QFileDevice::NoError;
  std::string reason = ok ? std::string() : f.errorString().toStdString();
#if defined(Q_OS_UNIX)
  // Some file systems report a full disk only when the data is synced.
  if (ok && ::fsync(f.handle()) != 0 && errno != EINVAL && errno != EROFS) {
    ok = false;
    reason = std::strerror(errno);
  }
#endif
  f.close();
  if (ok && f.error() != QFileDevice::NoError) {
    ok = false;
    reason = f.errorString().toStdString();
  }
  // Only a complete file takes the place of the old one, in one step.
  std::error_code ec;
  if (ok) std::filesystem::rename(FsPath(f.fileName()), FsPath(finalPath), ec);
  if (!ok || ec) {
    f.remove();
    return Failed(why, ok ? ec.message() : reason);
  }
  return true;
}

FolderItem HomeFolder() { return FolderItem(QDir::homePath().toStdString()); }

FolderItem ConfigFolder() {
  std::string dir;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
    dir = xdg;
  else
    dir = QDir(QDir::homePath()).filePath(".config").toStdString();
  FolderItem f(dir);
  f.CreateFolder();
  return f;
}

}  // namespace platform
