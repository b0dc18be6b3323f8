// The create dialog: its layout and preselection for every kind, Cancel,
// Escape, the close box and Return, and the Sudoku and Futoshiki creation
// jobs with their thresholds, library fallback, progress and installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/CreationEngines.h"
#include "dialogs/JobDialog.h"
#include "engines/latin/SudokuEngine.h"
#include "dialogs/wndCreate.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "platform/core/Threads.h"
#include "platform/gui/Application.h"
#include "platform/gui/DlgSupport.h"
#include "platform/gui/InputSeams.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/Preferences.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"

using dlgtest::Main;
using dlgtest::Script;

namespace {

class CreateDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    wndMain& m = Main();
    dlgtest::SelectKind(ScreenSudoku);
    m.CreateCanceled = false;
    Preferences::MainFont = 14;
    // As the launcher does before it shows the dialog: the clock must not
    // count into the header records that the tests compare.
    m.StopTimer();
  }
  void TearDown() override {
    CreationEngines::seams::Reset();
    wndCreate::DiscardShared();
  }

  // A fresh dialog, opened for the current kind.
  std::unique_ptr<wndCreate> Open() {
    auto d = std::make_unique<wndCreate>();
    d->Open();
    return d;
  }
  // The real engines draw from a seeded generator.
  dlgtest::SeededEngines seeded_;
};

// A Sudoku in progress that a creation must leave alone or replace.
void MakeOldSudoku() {
  SudokuCreate::SudokuInfo = {1, 321, records::StatePlaying};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      auto& sq = Sudoku::State.Puzzle[r][c];
      sq.Fixed = (r + c) % 3 == 0;
      sq.Solution = static_cast<std::int8_t>(dlgtest::SudokuDigit(r, c));
      sq.Value = sq.Fixed ? sq.Solution : records::ValueEmpty;
    }
  Sudoku::State.Puzzle[0][1].Value = 4;
  Sudoku::State.SelectedRow = 2;
  Sudoku::State.CheckMode = true;
  Sudoku::State.ThisSaveIdx = 7;
  Sudoku::State.MaxSaveIdx = 7;
  Main().ShowNo = 5;
}

struct SudokuSnapshot {
  SudokuCreate::TSudokuInfo info = SudokuCreate::SudokuInfo;
  Sudoku::Board board = Sudoku::State.Puzzle;
  std::int32_t selected = Sudoku::State.SelectedRow;
  std::int32_t undo = Sudoku::State.ThisSaveIdx;
  std::int32_t showNo = Main().ShowNo;
  void ExpectUnchanged() const {
    EXPECT_EQ(SudokuCreate::SudokuInfo, info);
    EXPECT_TRUE(Sudoku::State.Puzzle == board);
    EXPECT_EQ(Sudoku::State.SelectedRow, selected);
    EXPECT_EQ(Sudoku::State.ThisSaveIdx, undo);
    EXPECT_EQ(Main().ShowNo, showNo);
  }
};

// ---- Layout and preselection -------------------------------------------------

TEST_F(CreateDialog, LayoutOfEveryKind) {
  struct Row {
    int kind;
    int lastSize;
    std::vector<int> sizeTops;  // all four, hidden ones included
    std::vector<std::string> captions;
    const char* create;
  };
  const Row rows[] = {
      {ScreenSudoku, -1, {}, {}, "Create new Sudoku"},
      {ScreenKakuro, 3, {44, 86, 128, 170}, {"   8 x   8", " 10 x 10", " 10 x 12", " 12 x 14"}, "Create new Kakuro"},
      {ScreenFutoshiki, 2, {58, 107, 156, 205}, {" 5 x 5", " 7 x 7", " 9 x 9"}, "Create new Futoshiki"},
      {ScreenHexagon, 1, {76, 134, 192, 250}, {"   9 x   9", " 11 x 13"}, "Create new Hexagon"},
  };
  platform::Graphics& g = Main().CanvasSizer->GetGraphics();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    dlgtest::SelectKind(row.kind);
    auto d = Open();
    const bool sudoku = row.kind == ScreenSudoku;
    EXPECT_EQ(d->Title(), "Untitled");
    EXPECT_EQ(d->Width(), 400);
    EXPECT_EQ(d->Height(), 351);
    EXPECT_EQ(d->BackColor(), 0xF2F2F2u);
    EXPECT_EQ(d->LineHoriz->Left(), 0);
    EXPECT_EQ(d->LineHoriz->Top(), 234);
    EXPECT_EQ(d->LineHoriz->Width(), 400);
    EXPECT_EQ(d->LineVert->Visible(), !sudoku);
    if (!sudoku) {
      EXPECT_EQ(d->LineVert->Left(), 200);
      EXPECT_EQ(d->LineVert->Top(), 0);
      EXPECT_EQ(d->LineVert->Height(), 234);
    }
    for (int i = 0; i < 2; ++i) EXPECT_EQ(d->Grouprb[i]->Height(), 349);
    EXPECT_EQ(d->Grouprb[0]->Left(), 1);
    EXPECT_EQ(d->Grouprb[0]->Width(), sudoku ? 398 : 198);
    if (!sudoku) {
      EXPECT_EQ(d->Grouprb[1]->Left(), 201);
      EXPECT_EQ(d->Grouprb[1]->Width(), 198);
    }

    g.SetTextSize(14);
    const int wDiff = static_cast<int>(g.StringWidth("Medium") + 20);
    const int tops[3] = {58, 107, 156};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d->rbDiff[i]->Top(), tops[i]);
      EXPECT_EQ(d->rbDiff[i]->Width(), wDiff);
      EXPECT_EQ(d->rbDiff[i]->Left(), sudoku ? (400 - wDiff) / 2 : static_cast<int>((200.0 - wDiff) / 2));
      EXPECT_TRUE(d->rbDiff[i]->IsShown());
    }
    const int wSize = static_cast<int>(g.StringWidth("12 x 14") + 20);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(d->rbSize[i]->Visible(), i <= row.lastSize) << i;
      if (sudoku) continue;
      EXPECT_EQ(d->rbSize[i]->Top(), row.sizeTops[i]) << i;
      if (i > row.lastSize) continue;
      EXPECT_EQ(d->rbSize[i]->Caption(), row.captions[i]);
      EXPECT_EQ(d->rbSize[i]->Width(), wSize);
      EXPECT_EQ(d->rbSize[i]->Left(), static_cast<int>(200 + (200.0 - wSize) / 2));
    }

    EXPECT_EQ(d->bnCreate->Caption(), row.create);
    const int wCreate = static_cast<int>(g.StringWidth(row.create) + 20);
    EXPECT_EQ(d->bnCreate->Width(), wCreate);
    EXPECT_EQ(d->bnCreate->Left(), (400 - wCreate) / 2);
    EXPECT_EQ(d->bnCreate->Top(), 259);
    EXPECT_TRUE(d->bnCreate->IsShown());
    EXPECT_FALSE(d->bnCreate->Default());
    EXPECT_FALSE(d->bnCancel->Cancel());
    EXPECT_FALSE(d->Progress->Visible());
    EXPECT_EQ(d->Progress->Maximum(), 20);
    EXPECT_EQ(d->bnCancel->Top(), 304);
    EXPECT_EQ(d->bnCancel->Left(), 154);
    EXPECT_EQ(d->bnCancel->Width(), 92);
    EXPECT_EQ(d->bnCancel->Caption(), "Cancel");
    d->Close();
  }
}

