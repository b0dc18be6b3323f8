#pragma once
// The file code's calls to the system, for as long as a test needs to see or
// refuse them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Files.h"

namespace testenv {

// While alive, every call of the file code is handed to `fault` before it is
// made, which may refuse it or make it ask for fewer bytes.
class FileCallFault {
 public:
  explicit FileCallFault(std::function<void(platform::seams::FileCall&)> fault) {
    platform::seams::SetFileCallFault(std::move(fault));
  }
  ~FileCallFault() { platform::seams::SetFileCallFault(nullptr); }
  FileCallFault(const FileCallFault&) = delete;
  FileCallFault& operator=(const FileCallFault&) = delete;
};

// While alive, keeps every call the file code made, in its order.
class FileCallRecord {
 public:
  using Kind = platform::seams::FileCall::Kind;
  FileCallRecord() {
    platform::seams::SetFileCallWatch([this](const platform::seams::FileCall& c) { calls_.push_back(c); });
  }
  ~FileCallRecord() { platform::seams::SetFileCallWatch(nullptr); }
  FileCallRecord(const FileCallRecord&) = delete;
  FileCallRecord& operator=(const FileCallRecord&) = delete;

  const std::vector<platform::seams::FileCall>& Calls() const { return calls_; }
  // The calls of the kinds given, each as a line: the kind and its paths
  // ("rename <from> <to>").
  std::vector<std::string> Lines(const std::vector<Kind>& kinds) const {
    std::vector<std::string> lines;
    for (const auto& c : calls_)
      for (Kind k : kinds)
        if (c.kind == k) lines.push_back(NameOf(k) + " " + c.path + (c.to.empty() ? "" : " " + c.to));
    return lines;
  }
  // The bytes the calls of a kind did, all together.
  std::size_t Bytes(Kind kind) const {
    std::size_t n = 0;
    for (const auto& c : calls_)
      if (c.kind == kind) n += c.bytes;
    return n;
  }
  void Clear() { calls_.clear(); }

  static std::string NameOf(Kind k) {
    switch (k) {
      case Kind::Open: return "open";
      case Kind::Create: return "create";
      case Kind::Read: return "read";
      case Kind::Write: return "write";
      case Kind::DataSync: return "sync-data";
      case Kind::Rename: return "rename";
      case Kind::FolderSync: return "sync-folder";
    }
    return "?";
  }

 private:
  std::vector<platform::seams::FileCall> calls_;
};

}  // namespace testenv
