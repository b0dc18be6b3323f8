// The Kakuro and Hexagon creation jobs of the create and print-multiple
// dialogs: installation at every size and difficulty, the generator inputs
// and their relaxation, Cancel in the middle of an engine step, and the
// print buffer after a run, every puzzle checked with a solution counter of
// the tests' own.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/CreationEngines.h"
#include "engines/sums/HexagonEngine.h"
#include "engines/sums/KakuroEngine.h"
#include "dialogs/JobDialog.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrintMult.h"
#include "engines/sums/HexagonCounter.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "engines/sums/KakuroTestGrids.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

using dlgtest::Main;

namespace {

constexpr int kKakuroLastRow[4] = {7, 9, 9, 11};
constexpr int kKakuroLastCol[4] = {7, 9, 11, 13};
constexpr int kHexLastRow[2] = {9, 11};
constexpr int kHexLastCol[2] = {9, 13};

// One solution under the tests' own counter, and it is the one the board
// carries for its answers.
void ExpectUniqueKakuro(const Kakuro::Board& b, int lastRow, int lastCol) {
  std::vector<int> first;
  ASSERT_EQ(kaktest::Counter(kaktest::RunsOfPlay(lastRow, lastCol, b)).Count(2, &first), 1);
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c <= lastCol; ++c)
      if (b[r][c].Colour == Kakuro::ColourWhite) {
        EXPECT_EQ(b[r][c].Number, first[r * 16 + c]) << r << "," << c;
      }
}

void ExpectUniqueHexagon(const Hexagon::Board& b, int lastRow, int lastCol) {
  hextest::Counter counter(b, lastRow, lastCol);
  ASSERT_FALSE(counter.whites.empty());
  ASSERT_EQ(counter.Count(), 1);
  for (std::size_t w = 0; w < counter.whites.size(); ++w)
    EXPECT_EQ(b[counter.whites[w].r][counter.whites[w].c].Number, counter.found[w]);
}

// The givens of a board as text, to tell puzzles apart.
template <class Board>
std::string Givens(const Board& b) {
  std::string s;
  for (const auto& line : b)
    for (const auto& sq : line) s += std::to_string(sq.Colour) + ":" + std::to_string(sq.Number) + ",";
  return s;
}

class SumJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the launchers do: no clock counts while a dialog is up.
    Main().StopTimer();
    Main().CreateCanceled = false;
    Preferences::MainFont = 14;
    Preferences::nPrintPages = 1;
    Preferences::PrintAnswers = false;
  }
  void TearDown() override {
    CreationEngines::seams::Reset();
    wndCreate::DiscardShared();
    wndPrintMult::DiscardShared();
  }
  // A fresh dialog, opened for the kind selected.
  template <class Dialog>
  std::unique_ptr<Dialog> Open() {
    auto d = std::make_unique<Dialog>();
    d->Open();
    return d;
  }
  // The real engines draw from a seeded generator.
  dlgtest::SeededEngines seeded_;
};

// Whether any square of a board holds a pencil mark.
template <class Board>
bool AnyMark(const Board& board) {
  for (const auto& row : board)
    for (const auto& sq : row)
      for (int d = 1; d <= 9; ++d)
        if (sq.Small.Get(d)) return true;
  return false;
}

// A puzzle in progress of each kind that a creation replaces or keeps.
void MakeOldPuzzles() {
  KakuroCreate::KakuroInfo = {1, 9, 11, true, 321, records::StatePlaying};
  Kakuro::State.Puzzle[1][1].Colour = 7;
  Kakuro::State.Paused = true;
  Kakuro::State.SelectedRow = 2;
  Kakuro::State.CheckMode = true;
  HexagonCreate::HexagonInfo = {1, 9, 9, 123, records::StatePlaying};
  Hexagon::State.Puzzle[1][1].Colour = 7;
  Hexagon::State.Paused = true;
  Hexagon::State.SelectedRow = 3;
  Hexagon::State.CheckMode = true;
  Main().ShowNo = 5;
}

