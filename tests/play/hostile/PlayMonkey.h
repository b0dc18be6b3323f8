#pragma once
// A seeded monkey for the main window: random presses anywhere (also off the
// board), keys, pastes, mode switches, the six actions, Pause and Resume,
// resizes, clock ticks, page switches, saves and loads of good and damaged
// puzzle files, with the invariants of play checked after every event: a
// file the program saved always loads back to the same board, and a board
// loaded from any file the reader accepts survives a settings write and the
// next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "platform/core/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/InputSeams.h"
#include "platform/gui/Picture.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiRules.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "play/hexagon/HexagonDraw.h"
#include "play/kakuro/Kakuro.h"
#include "play/shared/PuzzleFileCommon.h"
#include "play/sudoku/SudokuFile.h"
#include "play/shared/UndoRing.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"
#include "support/TestEnv.h"

namespace monkey {

using Bytes = std::vector<std::uint8_t>;

// ---- puzzle files the monkey loads ---------------------------------------

inline int FutSolution(int n, int r, int c) { return (r + c) % n + 1; }
inline int SudSolution(int r, int c) { return (r * 3 + r / 3 + c) % 9 + 1; }

// A Futoshiki file of n x n in play: some givens, signs that agree with the
// solution, a few entries, marks and texts.
inline Bytes FutoshikiFile(int n, std::mt19937& rng) {
  PuzzleFile::FilePuzzle p;
  p.Header.Difficulty = std::int8_t(rng() % 3);
  p.Header.LastRow = p.Header.LastCol = std::int8_t(n - 1);
  p.Header.Elapsed = std::int32_t(rng() % 70000);
  p.Header.State = 2;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      PuzzleFile::FileSquare s;
      s.Solution = std::int8_t(FutSolution(n, r, c));
      s.Fixed = rng() % 5 == 0;
      s.Value = s.Fixed ? s.Solution : (rng() % 4 == 0 ? std::int8_t(rng() % n + 1) : std::int8_t(-1));
      if (c + 1 < n && rng() % 3 == 0) s.AcrossArrow = FutSolution(n, r, c) > FutSolution(n, r, c + 1) ? 1 : 2;
      if (r + 1 < n && rng() % 3 == 0) s.DownArrow = FutSolution(n, r, c) > FutSolution(n, r + 1, c) ? 1 : 2;
      for (auto& m : s.Marks) m = std::int8_t(rng() % 3 == 0);
      s.Text = s.Value > 0 ? std::to_string(s.Value) : PuzzleFile::TextFromMarks(s.Marks);
      p.Squares.push_back(s);
    }
  return PuzzleFile::EncodeFutoshiki(p);
}

inline Bytes SudokuFile(std::mt19937& rng) {
  PuzzleFile::FilePuzzle p;
  p.Header.Difficulty = std::int8_t(rng() % 3);
  p.Header.Elapsed = std::int32_t(rng() % 70000);
  p.Header.State = 2;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      PuzzleFile::FileSquare s;
      s.Solution = std::int8_t(SudSolution(r, c));
      s.Fixed = rng() % 3 == 0;
      s.Value = s.Fixed ? s.Solution : (rng() % 5 == 0 ? std::int8_t(rng() % 9 + 1) : std::int8_t(-1));
      for (auto& m : s.Marks) m = std::int8_t(rng() % 3 == 0);
      s.Text = s.Value > 0 ? std::to_string(s.Value) : PuzzleFile::TextFromMarks(s.Marks);
      p.Squares.push_back(s);
    }
  return PuzzleFile::EncodeSudoku(p);
}

// Byte values at the edges of what the fields hold.
inline const std::uint8_t kEdgeBytes[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08, 0x09,
                                          0x0A, 0x0B, 0x30, 0x7F, 0x80, 0xC3, 0xFE, 0xFF};

// A few bytes set to edge values, or the file cut short.
inline Bytes Mutate(Bytes b, std::mt19937& rng) {
  if (b.size() <= 6) return b;
  if (rng() % 6 == 0) {
    b.resize(rng() % b.size());
    return b;
  }
  for (int k = int(rng() % 3) + 1; k > 0; --k)
    b[6 + rng() % (b.size() - 6)] = kEdgeBytes[rng() % std::size(kEdgeBytes)];
  return b;
}

// ---- what must hold after every event ------------------------------------

