// The Kakuro logical solver: the small boards whose every step is known, the
// refusal of grids whose runs do not match their colours, and soundness
// against the counter of the tests on random fills.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engines/sums/detail/KakuroSteps.h"
#include "tests/engines/sums/KakuroTestGrids.h"

namespace {

using namespace KakuroCreate;

class KakuroSolver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitKakuroData(); }

  // A 3 x 3 board: clue row 0 and clue column 0, four white squares, every
  // run two long.
  void Small(int across1, int across2, int down1, int down2) {
    info.LastRow = info.LastCol = 2;
    for (int r = 0; r <= 2; ++r)
      for (int c = 0; c <= 2; ++c) work[r][c].Colour = (r == 0 || c == 0) ? ColourBlack : ColourWhite;
    const int across[3] = {0, across1, across2}, down[3] = {0, down1, down2};
    for (int k = 1; k <= 2; ++k) {
      work[k][0].Total.Set(Across, static_cast<std::int8_t>(across[k]));
      work[k][0].SeqNr.Set(Across, 2);
      work[0][k].Total.Set(Down, static_cast<std::int8_t>(down[k]));
      work[0][k].SeqNr.Set(Down, 2);
      for (int j = 1; j <= 2; ++j) {
        work[k][j].AcrossClueCol = 0;
        work[k][j].DownClueRow = 0;
      }
    }
  }

  // The play grid as the worker makes it, marked so that writes show.
  void MarkPlay() {
    for (auto& row : play)
      for (auto& sq : row) sq.Number = 77;
  }
  bool PlayUntouched() const {
    for (const auto& row : play)
      for (const auto& sq : row)
        if (sq.Number != 77) return false;
    return true;
  }
  std::vector<int> Candidates(int r, int c) const {
    std::vector<int> out;
    for (int d = 1; d <= 9; ++d)
      if (work[r][c].Possibilities[d] == 1) out.push_back(d);
    return out;
  }
  // The preparation and both candidate scans, as the solve begins.
  std::int32_t Prepare() {
    std::int32_t err = 0;
    SolveInit(info, work);
    SolveFillAcross(info, work, err);
    if (err == 0) SolveFillDown(info, work, err);
    return err;
  }

  TKakuroInfo info{};
  TWorkGrid work{};
  TPlayGrid play{};
};

TEST_F(KakuroSolver, UniqueSmallBoardIsFixedByTheCandidateScansAndHandedOver) {
  Small(3, 4, 3, 4);
  ASSERT_EQ(Prepare(), 0);
  const int want[3][3] = {{}, {0, 2, 1}, {0, 1, 3}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) {
      EXPECT_TRUE(work[r][c].Fixed);
      EXPECT_EQ(work[r][c].Value, want[r][c]);
    }
  bool changed = true;
  std::int32_t err = 1;
  SolveCheckAcrossDown(info, changed, work, err);
  EXPECT_FALSE(changed) << "the first sweep has nothing left to do";
  EXPECT_EQ(err, 0);

  MarkPlay();
  for (auto& row : play)
    for (auto& sq : row) {
      sq.Small.Set(4, records::MarkOn);
      sq.ThisText.Set("12");
      sq.Value = 6;
      sq.Spare = 1;
    }
  SolveKakuroGrid(info, work, play, err);
  ASSERT_EQ(err, 0);
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 2; ++c) {
      SCOPED_TRACE(testing::Message() << "square " << r << "," << c);
      const Kakuro::TSolveSquare& sq = play[r][c];
      EXPECT_EQ(sq.Colour, work[r][c].Colour);
      EXPECT_EQ(sq.Value, records::ValueEmpty);
      EXPECT_EQ(sq.Small.Get(4), records::MarkOff);
      EXPECT_EQ(sq.ThisText.Get(), "");
      EXPECT_EQ(sq.Spare, 0);
      if (sq.Colour == ColourWhite) {
        EXPECT_EQ(sq.Number, want[r][c]);
        EXPECT_EQ(sq.AcrossClueCol, 0);
        EXPECT_EQ(sq.DownClueRow, 0);
      }
    }
  EXPECT_EQ(play[1][0].Number, 3);
  EXPECT_EQ(play[1][0].AcrossSeqNr, 2);
  EXPECT_EQ(play[1][0].DownTotal, 0);
  EXPECT_EQ(play[0][2].DownTotal, 4);
  EXPECT_EQ(play[0][2].DownSeqNr, 2);
  EXPECT_EQ(play[0][0].Number + play[0][0].DownTotal + play[0][0].AcrossSeqNr + play[0][0].DownSeqNr, 0);
  EXPECT_EQ(play[3][3].Number, 77) << "nothing beyond the board";
}

