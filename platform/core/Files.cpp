#include "platform/core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace platform {
namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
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

std::optional<Bytes> FolderItem::ReadAll() const {
  if (path_.empty()) return std::nullopt;
  // Only a regular file is read: a folder, a pipe or a device in its place
  // counts as no file (a pipe would wait for a writer for ever).
  QFileInfo info(Q(path_));
  if (!info.exists() || !info.isFile()) return std::nullopt;
  QFile f(Q(path_));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray all = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return Bytes(all.begin(), all.end());
}

bool FolderItem::WriteReplacing(const Bytes& data) const {
  if (path_.empty()) return false;
  if (QFileInfo(Q(path_)).isDir()) return false;
  QSaveFile f(Q(path_));
  // Unbuffered, so that every byte reaches the system in write() and a
  // refused write (a full disk, a file-size limit) shows in its count; a
  // buffered write would only be handed on inside commit(), which renames
  // the cut-short file over the old one without checking.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const qint64 n = static_cast<qint64>(data.size());
  bool ok = f.write(reinterpret_cast<const char*>(data.data()), n) == n && f.flush() &&
            f.error() == QFileDevice::NoError;
#if defined(Q_OS_UNIX)
  // Some file systems report a full disk only when the data is synced.
  if (ok && ::fsync(f.handle()) != 0 && errno != EINVAL && errno != EROFS) ok = false;
#endif
  if (!ok) {
    f.cancelWriting();
    f.commit();  // with writing cancelled, removes the temporary file only
    return false;
  }
  return f.commit();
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