// What must never change of a board: which squares are givens, the
// solutions, the signs and the digits of the givens. A given without its
// digit, which only a damaged settings file brings, may still take one from
// its text by the rules for empty squares (the mode switch, the completion
// test in keyboard mode).
struct Givens {
  int n = 0;
  std::vector<std::array<int, 5>> cells;  // fixed, solution, across, down, value

  // The index of the first square whose record was broken, or -1.
  int BrokenIn(const Givens& now) const {
    if (now.n != n || now.cells.size() != cells.size()) return 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const auto& a = cells[i];
      const auto& b = now.cells[i];
      const bool sameValue = !a[0] || a[4] < 0 || a[4] == b[4];
      if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2] || a[3] != b[3] || !sameValue) return int(i);
    }
    return -1;
  }
};

inline Givens SudokuGivens() {
  Givens g;
  g.n = 9;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const auto& sq = Sudoku::State.Puzzle[r][c];
      g.cells.push_back({sq.Fixed, sq.Solution, 0, 0, sq.Value});
    }
  return g;
}

inline Givens FutoshikiGivens() {
  Givens g;
  const auto& info = FutoshikiCreate::FutoshikiInfo;
  g.n = info.LastRow * 16 + info.LastCol;
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 8; ++c) {
      const auto& sq = Futoshiki::State.Puzzle[r][c];
      g.cells.push_back({sq.Fixed, sq.Solution, sq.AcrossArrow, sq.DownArrow, sq.Value});
    }
  return g;
}

// What a board shows of its entries, and what its undo steps compare: in
// mouse mode the entries and pencil marks, in keyboard mode the typed texts.
template <class Board>
std::string PlayState(const Board& b, int n, bool keyboardMode) {
  std::ostringstream o;
  o << (keyboardMode ? "keyboard:" : "mouse:");
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto& sq = b[r][c];
      if (keyboardMode) {
        o << sq.ThisText.Get();
      } else {
        o << int(sq.Value) << '/';
        for (int d = 1; d <= 9; ++d) o << int(sq.Small.Get(d));
      }
      o << ' ';
    }
  return o.str();
}

inline std::string CheckIndexes(const char* kind, std::int32_t thisIdx, std::int32_t idx, std::int32_t minIdx,
                                std::int32_t maxIdx) {
  std::ostringstream o;
  const bool ok = 1 <= minIdx && minIdx <= thisIdx && thisIdx <= maxIdx && maxIdx - minIdx < play::kUndoSteps &&
                  idx == play::SlotOfStep(thisIdx) && idx >= 1 && idx <= play::kUndoSteps;
  if (!ok)
    o << kind << " undo indexes this " << thisIdx << " slot " << idx << " min " << minIdx << " max " << maxIdx;
  return o.str();
}

// ---- the monkey ----------------------------------------------------------

class Monkey {
 public:
  explicit Monkey(std::uint32_t seed) : rng_(seed) {
    platform::seams::SetUnhandledExceptionHandler([this](const std::string& what) { errors_.push_back(what); });
    platform::seams::SetMessageDialogHandler([this](const platform::MessageDialogView& v) {
      messages_.push_back(v.message);
      return std::string("O.K.");
    });
    platform::seams::SetOpenDialogHandler([this] {
      return openFrom_.empty() ? platform::FolderItem() : platform::FolderItem(openFrom_);
    });
    platform::seams::SetSaveDialogHandler([this](const std::string&) {
      return saveTo_.empty() ? platform::FolderItem() : platform::FolderItem(saveTo_);
    });
    dir_ = testenv::MakeTempDir("monkey" + std::to_string(seed));
    w_ = &wndMain::Instance();
    if (w_->FirstTime) w_->SimulateActivate();
    platform::Application::ProcessPendingEvents();
    // A pool of files: good ones of every size, damaged ones, a foreign one.
    for (int i = 0; i < 24; ++i) {
      Bytes b;
      switch (i % 4) {
        case 0: b = SudokuFile(rng_); break;
        case 1: b = FutoshikiFile(5, rng_); break;
        case 2: b = FutoshikiFile(7, rng_); break;
        default: b = FutoshikiFile(9, rng_); break;
      }
      if (i >= 8) b = Mutate(b, rng_);
      files_.push_back(b);
    }
    Remember();
    RememberClocks();
  }
  ~Monkey() {
    platform::seams::SetUnhandledExceptionHandler(nullptr);
    platform::seams::SetMessageDialogHandler(nullptr);
    platform::seams::SetOpenDialogHandler(nullptr);
    platform::seams::SetSaveDialogHandler(nullptr);
  }

