// A run ended from outside keeps its play: the program started as a child
// process, a move played, then SIGTERM, SIGHUP or SIGINT: the program ends
// by that signal once its settings file holds the move (a shell shows 128
// plus the signal's number); of several signals, the first decides, also
// one that comes once a run that ended by itself is on its way out. A failed
// write then goes to standard error and nothing waits for anyone; a signal
// that comes while a close waits on its message ends the run without writing
// again. The event loop ending without a close writes too and exits with 0;
// the session manager's checkpoints write once each and the run goes on; a
// signal during a creation job ends the job first; a file-size limit makes a
// failed write like any other.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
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

#include "play/sudoku/SudokuBoard.h"
#include "records/Records.h"
#include "shell/Preferences.h"
#include "support/TestEnv.h"

extern char** environ;

namespace {

using Bytes = std::vector<unsigned char>;

// The longest a child may take to come to the next step. Only a child that
// has stopped working comes near it; it is a bound, never a measure.
constexpr std::chrono::seconds kBound{120};

// A child process with its own home and configuration folder, headless; its
// standard output and error are read by the test. With `fileSizeLimit`, the
// child runs under that limit of the size of the files it writes (as
// `ulimit -f` sets it), with SIGXFSZ at its default action as a program
// started from a shell has it.
class ProgramRun {
 public:
  ProgramRun(const std::string& program, const std::vector<std::string>& args, const std::string& home,
             std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    if (::pipe2(err, O_CLOEXEC) != 0) {
      ::close(out[0]);
      ::close(out[1]);
      return;
    }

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

    rlimit limit{};
    const bool limited = fileSizeLimit && ::getrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (limited) limit.rlim_cur = std::min(*fileSizeLimit, limit.rlim_max);

    // Between the fork and the exec the child calls only what is safe in a
    // forked copy of a process with threads.
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0) ::_exit(126);
      // The child takes the signals as a program started from a desktop
      // does, whatever this test process was started with.
      struct sigaction byDefault {};
      byDefault.sa_handler = SIG_DFL;
      sigemptyset(&byDefault.sa_mask);
      for (int s : {SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGXFSZ}) ::sigaction(s, &byDefault, nullptr);
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      if (limited && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
      ::execve(program.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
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

// What the program reads of the Sudoku from a settings file: its input mode
// and the value of one square (the square's value and the mode are cleared
// first, so that a file the reader refuses shows neither).
struct SudokuSeen {
  bool keyboardMode = false;
  int value = 0;
};
SudokuSeen SudokuInFile(const Bytes& file, int row, int col) {
  Sudoku::State.KeyboardMode = false;
  Sudoku::State.Puzzle[row][col].Value = records::ValueEmpty;
  Preferences::ReadPreferencesFrom(file);
  return {Sudoku::State.KeyboardMode, Sudoku::State.Puzzle[row][col].Value};
}

std::string Describe(const std::optional<int>& status) {
  if (!status) return "still running";
  if (WIFEXITED(*status)) return "exited with " + std::to_string(WEXITSTATUS(*status));
  if (WIFSIGNALED(*status)) return std::string("ended by ") + strsignal(WTERMSIG(*status));
  return "ended somehow";
}

bool ExitedWith(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

// Ended by the signal, as a program that does not catch it ends: what a
// shell reports as 128 plus the signal's number, and a service manager as a
// stop by that signal.
bool EndedBy(const std::optional<int>& status, int signal) {
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

constexpr const char* kNotKept = "could not be written";
constexpr const char* kWritten = "settings written";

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

// Waits for the child's move and checks it is on the board.
Played WaitForTheMove(ProgramRun& run) {
  const std::optional<Played> played = ParsePlayed(run.Line("played "));
  EXPECT_TRUE(played) << "the run played no move; its errors:\n" << run.Err();
  if (!played) return {};
  EXPECT_GE(played->row, 0);
  EXPECT_EQ(played->digit, 7);
  return *played;
}

// Checks that the settings file holds the move, as the program reads it.
void ExpectTheMoveKept(const std::string& home, const Played& played) {
  const std::optional<Bytes> file = ReadFile(SettingsPath(home));
  ASSERT_TRUE(file) << "no settings file";
  const SudokuSeen sudoku = SudokuInFile(*file, played.row, played.col);
  EXPECT_TRUE(sudoku.keyboardMode);
  EXPECT_EQ(sudoku.value, 7);
}

// The names in the configuration folder.
std::vector<std::string> ConfigEntries(const std::string& home) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(home + "/.config")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SessionEnd, ASignalEndsTheRunByItselfOnceTheSettingsHoldTheMove) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string home = NewHome();
    ProgramRun run(VELMOR_SESSION_CHILD, {}, home);
    ASSERT_TRUE(run.Started());
    const Played played = WaitForTheMove(run);
    ASSERT_GE(played.row, 0);
    ASSERT_FALSE(std::filesystem::exists(SettingsPath(home))) << "nothing is written before the end";

    ASSERT_EQ(::kill(run.Pid(), signal), 0);
    const std::optional<int> status = run.Wait();
    EXPECT_TRUE(EndedBy(status, signal)) << Describe(status) << "\n" << run.Err();
    ExpectTheMoveKept(home, played);
    EXPECT_EQ(Count(run.Out(), kWritten), 1) << run.Out();
    EXPECT_EQ(Count(run.Err(), kNotKept), 0) << run.Err();
  }
}

// The program started from its own file, with the settings a session child
// left (a move on the Sudoku page), ended by SIGTERM: it puts a new settings
// file in place that still holds the move.
TEST(SessionEnd, TheProgramWritesItsSettingsWhenEndedBySIGTERM) {
  const std::string home = NewHome();
  Played played;
  {
    ProgramRun run(VELMOR_SESSION_CHILD, {}, home);
    ASSERT_TRUE(run.Started());
    played = WaitForTheMove(run);
    ASSERT_GE(played.row, 0);
    ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
    ASSERT_TRUE(run.Wait()) << run.Err();
  }
  struct stat before {};
  ASSERT_EQ(::stat(SettingsPath(home).c_str(), &before), 0);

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
  ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
  const std::optional<int> end = run.Wait();
  EXPECT_TRUE(EndedBy(end, SIGTERM)) << Describe(end) << "\n" << run.Err();
  struct stat after {};
  ASSERT_EQ(::stat(SettingsPath(home).c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "the settings were not written anew";
  ExpectTheMoveKept(home, played);
  EXPECT_EQ(ConfigEntries(home), std::vector<std::string>{Preferences::SettingsFileName});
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
  EXPECT_TRUE(EndedBy(status, SIGTERM)) << Describe(status) << "\n" << run.Err();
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
  EXPECT_TRUE(EndedBy(status, SIGTERM)) << Describe(status) << "\n" << run.Err();
  // The close told its failure in its message; neither the signal nor the
  // end of the event loop wrote again.
  EXPECT_EQ(Count(run.Out(), kWritten), 1) << run.Out();
  EXPECT_EQ(Count(run.Err(), kNotKept), 0) << run.Err();
}

namespace {
// A run of the child in `mode` that ends by itself, having written the
// settings once, holding its move: with status 0, or by `signal`.
void ExpectAnEndThatWritesOnce(const char* mode, int signal = 0) {
  const std::string home = NewHome();
  ProgramRun run(VELMOR_SESSION_CHILD, {mode}, home);
  ASSERT_TRUE(run.Started());
  const Played played = WaitForTheMove(run);
  ASSERT_GE(played.row, 0);
  const std::optional<int> status = run.Wait();
  EXPECT_TRUE(signal == 0 ? ExitedWith(status, 0) : EndedBy(status, signal)) << Describe(status) << "\n"
                                                                            << run.Err();
  EXPECT_EQ(Count(run.Out(), kWritten), 1) << run.Out();
  EXPECT_EQ(Count(run.Err(), kNotKept), 0) << run.Err();
  ExpectTheMoveKept(home, played);
}
}  // namespace

// The event loop ended directly, no window closed: the end of the loop
// writes the settings, once, and the run ends with status 0.
TEST(SessionEnd, TheLoopEndingWithoutACloseWritesTheSettings) {
  ExpectAnEndThatWritesOnce("quit");
}

// The session manager's checkpoint writes the settings once, at its commit
// request, and the run goes on; a second checkpoint with the same session
// key writes them again, and so does a save request alone with that key. A
// failed write goes to standard error, once per checkpoint.
TEST(SessionEnd, ACheckpointWritesTheSettingsOnceAndTheRunGoesOn) {
  for (bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "the write fails" : "the write succeeds");
    const std::string home = NewHome();
    if (blocked) BlockSettingsFile(home);
    ProgramRun run(VELMOR_SESSION_CHILD, {"checkpoint"}, home);
    ASSERT_TRUE(run.Started());
    const Played played = WaitForTheMove(run);
    ASSERT_GE(played.row, 0);
    const auto writesBefore = [&](const std::string& step) {
      const std::string line = run.Line(step);
      EXPECT_FALSE(line.empty()) << "no " << step << "\n" << run.Err();
      return Count(run.Out().substr(0, run.Out().find(step + "\n")), kWritten);
    };
    EXPECT_EQ(writesBefore("committed"), 1) << run.Out();
    if (!blocked) ExpectTheMoveKept(home, played);
    EXPECT_EQ(writesBefore("saved"), 1) << "the checkpoint's save request wrote again\n" << run.Out();
    EXPECT_EQ(writesBefore("again"), 2) << "a second checkpoint with the same key\n" << run.Out();
    EXPECT_EQ(writesBefore("saved alone"), 3) << "a save request alone with the same key\n" << run.Out();
    // The run goes on, until it is ended.
    ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
    const std::optional<int> status = run.Wait();
    EXPECT_TRUE(EndedBy(status, SIGTERM)) << Describe(status) << "\n" << run.Err();
    EXPECT_EQ(Count(run.Out(), kWritten), 4) << run.Out();
    EXPECT_EQ(Count(run.Err(), kNotKept), blocked ? 4 : 0) << run.Err();
    if (blocked) {
      EXPECT_NE(run.Err().find(std::strerror(EISDIR)), std::string::npos) << run.Err();
    }
  }
}

// A checkpoint that comes once the end has begun writes nothing more: the
// end's own write is the one write.
TEST(SessionEnd, ACheckpointAfterTheEndHasBegunWritesNothing) { ExpectAnEndThatWritesOnce("checkpoint-at-end"); }

// The run ends by the first signal that asked for its end, whatever comes
// after it: SIGTERM then SIGHUP before the event loop handles either, or
// SIGHUP while the end that SIGTERM began writes the settings. A quit sent
// to the application that waits when SIGTERM comes ends the run by SIGTERM
// all the same. Each writes the settings once.
TEST(SessionEnd, TheFirstSignalThatAsksForTheEndDecidesIt) {
  for (const char* mode : {"signals", "signal-at-end", "quit-at-end"}) {
    SCOPED_TRACE(mode);
    ExpectAnEndThatWritesOnce(mode, SIGTERM);
  }
}

// From the first end signal on, no later one decides or ends the run: a
// second signal sent at each point of the way out (as the settings have been
// written, once the signals are no longer caught, once the application object
// is gone), or held from the write on and let through at the last of them,
// leaves the run to end by the first, through every step of its way out, with
// the settings written once. A first signal that comes once the event loop
// has ended by itself (a quit), as the end writes the settings or while the
// signals get their former actions back (SIGTERM has its own again, the
// others not yet), is caught all the same: it decides the end, and a second
// one after it neither decides nor ends the run, also one that comes at the
// same point, while the signals are still caught.
TEST(SessionEnd, ASecondSignalOnTheWayOutNeitherDecidesNorEndsTheRun) {
  struct Case {
    const char* firstAt;  // "loop": while the event loop runs
    const char* first;
    const char* secondAt;
    const char* second;
    int firstSignal;
  };
  const Case cases[] = {
      {"loop", "TERM", "written", "HUP", SIGTERM},
      {"loop", "TERM", "catcher-gone", "HUP", SIGTERM},
      {"loop", "HUP", "catcher-gone", "INT", SIGHUP},
      {"loop", "TERM", "catcher-gone", "TERM", SIGTERM},
      {"loop", "TERM", "application-gone", "HUP", SIGTERM},
      {"loop", "INT", "application-gone", "TERM", SIGINT},
      {"loop", "TERM", "pending", "HUP", SIGTERM},
      {"written", "TERM", "written", "HUP", SIGTERM},
      {"written", "TERM", "catcher-gone", "HUP", SIGTERM},
      {"restoring", "HUP", "restoring", "INT", SIGHUP},
      {"restoring", "HUP", "catcher-gone", "TERM", SIGHUP},
      {"restoring", "INT", "application-gone", "HUP", SIGINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " at " + c.firstAt + ", then " + c.second + " at " + c.secondAt);
    const std::string steps = std::string("way out: written\n") +
                              (std::string(c.firstAt) == "restoring" ? "way out: restoring\n" : "") +
                              "way out: catcher-gone\nway out: application-gone\n";
    const std::string home = NewHome();
    ProgramRun run(VELMOR_SESSION_CHILD, {"second", c.firstAt, c.first, c.secondAt, c.second}, home);
    ASSERT_TRUE(run.Started());
    const Played played = WaitForTheMove(run);
    ASSERT_GE(played.row, 0);
    const std::optional<int> status = run.Wait();
    EXPECT_TRUE(EndedBy(status, c.firstSignal)) << Describe(status) << "\n" << run.Out() << run.Err();
    EXPECT_NE(run.Out().find(steps), std::string::npos) << "the way out was cut short\n" << run.Out();
    EXPECT_EQ(Count(run.Out(), kWritten), 1) << run.Out();
    ExpectTheMoveKept(home, played);
  }
}

// SIGTERM while a creation job runs: the job ends first (its puzzle never
// comes), then the settings are written once, holding the puzzle in play and
// its move.
TEST(SessionEnd, ASignalDuringACreationJobEndsTheJobBeforeTheSettingsAreWritten) {
  const std::string home = NewHome();
  ProgramRun run(VELMOR_SESSION_CHILD, {"create"}, home);
  ASSERT_TRUE(run.Started());
  const Played played = WaitForTheMove(run);
  ASSERT_GE(played.row, 0);
  ASSERT_FALSE(run.Line("job running").empty()) << run.Err();
  ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
  const std::optional<int> status = run.Wait();
  EXPECT_TRUE(EndedBy(status, SIGTERM)) << Describe(status) << "\n" << run.Out() << run.Err();
  EXPECT_EQ(Count(run.Out(), kWritten), 1) << run.Out();
  EXPECT_EQ(Count(run.Out(), "while the job ran"), 0) << run.Out();
  ExpectTheMoveKept(home, played);
}

// Under a file-size limit (ulimit -f) too small for the settings, SIGTERM
// takes the way of any failed write: the reason on standard error, the old
// file whole, no temporary file left, and the end by the signal.
TEST(SessionEnd, AFileSizeLimitAtASignalIsAFailedWriteThatKeepsTheOldFile) {
  const std::string home = NewHome();
  {
    ProgramRun first(VELMOR_SESSION_CHILD, {}, home);
    ASSERT_TRUE(first.Started());
    ASSERT_GE(WaitForTheMove(first).row, 0);
    ASSERT_EQ(::kill(first.Pid(), SIGTERM), 0);
    ASSERT_TRUE(first.Wait()) << first.Err();
  }
  const std::optional<Bytes> old = ReadFile(SettingsPath(home));
  ASSERT_TRUE(old);
  ASSERT_GT(old->size(), 4000u);

  ProgramRun run(VELMOR_SESSION_CHILD, {}, home, rlim_t{4000});
  ASSERT_TRUE(run.Started());
  ASSERT_GE(WaitForTheMove(run).row, 0);
  ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
  const std::optional<int> status = run.Wait();
  EXPECT_TRUE(EndedBy(status, SIGTERM)) << Describe(status) << "\n" << run.Err();
  EXPECT_EQ(Count(run.Err(), kNotKept), 1) << run.Err();
  EXPECT_NE(run.Err().find(std::strerror(EFBIG)), std::string::npos) << run.Err();
  EXPECT_EQ(ReadFile(SettingsPath(home)), old) << "the old settings file is not whole";
  EXPECT_EQ(ConfigEntries(home), std::vector<std::string>{Preferences::SettingsFileName});
}

// Under a file-size limit too small for a puzzle file, Save to file says it
// could not write the file; the old file stays whole, no temporary file is
// left, and the run goes on.
TEST(SessionEnd, AFileSizeLimitAtASaveIsAFailedSaveThatKeepsTheOldFile) {
  const std::string home = NewHome();
  const std::string folder = home + "/puzzles";
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/mine.dat";
  const Bytes old(100, 'x');
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(old.data()), std::streamsize(old.size()));

  ProgramRun run(VELMOR_SESSION_CHILD, {"save", path}, home, rlim_t{200});
  ASSERT_TRUE(run.Started());
  ASSERT_FALSE(run.Line("save done").empty()) << Describe(run.Wait()) << "\n" << run.Err();
  EXPECT_EQ(Count(run.Out(), "message: Error while writing puzzle file."), 1) << run.Out();
  EXPECT_EQ(ReadFile(path), old) << "the old puzzle file is not whole";
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"mine.dat"});
  ASSERT_EQ(::kill(run.Pid(), SIGTERM), 0);
  const std::optional<int> status = run.Wait();
  EXPECT_TRUE(EndedBy(status, SIGTERM)) << Describe(status) << "\n" << run.Err();
}

}  // namespace
