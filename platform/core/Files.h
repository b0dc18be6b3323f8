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
  // larger than that, or when a read of it fails before the end. Only a
  // regular file is ever opened: what is not one is known from its kind
  // alone, so that a device is never opened (an open may act on it) and
  // never becomes the program's terminal. A file the system records as
  // larger is refused without reading a byte of it, and the read stops after
  // `most` + 1 bytes, so a file that grows while it is read is refused too: a
  // huge file never takes its size in memory. When `tooLarge` is given, it
  // says whether the file was refused for its size.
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
  // length needs it. A folder that refuses the name as too long although its
  // limit allows it (some file systems report more than they take) is asked
  // again with the file's name cut one character shorter each time, until a
  // name is taken or nothing of the file's name is left. The write removes
  // that file of its own when it fails or the rename does not happen, and no
  // other file ever, whatever its name.
  //
  // The new file has the owner and the group of the file it replaces as far
  // as the system lets the user give them: root gives both, an ordinary user
  // the group when a member of it. What cannot be given is as for a new file
  // of the user's in that folder. It has the permission bits (read, write,
  // execute) of the file it replaces, never its set-user-ID or set-group-ID
  // bit; a new file has those the user's umask leaves of 0666. The data is
  // synced before the rename and the folder after it; a folder that cannot
  // be synced does not fail the write. When `why` is given, a failure puts
  // the reason there: the system's ("Permission denied", "No space left on
  // device") or "not a regular file".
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
// A call the file code makes to the system, as the two seams below see it.
struct FileCall {
  enum class Kind {
    Open,        // ReadAll's open of the file, or the open of a folder to sync it
    Create,      // the creation of a replacing write's temporary file
    Read,        // a read call of ReadAll
    Write,       // a write call of a replacing write's data
    DataSync,    // the sync of the temporary file's data
    Rename,      // the temporary file's rename over the file
    FolderSync,  // the sync of the folder the file was renamed in
  };
  Kind kind;
  std::string path{};     // the file or folder; a rename's temporary file
  std::string to{};       // a rename's file
  std::size_t bytes = 0;  // a read's or a write's: asked for, or done
  int error = 0;          // the errno value of a call that failed
};
// Called before each call, with the bytes the call asks for: an error set
// makes the call fail with it as the system would (nothing is opened, made,
// read or written), fewer bytes make it ask for fewer (as a write the
// system cuts short). nullptr removes it.
void SetFileCallFault(std::function<void(FileCall&)> fault);
// Called after each call the system made (not one the fault refused), with
// the bytes done and the error it failed with. nullptr removes it.
void SetFileCallWatch(std::function<void(const FileCall&)> watch);
}  // namespace seams

}  // namespace platform
