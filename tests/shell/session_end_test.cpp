// A run ended from outside keeps its play: the program started as a child
// process, a move played, then SIGTERM, SIGHUP or SIGINT: the program quits
// with status 0 and its settings file holds the move. A failed write then
// goes to standard error and nothing waits for anyone; a signal that comes
// while a close waits on its message ends the run without writing again.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/Preferences.h"
#include "support/TestEnv.h"

extern char** environ;

namespace {

using Bytes = std::vector<unsigned char>;

// The longest a child may take to come to the next step. Only a child that
// has stopped working comes near it; it is a bound, never a measure.
constexpr std::chrono::seconds kBound{120};

// A child process with its own home and configuration folder, headless; its
// standard output and error are read by the test.
class ProgramRun {
 public:
  ProgramRun(const std::string& program, const std::vector<std::string>& args, const std::string& home) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    if (::pipe2(err, O_CLOEXEC) != 0) {
      ::close(out[0]);
      ::close(out[1]);
      return;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    posix_spawn_file_actions_adddup2(&files, err[1], 2);
    // The child takes the signals as a program started from a desktop does,
    // whatever this test process was started with.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) sigaddset(&defaults, s);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR" && name != "QT_QPA_PLATFORM")
        env.push_back(entry);
    }
    env.push_back("HOME=" + home);
    env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    env.push_back("XDG_RUNTIME_DIR=" + home);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    if (posix_spawn(&pid_, program.c_str(), &files, &attr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  ~ProgramRun() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  const std::string& Out() const { return outText_; }
  const std::string& Err() const { return errText_; }

  // Reads what the child writes until `done` holds (asked after each read,
  // and at least every 20 ms), the bound passes, or the child has closed
  // its output and `done` still does not hold. Returns whether it holds.
  bool ReadUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kBound;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
      const int n = ::poll(fds, 2, 20);
      if (n < 0 && errno != EINTR) return false;
      bool open = false;
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0) continue;
        if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
          char buffer[4096];
          const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
          if (got > 0)
            (i == 0 ? outText_ : errText_).append(buffer, std::size_t(got));
          else if (got == 0)
            (i == 0 ? out_ : err_) = CloseFd(fds[i].fd);
        }
        if ((i == 0 ? out_ : err_) >= 0) open = true;
      }
      if (!open && !ProcessRuns()) return done();
    }
    return true;
  }

  // The first line of the standard output that starts with `prefix`,
  // waiting for it; empty when the child never writes one.
  std::string Line(const std::string& prefix) {
    std::string line;
    ReadUntil([&] {
      std::istringstream in(outText_);
      for (std::string l; std::getline(in, l);)
        if (l.rfind(prefix, 0) == 0 && in.good()) {
          line = l;
          return true;
        }
      return false;
    });
    return line;
  }

  // Waits for the child's end and gives its wait status; nullopt when it
  // was still running at the bound (it is killed then).
  std::optional<int> Wait() {
    ReadUntil([&] { return !ProcessRuns(); });
    if (!ended_) return std::nullopt;
    ReadUntil([&] { return out_ < 0 && err_ < 0; });
    return status_;
  }

 private:
  static int CloseFd(int fd) {
    ::close(fd);
    return -1;
  }
  bool ProcessRuns() {
    if (ended_) return false;
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return !ended_;
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  bool ended_ = false;
  int status_ = 0;
  std::string outText_, errText_;
};

std::string NewHome() {
  static int serial = 0;
  const std::string home = testenv::MakeTempDir("session" + std::to_string(++serial));
  std::filesystem::create_directories(home + "/.config");
  ::chmod(home.c_str(), 0700);  // the toolkit wants its runtime folder private
  return home;
}

std::string SettingsPath(const std::string& home) { return home + "/.config/" + Preferences::SettingsFileName; }

std::optional<Bytes> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What a settings file holds of the Sudoku: its input mode and the value of
// one square. The Sudoku follows the 14 bytes of the window's part: a head
// of 7 bytes (its input mode the third), then the squares row by row, each
// Fixed, Solution, Value, nine marks, a text after its length, and Spare.
struct SudokuSeen {
  bool keyboardMode = false;
  int value = 0;
};
std::optional<SudokuSeen> SudokuInFile(const Bytes& file, int row, int col) {
  constexpr std::size_t kHead = 14, kSquares = kHead + 7;
  if (file.size() < kSquares) return std::nullopt;
  SudokuSeen seen;
  seen.keyboardMode = file[kHead + 2] == 1;
  std::size_t at = kSquares;
  for (int i = 0; i < row * 9 + col; ++i) {
    if (at + 13 >= file.size()) return std::nullopt;
    at += 14 + file[at + 12];
  }
  if (at + 2 >= file.size()) return std::nullopt;
  seen.value = static_cast<signed char>(file[at + 2]);
  return seen;
}