  // Runs `steps` events; stops at the first broken invariant. Returns the
  // events run.
  int Run(int steps, const std::vector<int>& screens) {
    screens_ = screens;
    int done = 0;
    for (; done < steps; ++done) {
      std::string what;
      playStarted_ = -1;
      historyMove_ = HistoryMove::None;
      restarted_ = -1;
      try {
        what = Step();
        platform::Application::ProcessPendingEvents();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "step " << done << " (" << what << "): exception " << e.what() << Trail();
        return done;
      }
      trail_.push_back(what);
      if (trail_.size() > 12) trail_.erase(trail_.begin());
      if (!Check(done)) return done;
    }
    return done;
  }

  int loadsAccepted = 0, loadsRefused = 0, undoRedoChecks = 0;

 private:
  std::string Trail() const {
    std::string t = "\nlast events:";
    for (const auto& s : trail_) t += "\n  " + s;
    return t;
  }

  bool Check(int step) {
    auto fail = [&](const std::string& why) {
      ADD_FAILURE() << "step " << step << ": " << why << Trail();
      return false;
    };
    if (!errors_.empty()) return fail("unhandled exception: " + errors_.front());
    if (!stepFault_.empty()) return fail(stepFault_);
    std::string bad = CheckIndexes("Sudoku", Sudoku::State.ThisSaveIdx, Sudoku::State.IdxSaveIdx,
                                   Sudoku::State.MinSaveIdx, Sudoku::State.MaxSaveIdx);
    if (!bad.empty()) return fail(bad);
    if (Futoshiki::BoardSize() > 0) {
      bad = CheckIndexes("Futoshiki", Futoshiki::State.ThisSaveIdx, Futoshiki::State.IdxSaveIdx,
                         Futoshiki::State.MinSaveIdx, Futoshiki::State.MaxSaveIdx);
      if (!bad.empty()) return fail(bad);
    }
    if (const int at = sudGivens_.BrokenIn(SudokuGivens()); at >= 0)
      return fail("Sudoku given or solution changed at square " + std::to_string(at));
    if (const int at = futGivens_.BrokenIn(FutoshikiGivens()); at >= 0)
      return fail("Futoshiki given, solution or sign changed at square " + std::to_string(at));
    if (const std::string why = ClockDisagrees(); !why.empty()) return fail(why);
    if (const std::string why = FinishedPuzzleChanged(); !why.empty()) return fail(why);
    TrackRestarts();
    RememberClocks();
    return true;
  }

  // Whether a kind's board can be played (a damaged header may describe
  // none).
  static bool Playable(int kind) {
    switch (kind) {
      case KindSudoku: return true;
      case KindKakuro: return Kakuro::Playable();
      case KindFutoshiki: return Futoshiki::BoardSize() > 0;
      case KindHexagon: return Hexagon::BoardFits();
      default: return false;
    }
  }

  // Each kind's finished flag, state, time and step of its history after the
  // last step.
  struct KindClock {
    bool finished = false;
    std::int8_t state = 0;
    std::int32_t elapsed = 0;
    std::int32_t step = 0;
  };
  static std::int32_t StepOf(int kind) { return shell::KindAt(kind)->playState->ThisSaveIdx; }
  void RememberClocks() {
    for (int i = 0; i < shell::kKindCount; ++i) {
      const shell::Kind* k = shell::KindAt(i);
      clocks_[std::size_t(i)] = {Playable(i) && k->ops->Finished(), *k->state, *k->elapsed, StepOf(i)};
    }
  }

  // Whether this step's Undo or Redo passed a Restart of the kind: Undo from
  // a step that Restart made, Redo onto one (as the monkey noted them).
  bool PassedRestart(int kind) const {
    const std::set<std::int32_t>& restarts = restartSteps_[std::size_t(kind)];
    const std::int32_t before = clocks_[std::size_t(kind)].step, after = StepOf(kind);
    switch (historyMove_) {
      case HistoryMove::One:
        return after < before ? restarts.contains(before) : after > before && restarts.contains(after);
      case HistoryMove::BackAndForth: return restarts.contains(before);
      case HistoryMove::None: break;
    }
    return false;
  }