// ---- Create ---------------------------------------------------------------------

TEST_F(SumJobs, CreateInstallsKakuroOfEverySizeAndDifficulty) {
  for (int si = 0; si < 4; ++si)
    for (int diff = 0; diff <= 2; ++diff) {
      const int lastRow = kKakuroLastRow[si], lastCol = kKakuroLastCol[si];
      SCOPED_TRACE(testing::Message() << "size " << si << " difficulty " << diff);
      dlgtest::SelectKind(ScreenKakuro);
      MakeOldPuzzles();
      Main().SetTitle("old");
      // The pattern limits the engine is handed.
      std::vector<KakuroCreate::TPatternLimits> handed;
      KakuroCreate::TEngine e = KakuroCreate::RealEngine();
      e.Pattern = [&handed](KakuroCreate::TKakuroInfo info, const KakuroCreate::TPatternLimits& limits,
                            KakuroCreate::TWorkGrid& g) {
        handed.push_back(limits);
        return KakuroCreate::MakePattern(info, limits, g);
      };
      CreationEngines::seams::Set<KakuroCreate::RealEngine>(e);
      auto d = Open<wndCreate>();
      d->rbDiff[diff]->Push();
      d->rbSize[si]->Push();
      d->bnCreate->Push();
      ASSERT_TRUE(d->IsClosed());
      EXPECT_FALSE(Main().CreateCanceled);
      EXPECT_EQ(d->Progress->Value(), d->Progress->Maximum());
      const auto s = GeneratorSettings::ForKakuro(lastCol, diff);
      EXPECT_EQ(d->Progress->Maximum(), s.Tries.FullTries);
      EXPECT_EQ(KakuroCreate::KakuroInfo,
                (KakuroCreate::TKakuroInfo{static_cast<std::int8_t>(diff), static_cast<std::int8_t>(lastRow),
                                           static_cast<std::int8_t>(lastCol), si != 0, 0, records::StatePlaying}));
      ASSERT_FALSE(handed.empty());
      EXPECT_EQ(handed[0].MinBlack, s.MinBlack);
      EXPECT_EQ(handed[0].MaxBlack, s.MaxBlack);
      ExpectUniqueKakuro(Kakuro::State.Puzzle, lastRow, lastCol);
      EXPECT_FALSE(Kakuro::State.Paused);
      // The old selection goes; the page gives the new board its own, which
      // in mouse mode marks the run of its first total.
      EXPECT_NE(Kakuro::State.SelectedRow, 2);
      EXPECT_EQ(AnyMark(Kakuro::State.Puzzle), !Kakuro::State.KeyboardMode);
      EXPECT_FALSE(Kakuro::State.CheckMode);
      // Kakuro lists combinations: the highlighted digit is left alone.
      EXPECT_EQ(Main().ShowNo, 5);
      // A new puzzle's clock starts at 0 (shown at the page's first tick).
      const std::string clock = Main().AllEdTimer->Text();
      EXPECT_TRUE(clock.empty() || clock == "00:00:00") << clock;
      EXPECT_NE(Main().Title(), "old");  // the page laid out again
    }
}

