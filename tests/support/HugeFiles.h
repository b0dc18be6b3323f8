#pragma once
// Huge files for the tests of reads that must refuse them: a file made as
// large as asked without using the disk (its new bytes a hole that reads as
// zeros), and the peak of this process's memory, to see that a read did not
// take the file into memory.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace testenv {

// The bound on reads of settings and puzzle files that the README promises,
// by its figure (1 MiB): a file of exactly this size is read, one byte more
// is refused. The tests hold the program to this number, not to whatever its
// constant says.
inline constexpr std::uint64_t kPromisedReadBound = 1'048'576;

// One gibibyte: larger than any file the program writes, by far.
inline constexpr std::uint64_t kHugeFileBytes = std::uint64_t(1) << 30;

// Makes the file at path exactly `bytes` long, keeping what it holds up to
// there; bytes added are zeros and take no room on the disk.
inline bool SetFileSize(const std::string& path, std::uint64_t bytes) {
  return ::truncate(path.c_str(), static_cast<off_t>(bytes)) == 0;
}

// The most memory this process has held at once so far, in bytes.
inline std::uint64_t PeakMemoryBytes() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return std::uint64_t(u.ru_maxrss) * 1024;  // kibibytes on Linux
}

}  // namespace testenv
