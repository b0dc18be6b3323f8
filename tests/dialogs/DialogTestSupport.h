#pragma once
// Helpers of the dialog tests: the opened main window, scripted engines that
// hand out easy candidates or fail, timers that act as the user during a
// modal loop, independent solution counters, and PDF page counting.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dialogs/CreationEngines.h"
#include "engines/EngineHooks.h"
#include "engines/latin/FutoshikiEngine.h"
#include "engines/latin/SudokuEngine.h"
#include "platform/core/Random.h"
#include "platform/core/Threads.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Printer.h"
#include "platform/gui/Window.h"
#include "play/print/PrintTestSupport.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"
#include "support/TestEnv.h"
#include "support/WatchedFifo.h"

namespace dlgtest {

// The main window, opened and activated once per test program. Its clock
// counts only when a test calls its tick (PuzzleTimer_Action): on its own it
// would count whole seconds whenever a busy machine makes a creation job,
// which yields to the event loop, take that long after the page restarted
// the clock.
inline wndMain& Main() {
  wndMain& w = wndMain::Instance();
  static bool once = false;
  if (!once) {
    once = true;
    SudokuCreate::InitCanned();
    if (w.FirstTime) w.SimulateActivate();
    w.PuzzleTimer->Action = [] {};
  }
  return w;
}

// Shows the page of a kind (a screen code, ScreenSudoku .. ScreenHexagon)
// as the window does when the user picks it (the File menu's Solve command):
// selector, screen and page change together. Writing the screen field alone
// would leave the selector at whatever kind the test before chose.
inline void SelectKind(std::int32_t screen) { Main().FileCommand(screen - ScreenSudoku + KindSudoku, RowSolve); }

// While it lives, the engines draw from a generator of its own, seeded
// afresh for each test (or from $VELMOR_TEST_SEED, to replay a failure): the
// seed is named in every failure message and recorded with the test's
// result. A test fixture holds one, so that runs of the real engines can be
// replayed.
class SeededEngines {
 public:
  SeededEngines()
      : window_(Main()),
        seed_(PickSeed()),
        rnd_(seed_),
        use_(rnd_),
        trace_(__FILE__, __LINE__,
               ::testing::Message() << "engine seed " << seed_ << " (VELMOR_TEST_SEED=" << seed_ << " replays it)") {
    ::testing::Test::RecordProperty("engine_seed", std::to_string(seed_));
  }
  std::uint64_t Seed() const { return seed_; }

 private:
  static std::uint64_t PickSeed() {
    if (const char* s = std::getenv("VELMOR_TEST_SEED"); s && *s) return std::strtoull(s, nullptr, 10);
    std::random_device dev;
    return (std::uint64_t{dev()} << 32) | dev();
  }
  // Made first: opening the window points the engines at its own generator.
  wndMain& window_;
  std::uint64_t seed_;
  platform::Random rnd_;
  engines::UseRnd use_;
  ::testing::ScopedTrace trace_;
};

// A solved Sudoku: rows are shifts of one another.
inline int SudokuDigit(int r, int c) { return (r * 3 + r / 3 + c) % 9 + 1; }
// A Latin square of size n.
inline int LatinDigit(int r, int c, int n) { return (r + c) % n + 1; }

// Writes the solved grid with `blanks` squares (taken along the diagonal
// band) left open: any level of the solver finishes it by singles.
inline void EasySudoku(SudokuCreate::TCreateGrid& g, int blanks = 6) {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      g[r][c].Fixed = true;
      g[r][c].Value = SudokuDigit(r, c);
    }
  for (int i = 0; i < blanks; ++i) {
    g[i % 9][(i * 4) % 9].Fixed = false;
    g[i % 9][(i * 4) % 9].Value = 0;
  }
}

inline void EasyFutoshiki(FutoshikiCreate::TCreateGrid& g, int n, int blanks = 3) {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      auto& sq = g[r][c];
      sq.AcrossArrow = 0;
      sq.DownArrow = 0;
      sq.Fixed = r < n && c < n;
      sq.Value = sq.Fixed ? LatinDigit(r, c, n) : 0;
    }
  for (int i = 0; i < blanks; ++i) {
    g[i][(2 * i + 1) % n].Fixed = false;
    g[i][(2 * i + 1) % n].Value = 0;
  }
}