TEST_F(SumJobs, CreateInstallsHexagonOfEverySizeAndDifficulty) {
  for (int si = 0; si < 2; ++si)
    for (int diff = 0; diff <= 2; ++diff) {
      SCOPED_TRACE(testing::Message() << "size " << si << " difficulty " << diff);
      dlgtest::SelectKind(ScreenHexagon);
      MakeOldPuzzles();
      Main().SetTitle("old");
      // What the engine is handed: the board plus a border.
      std::vector<HexagonCreate::THexagonInfo> handed;
      std::vector<HexagonCreate::TRingLimits> limitsHanded;
      HexagonCreate::TEngine e = HexagonCreate::RealEngine();
      e.Pattern = [&](HexagonCreate::THexagonInfo info, const HexagonCreate::TRingLimits& limits,
                      HexagonCreate::TCreateGrid& g) {
        handed.push_back(info);
        limitsHanded.push_back(limits);
        return HexagonCreate::MakePattern(info, limits, g);
      };
      CreationEngines::seams::Set<HexagonCreate::RealEngine>(e);
      auto d = Open<wndCreate>();
      d->rbDiff[diff]->Push();
      d->rbSize[si]->Push();
      d->bnCreate->Push();
      ASSERT_TRUE(d->IsClosed());
      const auto s = GeneratorSettings::ForHexagon(kHexLastRow[si], diff);
      EXPECT_EQ(d->Progress->Maximum(), s.Tries.FullTries);
      ASSERT_FALSE(handed.empty());
      EXPECT_EQ(handed[0], (HexagonCreate::THexagonInfo{diff, kHexLastRow[si] + 2, kHexLastCol[si] + 2, 0, 0}));
      EXPECT_EQ(HexagonCreate::HexagonInfo,
                (HexagonCreate::THexagonInfo{diff, kHexLastRow[si], kHexLastCol[si], 0, records::StatePlaying}));
      EXPECT_EQ(limitsHanded[0].MinSeqNr, s.MinSeqNr);
      EXPECT_EQ(limitsHanded[0].MaxSeqNr, s.MaxSeqNr);
      ExpectUniqueHexagon(Hexagon::State.Puzzle, kHexLastRow[si], kHexLastCol[si]);
      EXPECT_FALSE(Hexagon::State.Paused);
      // The old selection goes; the page gives the new board its own, which
      // in mouse mode marks the run of its first total.
      EXPECT_NE(Hexagon::State.SelectedRow, 3);
      EXPECT_EQ(AnyMark(Hexagon::State.Puzzle), !Hexagon::State.KeyboardMode);
      EXPECT_FALSE(Hexagon::State.CheckMode);
      EXPECT_EQ(Main().ShowNo, 5);
      // A new puzzle's clock starts at 0 (shown at the page's first tick).
      const std::string clock = Main().AllEdTimer->Text();
      EXPECT_TRUE(clock.empty() || clock == "00:00:00") << clock;
      EXPECT_NE(Main().Title(), "old");
    }
}

// A Kakuro engine whose pattern step fails until attempt `succeedAt` and
// records the run-shape limits and the bar it saw at each attempt.
struct KakuroScript {
  int succeedAt = 1;
  int attempt = 0;
  std::vector<KakuroCreate::TLimits> checks;
  std::vector<int> bar;
  platform::ProgressBar* progress = nullptr;
};

void UseKakuroScript(const std::shared_ptr<KakuroScript>& s) {
  KakuroCreate::TEngine e = KakuroCreate::RealEngine();
  e.Pattern = [s](KakuroCreate::TKakuroInfo info, const KakuroCreate::TPatternLimits& limits,
                  KakuroCreate::TWorkGrid& g) {
    ++s->attempt;
    s->checks.push_back(limits.Checks);
    if (s->progress) s->bar.push_back(s->progress->Value());
    if (s->attempt < s->succeedAt) return false;
    // The real pattern and filling from here on, with the limits the job
    // handed over, until both succeed.
    while (!KakuroCreate::MakePattern(info, limits, g) || !KakuroCreate::Fill(info, g)) {
    }
    return true;
  };
  e.Fill = [](KakuroCreate::TKakuroInfo, KakuroCreate::TWorkGrid&) { return true; };
  CreationEngines::seams::Set<KakuroCreate::RealEngine>(e);
}

KakuroCreate::TLimits Limits(const std::array<std::int32_t, 10>& row) {
  KakuroCreate::TLimits l;
  for (int k = 0; k <= 9; ++k) l[k] = row[std::size_t(k)];
  return l;
}