  // The monkey's own note of the steps that Restart made in each history: a
  // step recorded anew (or a new history) drops the ones from its number on,
  // which Redo can no longer reach, and a Restart that made a step adds it.
  void TrackRestarts() {
    for (int i = 0; i < shell::kKindCount; ++i) {
      std::set<std::int32_t>& restarts = restartSteps_[std::size_t(i)];
      const std::int32_t before = clocks_[std::size_t(i)].step, after = StepOf(i);
      if (historyMove_ == HistoryMove::None && after != before)
        restarts.erase(restarts.lower_bound(std::min(before + 1, after)), restarts.end());
      if (i == restarted_ && after != before) restarts.insert(after);
    }
  }

  // A finished puzzle stays finished and its time stands still whatever
  // happens, until Restart or a loaded puzzle plays it again, or Undo or
  // Redo passes a Restart.
  std::string FinishedPuzzleChanged() const {
    for (int i = 0; i < shell::kKindCount; ++i) {
      const KindClock& was = clocks_[std::size_t(i)];
      if (!was.finished || i == playStarted_ || PassedRestart(i)) continue;
      const shell::Kind* k = shell::KindAt(i);
      std::string why;
      if (!k->ops->Finished()) why = "is no longer finished";
      // Solve may still reveal it; nothing turns it back to playing.
      else if (*k->state != was.state && *k->state != records::StateRevealed)
        why = "changed its state to " + std::to_string(*k->state);
      else if (*k->elapsed != was.elapsed) why = "changed its time";
      if (!why.empty()) return std::string("a finished ") + k->name + " " + why;
    }
    return "";
  }

  // On a board page the state, the clock and the Pause button agree with
  // the board: a finished puzzle (solved, or revealed by Solve) shows
  // " Solved" with the clock stopped, any other is played with the clock
  // running; a paused one offers no puzzle action.
  std::string ClockDisagrees() const {
    if (w_->ThisBtnIdx != RowSolve) return "";
    const shell::Kind* k = shell::KindOfScreen(w_->ThisScreen);
    if (!k || !Playable(k->index)) return "";
    const bool paused = k->playState->Paused, finished = k->ops->Finished();
    const std::int8_t state = *k->state;
    const bool running = w_->PuzzleTimer->Running();
    if (paused) {
      if (running) return "paused with the clock running";
      for (const auto* b : w_->AllbnPuzz)
        if (b->Enabled()) return "paused with a puzzle action offered";
      return "";
    }
    if (finished) {
      if (running || !w_->AllCompleted->Visible() || w_->AllbnPause->Visible())
        return "a finished puzzle without \" Solved\" and a stopped clock";
    } else if (!running || w_->AllCompleted->Visible() || !w_->AllbnPause->Visible() ||
               state != records::StatePlaying) {
      return "an unfinished puzzle not in play (state " + std::to_string(state) + ")";
    }
    return "";
  }

  void Remember() {
    sudGivens_ = SudokuGivens();
    futGivens_ = FutoshikiGivens();
  }

  int R(int lo, int hi) { return lo + int(rng_() % std::uint32_t(hi - lo + 1)); }
  bool Chance(int percent) { return R(1, 100) <= percent; }

  platform::Canvas* CanvasNow() {
    switch (w_->ThisScreen) {
      case ScreenSudoku: return w_->Boards[KindSudoku].canvas;
      case ScreenFutoshiki: return w_->Boards[KindFutoshiki].canvas;
      case ScreenKakuro: return w_->Boards[KindKakuro].canvas;
      case ScreenHexagon: return w_->Boards[KindHexagon].canvas;
      default: return nullptr;
    }
  }
  platform::EditField* KeyNow() {
    switch (w_->ThisScreen) {
      case ScreenSudoku: return w_->Boards[KindSudoku].key;
      case ScreenFutoshiki: return w_->Boards[KindFutoshiki].key;
      case ScreenKakuro: return w_->Boards[KindKakuro].key;
      case ScreenHexagon: return w_->Boards[KindHexagon].key;
      default: return nullptr;
    }
  }
  platform::PushButton* ResumeNow() {
    switch (w_->ThisScreen) {
      case ScreenSudoku: return w_->Boards[KindSudoku].resume;
      case ScreenFutoshiki: return w_->Boards[KindFutoshiki].resume;
      case ScreenKakuro: return w_->Boards[KindKakuro].resume;
      case ScreenHexagon: return w_->Boards[KindHexagon].resume;
      default: return nullptr;
    }
  }
  static bool Usable(const platform::Control* c) { return c && c->IsShown() && c->Enabled(); }

