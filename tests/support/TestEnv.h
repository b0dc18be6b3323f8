#pragma once
#include <signal.h>
#include <sys/resource.h>

#include <string>

namespace testenv {
// Gives this test process a fresh, empty HOME and XDG_CONFIG_HOME, so that no
// test sees the settings of another test or of the user. The folder is
// removed as the process exits; the folder of a test process started by
// another one lies inside that one's and goes with it.
void IsolateHome();
// The temporary home folder made by IsolateHome().
const std::string& HomeDir();
// A new empty folder inside the temporary home, named `name` and six
// characters: each call makes another, so a test that runs again in the same
// process (--gtest_repeat) finds nothing of its earlier run.
std::string MakeTempDir(const std::string& name);
// Where tests save pictures worth looking at: $VELMOR_SHOT_DIR when set,
// otherwise a folder in the temporary home (removed with it).
std::string ShotDir();

// While alive, no file this process writes can grow past `bytes`: the system
// refuses the write that would (EFBIG, with SIGXFSZ ignored), cut short as a
// full disk cuts it. Unavailable() says why the limit could not be set, or is
// empty when it is in force.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  const std::string& Unavailable() const { return why_; }

 private:
  void Restore();
  rlimit old_{};
  struct sigaction oldAction_{};
  bool limited_ = false;
  bool handlerSet_ = false;
  std::string why_;
};
}
