// A run of the program for the tests of how a run ends: the program's own
// start, event loop and end (Startup::Main), with a move played on the
// Sudoku page once the window is open. Its standard output tells the test
// where the run stands:
//   "played <row> <column> <digit>"  the digit is on the board (keyboard mode);
//   "settings written"               at each write of the settings (the
//                                    program's own writer does it), with
//                                    " while the job ran" when a creation job
//                                    was running.
// The first argument chooses what follows the move:
//   (none)             nothing: the run waits for its end from outside;
//   "close"            the window is closed, and "waiting on the close" is
//                      printed once its close waits (on its message);
//   "quit"             the event loop is ended directly, closing no window;
//   "checkpoint"       the session manager's requests come: the commit request
//                      of a checkpoint ("committed"), its save request
//                      ("saved"), the commit and save requests of a second
//                      checkpoint with the same session key ("again"), then
//                      the save request of a third alone, with that key too
//                      ("saved alone"); then the run waits;
//   "checkpoint-at-end"
//                      the window is closed, and a checkpoint comes while the
//                      end writes the settings;
//   "create"           a Sudoku creation job starts whose attempts never
//                      succeed; "job running" once it runs; the run waits;
//   "save <path>"      Save to file onto the path; each message shown is
//                      printed as "message: <text>", then "save done"; the
//                      run waits;
//   "signals"          SIGTERM, then SIGHUP, both come before the event loop
//                      handles either;
//   "signal-at-end"    SIGTERM comes; while the end writes the settings,
//                      SIGHUP comes and the events waiting are handled;
//   "quit-at-end"      a quit is sent to the application (as a session's end
//                      sends it); while the end writes the settings, another
//                      quit is sent, then SIGTERM comes and the events
//                      waiting are handled;
//   "second <first-point> <first> <second-point> <second>"
//                      two signals (TERM, HUP or INT) come, each at its
//                      point (two at the same point come in their order).
//                      The first comes in the event loop ("loop"), or
//                      the event loop is ended directly (as with "quit") and
//                      the first comes at a point of its way out. The points
//                      of the way out: as the end's write of the settings
//                      has returned ("written"); while the signals get their
//                      former actions back, once the first of them has its
//                      own and before the others ("restoring"); once the
//                      signals are no longer handled ("catcher-gone"); once
//                      the application object is gone ("application-gone").
//                      With "pending", the signal is sent, held, as the
//                      settings are written, and let through once the
//                      application object is gone. Each step of the way out
//                      is printed as "way out: <step>" after the signals of
//                      that step have been sent.
#include <QCoreApplication>
#include <QEvent>
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "dialogs/CreationEngines.h"
#include "dialogs/wndCreate.h"
#include "engines/latin/SudokuEngine.h"
#include "platform/gui/Application.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Window.h"
#include "play/shared/FrameCodes.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"

namespace {
constexpr int kDigit = 7;

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void PlayAMove() {
  wndMain& w = wndMain::Instance();
  w.AllbnMode[1]->Push();  // keyboard mode
  shell::KindAt(KindSudoku)->ops->InitClick();  // the first open square is selected
  const int row = Sudoku::State.SelectedRow;
  const int col = Sudoku::State.SelectedCol;
  w.Boards[std::size_t(shell::KindAt(KindSudoku)->index)].key->SetText(std::to_string(kDigit));
  Say("played " + std::to_string(row) + " " + std::to_string(col) + " " +
      std::to_string(Sudoku::State.Puzzle[row][col].Value));
}

// Runs `action` in the event loop once the current handling is over.
void Later(const std::string& name, std::function<void()> action) {
  auto* timer = wndMain::Instance().Create<platform::Timer>(name);
  timer->SetMode(platform::Timer::kModeSingle);
  timer->SetPeriod(1);
  timer->Action = std::move(action);
}

void Checkpoint(const std::string& key) {
  platform::seams::DeliverSessionCommitRequest(key);
  platform::seams::DeliverSessionSaveRequest(key);
}

void SendQuit() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

// A signal comes, and the event loop hands its request over at once, here.
void SignalHandledHere(int signal) {
  std::raise(signal);
  platform::Application::ProcessPendingEvents();
}

int SignalNamed(const std::string& name) {
  static const std::map<std::string, int> kSignals{{"TERM", SIGTERM}, {"HUP", SIGHUP}, {"INT", SIGINT}};
  const auto found = kSignals.find(name);
  return found == kSignals.end() ? 0 : found->second;
}

// A signal to send to this process at a point of the way out.
struct SentAt {
  std::string point;
  int signal;
};

// Sends this step's signals, in their order, and tells the step.
void WayOutStep(const std::string& step, const std::vector<SentAt>& sent) {
  for (const SentAt& s : sent) {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, s.signal);
    if (s.point == "pending") {
      // Sent to this thread, which holds it: it waits, pending.
      if (step == "written") {
        pthread_sigmask(SIG_BLOCK, &held, nullptr);
        std::raise(s.signal);
      }
      if (step == "application-gone") pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
    } else if (s.point == step) {
      std::raise(s.signal);
    }
  }
  Say("way out: " + step);
}