TEST_F(CreateDialog, LargeMainFontIsNotClamped) {
  Preferences::MainFont = 90;
  dlgtest::SelectKind(ScreenFutoshiki);
  auto d = Open();
  platform::Graphics& g = Main().CanvasSizer->GetGraphics();
  const double wide = g.StringWidth("Create new Futoshiki") + 20;
  ASSERT_GT(wide, 400);
  EXPECT_EQ(d->bnCreate->Width(), static_cast<int>(wide));
  // A negative difference is truncated toward zero.
  EXPECT_EQ(d->bnCreate->Left(), static_cast<int>((400 - static_cast<int>(wide)) / 2.0));
  d->Close();
}

TEST_F(CreateDialog, PreselectsTheCurrentDifficultyAndSize) {
  struct Row {
    int kind, difficulty, lastCol, diffButton, sizeButton;
  };
  const Row rows[] = {
      {ScreenSudoku, 0, 0, 0, -1},    {ScreenSudoku, 1, 0, 1, -1},    {ScreenSudoku, 2, 0, 2, -1},
      {ScreenSudoku, 9, 0, 2, -1},    {ScreenSudoku, -1, 0, 2, -1},   {ScreenKakuro, 1, 7, 1, 0},
      {ScreenKakuro, 0, 9, 0, 1},     {ScreenKakuro, 2, 11, 2, 2},    {ScreenKakuro, 2, 13, 2, 3},
      {ScreenKakuro, 5, 8, 2, 3},     {ScreenFutoshiki, 0, 4, 0, 0},  {ScreenFutoshiki, 1, 6, 1, 1},
      {ScreenFutoshiki, 2, 8, 2, 2},  {ScreenFutoshiki, 0, 5, 0, 2},  {ScreenHexagon, 1, 9, 1, 0},
      {ScreenHexagon, 0, 13, 0, 1},   {ScreenHexagon, 3, 11, 2, 1},
  };
  const auto sud = SudokuCreate::SudokuInfo;
  const auto kak = KakuroCreate::KakuroInfo;
  const auto fut = FutoshikiCreate::FutoshikiInfo;
  const auto hex = HexagonCreate::HexagonInfo;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << r.kind << " difficulty " << r.difficulty << " lastCol "
                                    << r.lastCol);
    SudokuCreate::SudokuInfo.Difficulty = static_cast<std::int8_t>(r.difficulty);
    KakuroCreate::KakuroInfo.Difficulty = static_cast<std::int8_t>(r.difficulty);
    KakuroCreate::KakuroInfo.LastCol = static_cast<std::int8_t>(r.lastCol);
    FutoshikiCreate::FutoshikiInfo.Difficulty = static_cast<std::int8_t>(r.difficulty);
    FutoshikiCreate::FutoshikiInfo.LastCol = static_cast<std::int8_t>(r.lastCol);
    HexagonCreate::HexagonInfo.Difficulty = r.difficulty;
    HexagonCreate::HexagonInfo.LastCol = r.lastCol;
    dlgtest::SelectKind(r.kind);
    auto d = Open();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->rbDiff[i]->Value(), i == r.diffButton) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d->rbSize[i]->Value(), i == r.sizeButton) << i;
    d->Close();
  }
  SudokuCreate::SudokuInfo = sud;
  KakuroCreate::KakuroInfo = kak;
  FutoshikiCreate::FutoshikiInfo = fut;
  HexagonCreate::HexagonInfo = hex;
}

TEST_F(CreateDialog, DifficultyAndSizeAreIndependentChoices) {
  dlgtest::SelectKind(ScreenFutoshiki);
  auto d = Open();
  d->rbSize[1]->Push();
  d->rbDiff[0]->Push();
  d->rbSize[2]->Push();
  EXPECT_TRUE(d->rbDiff[0]->Value());
  EXPECT_TRUE(d->rbSize[2]->Value());
  EXPECT_FALSE(d->rbSize[1]->Value());
  d->rbDiff[2]->Push();
  EXPECT_FALSE(d->rbDiff[0]->Value());
  EXPECT_TRUE(d->rbSize[2]->Value());
  d->Close();
}