std::string Describe(const std::optional<int>& status) {
  if (!status) return "still running";
  if (WIFEXITED(*status)) return "exited with " + std::to_string(WEXITSTATUS(*status));
  if (WIFSIGNALED(*status)) return std::string("ended by ") + strsignal(WTERMSIG(*status));
  return "ended somehow";
}

bool ExitedWithZero(const std::optional<int>& status) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

constexpr const char* kNotKept = "could not be written";

struct Played {
  int row = -1, col = -1, digit = 0;
};
std::optional<Played> ParsePlayed(const std::string& line) {
  Played p;
  std::istringstream in(line);
  std::string word;
  if (!(in >> word >> p.row >> p.col >> p.digit) || word != "played") return std::nullopt;
  return p;
}

TEST(SessionEnd, ASignalQuitsAsACloseDoesAndTheSettingsHoldTheMove) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string home = NewHome();
    ProgramRun run(VELMOR_SESSION_CHILD, {}, home);
    ASSERT_TRUE(run.Started());
    const std::optional<Played> played = ParsePlayed(run.Line("played "));
    ASSERT_TRUE(played) << "the run played no move; its errors:\n" << run.Err();
    ASSERT_GE(played->row, 0);
    ASSERT_EQ(played->digit, 7);
    ASSERT_FALSE(std::filesystem::exists(SettingsPath(home))) << "nothing is written before the end";

    ASSERT_EQ(::kill(run.Pid(), signal), 0);
    const std::optional<int> status = run.Wait();
    EXPECT_TRUE(ExitedWithZero(status)) << Describe(status) << "\n" << run.Err();
    const std::optional<Bytes> file = ReadFile(SettingsPath(home));
    ASSERT_TRUE(file) << "no settings file";
    const std::optional<SudokuSeen> sudoku = SudokuInFile(*file, played->row, played->col);
    ASSERT_TRUE(sudoku);
    EXPECT_TRUE(sudoku->keyboardMode);
    EXPECT_EQ(sudoku->value, 7);
    EXPECT_EQ(Count(run.Err(), kNotKept), 0) << run.Err();
  }
}

TEST(SessionEnd, TheProgramWritesItsSettingsWhenEndedBySIGTERM) {
  const std::string home = NewHome();
  ProgramRun run(VELMOR_PROGRAM, {}, home);
  ASSERT_TRUE(run.Started());
  // The program catches SIGTERM once its window is open and the settings
  // are read; the system shows which signals a process catches.
  const std::string status = "/proc/" + std::to_string(run.Pid()) + "/status";
  const auto catchesSigterm = [&] {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return 0ull;
  };
  ASSERT_TRUE(run.ReadUntil([&] { return catchesSigterm() != 0; })) << run.Err();
  ASSERT_FALSE(std::filesystem::exists(SettingsPath(home)));
  ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
  const std::optional<int> end = run.Wait();
  EXPECT_TRUE(ExitedWithZero(end)) << Describe(end) << "\n" << run.Err();
  const std::optional<Bytes> file = ReadFile(SettingsPath(home));
  ASSERT_TRUE(file) << "no settings file";
  EXPECT_EQ(file->size(), 7799u) << "a first run's settings";
}

// The settings file cannot be replaced: a folder stands in its place.
void BlockSettingsFile(const std::string& home) { std::filesystem::create_directories(SettingsPath(home)); }

TEST(SessionEnd, AFailedWriteAtASignalGoesToStandardErrorOnceAndNothingWaits) {
  const std::string home = NewHome();
  BlockSettingsFile(home);
  ProgramRun run(VELMOR_SESSION_CHILD, {}, home);
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(ParsePlayed(run.Line("played "))) << run.Err();
  ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
  // A message waiting for the user would hold the run up to the bound.
  const std::optional<int> status = run.Wait();
  EXPECT_TRUE(ExitedWithZero(status)) << Describe(status) << "\n" << run.Err();
  EXPECT_EQ(Count(run.Err(), kNotKept), 1) << run.Err();
  EXPECT_NE(run.Err().find(std::strerror(EISDIR)), std::string::npos) << run.Err();
  EXPECT_NE(run.Err().find(SettingsPath(home)), std::string::npos) << run.Err();
}

TEST(SessionEnd, ASignalWhileACloseWaitsOnItsMessageEndsTheRunWithoutWritingAgain) {
  const std::string home = NewHome();
  BlockSettingsFile(home);
  ProgramRun run(VELMOR_SESSION_CHILD, {"close"}, home);
  ASSERT_TRUE(run.Started());
  ASSERT_FALSE(run.Line("waiting on the close").empty()) << "the close did not wait on its message\n" << run.Err();
  ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
  const std::optional<int> status = run.Wait();
  EXPECT_TRUE(ExitedWithZero(status)) << Describe(status) << "\n" << run.Err();
  // The close told its failure in its message; neither the signal nor the
  // end of the event loop wrote again.
  EXPECT_EQ(Count(run.Err(), kNotKept), 0) << run.Err();
}

}  // namespace