  int Coordinate(int extent) {
    const int k = R(1, 100);
    if (k <= 75) return R(0, std::max(0, extent - 1));
    if (k <= 95) return R(-40, extent + 40);
    const int edges[] = {INT_MIN, -1, 0, extent, extent + 1, INT_MAX};
    return edges[R(0, 5)];
  }

  std::string OddText() {
    static const char* const kTexts[] = {"123456789123456789", "5", "0", "a0\xC3\xA9" "5", "\xFF\xFE", "9 9 9",
                                         "-1", "12\t3", "\xE2\x82\xAC" "7", "99999999999", "", "4\r5"};
    return kTexts[R(0, int(std::size(kTexts)) - 1)];
  }

  std::string Step() {
    platform::Canvas* canvas = CanvasNow();
    platform::EditField* key = KeyNow();
    std::ostringstream d;
    if (!Usable(canvas) && Chance(30)) {  // back to a board now and then
      if (platform::PushButton* r = ResumeNow(); Usable(r)) {
        w_->ClickAllbnResume();
        return "resume";
      }
      const int kind = screens_[std::size_t(R(0, int(screens_.size()) - 1))] - ScreenSudoku;
      const int u = w_->SelectBtn[std::size_t(kind)]->Height() / 6;
      d << "solve kind " << kind;
      w_->SelectBtn_MouseDown(kind, 2, u + u / 2);
      return d.str();
    }
    const int k = R(0, 99);
    if (k < 30) {  // a press on the board
      if (!Usable(canvas)) return "press: no board shown";
      const int x = Coordinate(canvas->Width()), y = Coordinate(canvas->Height());
      const bool ctx = Chance(40);
      d << "press " << x << "," << y << (ctx ? " right" : " left") << " on " << canvas->Width() << "x"
        << canvas->Height();
      canvas->SimulateMouseDown(x, y, ctx);
      return d.str();
    }
    if (k < 50) {  // a key to the focused control
      static const char* const kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "A", "Space",
                                          "Tab", "Left", "Right", "Up", "Down", "Backspace", "Delete", "Return",
                                          "Shift+Tab", "Home", "End"};
      const char* name = kKeys[R(0, int(std::size(kKeys)) - 1)];
      d << "key " << name;
      platform::seams::PressKeys(*w_, name);
      return d.str();
    }
    if (k < 54) {  // a paste into the key field
      if (!Usable(key)) return "paste: no field";
      const std::string t = OddText();
      d << "paste \"" << t << "\"";
      key->SetText(t);
      return d.str();
    }
    if (k < 58) {  // a mode button
      const int i = R(0, 1);
      d << "mode " << i;
      if (Usable(w_->AllbnMode[std::size_t(i)])) w_->AllbnMode_Action(i);
      return d.str();
    }
    if (k < 70) {  // a puzzle action
      const int i = R(0, 5);
      d << "action " << i << (Usable(w_->AllbnPuzz[std::size_t(i)]) ? "" : " (not offered)");
      if (Usable(w_->AllbnPuzz[std::size_t(i)])) {
        if (i == PuzzRestart && w_->ThisBtnIdx != RowInstructions) {
          PlayStartsOnThisPage();
          RestartsOnThisPage();
        }
        if (i == PuzzUndo || i == PuzzRedo) historyMove_ = HistoryMove::One;
        w_->AllbnPuzz_Action(i);
        // A Futoshiki Restart keeps the history and records nothing: the
        // current step still holds the board from before the restart.
        if (i == PuzzRestart && w_->ThisScreen == ScreenFutoshiki && w_->ThisBtnIdx != RowInstructions)
          futRestartAt_ = {Futoshiki::State.ThisSaveIdx, Futoshiki::State.MaxSaveIdx};
      }
      return d.str();
    }
    if (k < 73) {  // a menu shortcut
      static const char* const kShortcuts[] = {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+K", "Ctrl+C", "Ctrl+P", "Ctrl+S"};
      const char* s = kShortcuts[R(0, int(std::size(kShortcuts)) - 1)];
      d << "shortcut " << s;
      if (std::string(s) == "Ctrl+Z" || std::string(s) == "Ctrl+Shift+Z") historyMove_ = HistoryMove::One;
      platform::seams::PressKeys(*w_, s);
      return d.str();
    }
    if (k < 76) {  // Undo and then Redo give back the board
      return UndoThenRedo();
    }
    if (k < 79) {  // Pause or Resume
      if (Usable(w_->AllbnPause) && Chance(60)) {
        w_->AllbnPause_Action();
        return "pause";
      }
      if (platform::PushButton* r = ResumeNow(); Usable(r)) {
        w_->ClickAllbnResume();
        return "resume";
      }
      return "pause/resume: neither";
    }
    if (k < 81) {  // show one digit
      const int i = R(0, 9);
      d << "show " << i;
      if (i == 0) {
        if (Usable(w_->AllbnClear)) w_->AllbnClear_Action();
      } else if (Usable(w_->AllrbShow[std::size_t(i)])) {
        w_->AllrbShow_Action(i);
      }
      return d.str();
    }
    if (k < 84) {  // a resize, tiny to huge
      static const int kSizes[][2] = {{1, 1}, {60, 40}, {300, 200}, {700, 560}, {1000, 678}, {2000, 2000}, {5000, 4000}};
      int wd, ht;
      if (Chance(50)) {
        wd = kSizes[R(0, 6)][0];
        ht = kSizes[R(0, 6)][1];
      } else {
        wd = R(1, 2600);
        ht = R(1, 2200);
      }
      d << "resize " << wd << "x" << ht;
      platform::seams::ResizeByUser(*w_, wd, ht);
      return d.str();
    }
    if (k < 87) {  // clock ticks
      for (int i = R(1, 3); i > 0; --i) w_->PuzzleTimer_Action();
      return "tick";
    }
    if (k < 90) {  // switch page: a kind's Solve or Instructions row, or below the rows
      const int kind = screens_[std::size_t(R(0, int(screens_.size()) - 1))] - ScreenSudoku;
      platform::Canvas* sel = w_->SelectBtn[std::size_t(kind)];
      const int h = sel->Height(), u = h / 6;
      // Solve, Instructions, or the strip below the last row that a height
      // not divisible by 6 leaves.
      const int choice = R(0, 2);
      const int y = choice == 0 ? u + u / 2 : choice == 1 || h - 1 < 6 * u ? 5 * u + u / 2 : R(6 * u, h - 1);
      d << "select kind " << kind << " y " << y << " of " << h;
      w_->SelectBtn_MouseDown(kind, 2, y);
      return d.str();
    }
    if (k < 94) {  // load a file from the pool
      const std::size_t i = std::size_t(R(0, int(files_.size()) - 1));
      openFrom_ = dir_ + "/load.dat";
      {
        platform::FolderItem f(openFrom_);
        f.WriteReplacing(files_[i]);
      }
      d << "load file " << i;
      if (w_->ThisBtnIdx == RowInstructions || !Usable(w_->AllbnLoad)) return d.str() + " (not offered)";
      const std::size_t before = messages_.size();
      const auto sudIdx =
          std::make_tuple(Sudoku::State.ThisSaveIdx, Sudoku::State.MinSaveIdx, Sudoku::State.MaxSaveIdx);
      const auto futIdx =
          std::make_tuple(Futoshiki::State.ThisSaveIdx, Futoshiki::State.MinSaveIdx, Futoshiki::State.MaxSaveIdx);
      const Sudoku::Board sud = Sudoku::State.Puzzle;
      const Futoshiki::Board fut = Futoshiki::State.Puzzle;
      const auto sudInfo = SudokuCreate::SudokuInfo;
      const auto futInfo = FutoshikiCreate::FutoshikiInfo;
      w_->AllbnLoad_Action();
      if (messages_.size() > before) {
        ++loadsRefused;
        // Another kind's file (or no puzzle file at all) has its own message.
        const Bytes& f = files_[i];
        const char* magic = w_->ThisScreen == ScreenSudoku ? Sudoku::FileLayout::kMagic : Futoshiki::FileLayout::kMagic;
        const bool ownMagic = f.size() < 6 || std::equal(f.begin(), f.begin() + 6, magic);
        const std::string expected = ownMagic ? PuzzleFile::kMsgReadFailed : PuzzleFile::kMsgWrongMagic;
        if (w_->ThisScreen != ScreenKakuro && w_->ThisScreen != ScreenHexagon && messages_.back() != expected)
          stepFault_ = "a refused file showed \"" + messages_.back() + "\" instead of \"" + expected + "\"";
        // A refused file leaves the boards, the headers and the histories.
        if (!(sud == Sudoku::State.Puzzle) || !(fut == Futoshiki::State.Puzzle) ||
            !(sudInfo == SudokuCreate::SudokuInfo) || !(futInfo == FutoshikiCreate::FutoshikiInfo) ||
            sudIdx != std::make_tuple(Sudoku::State.ThisSaveIdx, Sudoku::State.MinSaveIdx, Sudoku::State.MaxSaveIdx) ||
            futIdx !=
                std::make_tuple(Futoshiki::State.ThisSaveIdx, Futoshiki::State.MinSaveIdx, Futoshiki::State.MaxSaveIdx))
          stepFault_ = "a refused file changed the puzzle (" + messages_.back() + ")";
        return d.str() + " refused: " + messages_.back();
      }
      ++loadsAccepted;
      PlayStartsOnThisPage();
      if (const shell::Kind* kind = shell::KindOfScreen(w_->ThisScreen)) restartSteps_[std::size_t(kind->index)].clear();
      if (w_->ThisScreen == ScreenFutoshiki) futRestartAt_ = {-1, -1};
      Remember();
      if (const std::string lost = SettingsKeepTheBoards(); !lost.empty()) stepFault_ = lost;
      return d.str() + " accepted";
    }
    if (k < 96) {  // save, then the saved file joins the pool
      saveTo_ = dir_ + "/saved.dat";
      if (w_->ThisBtnIdx == RowInstructions || !Usable(w_->AllbnSave)) return "save (not offered)";
      std::error_code gone;
      std::filesystem::remove(saveTo_, gone);
      const std::size_t before = messages_.size();
      w_->AllbnSave_Action();
      if (auto data = platform::FolderItem(saveTo_).ReadAll()) {
        files_.push_back(*data);
        if (messages_.size() == before) stepFault_ = SavedFileLoadsBack(*data);
      }
      return "save";
    }
    // paint what is shown
    if (canvas && canvas->Width() > 0 && canvas->Height() > 0 && canvas->Width() < 4000 && canvas->Height() < 4000)
      canvas->RenderToPicture();
    return "paint";
  }