// ---- Cancel, Escape, close box, Return ---------------------------------------

TEST_F(CreateDialog, CancelBeforeCreateThroughTheSharedDialog) {
  MakeOldSudoku();
  const SudokuSnapshot before;
  dlgtest::Actor user;
  bool sawDialog = false;
  user.After(10, [&] {
    wndCreate& d = wndCreate::Shared();
    sawDialog = d.IsModal() && !d.IsClosed();
    d.bnCancel->Push();
  });
  wndCreate::ShowShared();
  EXPECT_TRUE(sawDialog);
  EXPECT_TRUE(Main().CreateCanceled);
  before.ExpectUnchanged();
  // Every showing is a fresh dialog; opening leaves the flag as it was.
  wndCreate& again = wndCreate::Shared();
  EXPECT_FALSE(again.IsClosed());
  again.Open();
  EXPECT_TRUE(Main().CreateCanceled);
  EXPECT_TRUE(again.bnCreate->IsShown());
  again.Close();
}

TEST_F(CreateDialog, EscapeAndCloseBoxCancelReturnDoesNothing) {
  MakeOldSudoku();
  const SudokuSnapshot before;
  auto spy = std::make_shared<Script>();
  dlgtest::UseSudokuScript(spy);

  auto d = Open();
  d->bnCreate->SetFocus();
  platform::seams::DlgSendKey(*d, platform::EditField::kReturn);
  EXPECT_FALSE(d->IsClosed());
  EXPECT_EQ(spy->createCalls, 0);
  EXPECT_TRUE(d->bnCreate->IsShown());
  platform::seams::DlgSendKey(*d, platform::EditField::kEscape);
  EXPECT_TRUE(d->IsClosed());
  EXPECT_TRUE(Main().CreateCanceled);

  Main().CreateCanceled = false;
  auto e = Open();
  e->SimulateCloseBox();
  EXPECT_TRUE(e->IsClosed());
  EXPECT_TRUE(Main().CreateCanceled);
  EXPECT_EQ(spy->createCalls, 0);
  before.ExpectUnchanged();
}

// ---- Creation jobs: installation ---------------------------------------------

// Shown modally: the job installs the puzzle and closes the dialog, and the
// showing returns to the launcher.
TEST_F(CreateDialog, ModalCreateThroughTheSharedDialog) {
  MakeOldSudoku();
  auto script = std::make_shared<Script>();
  dlgtest::UseSudokuScript(script);
  dlgtest::Actor user;
  user.After(10, [] {
    wndCreate& d = wndCreate::Shared();
    d.rbDiff[2]->Push();
    d.bnCreate->Push();
  });
  wndCreate::ShowShared();
  EXPECT_FALSE(Main().CreateCanceled);
  EXPECT_EQ(script->createCalls, 1);
  EXPECT_EQ(SudokuCreate::SudokuInfo, (SudokuCreate::TSudokuInfo{2, 0, 2}));
}

TEST_F(CreateDialog, SudokuInstalledAtEachDifficulty) {
  for (int diff = 0; diff <= 2; ++diff) {
    SCOPED_TRACE(diff);
    MakeOldSudoku();
    Main().Boards[KindSudoku].canvas->SetWidth(3);  // undone by the page layout
    Sudoku::State.Paused = true;
    auto script = std::make_shared<Script>();
    dlgtest::UseSudokuScript(script);
    SudokuCreate::SudokuInfo.Difficulty = static_cast<std::int8_t>(diff);
    auto d = Open();
    // A later change of difficulty does not change the puzzle being made.
    script->onCreate = [&](int attempt) {
      if (attempt == 1) d->rbDiff[diff == 0 ? 2 : 0]->Push();
    };
    d->bnCreate->Push();

    EXPECT_TRUE(d->IsClosed());
    EXPECT_FALSE(d->JobRunning());
    EXPECT_FALSE(d->bnCreate->Visible());
    EXPECT_TRUE(d->Progress->Visible());
    EXPECT_EQ(d->Progress->Value(), d->Progress->Maximum());
    // Medium throws away its first ten attempts without judging them.
    const int firstJudged = diff == 1 ? 11 : 1;
    EXPECT_EQ(script->createCalls, firstJudged);
    EXPECT_EQ(script->solveCalls, 1);
    EXPECT_EQ(SudokuCreate::SudokuInfo, (SudokuCreate::TSudokuInfo{static_cast<std::int8_t>(diff), 0, 2}));
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        const auto& sq = Sudoku::State.Puzzle[r][c];
        EXPECT_EQ(sq.Solution, dlgtest::SudokuDigit(r, c));
        EXPECT_EQ(sq.Value, sq.Fixed ? sq.Solution : records::ValueEmpty);
      }
    EXPECT_EQ(Sudoku::State.SelectedRow, records::SelectNone);
    EXPECT_FALSE(Sudoku::State.CheckMode);
    EXPECT_FALSE(Sudoku::State.Paused);
    EXPECT_EQ(Main().ShowNo, ShowNone);
    EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1);
    EXPECT_EQ(Sudoku::State.MaxSaveIdx, 1);
    EXPECT_GT(Main().Boards[KindSudoku].canvas->Width(), 3);
    EXPECT_FALSE(Main().CreateCanceled);
  }
}

