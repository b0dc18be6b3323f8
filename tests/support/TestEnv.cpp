#include "support/TestEnv.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

extern char** environ;

namespace testenv {
namespace {
std::string g_home;

// A new folder, named `prefix` and six characters, inside `parent`.
std::string NewFolder(const std::string& parent, const std::string& prefix) {
  std::string path = parent + "/" + prefix + "XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("mkdtemp failed in " + parent + ": " + std::strerror(errno));
  return path;
}
}  // namespace

void IsolateHome() {
  // A test process started by a test (a death test's child, a program run
  // from another folder) makes its home inside the home of the process that
  // started it, which removes it with its own however the child ends.
  // Any other makes it in the build folder's test-tmp, which the test command
  // empties before it runs the tests, so that the home of a test process
  // that was killed goes with the next run.
  const char* parent = std::getenv("VELMOR_TEST_HOME");
  std::string where;
  if (parent && *parent && std::filesystem::is_directory(parent)) {
    where = parent;
  } else {
    where = VELMOR_TEST_TMP;
    std::filesystem::create_directories(where);
  }
  g_home = NewFolder(where, "velmor-test-");
  setenv("VELMOR_TEST_HOME", g_home.c_str(), 1);
  std::filesystem::create_directories(g_home + "/.config");
  setenv("HOME", g_home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (g_home + "/.config").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt's offscreen platform keeps its runtime files here.
  setenv("XDG_RUNTIME_DIR", g_home.c_str(), 1);
  // Leave the folder behind only when asked to, for debugging.
  if (!std::getenv("VELMOR_KEEP_TEST_HOME")) {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(g_home, ec);
    });
  }
}

const std::string& HomeDir() { return g_home; }

std::string TestTmpRoot() { return VELMOR_TEST_TMP; }

namespace {
// What the child of RanAsOrdinaryUser() could not do before it became the
// test program, sent back through a pipe that the program's start closes.
struct ChildFailure {
  int step;
  int error;
};
enum ChildStep { kDropGroups = 1, kDropGroup, kDropUser, kStillPrivileged, kReachFolder, kStartProgram };

const char* StepText(int step) {
  switch (step) {
    case kDropGroups: return "setgroups";
    case kDropGroup: return "setgid";
    case kDropUser: return "setuid";
    case kStillPrivileged: return "root's rights are kept after setuid";
    case kReachFolder: return "its folder cannot be reached";
    case kStartProgram: return "the test program cannot be started";
    default: return "an unknown step";
  }
}

std::string ReadToEnd(int fd) {
  std::string all;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      all.append(buffer, std::size_t(n));
    } else if (n == 0 || errno != EINTR) {
      return all;
    }
  }
}

void Skip(const std::string& why) { GTEST_SKIP() << why; }
}  // namespace

UserIds OrdinaryUser() {
  if (const passwd* pw = ::getpwnam("nobody")) return {pw->pw_uid, pw->pw_gid};
  return {65534, 65534};
}

bool RanAsOrdinaryUser() { return RanAsOrdinaryUser(nullptr); }

std::string PreparedFolder() {
  const char* folder = std::getenv("VELMOR_PREPARED_FOLDER");
  return folder ? folder : "";
}