// A scripted engine: the generator succeeds from attempt `succeedAt` on
// (never when 0), hands out an easy candidate and the real solver judges it;
// every call is counted and `onCreate` runs before each generator call with
// the number of that attempt, `onSolved` after each judgement. The inputs of the latest generator call stay
// in sudoku / futoshiki, those of the latest judge call in futoshikiSolve.
struct Script {
  int succeedAt = 1;
  int createCalls = 0;
  int cannedCalls = 0;
  int solveCalls = 0;
  int attempt = 0;
  std::function<void(int attempt)> onCreate;
  std::function<void()> onSolved;
  SudokuCreate::TInputs sudoku;
  FutoshikiCreate::TInputs futoshiki;
  FutoshikiCreate::TInputs futoshikiSolve;
};

inline void UseSudokuScript(const std::shared_ptr<Script>& s) {
  SudokuCreate::TEngine e;
  e.Create = [s](int, SudokuCreate::TInputs in, SudokuCreate::TCreateGrid& g) {
    s->sudoku = in;
    ++s->attempt;
    ++s->createCalls;
    if (s->onCreate) s->onCreate(s->attempt);
    if (s->succeedAt == 0 || s->attempt < s->succeedAt) return false;
    EasySudoku(g);
    return true;
  };
  e.Canned = [s](int d, SudokuCreate::TCreateGrid& g) {
    ++s->attempt;
    ++s->cannedCalls;
    if (s->onCreate) s->onCreate(s->attempt);
    return SudokuCreate::GetCannedSudoku(d, g);
  };
  e.Solve = [s](int d, SudokuCreate::TCreateGrid& g, Sudoku::Board& p) {
    ++s->solveCalls;
    const bool ok = SudokuCreate::SolveSudoku(d, g, p);
    if (s->onSolved) s->onSolved();
    return ok;
  };
  CreationEngines::seams::Set<SudokuCreate::RealEngine>(e);
}

inline void UseFutoshikiScript(const std::shared_ptr<Script>& s) {
  FutoshikiCreate::TEngine e;
  e.Create = [s](int n, int, const FutoshikiCreate::TInputs& in, FutoshikiCreate::TCreateGrid& g) {
    s->futoshiki = in;
    ++s->attempt;
    ++s->createCalls;
    if (s->onCreate) s->onCreate(s->attempt);
    if (s->succeedAt == 0 || s->attempt < s->succeedAt) return false;
    EasyFutoshiki(g, n);
    return true;
  };
  e.Canned = [s](int n, int d, FutoshikiCreate::TCreateGrid& g) {
    ++s->attempt;
    ++s->cannedCalls;
    if (s->onCreate) s->onCreate(s->attempt);
    return FutoshikiCreate::GetCannedFutoshiki(n, d, g);
  };
  e.Solve = [s](int n, const FutoshikiCreate::TInputs& in, FutoshikiCreate::TCreateGrid& g, Futoshiki::Board& p) {
    s->futoshikiSolve = in;
    ++s->solveCalls;
    return FutoshikiCreate::SolveFutoshiki(n, in, g, p);
  };
  CreationEngines::seams::Set<FutoshikiCreate::RealEngine>(e);
}

// The user presses b at the next yield of the running job, once, whatever
// the clock says (the yield watch sees every yield, open or gated).
inline platform::PushButton*& ButtonForNextYield() {
  static platform::PushButton* b = nullptr;
  return b;
}
inline void PressAtNextYield(platform::PushButton* b) {
  ButtonForNextYield() = b;
  platform::seams::SetYieldWatch([] {
    platform::PushButton* p = ButtonForNextYield();
    ButtonForNextYield() = nullptr;
    platform::seams::SetYieldWatch(nullptr);
    if (p) p->Push();
  });
}
// No press pending any more (a step that never yielded leaves none behind).
inline void ForgetPressAtYield() {
  ButtonForNextYield() = nullptr;
  platform::seams::SetYieldWatch(nullptr);
}

// The user acting at one yield of the running job, as the window system
// delivers it. The yield watch counts every yield from Watch() on (1 the
// first); at yield `at` the window system queues the user's event (`queue`,
// which may do nothing), and the first yield from there on that may handle
// events handles it (`handle`); a yield inside an event hold handles none.
// When the job has returned with the event still unhandled, Flush() handles
// it, as the next round of the event loop would.
class UserAtYield {
 public:
  static void Watch(long at, std::function<void()> handle, std::function<void()> queue = nullptr) {
    State& s = Get();
    s = State{};
    s.at = at;
    s.queue = std::move(queue);
    s.handle = std::move(handle);
    platform::seams::SetYieldWatch(&OnYield);
  }
  // The yields seen since Watch(), and which of them could handle events.
  static long Yields() { return Get().yields; }
  static bool Open(long yield) { return Get().open.at(static_cast<std::size_t>(yield - 1)); }
  // Ends the watch, then handles an event still unhandled.
  static void Flush() {
    platform::seams::SetYieldWatch(nullptr);
    State& s = Get();
    if (s.queue) Take(s.queue);
    if (s.handle) Take(s.handle);
  }