TEST_F(CreateDialog, FutoshikiInstalledAtEverySizeAndDifficulty) {
  dlgtest::SelectKind(ScreenFutoshiki);
  const int sizes[3] = {5, 7, 9};
  for (int si = 0; si < 3; ++si)
    for (int diff = 0; diff <= 2; ++diff) {
      const int n = sizes[si];
      SCOPED_TRACE(testing::Message() << n << "x" << n << " difficulty " << diff);
      FutoshikiCreate::FutoshikiInfo = {1, 6, 6, 77, records::StatePlaying};
      Futoshiki::State.SelectedRow = 1;
      Futoshiki::State.CheckMode = true;
      Futoshiki::State.Paused = true;
      Futoshiki::State.ThisSaveIdx = 4;
      Main().ShowNo = 3;
      auto script = std::make_shared<Script>();
      dlgtest::UseFutoshikiScript(script);
      auto d = Open();
      d->rbDiff[diff]->Push();
      d->rbSize[si]->Push();
      d->bnCreate->Push();

      const int discard = GeneratorSettings::ForFutoshiki(n, diff).Tries.DiscardTries;
      EXPECT_EQ(script->createCalls, discard < 0 ? 1 : discard + 1);
      EXPECT_EQ(script->solveCalls, 1);
      EXPECT_TRUE(d->IsClosed());
      EXPECT_EQ(FutoshikiCreate::FutoshikiInfo,
                (FutoshikiCreate::TFutoshikiInfo{static_cast<std::int8_t>(diff), static_cast<std::int8_t>(n - 1),
                                                 static_cast<std::int8_t>(n - 1), 0, 2}));
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) EXPECT_EQ(Futoshiki::State.Puzzle[r][c].Solution, dlgtest::LatinDigit(r, c, n));
      EXPECT_EQ(Futoshiki::State.SelectedRow, records::SelectNone);
      EXPECT_FALSE(Futoshiki::State.CheckMode);
      EXPECT_FALSE(Futoshiki::State.Paused);
      EXPECT_EQ(Main().ShowNo, ShowNone);
      EXPECT_EQ(Futoshiki::State.ThisSaveIdx, 1);
      const auto inputs = FutoshikiCreate::InputsOf(GeneratorSettings::ForFutoshiki(n, diff));
      EXPECT_EQ(script->futoshiki, inputs);
      EXPECT_EQ(script->futoshikiSolve, inputs);
    }
}

// The real engines make, at every difficulty and size, a puzzle with one
// solution that the solver reached.
TEST_F(CreateDialog, RealEnginesMakeUniquePuzzles) {
  for (int diff = 0; diff <= 2; ++diff) {
    SCOPED_TRACE(testing::Message() << "Sudoku difficulty " << diff);
    dlgtest::SelectKind(ScreenSudoku);
    auto d = Open();
    d->rbDiff[diff]->Push();
    d->bnCreate->Push();
    ASSERT_TRUE(d->IsClosed());
    EXPECT_EQ(SudokuCreate::SudokuInfo.Difficulty, diff);
    EXPECT_EQ(dlgtest::CountSudokuBoard(Sudoku::State.Puzzle), 1);
    EXPECT_TRUE(dlgtest::SolutionsFormASudoku(Sudoku::State.Puzzle));
  }
  const int sizes[3] = {5, 7, 9};
  for (int si = 0; si < 3; ++si)
    for (int diff = 0; diff <= 2; ++diff) {
      const int n = sizes[si];
      SCOPED_TRACE(testing::Message() << "Futoshiki " << n << " difficulty " << diff);
      dlgtest::SelectKind(ScreenFutoshiki);
      auto f = Open();
      f->rbDiff[diff]->Push();
      f->rbSize[si]->Push();
      f->bnCreate->Push();
      ASSERT_TRUE(f->IsClosed());
      EXPECT_EQ(FutoshikiCreate::FutoshikiInfo.LastRow, n - 1);
      EXPECT_EQ(dlgtest::CountFutoshikiBoard(Futoshiki::State.Puzzle, n), 1);
      EXPECT_TRUE(dlgtest::SolutionsFormAFutoshiki(Futoshiki::State.Puzzle, n));
    }
}

// ---- Thresholds, relaxation, library fallback, progress ----------------------

TEST_F(CreateDialog, SudokuLibraryFallbackAndRelaxation) {
  struct Row {
    int diff;
    int generatorAttempts;  // before the library takes over
  };
  for (Row row : {Row{0, 101}, Row{2, 41}}) {
    SCOPED_TRACE(row.diff);
    auto script = std::make_shared<Script>();
    script->succeedAt = 0;  // the generator never succeeds
    std::vector<int> minToFill, progress;
    auto d = Open();
    script->onCreate = [&](int) {
      minToFill.push_back(script->sudoku.MinToFill);
      progress.push_back(d->Progress->Value());
    };
    dlgtest::UseSudokuScript(script);
    d->rbDiff[row.diff]->Push();
    d->bnCreate->Push();
    ASSERT_TRUE(d->IsClosed());
    EXPECT_EQ(script->createCalls, row.generatorAttempts);
    EXPECT_GE(script->cannedCalls, 1);
    EXPECT_EQ(dlgtest::CountSudokuBoard(Sudoku::State.Puzzle), 1);
    EXPECT_EQ(SudokuCreate::SudokuInfo.Difficulty, row.diff);
    const int full = row.diff == 0 ? 100 : 40;
    // Before attempt a the bar shows the a - 1 attempts made, held at full.
    for (std::size_t a = 1; a <= progress.size(); ++a)
      EXPECT_EQ(progress[a - 1], std::min<int>(static_cast<int>(a) - 1, full)) << a;
    for (std::size_t a = 1; a <= minToFill.size(); ++a) {
      const int expected = row.diff == 2 ? (a <= 21 ? 22 : 23) : 32;
      EXPECT_EQ(minToFill[a - 1], expected) << a;
    }
  }
}