// Medium and Hard loosen their run shapes from attempt 52 on; Easy never.
// A job starts from its own row whatever the last job left.
TEST_F(SumJobs, KakuroRelaxesAfterFiftyAttempts) {
  dlgtest::SelectKind(ScreenKakuro);
  for (int diff = 0; diff <= 2; ++diff) {
    SCOPED_TRACE(diff);
    const auto s = GeneratorSettings::ForKakuro(7, diff);
    auto script = std::make_shared<KakuroScript>();
    script->succeedAt = 60;
    UseKakuroScript(script);
    auto d = Open<wndCreate>();
    script->progress = d->Progress;
    d->rbDiff[diff]->Push();
    d->rbSize[0]->Push();
    d->bnCreate->Push();
    ASSERT_TRUE(d->IsClosed());
    ASSERT_GE(script->checks.size(), 60u);
    const auto relaxed = diff == 0 ? Limits(s.Checks) : Limits(s.RelaxedChecks);
    for (int a = 1; a <= 60; ++a)
      EXPECT_EQ(script->checks[std::size_t(a - 1)], a <= 51 ? Limits(s.Checks) : relaxed) << "attempt " << a;
  }
  // The bar of 8 x 8 Easy (20 / 50) before attempts 2 to 6 and 21, 22.
  auto script = std::make_shared<KakuroScript>();
  script->succeedAt = 30;
  UseKakuroScript(script);
  auto d = Open<wndCreate>();
  script->progress = d->Progress;
  d->rbDiff[0]->Push();
  d->rbSize[0]->Push();
  d->bnCreate->Push();
  ASSERT_GE(script->bar.size(), 22u);
  EXPECT_EQ(std::vector<int>(script->bar.begin() + 1, script->bar.begin() + 6), (std::vector<int>{1, 2, 3, 5, 6}));
  EXPECT_EQ(script->bar[20], 25);
  EXPECT_EQ(script->bar[21], 25);
}

// In print-multiple the relaxed limits, once reached, stay for every later
// puzzle of the run although each puzzle counts its attempts afresh.
TEST_F(SumJobs, KakuroPrintRunKeepsTheRelaxedLimits) {
  dlgtest::SelectKind(ScreenKakuro);
  const auto s = GeneratorSettings::ForKakuro(13, 1);
  auto script = std::make_shared<KakuroScript>();
  script->succeedAt = 60;
  UseKakuroScript(script);
  auto d = Open<wndPrintMult>();
  d->rbDiff[1]->Push();
  d->rbSize[1]->Push();
  d->bnCreate->Push();
  ASSERT_TRUE(d->IsClosed());
  // Puzzle 1 from attempt 60 on, then puzzle 2.
  ASSERT_GE(script->checks.size(), 61u);
  EXPECT_EQ(script->checks[50], Limits(s.Checks));
  for (std::size_t a = 51; a < script->checks.size(); ++a)
    EXPECT_EQ(script->checks[a], Limits(s.RelaxedChecks)) << "attempt " << a + 1;
}