 private:
  struct State {
    long at = 0;
    long yields = 0;
    std::vector<bool> open;
    std::function<void()> queue, handle;
  };
  static State& Get() {
    static State s;
    return s;
  }
  static void Take(std::function<void()>& f) {
    const std::function<void()> g = std::move(f);
    f = nullptr;
    g();
  }
  static void OnYield() {
    State& s = Get();
    const bool open = !platform::EventsHeld();
    s.open.push_back(open);
    if (++s.yields < s.at) return;
    if (s.queue) Take(s.queue);
    if (open && s.handle) Take(s.handle);
  }
};

// A window holding single-shot timers that act as the user while a modal
// loop or a job runs.
class Actor {
 public:
  Actor() : w_(std::make_unique<platform::Window>()) {}
  // Runs action once, about ms milliseconds from now.
  void After(int ms, std::function<void()> action) {
    auto* t = w_->Create<platform::Timer>("t" + std::to_string(n_++));
    t->Action = std::move(action);
    t->SetPeriod(ms);
    t->SetMode(platform::Timer::kModeSingle);
  }

 private:
  std::unique_ptr<platform::Window> w_;
  int n_ = 0;
};

// Solutions of a Sudoku (givens only), counted up to `limit`: plain
// backtracking on the square with the fewest digits left.
inline int CountSudoku(int g[9][9], int limit = 2) {
  int bestR = -1, bestC = -1, bestCount = 10;
  unsigned bestMask = 0;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (g[r][c]) continue;
      unsigned used = 0;
      for (int k = 0; k < 9; ++k)
        used |= 1u << g[r][k] | 1u << g[k][c] | 1u << g[r / 3 * 3 + k / 3][c / 3 * 3 + k % 3];
      const unsigned free = ~used & 0x3FEu;
      const int count = __builtin_popcount(free);
      if (count < bestCount) {
        bestR = r, bestC = c, bestCount = count, bestMask = free;
      }
    }
  if (bestR < 0) return 1;
  int found = 0;
  for (int d = 1; d <= 9 && found < limit; ++d) {
    if (!(bestMask & (1u << d))) continue;
    g[bestR][bestC] = d;
    found += CountSudoku(g, limit - found);
    g[bestR][bestC] = 0;
  }
  return found;
}

inline int CountSudokuBoard(const Sudoku::Board& b) {
  int g[9][9];
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) g[r][c] = b[r][c].Fixed ? b[r][c].Solution : 0;
  return CountSudoku(g);
}

// Solutions of a Futoshiki of size n (givens and signs), up to `limit`,
// branching on the square with the fewest digits left.
inline int CountFutoshiki(const Futoshiki::Board& b, int n, int g[9][9], int limit) {
  // sign of (r1, c1) towards (r2, c2): 1 greater, 2 smaller.
  auto allows = [&](int d, int other, int sign, bool dFirst) {
    if (!other || sign == 0) return true;
    const bool greater = dFirst ? sign == 1 : sign == 2;
    return greater ? d > other : d < other;
  };
  int bestR = -1, bestC = -1, bestCount = 10;
  unsigned bestMask = 0;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      if (g[r][c]) continue;
      unsigned free = 0;
      for (int d = 1; d <= n; ++d) {
        bool ok = true;
        for (int k = 0; k < n && ok; ++k) ok = g[r][k] != d && g[k][c] != d;
        ok = ok && (c + 1 >= n || allows(d, g[r][c + 1], b[r][c].AcrossArrow, true)) &&
             (r + 1 >= n || allows(d, g[r + 1][c], b[r][c].DownArrow, true)) &&
             (c == 0 || allows(d, g[r][c - 1], b[r][c - 1].AcrossArrow, false)) &&
             (r == 0 || allows(d, g[r - 1][c], b[r - 1][c].DownArrow, false));
        if (ok) free |= 1u << d;
      }
      const int count = __builtin_popcount(free);
      if (count < bestCount) {
        bestR = r, bestC = c, bestCount = count, bestMask = free;
      }
    }
  if (bestR < 0) return 1;
  int found = 0;
  for (int d = 1; d <= n && found < limit; ++d) {
    if (!(bestMask & (1u << d))) continue;
    g[bestR][bestC] = d;
    found += CountFutoshiki(b, n, g, limit - found);
    g[bestR][bestC] = 0;
  }
  return found;
}