TEST_F(CreateDialog, FutoshikiLibraryFallbackAndRelaxation) {
  dlgtest::SelectKind(ScreenFutoshiki);
  struct Row {
    int sizeButton, n, diff, generatorAttempts, relaxFrom, relaxedMax;
  };
  // 9 x 9 Easy: library after 60 attempts, never relaxed; 5 x 5 Hard:
  // relaxed after 200 attempts, library after 400.
  for (Row row : {Row{2, 9, 0, 61, 0, 0}, Row{0, 5, 2, 401, 202, 9}}) {
    SCOPED_TRACE(row.n);
    auto script = std::make_shared<Script>();
    script->succeedAt = 0;
    std::vector<int> maxToFill;
    script->onCreate = [&](int) { maxToFill.push_back(script->futoshiki.MaxToFill); };
    dlgtest::UseFutoshikiScript(script);
    auto d = Open();
    d->rbDiff[row.diff]->Push();
    d->rbSize[row.sizeButton]->Push();
    d->bnCreate->Push();
    ASSERT_TRUE(d->IsClosed());
    EXPECT_EQ(script->createCalls, row.generatorAttempts);
    EXPECT_GE(script->cannedCalls, 1);
    EXPECT_EQ(dlgtest::CountFutoshikiBoard(Futoshiki::State.Puzzle, row.n), 1);
    const int plain = GeneratorSettings::ForFutoshiki(row.n, row.diff).MaxToFill;
    for (std::size_t a = 1; a <= maxToFill.size(); ++a) {
      const bool relaxed = row.relaxFrom > 0 && static_cast<int>(a) >= row.relaxFrom;
      EXPECT_EQ(maxToFill[a - 1], relaxed ? row.relaxedMax : plain) << a;
    }
    // The library's puzzle is judged under the inputs then in force.
    EXPECT_EQ(script->futoshikiSolve.MaxToFill, row.relaxFrom > 0 ? row.relaxedMax : plain);
  }
}

// Rows without a library never fall back: the job runs on until Cancel,
// with the bar held full.
TEST_F(CreateDialog, NoLibraryRunsUntilCancel) {
  MakeOldSudoku();
  const SudokuSnapshot before;
  auto script = std::make_shared<Script>();
  script->succeedAt = 0;
  auto d = Open();
  int barAtCancel = -1;
  script->onCreate = [&](int attempt) {
    if (attempt == 150) {
      barAtCancel = d->Progress->Value();
      d->bnCancel->Push();
    }
  };
  dlgtest::UseSudokuScript(script);
  d->rbDiff[1]->Push();
  d->bnCreate->Push();
  EXPECT_EQ(script->createCalls, 150);
  EXPECT_EQ(script->cannedCalls, 0);
  EXPECT_EQ(barAtCancel, 20);
  EXPECT_TRUE(d->IsClosed());
  before.ExpectUnchanged();
}

// An engine that throws only fails its attempt.
TEST_F(CreateDialog, FaultyAttemptsCountAsFailures) {
  auto script = std::make_shared<Script>();
  script->onCreate = [](int attempt) {
    if (attempt <= 3) throw std::runtime_error("engine fault");
  };
  dlgtest::UseSudokuScript(script);
  auto d = Open();
  d->rbDiff[0]->Push();
  d->bnCreate->Push();
  EXPECT_TRUE(d->IsClosed());
  EXPECT_EQ(script->createCalls, 4);
  EXPECT_EQ(SudokuCreate::SudokuInfo.State, records::StatePlaying);
  EXPECT_EQ(SudokuCreate::SudokuInfo.Elapsed, 0);
}

// What runs once the jobs have ended: each piece runs; one that fails is
// told (a line on standard error at once, then the usual report), and the
// pieces after it run all the same.
TEST_F(CreateDialog, AFaultOfWhatRunsAfterTheJobsIsToldAndTheRestRuns) {
  std::vector<std::string> reports;
  platform::seams::SetUnhandledExceptionHandler([&](const std::string& what) { reports.push_back(what); });
  auto script = std::make_shared<Script>();
  script->succeedAt = 0;
  int after = 0;
  script->onCreate = [&](int attempt) {
    if (attempt != 3) return;
    dialogs::EndJobsThen([] { throw std::runtime_error("after the jobs failed"); });
    dialogs::EndJobsThen([&] { ++after; });
  };
  dlgtest::UseSudokuScript(script);
  auto d = Open();
  d->rbDiff[0]->Push();
  testing::internal::CaptureStderr();
  d->bnCreate->Push();
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(script->createCalls, 3);
  EXPECT_EQ(after, 1);
  EXPECT_NE(told.find("after the jobs failed\n"), std::string::npos) << told;
  platform::Application::ProcessPendingEvents();
  platform::seams::SetUnhandledExceptionHandler(nullptr);
  EXPECT_EQ(reports, std::vector<std::string>{"after the jobs failed"});
}

// ---- Cancel while a job runs ---------------------------------------------------

