#pragma once
// Files and folders.
//
// A path is the system's own bytes for the file's name (as the system's
// calls take it and as $HOME or $XDG_CONFIG_HOME hold it), which need not be
// valid UTF-8: a folder made in another locale is used under its own name.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/BinaryStream.h"

namespace platform {

class FolderItem {
 public:
  FolderItem() = default;
  explicit FolderItem(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  std::string Name() const;
  bool IsValid() const { return !path_.empty(); }
  FolderItem Child(const std::string& name) const;
  FolderItem Parent() const;
  bool Exists() const;
  bool IsFolder() const;
  // Creates this folder and any missing parents; true when it exists afterwards.
  bool CreateFolder() const;

  // Reads the whole file when it holds at most `most` bytes. Empty when it is
  // missing, not a regular file (a folder, a pipe, a device), unreadable or
  // larger than that. A file the system records as larger is refused
  // without reading a byte of it, and the read stops after `most` + 1 bytes,
  // so a file that grows while it is read is refused too: a huge file never
  // takes its size in memory. When `tooLarge` is given, it says whether the
  // file was refused for its size.
  std::optional<Bytes> ReadAll(std::uint64_t most = std::numeric_limits<std::uint64_t>::max(),
                               bool* tooLarge = nullptr) const;
  // Writes data to a temporary file in the same folder and renames it over
  // this file only when complete. On any failure the old file is untouched
  // and false is returned.
  //
  // A link (or a chain of links, relative or absolute) is followed: the file
  // it names is the one replaced and the link stays. Only a regular file or
  // a missing path is replaced; a folder fails with "Is a directory" and
  // anything else (a pipe, a socket, a device) with "not a regular file". A
  // file the user may not write fails with "Permission denied".
  //
  // The temporary file is named after the file: its name + ".velmor-" + six
  // letters or digits, of a name no file had yet, with the file's name cut
  // short (between two characters) where the folder's limit on a name's
  // length needs it. The write removes that file of its own when it fails or
  // the rename does not happen, and no other file ever, whatever its name.
  //
  // The new file has the permission bits (read, write, execute) of the file
  // it replaces, never its set-user-ID or set-group-ID bit; a new file has
  // those the user's umask leaves of 0666. The data is synced before the
  // rename and the folder after it; a folder that cannot be synced does not
  // fail the write. When `why` is given, a failure puts the reason there:
  // the system's ("Permission denied", "No space left on device") or "not a
  // regular file".
  bool WriteReplacing(const Bytes& data, std::string* why = nullptr) const;

 private:
  std::string path_;
};

// The most bytes the program reads of a settings or puzzle file: a bound on
// the memory a read takes, far above any file the program writes. It does
// not judge a file: a longer file is refused from its size, unread, and a
// file within it is judged by its reader (which ignores bytes after the
// records it knows).
inline constexpr std::uint64_t kMostReadBytes = 1024 * 1024;

// The user's home folder ($HOME).
FolderItem HomeFolder();
// The user's configuration folder ($XDG_CONFIG_HOME when it is an absolute
// path, otherwise ~/.config), created when missing.
FolderItem ConfigFolder();

namespace seams {
// The steps of a replacing write that the system may refuse, in their order.
enum class WriteStep { Data, DataSync, Rename, FolderSync };
// Called before each step of every replacing write (before each write call
// of the data); an errno value returned makes that step fail with it as the
// system would, 0 lets it run. nullptr removes it.
void SetReplacingWriteFault(std::function<int(WriteStep)> fault);
}  // namespace seams

}  // namespace platform