  // The file just saved, read as Load reads it, gives back the board and
  // header shown.
  std::string SavedFileLoadsBack(const Bytes& data) {
    PuzzleFile::FilePuzzle p;
    if (w_->ThisScreen == ScreenSudoku) {
      if (PuzzleFile::DecodeSudoku(data, p) != PuzzleFile::ReadStatus::Ok) return "a saved Sudoku file is refused";
      Sudoku::Board b = Sudoku::State.Puzzle;
      for (std::size_t i = 0; i < p.Squares.size(); ++i)
        PuzzleFile::FromRecord<Sudoku::FileLayout>(b[i / 9][i % 9], p.Squares[i]);
      const auto& h = SudokuCreate::SudokuInfo;
      if (!(b == Sudoku::State.Puzzle) || p.Header.Difficulty != h.Difficulty || p.Header.State != h.State ||
          p.Header.Elapsed != (h.Elapsed & 0xFFFF))
        return "a saved Sudoku file loads back to another puzzle";
    } else if (w_->ThisScreen == ScreenFutoshiki) {
      if (PuzzleFile::DecodeFutoshiki(data, p) != PuzzleFile::ReadStatus::Ok)
        return "a saved Futoshiki file is refused";
      Futoshiki::Board b = Futoshiki::State.Puzzle;
      const std::size_t n = std::size_t(p.Header.LastCol + 1);
      for (std::size_t i = 0; i < p.Squares.size(); ++i)
        PuzzleFile::FromRecord<Futoshiki::FileLayout>(b[i / n][i % n], p.Squares[i]);
      const auto& h = FutoshikiCreate::FutoshikiInfo;
      if (!(b == Futoshiki::State.Puzzle) || p.Header.Difficulty != h.Difficulty || p.Header.LastRow != h.LastRow ||
          p.Header.LastCol != h.LastCol || p.Header.State != h.State || p.Header.Elapsed != (h.Elapsed & 0xFFFF))
        return "a saved Futoshiki file loads back to another puzzle";
    }
    return {};
  }