TEST_F(CreateDialog, CancelOrEscapeDuringARunKeepsTheOldPuzzle) {
  enum How { CancelButton, EscapeKey, CloseBox };
  for (How how : {CancelButton, EscapeKey, CloseBox}) {
    SCOPED_TRACE(how);
    MakeOldSudoku();
    const SudokuSnapshot before;
    auto script = std::make_shared<Script>();
    script->succeedAt = 6;
    auto d = Open();
    script->onCreate = [&](int attempt) {
      if (attempt != 5) return;
      if (how == CancelButton) d->bnCancel->Push();
      if (how == EscapeKey) platform::seams::DlgSendKey(*d, platform::EditField::kEscape);
      if (how == CloseBox) d->SimulateCloseBox();
    };
    dlgtest::UseSudokuScript(script);
    d->rbDiff[0]->Push();
    d->bnCreate->Push();
    EXPECT_EQ(script->createCalls, 5);
    EXPECT_EQ(script->solveCalls, 0);
    EXPECT_TRUE(d->IsClosed());
    EXPECT_TRUE(Main().CreateCanceled);
    before.ExpectUnchanged();
  }
}

// A cancel that arrives in the yield after the accepted attempt installs
// nothing.
TEST_F(CreateDialog, CancelAfterTheAcceptedAttemptInstallsNothing) {
  MakeOldSudoku();
  const SudokuSnapshot before;
  auto d = Open();
  SudokuCreate::TEngine e;
  e.Create = [](int, SudokuCreate::TInputs, SudokuCreate::TCreateGrid& g) {
    dlgtest::EasySudoku(g);
    return true;
  };
  e.Solve = [&](int, SudokuCreate::TCreateGrid&, Sudoku::Board& p) {
    p = Sudoku::Board{};
    // No yield here: the press comes at the job's own yield.
    dlgtest::PressAtNextYield(d->bnCancel);
    return true;
  };
  CreationEngines::seams::Set<SudokuCreate::RealEngine>(e);
  d->rbDiff[0]->Push();
  d->bnCreate->Push();
  dlgtest::ForgetPressAtYield();
  EXPECT_TRUE(d->IsClosed());
  before.ExpectUnchanged();
}

// A Cancel pushed while the accepted puzzle is being installed (by a handler
// the installation runs: no event of the user is handled then) finds the job
// committed: the new puzzle stays and the dialog closes as after Create.
TEST_F(CreateDialog, CancelDuringInstallationKeepsTheNewPuzzle) {
  MakeOldSudoku();
  auto script = std::make_shared<Script>();
  dlgtest::UseSudokuScript(script);
  auto d = Open();
  auto oldHandler = Main().AllEdTimer->TextChange;
  int presses = 0;
  Main().AllEdTimer->TextChange = [&] {
    if (presses++ == 0) d->bnCancel->Push();
  };
  d->rbDiff[2]->Push();
  d->bnCreate->Push();
  Main().AllEdTimer->TextChange = oldHandler;
  EXPECT_GE(presses, 1);
  EXPECT_TRUE(d->IsClosed());
  EXPECT_TRUE(d->Completed());
  EXPECT_FALSE(Main().CreateCanceled);
  EXPECT_EQ(SudokuCreate::SudokuInfo, (SudokuCreate::TSudokuInfo{2, 0, 2}));
  EXPECT_EQ(Sudoku::State.Puzzle[0][0].Solution, dlgtest::SudokuDigit(0, 0));
  EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1);
}

// ---- The end of a job, as the user meets it ------------------------------------

// A job whose second attempt is accepted, with the old Sudoku in place; the
// yields are counted from Create on.
struct EndOfJob {
  std::shared_ptr<Script> script = std::make_shared<Script>();
  // The yields made when the accepted attempt's judgement had returned: the
  // next one is the last where a Cancel is taken.
  long afterSolve = 0;

  EndOfJob() {
    script->succeedAt = 2;
    script->onSolved = [this] { afterSolve = dlgtest::UserAtYield::Yields(); };
    MakeOldSudoku();
    dlgtest::UseSudokuScript(script);
  }
  // The dialog, fresh.
  std::unique_ptr<wndCreate> d = std::make_unique<wndCreate>();

  // Opens the dialog and runs its job at Easy; the user's event comes at
  // yield `at` (see UserAtYield) and is handled at the latest after the job.
  void Run(long at, std::function<void()> handle, std::function<void()> queue = nullptr) {
    d->Open();
    d->rbDiff[0]->Push();
    dlgtest::UserAtYield::Watch(at, std::move(handle), std::move(queue));
    d->bnCreate->Push();
    dlgtest::UserAtYield::Flush();
  }
  // A job run through: where its accepted attempt was judged, and all its
  // yields, the installation and page layout included.
  struct Counts {
    long afterSolve, total;
  };
  static Counts DryRun() {
    EndOfJob dry;
    dry.Run(0, nullptr);
    return {dry.afterSolve, dlgtest::UserAtYield::Yields()};
  }
};

// From the job's last cancel check to its end (the new puzzle installed, the
// page laid out, the dialog closed) no yield handles an event.
TEST_F(CreateDialog, NoEventIsHandledFromTheLastCancelCheckToTheEndOfTheJob) {
  EndOfJob job;
  Main().SetTitle("old");
  job.Run(0, nullptr);
  ASSERT_TRUE(job.d->Completed());
  EXPECT_NE(Main().Title(), "old");  // the page was laid out within the job
  const long total = dlgtest::UserAtYield::Yields();
  ASSERT_GT(job.afterSolve, 0);
  // The installation and the layout yield as they go.
  ASSERT_GT(total, job.afterSolve + 1);
  // The yield after the accepted attempt still takes a Cancel; none after it.
  EXPECT_TRUE(dlgtest::UserAtYield::Open(job.afterSolve + 1));
  for (long y = job.afterSolve + 2; y <= total; ++y) EXPECT_FALSE(dlgtest::UserAtYield::Open(y)) << "yield " << y;
}

