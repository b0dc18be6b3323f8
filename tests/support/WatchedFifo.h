#pragma once
// A named pipe that the code under test must never open for reading. An
// open for reading waits until a writer comes, so code that made one would
// hang the test for ever; instead, while the watch lives, a thread of its
// own comes as the writer of every such reader: it opens the pipe for
// writing without waiting (which the system refuses while no reader has it
// open) and closes it again at once, so that the reader's open returns and
// its read finds the pipe's end. Each time the writer finds a reader is
// counted.
// The pipe goes with the watch.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testenv {

class WatchedFifo {
 public:
  // Makes the pipe at `path`, which must not exist yet.
  explicit WatchedFifo(std::string path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0644) == 0;
    if (made_) writer_ = std::thread([this] { ReleaseReaders(); });
  }
  ~WatchedFifo() {
    Stop();
    if (made_) ::unlink(path_.c_str());
  }
  WatchedFifo(const WatchedFifo&) = delete;
  WatchedFifo& operator=(const WatchedFifo&) = delete;

  bool Made() const { return made_; }
  const std::string& Path() const { return path_; }
  // How many times the writer has found a reader so far: none unless
  // something opened the pipe for reading.
  int Readers() const { return readers_; }
  // Ends the watch: a reader that comes later waits.
  void Stop() {
    stop_ = true;
    if (writer_.joinable()) writer_.join();
  }

 private:
  void ReleaseReaders() {
    while (!stop_) {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        ++readers_;
        ::close(fd);
      } else {
        // No reader waits (ENXIO). How soon the next try comes decides
        // nothing but how long a reader waits for its release.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> readers_{0};
  std::thread writer_;
};

}  // namespace testenv