TEST_F(KakuroSolver, TwoSolutionsAreNeverAccepted) {
  Small(3, 3, 3, 3);
  ASSERT_EQ(Prepare(), 0);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) {
      EXPECT_FALSE(work[r][c].Fixed);
      EXPECT_EQ(Candidates(r, c), (std::vector<int>{1, 2}));
    }
  bool changed = true;
  std::int32_t err = 1;
  SolveCheckAcrossDown(info, changed, work, err);
  EXPECT_FALSE(changed);
  MarkPlay();
  SolveKakuroGrid(info, work, play, err);
  EXPECT_EQ(err, 1);
  EXPECT_TRUE(PlayUntouched());
}

// Boards without a solution. Propagation fixes every square; the run sums
// then refuse the board, the down runs only after the copy.
TEST_F(KakuroSolver, BoardsWithoutASolutionFailWhereTheirFaultIsFound) {
  const struct {
    int a1, a2, d1, d2;
    int digits[2][2];  // what propagation fixes
  } cases[] = {
      {17, 11, 9, 17, {{8, 9}, {3, 8}}},  // 8 + 3 is not 9
      {3, 4, 5, 3, {{2, 1}, {3, 1}}},     // 1 + 1 is not 3: the last down run
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.a1 << "," << k.a2 << " / " << k.d1 << "," << k.d2);
    work = TWorkGrid{};
    Small(k.a1, k.a2, k.d1, k.d2);
    ASSERT_EQ(Prepare(), 0);
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 2; ++c) {
        EXPECT_TRUE(work[r][c].Fixed);
        EXPECT_EQ(work[r][c].Value, k.digits[r - 1][c - 1]);
      }
    MarkPlay();
    std::int32_t err = 0;
    SolveKakuroGrid(info, work, play, err);
    EXPECT_EQ(err, 1);
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 2; ++c) EXPECT_EQ(play[r][c].Number, k.digits[r - 1][c - 1]) << "copied in full";
  }

  // No two distinct digits make 2: row 2 has no candidates, and the down scan
  // fails when it reaches (2, 1).
  work = TWorkGrid{};
  Small(3, 2, 3, 4);
  EXPECT_EQ(Prepare(), 1);
  EXPECT_TRUE(Candidates(2, 1).empty());
  EXPECT_FALSE(work[2][2].Fixed) << "the scan ended at (2, 1)";
  MarkPlay();
  std::int32_t err = 0;
  SolveKakuroGrid(info, work, play, err);
  EXPECT_EQ(err, 1);
  EXPECT_TRUE(PlayUntouched());
}

TEST_F(KakuroSolver, SolvesTheStarterPuzzle) {
  const std::vector<std::string> starter = {"########", "##13#14#", "#249#689", "#13###17",
                                            "##81#25#", "###896##", "####315#", "#####32#"};
  info.LastRow = info.LastCol = 7;
  kaktest::BuildWork(starter, work);
  std::int32_t err = 1;
  SolveKakuroGrid(info, work, play, err);
  ASSERT_EQ(err, 0);
  for (int r = 0; r <= 7; ++r)
    for (int c = 0; c <= 7; ++c)
      if (starter[r][c] != '#') {
        EXPECT_EQ(play[r][c].Number, starter[r][c] - '0');
      }
  EXPECT_EQ(kaktest::Counter(kaktest::RunsOfPlay(7, 7, play)).Count(2), 1);
}