inline int CountFutoshikiBoard(const Futoshiki::Board& b, int n) {
  int g[9][9] = {};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) g[r][c] = b[r][c].Fixed ? b[r][c].Solution : 0;
  return CountFutoshiki(b, n, g, 2);
}

// The Solution fields form a finished Sudoku: every row, column and block
// holds 1 to 9 once. With one solution under the counter they are that one,
// so the printed answers are right.
inline bool SolutionsFormASudoku(const Sudoku::Board& b) {
  for (const auto& line : b)
    for (const auto& sq : line)
      if (sq.Solution < 1 || sq.Solution > 9) return false;
  for (int i = 0; i < 9; ++i) {
    unsigned row = 0, col = 0, box = 0;
    for (int k = 0; k < 9; ++k) {
      row |= 1u << b[i][k].Solution;
      col |= 1u << b[k][i].Solution;
      box |= 1u << b[i / 3 * 3 + k / 3][i % 3 * 3 + k % 3].Solution;
    }
    if (row != 0x3FEu || col != 0x3FEu || box != 0x3FEu) return false;
  }
  return true;
}

// The Solution fields of an n x n Futoshiki form a Latin square of 1 to n
// that keeps every sign.
inline bool SolutionsFormAFutoshiki(const Futoshiki::Board& b, int n) {
  const unsigned all = ((1u << (n + 1)) - 1) & ~1u;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (b[r][c].Solution < 1 || b[r][c].Solution > n) return false;
  for (int i = 0; i < n; ++i) {
    unsigned row = 0, col = 0;
    for (int k = 0; k < n; ++k) {
      row |= 1u << b[i][k].Solution;
      col |= 1u << b[k][i].Solution;
    }
    if (row != all || col != all) return false;
  }
  auto keeps = [](int sign, int a, int other) { return sign == 0 || (sign == 1 ? a > other : a < other); };
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto& sq = b[r][c];
      if (c + 1 < n && !keeps(sq.AcrossArrow, sq.Solution, b[r][c + 1].Solution)) return false;
      if (r + 1 < n && !keeps(sq.DownArrow, sq.Solution, b[r + 1][c].Solution)) return false;
    }
  return true;
}

// While it lives, every message dialog is recorded and closed with its
// first button instead of waiting for the user; onShow runs as each is shown.
class RecordedMessages {
 public:
  explicit RecordedMessages(std::function<void()> onShow = nullptr) : onShow_(std::move(onShow)) {
    platform::seams::SetMessageDialogHandler([this](const platform::MessageDialogView& v) {
      if (onShow_) onShow_();
      shown_.push_back(v);
      return v.buttons.empty() ? std::string() : v.buttons.front();
    });
  }
  ~RecordedMessages() { platform::seams::SetMessageDialogHandler(nullptr); }
  RecordedMessages(const RecordedMessages&) = delete;
  RecordedMessages& operator=(const RecordedMessages&) = delete;
  const std::vector<platform::MessageDialogView>& Shown() const { return shown_; }

 private:
  std::function<void()> onShow_;
  std::vector<platform::MessageDialogView> shown_;
};