void SignalsOnTheWayOut(const std::vector<SentAt>& sent) {
  platform::seams::SetWhileEndSignalsGoBack([sent](int) { WayOutStep("restoring", sent); });
  Startup::seams::SetOnTheWayOut([sent](Startup::seams::WayOut step) {
    using Step = Startup::seams::WayOut;
    switch (step) {
      case Step::kSettingsWritten:
        WayOutStep("written", sent);
        break;
      case Step::kCatcherGone:
        WayOutStep("catcher-gone", sent);
        break;
      case Step::kApplicationGone:
        WayOutStep("application-gone", sent);
        break;
    }
  });
}

wndCreate* g_createDialog = nullptr;
int g_writes = 0;

// A creation job that runs until it is ended: its attempts never succeed.
void StartANeverEndingJob() {
  static int attempts = 0;
  static const auto attempt = [] {
    if (++attempts == 1) Say("job running");
    if (g_writes > 0) {
      // The settings were written while this job went on: the end did not
      // wait for it.
      Say("the job went on after the write");
      std::_Exit(5);
    }
    return false;
  };
  SudokuCreate::TEngine engine;
  engine.Create = [](int, SudokuCreate::TInputs, SudokuCreate::TCreateGrid&) { return attempt(); };
  engine.Canned = [](int, SudokuCreate::TCreateGrid&) { return attempt(); };
  CreationEngines::seams::Set<SudokuCreate::RealEngine>(engine);
  platform::seams::SetModalHook([](platform::Window& shown) {
    if (auto* c = dynamic_cast<wndCreate*>(&shown)) {
      g_createDialog = c;
      c->rbDiff[2]->SetValue(true);
      c->bnCreate->Push();
    }
  });
  wndMain::Instance().FileCommand(KindSudoku, RowCreate);
}

void SaveTo(const std::string& path) {
  platform::seams::SetSaveDialogHandler([path](const std::string&) { return platform::FolderItem(path); });
  platform::seams::SetMessageDialogHandler([](const platform::MessageDialogView& v) {
    Say("message: " + v.message);
    return std::string("O.K.");
  });
  wndMain::Instance().ClickAllbnSave();
  Say("save done");
}
}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string path = argc > 2 ? argv[2] : "";
  const int firstSignal = argc > 3 ? SignalNamed(argv[3]) : 0;
  if (mode == "second" && argc > 5) {
    std::vector<SentAt> sent{{argv[4], SignalNamed(argv[5])}};
    if (path != "loop") sent.insert(sent.begin(), {path, firstSignal});
    SignalsOnTheWayOut(sent);
  }
  Startup::seams::SetSettingsWriterAtClose([mode](std::string& why) {
    ++g_writes;
    Say(std::string("settings written") +
        (g_createDialog && g_createDialog->JobRunning() ? " while the job ran" : ""));
    if (g_writes == 1) {
      if (mode == "checkpoint-at-end") Checkpoint("during the end");
      if (mode == "signal-at-end") SignalHandledHere(SIGHUP);
      if (mode == "quit-at-end") {
        SendQuit();
        SignalHandledHere(SIGTERM);
      }
    }
    return Preferences::TryWritePreferences(why);
  });
  Startup::seams::SetBeforeEventLoop([mode, path, firstSignal] {
    // The move is played in the event loop, once the window has been shown
    // and activated as the system does it.
    Later("sessionPlay", [mode, path, firstSignal] {
      PlayAMove();
      if (mode == "close" || mode == "checkpoint-at-end") {
        // The close runs to its end before any timer of this loop ticks
        // again, unless it waits in a loop of its own.
        if (mode == "close") Later("sessionWatch", [] { Say("waiting on the close"); });
        wndMain::Instance().SimulateCloseBox();
      } else if (mode == "quit") {
        platform::Application::Quit(0);
      } else if (mode == "checkpoint") {
        platform::seams::DeliverSessionCommitRequest("first");
        Say("committed");
        platform::seams::DeliverSessionSaveRequest("first");
        Say("saved");
        Checkpoint("first");
        Say("again");
        platform::seams::DeliverSessionSaveRequest("first");
        Say("saved alone");
      } else if (mode == "create") {
        StartANeverEndingJob();
      } else if (mode == "save") {
        SaveTo(path);
      } else if (mode == "signals") {
        std::raise(SIGTERM);
        std::raise(SIGHUP);
      } else if (mode == "signal-at-end") {
        std::raise(SIGTERM);
      } else if (mode == "quit-at-end") {
        SendQuit();
      } else if (mode == "second") {
        if (path == "loop")
          std::raise(firstSignal);
        else
          platform::Application::Quit(0);
      }
    });
  });
  return Startup::Main(argc, argv);
}