// The engines yield inside each step of an attempt: a Cancel pressed while a
// step runs closes the dialog before the step returns, and the job then ends
// without installing or printing anything, even when the attempt succeeded.
TEST_F(SumJobs, CancelIsSeenInsideEveryEngineStep) {
  enum Step { Pattern, Fill, Solve };
  for (bool multiple : {false, true})
    for (int screen : {ScreenKakuro, ScreenHexagon})
      for (Step step : {Pattern, Fill, Solve}) {
        SCOPED_TRACE(testing::Message() << "multiple " << multiple << " kind " << screen << " step " << step);
        dlgtest::SelectKind(screen);
        MakeOldPuzzles();
        const auto kak = KakuroCreate::KakuroInfo;
        const auto hex = HexagonCreate::HexagonInfo;
        const Kakuro::Board kakBoard = Kakuro::State.Puzzle;
        const Hexagon::Board hexBoard = Hexagon::State.Puzzle;
        Main().nPrintRows = Main().nPrintCols = 3;
        Kakuro::State.PrintPuzzle[0][0][0].Spare = 3;
        Hexagon::State.PrintPuzzle[0][0][0].Spare = 3;
        std::unique_ptr<dialogs::JobDialog> holder;
        dialogs::JobDialog* dialog = nullptr;
        platform::PushButton* cancel = nullptr;
        int reached = 0;
        bool closedInside = false;
        // The user presses Cancel at the step's first yield: the press
        // lands inside the step, whatever the clock says.
        auto around = [&](const std::function<bool()>& real) {
          if (reached++ == 0) {
            dlgtest::PressAtNextYield(cancel);
            const bool ok = real();
            dlgtest::ForgetPressAtYield();
            closedInside = dialog->IsClosed();
            return ok;
          }
          return real();
        };
        KakuroCreate::TEngine ke = KakuroCreate::RealEngine();
        HexagonCreate::TEngine he = HexagonCreate::RealEngine();
        auto kakReal = ke;
        auto hexReal = he;
        if (step == Pattern) {
          ke.Pattern = [&](auto info, const auto& l, auto& g) { return around([&] { return kakReal.Pattern(info, l, g); }); };
          he.Pattern = [&](auto info, const auto& l, auto& g) { return around([&] { return hexReal.Pattern(info, l, g); }); };
        } else if (step == Fill) {
          ke.Fill = [&](auto info, auto& g) { return around([&] { return kakReal.Fill(info, g); }); };
          he.Fill = [&](auto info, auto& g) { return around([&] { return hexReal.Fill(info, g); }); };
        } else {
          ke.Solve = [&](auto info, auto& g, auto& p) { return around([&] { return kakReal.Solve(info, g, p); }); };
          he.Solve = [&](auto info, auto& g, auto& p) { return around([&] { return hexReal.Solve(info, g, p); }); };
        }
        CreationEngines::seams::Set<KakuroCreate::RealEngine>(ke);
        CreationEngines::seams::Set<HexagonCreate::RealEngine>(he);
        auto run = [&](auto d) {
          dialog = d.get();
          cancel = d->bnCancel;
          d->rbDiff[2]->Push();
          d->rbSize[1]->Push();
          d->bnCreate->Push();
          holder = std::move(d);
        };
        if (multiple)
          run(Open<wndPrintMult>());
        else
          run(Open<wndCreate>());
        EXPECT_EQ(reached, 1);
        EXPECT_TRUE(closedInside);
        EXPECT_TRUE(Main().CreateCanceled);
        EXPECT_EQ(KakuroCreate::KakuroInfo, kak);
        EXPECT_EQ(HexagonCreate::HexagonInfo, hex);
        EXPECT_TRUE(Kakuro::State.Puzzle == kakBoard);
        EXPECT_TRUE(Hexagon::State.Puzzle == hexBoard);
        EXPECT_EQ(Main().nPrintRows, 3);
        EXPECT_EQ(Kakuro::State.PrintPuzzle[0][0][0].Spare, 3);
        EXPECT_EQ(Hexagon::State.PrintPuzzle[0][0][0].Spare, 3);
        Main().CreateCanceled = false;
      }
}

// ---- Print multiple ----------------------------------------------------------------

