#pragma once
// Files and folders.
#include <cstdint>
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
  // and false is returned. The temporary file is named after this file:
  // Name() + ".velmor-" + six letters or digits, of a name no file had yet.
  // The write removes that file of its own when it fails or the rename does
  // not happen, and no other file ever, whatever its name. When `why` is
  // given, a failure puts the system's reason there ("Permission denied",
  // "No space left on device").
  bool WriteReplacing(const Bytes& data, std::string* why = nullptr) const;

 private:
  std::string path_;
};

// The user's home folder.
FolderItem HomeFolder();
// The user's configuration folder ($XDG_CONFIG_HOME, default ~/.config),
// created when missing.
FolderItem ConfigFolder();

}  // namespace platform