bool RanAsOrdinaryUser(const std::function<void(const std::string& folder)>& prepare,
                       const std::vector<gid_t>& groups) {
  if (::geteuid() != 0) return false;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!test) throw std::logic_error("RanAsOrdinaryUser() outside a test");
  const uid_t uid = OrdinaryUser().uid;
  const gid_t gid = OrdinaryUser().gid;
  const std::string user = "uid " + std::to_string(uid);
  if (uid == 0) {
    Skip("not run as an ordinary user: the user nobody is root here");
    return true;
  }

  // The child's folder, its own, in this process's home. The folders of the
  // tests' homes on the way to it are made passable (not readable) for
  // others while the child runs; the folders above them are left as they are.
  const std::string folder = MakeTempDir("ordinary-user");
  if (::chown(folder.c_str(), uid, gid) != 0) {
    Skip("not run as an ordinary user: chown to " + user + ": " + std::strerror(errno));
    return true;
  }
  const std::string root = TestTmpRoot();
  std::vector<std::pair<std::string, mode_t>> opened;
  for (std::filesystem::path p = std::filesystem::path(folder).parent_path();
       p.string().size() > root.size() && p.string().compare(0, root.size() + 1, root + "/") == 0;
       p = p.parent_path()) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 && !(st.st_mode & S_IXOTH)) {
      ::chmod(p.c_str(), (st.st_mode & 07777) | S_IXOTH);
      opened.emplace_back(p.string(), st.st_mode & 07777);
    }
  }
  // What root prepares lies beside the child's folder, in this process's
  // home, which the child may pass through.
  const std::string prepared = prepare ? MakeTempDir("prepared") : std::string();
  auto tidy = [&] {
    for (const auto& [path, mode] : opened) ::chmod(path.c_str(), mode);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (!prepared.empty()) std::filesystem::remove_all(prepared, ec);
  };
  if (prepare) {
    prepare(prepared);
    if (::testing::Test::HasFatalFailure()) {
      tidy();
      return true;
    }
  }

  // Everything the child needs is made before it is forked: between fork and
  // exec it makes only system calls.
  std::string program(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size() - 1);
  if (length <= 0) {
    tidy();
    Skip(std::string("not run as an ordinary user: the test program's path: ") + std::strerror(errno));
    return true;
  }
  program.resize(std::size_t(length));
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::vector<char*> argv{program.data(), const_cast<char*>(filter.c_str()), nullptr};
  // The child makes its home in its folder; it writes no report of the
  // parent's and runs its one test whatever shard this process is.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "VELMOR_TEST_HOME" || name == "VELMOR_PREPARED_FOLDER" || name == "GTEST_OUTPUT" ||
        name == "GTEST_SHARD_INDEX" || name == "GTEST_TOTAL_SHARDS" || name == "GTEST_SHARD_STATUS_FILE")
      continue;
    env.push_back(entry);
  }
  env.push_back("VELMOR_TEST_HOME=" + folder);
  if (!prepared.empty()) env.push_back("VELMOR_PREPARED_FOLDER=" + prepared);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out[2];
  int failure[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    tidy();
    Skip(std::string("not run as an ordinary user: pipe: ") + std::strerror(errno));
    return true;
  }
  if (::pipe2(failure, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    tidy();
    Skip(std::string("not run as an ordinary user: pipe: ") + std::strerror(errno));
    return true;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    auto fail = [&](int step) {
      const ChildFailure f{step, errno};
      if (::write(failure[1], &f, sizeof f) < 0) _exit(126);
      _exit(127);
    };
    if (::dup2(out[1], 1) < 0 || ::dup2(out[1], 2) < 0) fail(kStartProgram);
    if (::setgroups(groups.size(), groups.data()) != 0) fail(kDropGroups);
    if (::setgid(gid) != 0) fail(kDropGroup);
    if (::setuid(uid) != 0) fail(kDropUser);
    if (::setuid(0) == 0 || ::geteuid() != uid) {
      errno = EPERM;
      fail(kStillPrivileged);
    }
    if (::chdir(folder.c_str()) != 0 || ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) fail(kReachFolder);
    ::execve(program.c_str(), argv.data(), envp.data());
    fail(kStartProgram);
  }
  ::close(out[1]);
  ::close(failure[1]);
  std::string failed;
  std::string output;
  int status = 0;
  if (pid > 0) {
    failed = ReadToEnd(failure[0]);
    output = ReadToEnd(out[0]);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  const int forkError = errno;
  ::close(out[0]);
  ::close(failure[0]);
  tidy();

  if (pid < 0) {
    Skip(std::string("not run as an ordinary user: fork: ") + std::strerror(forkError));
    return true;
  }
  if (failed.size() == sizeof(ChildFailure)) {
    ChildFailure f{};
    std::memcpy(&f, failed.data(), sizeof f);
    Skip("not run as an ordinary user (" + user + "): " + StepText(f.step) + ": " + std::strerror(f.error) +
         " (" + folder + ", " + program + ")");
    return true;
  }
  const std::string how = WIFEXITED(status)     ? "exit status " + std::to_string(WEXITSTATUS(status))
                          : WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                : "an unknown end";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the test run as " << user << " failed (" << how << "):\n" << output;
  } else if (output.find("[  SKIPPED ]") != std::string::npos) {
    Skip("skipped when run as " + user + ":\n" + output);
  } else if (output.find("[  PASSED  ] 1 test.") == std::string::npos) {
    ADD_FAILURE() << "the test did not run as " << user << ":\n" << output;
  } else {
    std::printf("run again as an ordinary user (%s): passed\n", user.c_str());
  }
  return true;
}

std::string MakeTempDir(const std::string& name) { return NewFolder(g_home, name + "-"); }

std::string ShotDir() {
  const char* env = std::getenv("VELMOR_SHOT_DIR");
  std::string d = (env && *env) ? std::string(env) : g_home + "/shots";
  std::filesystem::create_directories(d);
  return d;
}

FileSizeLimit::FileSizeLimit(long bytes) {
  if (getrlimit(RLIMIT_FSIZE, &old_) != 0) {
    why_ = std::string("getrlimit(RLIMIT_FSIZE): ") + std::strerror(errno);
    return;
  }
  if (old_.rlim_max != RLIM_INFINITY && old_.rlim_max < rlim_t(bytes) + 1) {
    why_ = "the hard file-size limit is below " + std::to_string(bytes + 1) + " bytes";
    return;
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  if (sigaction(SIGXFSZ, &ignore, &oldAction_) != 0) {
    why_ = std::string("SIGXFSZ cannot be ignored: ") + std::strerror(errno);
    return;
  }
  handlerSet_ = true;
  rlimit lowered = old_;
  lowered.rlim_cur = rlim_t(bytes);
  if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
    why_ = std::string("setrlimit(RLIMIT_FSIZE): ") + std::strerror(errno);
    Restore();
    return;
  }
  limited_ = true;
  // Some file systems do not enforce the limit; the probe finds out.
  const std::string probe = MakeTempDir("file-size-probe") + "/probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) {
    why_ = std::string("the probe file cannot be made: ") + std::strerror(errno);
  } else {
    const std::vector<char> data(std::size_t(bytes) + 1, 'x');
    std::size_t written = 0;
    for (ssize_t n; written < data.size(); written += std::size_t(n)) {
      n = ::write(fd, data.data() + written, data.size() - written);
      if (n <= 0) break;
    }
    ::close(fd);
    if (written > std::size_t(bytes)) why_ = "the file system here does not enforce RLIMIT_FSIZE";
  }
  std::filesystem::remove(probe);
  if (!why_.empty()) Restore();
}

FileSizeLimit::~FileSizeLimit() { Restore(); }

void FileSizeLimit::Restore() {
  if (limited_) setrlimit(RLIMIT_FSIZE, &old_);
  if (handlerSet_) sigaction(SIGXFSZ, &oldAction_, nullptr);
  limited_ = handlerSet_ = false;
}

}  // namespace testenv