// How a print job that cannot run is set up: the printer module looked for
// in an empty folder, in one holding a module of another version, in one
// where a pipe bears its name, or in one holding a damaged module (a file of
// junk bytes); or the module found and the job failing (the print dialog
// names a PDF file in a folder that does not exist); or the print dialog
// cancelled.
struct FailedPrint {
  const char* name;
  enum Setup { NoModule, OtherVersion, Pipe, Damaged, Refused, Cancelled } setup;
  // The message shown, empty for none, and a part of its explanation.
  std::string message;
  std::string explanationPart;
  // Whether the explanation says the module must stay in the program's folder.
  bool keepInFolder = false;
};
// The module's folder for each setup (empty: the program's own). The pipe
// is there only while PrintAs runs.
inline std::string ModuleFolderFor(FailedPrint::Setup setup) {
  static const std::string empty = testenv::MakeTempDir("no-print-module");
  static const std::string pipe = testenv::MakeTempDir("pipe-print-module");
  static const std::string damaged = [] {
    const std::string folder = testenv::MakeTempDir("damaged-print-module");
    std::ofstream(folder + "/libvelmor_print.so") << "junk, not a library";
    return folder;
  }();
  if (setup == FailedPrint::NoModule) return empty;
  if (setup == FailedPrint::OtherVersion) return VELMOR_OTHER_VERSION_PRINT_DIR;
  if (setup == FailedPrint::Pipe) return pipe;
  if (setup == FailedPrint::Damaged) return damaged;
  return {};
}
inline std::vector<FailedPrint> FailedPrints(const std::string& couldNot) {
  const std::string notAvailable = "Printing is not available.";
  return {
      {"no printer module", FailedPrint::NoModule, notAvailable,
       "The printer module libvelmor_print.so is not in the folder " + ModuleFolderFor(FailedPrint::NoModule) + ".",
       true},
      {"a printer module of another version", FailedPrint::OtherVersion, notAvailable,
       "The printer module libvelmor_print.so in the folder " + ModuleFolderFor(FailedPrint::OtherVersion) +
           " is of another version than this program.",
       true},
      {"a pipe in the printer module's place", FailedPrint::Pipe, notAvailable,
       "The printer module libvelmor_print.so is not in the folder " + ModuleFolderFor(FailedPrint::Pipe) +
           ": what has its name there is a pipe.",
       true},
      {"a damaged printer module", FailedPrint::Damaged, notAvailable,
       "The file libvelmor_print.so in the folder " + ModuleFolderFor(FailedPrint::Damaged) +
           " could not be loaded as the printer module: ",
       false},
      {"the printer cannot start the job", FailedPrint::Refused, couldNot, "The printer could not be started."},
      {"the print dialog cancelled", FailedPrint::Cancelled, "", ""},
  };
}
// Runs print as the setup has it; gives back the times the print dialog was
// shown. The file it names is never written, and the pipe in the module's
// place is never opened.
inline int PrintAs(FailedPrint::Setup setup, const std::function<void()>& print) {
  int dialogs = 0;
  const std::string pdf = testenv::MakeTempDir("failed-print") + "/no/such/folder/out.pdf";
  platform::seams::SetPrintDialogHandler([&]() -> std::optional<std::string> {
    ++dialogs;
    if (setup == FailedPrint::Cancelled) return std::nullopt;
    return pdf;
  });
  const std::string folder = ModuleFolderFor(setup);
  std::optional<testenv::WatchedFifo> pipe;
  if (setup == FailedPrint::Pipe) {
    EXPECT_TRUE(pipe.emplace(folder + "/libvelmor_print.so").Made());
  }
  if (!folder.empty()) platform::seams::SetPrintModuleFolders({folder});
  print();
  platform::seams::SetPrintModuleFolders({});
  platform::seams::SetPrintDialogHandler(nullptr);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  if (pipe) {
    pipe->Stop();
    EXPECT_EQ(pipe->Readers(), 0) << "the pipe in the printer module's place was opened";
  }
  return dialogs;
}
// The message shown by a failed print as the row expects it.
inline void ExpectPrintMessage(const FailedPrint& row, const std::vector<platform::MessageDialogView>& shown) {
  if (row.message.empty()) {
    EXPECT_TRUE(shown.empty()) << shown.front().message;
    return;
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, row.message);
  EXPECT_NE(shown[0].explanation.find(row.explanationPart), std::string::npos) << shown[0].explanation;
  const bool keep = shown[0].explanation.find("must stay in the folder of the program") != std::string::npos;
  EXPECT_EQ(keep, row.keepInFolder) << shown[0].explanation;
  EXPECT_TRUE(shown[0].warningIcon);
  EXPECT_EQ(shown[0].buttons, std::vector<std::string>{"O.K."});
}

// Runs print with the system print dialog answered by a fresh PDF file and
// gives back its page count (-1 when no file was written).
inline int PrintToPdf(const std::function<void()>& print) {
  static int serial = 0;
  const std::string path = testenv::MakeTempDir("dlgprint") + "/p" + std::to_string(++serial) + ".pdf";
  platform::seams::SetPrintDialogHandler([&]() -> std::optional<std::string> { return path; });
  print();
  platform::seams::SetPrintDialogHandler(nullptr);
  return std::filesystem::exists(path) ? printtest::CountPdfPages(path) : -1;
}

}  // namespace dlgtest