  // The settings written now and read at the next start give back the
  // Sudoku and the Futoshiki in play.
  std::string SettingsKeepTheBoards() {
    const Sudoku::Board sud = Sudoku::State.Puzzle;
    const Futoshiki::Board fut = Futoshiki::State.Puzzle;
    const auto sudInfo = SudokuCreate::SudokuInfo;
    const auto futInfo = FutoshikiCreate::FutoshikiInfo;
    Preferences::ReadPreferencesFrom(Preferences::EncodePreferences());
    if (!(sud == Sudoku::State.Puzzle) || !(sudInfo == SudokuCreate::SudokuInfo))
      return "the Sudoku loaded did not survive the settings";
    if (!(futInfo == FutoshikiCreate::FutoshikiInfo)) return "the Futoshiki loaded did not survive the settings";
    for (int r = 0; r <= futInfo.LastRow; ++r)
      for (int c = 0; c <= futInfo.LastCol; ++c)
        if (!(fut[r][c] == Futoshiki::State.Puzzle[r][c])) return "the Futoshiki loaded did not survive the settings";
    return {};
  }

  void PlayStartsOnThisPage() {
    if (const shell::Kind* k = shell::KindOfScreen(w_->ThisScreen)) playStarted_ = k->index;
  }
  void RestartsOnThisPage() {
    if (const shell::Kind* k = shell::KindOfScreen(w_->ThisScreen)) restarted_ = k->index;
  }