// What became of an event queued during a job: whether it was handled, and
// whether events were held and the dialog closed when it was.
struct QueuedEvent {
  bool handled = false, held = false, dialogClosed = false;
  // Queues the event, as the window system would, and makes the next yield
  // one that may handle events, whatever the clock says.
  void Queue(const wndCreate& d) {
    platform::seams::QueueCall([this, &d] {
      handled = true;
      held = platform::EventsHeld();
      dialogClosed = d.IsClosed();
    });
    platform::seams::MakeNextYieldDue();
  }
};

// An event that arrives at any yield of the installation and page layout is
// handled after the job, though the yields that follow it are due: none of
// them handles an event.
TEST_F(CreateDialog, AnEventQueuedDuringTheInstallationIsHandledAfterIt) {
  const EndOfJob::Counts job0 = EndOfJob::DryRun();
  for (long at = job0.afterSolve + 2; at < job0.total; ++at) {
    SCOPED_TRACE(testing::Message() << "event at yield " << at << " of " << job0.total);
    EndOfJob job;
    QueuedEvent event;
    job.Run(at, nullptr, [&] { event.Queue(*job.d); });
    ASSERT_TRUE(job.d->Completed());
    platform::Application::ProcessPendingEvents();
    ASSERT_TRUE(event.handled);
    EXPECT_FALSE(event.held);
    EXPECT_TRUE(event.dialogClosed) << "handled before the job had ended";
  }
}

// A resize handled at a yield of a running job lays the page out within that
// yield. That layout handles no event either: one that arrives during it is
// handled at a later yield of the job, once the layout has ended.
TEST_F(CreateDialog, APageLayoutWithinAJobsYieldHandlesNoEvent) {
  struct Watch {
    long yields = 0;
    bool resizeQueued = false, layoutSeen = false, layoutBeforeTheEnd = false;
    QueuedEvent event;
    EndOfJob* job = nullptr;
  };
  static Watch* watch = nullptr;
  const int width0 = Main().Width(), height0 = Main().Height();
  EndOfJob job;
  Watch w;
  w.job = &job;
  watch = &w;
  job.d->Open();
  job.d->rbDiff[0]->Push();
  platform::seams::SetYieldWatch([] {
    Watch& s = *watch;
    ++s.yields;
    if (!s.resizeQueued) {
      // The window system reports a new size; the next yield handles it.
      s.resizeQueued = true;
      platform::seams::QueueResizeByUser(Main(), 780, 580);
      platform::seams::MakeNextYieldDue();
    } else if (!s.layoutSeen && platform::EventsHeld()) {
      // A yield of the layout the resize started.
      s.layoutSeen = true;
      s.layoutBeforeTheEnd = s.job->script->createCalls < 2;
      s.event.Queue(*s.job->d);
    }
  });
  job.d->bnCreate->Push();
  platform::seams::SetYieldWatch(nullptr);
  watch = nullptr;
  ASSERT_TRUE(job.d->Completed());
  ASSERT_TRUE(w.layoutSeen);
  ASSERT_TRUE(w.layoutBeforeTheEnd) << "the layout seen was the job's own, not the resize's";
  EXPECT_EQ(Main().Width(), 780);
  platform::Application::ProcessPendingEvents();
  ASSERT_TRUE(w.event.handled);
  EXPECT_FALSE(w.event.held) << "handled within the layout";
  EXPECT_FALSE(w.event.dialogClosed) << "the job's later yields handle events";
  platform::seams::ResizeByUser(Main(), width0, height0);
}

// The user clicks Cancel at each yield of a job and after its end: what the
// user sees agrees with what happened. Up to the job's last cancel check the
// old puzzle stays and the dialog is cancelled; from there on the new puzzle
// is installed and the dialog closed as after Create, the Cancel finding it
// closed. Never a mix of the two.
TEST_F(CreateDialog, ACancelAtAnyYieldEitherKeepsTheOldPuzzleOrComesAfterCreate) {
  const EndOfJob::Counts job0 = EndOfJob::DryRun();
  // From the judgement's last yields on.
  for (long at = std::max(1L, job0.afterSolve - 5); at <= job0.total + 1; ++at) {
    SCOPED_TRACE(testing::Message() << "Cancel at yield " << at << " of " << job0.total);
    EndOfJob job;
    const SudokuSnapshot before;
    job.Run(at, [&job] { job.d->bnCancel->Push(); });
    ASSERT_TRUE(job.d->IsClosed());
    const bool cancelled = at <= job0.afterSolve + 1;
    EXPECT_EQ(job.d->Completed(), !cancelled);
    EXPECT_EQ(Main().CreateCanceled, cancelled);
    if (cancelled) {
      before.ExpectUnchanged();
    } else {
      EXPECT_EQ(SudokuCreate::SudokuInfo, (SudokuCreate::TSudokuInfo{0, 0, 2}));
      EXPECT_EQ(Sudoku::State.Puzzle[0][0].Solution, dlgtest::SudokuDigit(0, 0));
      EXPECT_EQ(Sudoku::State.ThisSaveIdx, 1);
    }
  }
}

// What a Sudoku page layout decides: the board's place, the key field and
// the text sizes measured for the board's squares.
std::vector<int> SudokuPageLayout() {
  const wndMain& m = Main();
  const auto& page = m.Boards[KindSudoku];
  std::vector<int> v{m.Pages->Width(), m.Pages->Height(), page.canvas->Left(), page.canvas->Top(),
                     page.canvas->Width(), page.key->Width(), m.FullFont,        m.HalfFont,
                     m.ThirdFont};
  for (int n = 0; n < 11; ++n) {
    v.push_back(Sudoku::State.NumFont[n]);
    v.push_back(Sudoku::State.EdHeight[n]);
  }
  return v;
}