// The fixing step: a run of three adding up to 6 whose first square is 3
// leaves 1 and 2 to the other two.
TEST_F(KakuroSolver, AFixedDigitAndTheRestOfTheTotalPruneTheRun) {
  info.LastRow = 2;
  info.LastCol = 3;
  kaktest::BuildWork({"####", "#312", "#123"}, work);
  SolveInit(info, work);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c)
      for (int d = 1; d <= 9; ++d) work[r][c].Possibilities[d] = 1;
  for (int d = 1; d <= 9; ++d) work[1][1].Possibilities[d] = d == 3;
  bool changed = false;
  std::int32_t err = 1;
  SolveUpdateMinMax(1, 1, info, changed, work, err);
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(changed);
  EXPECT_TRUE(work[1][1].Fixed);
  EXPECT_EQ(work[1][1].Value, 3);
  EXPECT_EQ(Candidates(1, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(Candidates(1, 3), (std::vector<int>{1, 2}));
  // Down, 4 - 3 leaves 1 for (2, 1), which is fixed in turn and prunes row 2.
  EXPECT_TRUE(work[2][1].Fixed);
  EXPECT_EQ(work[2][1].Value, 1);
  EXPECT_EQ(Candidates(2, 2), (std::vector<int>{2, 3, 4}));

  // A square already fixed changes nothing and sets no flag; one with no
  // candidate left is an error, fixed or not.
  changed = false;
  SolveUpdateMinMax(1, 1, info, changed, work, err);
  EXPECT_FALSE(changed);
  EXPECT_EQ(err, 0);
  work[1][1].Possibilities[3] = 0;
  SolveUpdateMinMax(1, 1, info, changed, work, err);
  EXPECT_EQ(err, 1);
}

TEST_F(KakuroSolver, SearchFindsDistinctDigitsForTheRestOfARun) {
  TCandidateMatrix m;
  // Two other squares: {1, 2} and {1, 2, 4}.
  for (int d : {1, 2}) m[1][d] = 1;
  for (int d : {1, 2, 4}) m[2][d] = 1;
  const struct {
    int n, target, taken;
    bool found;
  } cases[] = {
      {3, 3, 0, true},   // 1 + 2
      {3, 6, 0, true},   // 2 + 4
      {3, 4, 0, false},  // 2 + 2 is not distinct
      {3, 5, 0, true},   // 1 + 4
      {3, 5, 1, false},  // 1 is the square's own digit
      {3, 7, 0, false},
      {2, 2, 0, true},   // one other square: its digit is the rest
      {2, 4, 0, false},
      {1, 0, 0, false},  // no other square: the search finds nothing
  };
  for (const auto& c : cases) {
    sums::TPossArray used;
    if (c.taken) used[c.taken] = 1;
    bool found = false;
    SolveFixNextNumber(c.n, m, used, c.target, 1, found);
    EXPECT_EQ(found, c.found) << "n " << c.n << " target " << c.target << " taken " << c.taken;
  }
}

// Grids that break the filling step's side of the contract are refused
// before any run is walked, and the play grid is not touched.
TEST_F(KakuroSolver, GridsWhoseRunsDoNotMatchTheirColoursAreRefused) {
  const std::vector<std::string> picture = {"####", "#12#", "#341", "##52"};
  struct Case {
    const char* what;
    void (*spoil)(TKakuroInfo&, TWorkGrid&);
  };
  const Case cases[] = {
      {"valid", [](TKakuroInfo&, TWorkGrid&) {}},
      {"nothing written", [](TKakuroInfo&, TWorkGrid& w) {
         for (auto& row : w)
           for (auto& sq : row) {
             sq.Total.Fill(0);
             sq.SeqNr.Fill(0);
           }
       }},
      {"total without a length", [](TKakuroInfo&, TWorkGrid& w) { w[1][0].SeqNr.Set(Across, 0); }},
      {"length longer than the run", [](TKakuroInfo&, TWorkGrid& w) { w[1][0].SeqNr.Set(Across, 9); }},
      {"total on a clue heading no run", [](TKakuroInfo&, TWorkGrid& w) { w[1][3].Total.Set(Across, 5); }},
      {"total above 45", [](TKakuroInfo&, TWorkGrid& w) { w[0][1].Total.Set(Down, 60); }},
      {"negative total", [](TKakuroInfo&, TWorkGrid& w) { w[0][1].Total.Set(Down, -8); }},
      {"across head elsewhere", [](TKakuroInfo&, TWorkGrid& w) { w[3][3].AcrossClueCol = 15; }},
      {"down head out of the grid", [](TKakuroInfo&, TWorkGrid& w) { w[3][2].DownClueRow = -3; }},
      {"undecided square", [](TKakuroInfo&, TWorkGrid& w) { w[2][2].Colour = ColourNone; }},
      {"white clue row", [](TKakuroInfo&, TWorkGrid& w) { w[0][3].Colour = ColourWhite; }},
      {"board beyond the play grid", [](TKakuroInfo& i, TWorkGrid&) { i.LastRow = 12; }},
      {"negative size", [](TKakuroInfo& i, TWorkGrid&) { i.LastCol = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    work = TWorkGrid{};
    info = TKakuroInfo{};
    info.LastRow = info.LastCol = 3;
    kaktest::BuildWork(picture, work);
    c.spoil(info, work);
    const TWorkGrid before = work;
    MarkPlay();
    std::int32_t err = 7;
    SolveKakuroGrid(info, work, play, err);
    if (std::string(c.what) == "valid") {
      EXPECT_EQ(err, 0);
      continue;
    }
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(PlayUntouched());
    EXPECT_EQ(work, before) << "a refused grid is not written";
  }
}

// Random patterns filled with random digits: a board with two solutions is
// never accepted, and whenever the solver accepts, the counter finds exactly
// one solution, the solver's. (Boards the filling step makes are checked the
// same way with the generator.)
TEST_F(KakuroSolver, AcceptsOnlyBoardsWithOneSolutionAndGivesThatSolution) {
  std::mt19937 rng(4711);
  int accepted = 0, ambiguous = 0, unique = 0, unfilled = 0;
  for (int round = 0; round < 300; ++round) {
    const int last = 4 + static_cast<int>(rng() % 3);
    // A random pattern whose runs are all 2..9 long.
    std::vector<std::string> pic;
    for (;;) {
      pic.assign(last + 1, std::string(last + 1, '#'));
      for (int r = 1; r <= last; ++r)
        for (int c = 1; c <= last; ++c) pic[r][c] = rng() % 100 < 75 ? '0' : '#';
      bool ok = true;
      for (int r = 1; r <= last && ok; ++r)
        for (int c = 1; c <= last && ok; ++c) {
          if (pic[r][c] == '#') continue;
          const bool aloneAcross = pic[r][c - 1] == '#' && (c == last || pic[r][c + 1] == '#');
          const bool aloneDown = pic[r - 1][c] == '#' && (r == last || pic[r + 1][c] == '#');
          ok = !aloneAcross && !aloneDown;
        }
      if (ok) break;
    }
    // Random digits, distinct in every run.
    std::vector<std::pair<int, int>> whites;
    for (int r = 1; r <= last; ++r)
      for (int c = 1; c <= last; ++c)
        if (pic[r][c] != '#') whites.push_back({r, c});
    bool filled = false;
    for (int tries = 0; tries < 50 && !filled; ++tries) {
      filled = true;
      for (auto [r, c] : whites) pic[r][c] = '0';
      for (auto [r, c] : whites) {
        std::vector<int> free;
        for (int d = 1; d <= 9; ++d) {
          bool used = false;
          for (int k = c - 1; pic[r][k] != '#'; --k) used |= pic[r][k] - '0' == d;
          for (int k = r - 1; pic[k][c] != '#'; --k) used |= pic[k][c] - '0' == d;
          if (!used) free.push_back(d);
        }
        if (free.empty()) {
          filled = false;
          break;
        }
        pic[r][c] = static_cast<char>('0' + free[rng() % free.size()]);
      }
    }
    if (!filled) {
      ++unfilled;
      continue;
    }

    work = TWorkGrid{};
    info.LastRow = info.LastCol = static_cast<std::int8_t>(last);
    kaktest::BuildWork(pic, work);
    kaktest::Counter counter(kaktest::RunsOfWork(last, last, work));
    std::vector<int> first;
    const int solutions = counter.Count(2, &first);
    ASSERT_GE(solutions, 1) << "the fill is a solution";
    std::int32_t err = 0;
    SolveKakuroGrid(info, work, play, err);
    if (solutions > 1) {
      ++ambiguous;
      EXPECT_EQ(err, 1) << "round " << round;
    }
    if (err != 0) {
      unique += solutions == 1;
      continue;
    }
    ++accepted;
    EXPECT_EQ(solutions, 1) << "round " << round;
    for (auto [r, c] : whites) {
      EXPECT_EQ(play[r][c].Number, first[r * 16 + c]);
      EXPECT_EQ(play[r][c].Number, pic[r][c] - '0');
    }
  }
  EXPECT_GT(ambiguous, 150) << "random digits rarely make a puzzle with one solution";
  EXPECT_EQ(accepted + ambiguous + unique, 300 - unfilled);
}

}  // namespace