  std::string UndoThenRedo() {
    platform::PushButton* undo = w_->AllbnPuzz[PuzzUndo];
    if (w_->ThisBtnIdx == RowInstructions || !Usable(undo)) return "undo/redo: undo not offered";
    std::string before;
    if (w_->ThisScreen == ScreenSudoku)
      before = PlayState(Sudoku::State.Puzzle, 9, Sudoku::State.KeyboardMode);
    else if (w_->ThisScreen == ScreenFutoshiki && Futoshiki::BoardSize() > 0 &&
             futRestartAt_ == std::make_pair(Futoshiki::State.ThisSaveIdx, Futoshiki::State.MaxSaveIdx))
      return "undo/redo: Futoshiki restarted since the last step";
    else if (w_->ThisScreen == ScreenFutoshiki && Futoshiki::BoardSize() > 0)
      before = PlayState(Futoshiki::State.Puzzle, Futoshiki::BoardSize(), Futoshiki::State.KeyboardMode);
    else
      return "undo/redo: no board";
    historyMove_ = HistoryMove::BackAndForth;
    w_->AllbnPuzz_Action(PuzzUndo);
    if (!Usable(w_->AllbnPuzz[PuzzRedo])) {
      stepFault_ = "Redo not offered right after Undo";
      return "undo";
    }
    w_->AllbnPuzz_Action(PuzzRedo);
    std::string after = w_->ThisScreen == ScreenSudoku
                            ? PlayState(Sudoku::State.Puzzle, 9, Sudoku::State.KeyboardMode)
                            : PlayState(Futoshiki::State.Puzzle, Futoshiki::BoardSize(), Futoshiki::State.KeyboardMode);
    ++undoRedoChecks;
    if (after != before) stepFault_ = "Undo then Redo changed the board:\n  " + before + "\n  " + after;
    return "undo+redo";
  }

  std::mt19937 rng_;
  wndMain* w_ = nullptr;
  std::string dir_;
  std::string openFrom_, saveTo_;
  std::vector<Bytes> files_;
  std::vector<std::string> errors_, messages_, trail_;
  std::vector<int> screens_;
  Givens sudGivens_, futGivens_;
  std::string stepFault_;  // the first broken invariant found inside a step
  std::pair<std::int32_t, std::int32_t> futRestartAt_{-1, -1};
  std::array<KindClock, shell::kKindCount> clocks_{};
  int playStarted_ = -1;  // the kind whose play the step started again
  // What the step did to the current kind's history: nothing the monkey
  // asked for, one Undo or Redo, or an Undo and a Redo.
  enum class HistoryMove { None, One, BackAndForth };
  HistoryMove historyMove_ = HistoryMove::None;
  int restarted_ = -1;  // the kind the step pressed Restart on
  std::array<std::set<std::int32_t>, shell::kKindCount> restartSteps_;
};

}  // namespace monkey
