#include "support/TestEnv.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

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
  const char* parent = std::getenv("VELMOR_TEST_HOME");
  g_home = NewFolder(parent && *parent && std::filesystem::is_directory(parent) ? parent : "/tmp", "velmor-test-");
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