// A resize that the window system reports at any yield of the installation
// and page layout is handled after the job, by a layout of its own: no
// layout runs inside another, and the page ends laid out for the new size
// as a layout of its own would lay it out.
TEST_F(CreateDialog, AResizeDuringTheInstallationIsHandledAfterTheLayout) {
  const EndOfJob::Counts job0 = EndOfJob::DryRun();
  const int width0 = Main().Width(), height0 = Main().Height();
  // Every third yield: a layout inside the layout leaves its traces over
  // runs of many yields.
  for (long at = job0.afterSolve + 2; at <= job0.total; at += 3) {
    SCOPED_TRACE(testing::Message() << "resize at yield " << at << " of " << job0.total);
    // Two sizes by turns (the window is no smaller than 700 x 560).
    const int width = at % 2 ? 790 : 740, height = at % 2 ? 590 : 570;
    EndOfJob job;
    job.Run(
        at, [] { platform::Application::ProcessPendingEvents(); },
        [&] { platform::seams::QueueResizeByUser(Main(), width, height); });
    ASSERT_TRUE(job.d->Completed());
    ASSERT_EQ(Main().Width(), width);
    ASSERT_EQ(Main().Height(), height);
    const std::vector<int> laidOut = SudokuPageLayout();
    Main().UpdateBoardPage(KindSudoku);
    EXPECT_EQ(SudokuPageLayout(), laidOut);
  }
  platform::seams::ResizeByUser(Main(), width0, height0);
}

// Runs the program's event loop, lets the user start a Sudoku creation whose
// attempts never succeed and close the main window during its third attempt
// (after pressing the dialog's Cancel first when `cancelFirst`), and ends
// the process with the loop's status after telling what happened.
[[noreturn]] void CloseTheMainWindowDuringAJob(bool cancelFirst) {
  wndMain& w = Main();
  dlgtest::SelectKind(ScreenSudoku);
  wndCreate* dialog = nullptr;
  int writes = 0, writesWhileTheJobRan = 0, attempts = 0;
  Startup::seams::SetSettingsWriterAtClose([&](std::string&) {
    ++writes;
    if (dialog && dialog->JobRunning()) ++writesWhileTheJobRan;
    return true;
  });
  // Should the close not end the loop, the guard ends it with a telling
  // status; it starts only as the window is closed.
  auto* guard = w.Create<platform::Timer>("guard");
  guard->SetMode(platform::Timer::kModeOff);
  guard->SetPeriod(30000);
  guard->Action = [] { platform::Application::Quit(3); };
  auto script = std::make_shared<Script>();
  script->succeedAt = 0;
  script->onCreate = [&](int attempt) {
    attempts = attempt;
    if (attempt > 50) {
      std::fprintf(stderr, "the job went on after the close\n");
      std::fflush(stderr);
      std::_Exit(5);
    }
    if (attempt != 3) return;
    if (cancelFirst) dialog->bnCancel->Push();
    guard->SetMode(platform::Timer::kModeSingle);
    w.SimulateCloseBox();
  };
  dlgtest::UseSudokuScript(script);
  // The user picks Create in the dialog as soon as it shows.
  platform::seams::SetModalHook([&](platform::Window& shown) {
    if (auto* c = dynamic_cast<wndCreate*>(&shown)) {
      dialog = c;
      c->bnCreate->Push();
    }
  });
  dlgtest::Actor user;
  user.After(1, [&w] { w.FileCommand(KindSudoku, RowCreate); });
  const int status = App().Run();
  std::fprintf(stderr, "attempts %d, settings written %d times, %d while the job ran, window visible %d\n", attempts,
               writes, writesWhileTheJobRan, w.IsVisible() ? 1 : 0);
  std::fflush(stderr);
  std::_Exit(status);
}

// Closing the main window while a creation job runs, or after its Cancel
// while it finishes its attempt, ends the job with that attempt; then the
// window closes as usual: the settings written once, and the run ends with
// status 0.
TEST(CreateDialogDeathTest, ClosingTheMainWindowEndsTheJobFirst) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (bool cancelFirst : {false, true}) {
    SCOPED_TRACE(cancelFirst ? "after Cancel" : "while the job runs");
    EXPECT_EXIT(CloseTheMainWindowDuringAJob(cancelFirst), testing::ExitedWithCode(0),
                "attempts 3, settings written 1 times, 0 while the job ran, window visible 0");
  }
}

// The user's Cancel reaches a running job while the engine is inside an
// attempt and yields there: the job ends with that attempt, and no further
// attempt starts. The engine keeps yielding until the press has come, however
// long the machine takes to deliver it.
TEST_F(CreateDialog, CancelIsSeenPromptly) {
  MakeOldSudoku();
  const SudokuSnapshot before;
  SudokuCreate::TEngine slow;
  dlgtest::Actor user;
  int attempts = 0, pressedIn = 0;
  slow.Create = [&](int, SudokuCreate::TInputs, SudokuCreate::TCreateGrid&) {
    ++attempts;
    if (attempts == 2)
      user.After(0, [&] {
        pressedIn = attempts;
        wndCreate::Shared().bnCancel->Push();
      });
    // Bounded only so that a lost press cannot hang the run.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (attempts == 2 && pressedIn == 0 && std::chrono::steady_clock::now() < limit) platform::Yield();
    return false;
  };
  CreationEngines::seams::Set<SudokuCreate::RealEngine>(slow);
  user.After(5, [&] { wndCreate::Shared().bnCreate->Push(); });
  wndCreate::ShowShared();
  EXPECT_EQ(pressedIn, 2);
  EXPECT_EQ(attempts, 2);
  before.ExpectUnchanged();
}

}  // namespace
