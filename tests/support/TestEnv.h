#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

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
// The folder of the tests' temporary homes: the build folder's test-tmp,
// which the test command empties before it runs the tests.
std::string TestTmpRoot();
// Where tests save pictures worth looking at: $VELMOR_SHOT_DIR when set,
// otherwise a folder in the temporary home (removed with it).
std::string ShotDir();

// For a test of what the system refuses an ordinary user (a read-only folder
// or file), which root's rights would let through. Run by root, it runs the
// current test again in a child test process that has dropped to the
// ordinary user `nobody` before it started, takes the child's result for the
// test's (its failures, or its skip), and returns true: the test then
// returns at once. Where no such child can be made (the drop is refused, or
// the child cannot reach its folder or the test program), the test is
// skipped with the reason. Run by anyone else, it returns false and the test
// goes on in this process. Use it first thing in the test:
//   if (testenv::RanAsOrdinaryUser()) return;
bool RanAsOrdinaryUser();
// The ordinary user RanAsOrdinaryUser() runs a test as: `nobody`, and its
// group.
struct UserIds {
  uid_t uid;
  gid_t gid;
};
UserIds OrdinaryUser();
// The same for a test that needs what only root can make (a file of another
// owner, of a group of the user's): run by root, `prepare` is called first,
// as root, with a new empty folder, and the child is a member of `groups`
// beside the ordinary user's own group. The child finds that folder as
// PreparedFolder().
bool RanAsOrdinaryUser(const std::function<void(const std::string& folder)>& prepare,
                       const std::vector<gid_t>& groups = {});
// In a test run again by RanAsOrdinaryUser(prepare, groups): the folder that
// `prepare` was given. Empty in any other run, where nothing was prepared.
std::string PreparedFolder();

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