// Each size fills slots 0..nToCreate-1 with distinct puzzles of one solution,
// records the printed size, and leaves the current puzzle and the squares
// outside the printed size alone.
TEST_F(SumJobs, PrintRunsFillTheBufferWithUniquePuzzles) {
  struct Row {
    int screen, sizeButton, diff, lastRow, lastCol, perPage;
  };
  const Row rows[] = {
      {ScreenKakuro, 0, 2, 7, 7, 6},    {ScreenKakuro, 1, 2, 11, 13, 2},  {ScreenKakuro, 1, 0, 11, 13, 2},
      {ScreenHexagon, 0, 2, 9, 9, 6},   {ScreenHexagon, 1, 2, 11, 13, 2}, {ScreenHexagon, 1, 1, 11, 13, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.screen << " size " << row.sizeButton << " diff " << row.diff);
    dlgtest::SelectKind(row.screen);
    MakeOldPuzzles();
    const auto kak = KakuroCreate::KakuroInfo;
    const auto hex = HexagonCreate::HexagonInfo;
    const Kakuro::Board kakBoard = Kakuro::State.Puzzle;
    const Hexagon::Board hexBoard = Hexagon::State.Puzzle;
    for (int k = 0; k < 24; ++k) {
      Kakuro::State.PrintPuzzle[k][11][13].Spare = 3;
      Hexagon::State.PrintPuzzle[k][11][13].Spare = 3;
      Kakuro::State.PrintPuzzle[k][0][0].Spare = 3;
      Hexagon::State.PrintPuzzle[k][0][0].Spare = 3;
    }
    auto d = Open<wndPrintMult>();
    d->rbDiff[row.diff]->Push();
    d->rbSize[row.sizeButton]->Push();
    d->bnCreate->Push();
    ASSERT_TRUE(d->IsClosed());
    EXPECT_FALSE(Main().CreateCanceled);
    const int count = Main().nToCreate;
    ASSERT_EQ(count, row.perPage);
    const int full = row.screen == ScreenKakuro ? GeneratorSettings::ForKakuro(row.lastCol, row.diff).Tries.FullTries
                                                : GeneratorSettings::ForHexagon(row.lastRow, row.diff).Tries.FullTries;
    EXPECT_EQ(d->Progress->Maximum(), count * full);
    EXPECT_EQ(d->Progress->Value(), count * full);
    EXPECT_EQ(Main().nPrintRows, row.lastRow);
    EXPECT_EQ(Main().nPrintCols, row.lastCol);
    std::set<std::string> distinct;
    for (int k = 0; k < 24; ++k) {
      SCOPED_TRACE(k);
      if (row.screen == ScreenKakuro) {
        const Kakuro::Board& b = Kakuro::State.PrintPuzzle[k];
        EXPECT_EQ(b[0][0].Spare, k < count ? 0 : 3);
        // 8 x 8 copies rows and columns 0..7 only.
        EXPECT_EQ(b[11][13].Spare, k < count && row.lastRow == 11 ? 0 : 3);
        if (k >= count) continue;
        ExpectUniqueKakuro(b, row.lastRow, row.lastCol);
        distinct.insert(Givens(b));
      } else {
        const Hexagon::Board& b = Hexagon::State.PrintPuzzle[k];
        EXPECT_EQ(b[0][0].Spare, k < count ? 0 : 3);
        EXPECT_EQ(b[11][13].Spare, k < count && row.lastRow == 11 ? 0 : 3);
        if (k >= count) continue;
        ExpectUniqueHexagon(b, row.lastRow, row.lastCol);
        distinct.insert(Givens(b));
      }
    }
    EXPECT_EQ(distinct.size(), std::size_t(count));
    EXPECT_EQ(KakuroCreate::KakuroInfo, kak);
    EXPECT_EQ(HexagonCreate::HexagonInfo, hex);
    EXPECT_TRUE(Kakuro::State.Puzzle == kakBoard);
    EXPECT_TRUE(Hexagon::State.Puzzle == hexBoard);
  }
}

// Two pages of two with the answers: the puzzles, then their answers, on
// paper through the kind's own print of the buffer.
TEST_F(SumJobs, TwoPagesWithAnswersPrintFourPages) {
  for (int screen : {ScreenKakuro, ScreenHexagon}) {
    SCOPED_TRACE(screen);
    dlgtest::SelectKind(screen);
    Preferences::nPrintPages = 2;
    Preferences::PrintAnswers = false;
    auto d = Open<wndPrintMult>();
    d->rbDiff[0]->Push();
    d->rbSize[1]->Push();
    d->cbAnswers->Push();
    d->bnCreate->Push();
    ASSERT_TRUE(d->IsClosed());
    ASSERT_EQ(Main().nToCreate, 4);
    ASSERT_TRUE(Preferences::PrintAnswers);
    const shell::Kind* kind = shell::KindOfScreen(screen);
    const int pages = dlgtest::PrintToPdf([&] {
      kind->printBuffer(Main().nPrintRows, Main().nPrintCols, Main().nToCreate, Main().nPerPage,
                        Preferences::PrintAnswers, "Easy puzzles");
    });
    EXPECT_EQ(pages, 4);
  }
}

}  // namespace
