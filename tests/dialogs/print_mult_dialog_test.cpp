// The print-multiple dialog and its Sudoku and Futoshiki jobs: layout,
// captions and presets by kind, the page arrows, what Create hands over,
// the print buffer after a run, page counts on paper, Cancel and Escape.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/CreationEngines.h"
#include "engines/latin/SudokuEngine.h"
#include "dialogs/Launchers.h"
#include "dialogs/wndCreate.h"
#include "dialogs/wndPrintMult.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "platform/gui/DlgSupport.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiPrint.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuPrint.h"
#include "shell/DialogLinks.h"
#include "shell/FrameLayout.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

using dlgtest::Main;
using dlgtest::Script;

namespace {

class PrintMultDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::SelectKind(ScreenSudoku);
    Main().CreateCanceled = true;
    // As the launcher does before it shows the dialog: the clock must not
    // count into the header records that the runs compare.
    Main().StopTimer();
    Preferences::MainFont = 14;
    Preferences::nPrintPages = 1;
    Preferences::PrintAnswers = false;
  }
  void TearDown() override {
    CreationEngines::seams::Reset();
    wndPrintMult::DiscardShared();
  }
  std::unique_ptr<wndPrintMult> Open() {
    auto d = std::make_unique<wndPrintMult>();
    d->Open();
    return d;
  }
  // The real engines draw from a seeded generator.
  dlgtest::SeededEngines seeded_;
};

TEST_F(PrintMultDialog, LayoutCaptionsAndPresets) {
  struct Row {
    int kind, difficulty, lastCol;
    const char *size0, *size1, *create;
    int diffButton, sizeButton;
  };
  const Row rows[] = {
      {ScreenSudoku, 1, 8, " 9 x 9 (6 per page)", nullptr, "Create/print Sudoku puzzles", 1, 0},
      {ScreenKakuro, 0, 9, "  8 x   8 (6 per page)", "12 x 14 (2 per page)", "Create/print Kakuro puzzles", 0, 0},
      {ScreenKakuro, 2, 11, "  8 x   8 (6 per page)", "12 x 14 (2 per page)", "Create/print Kakuro puzzles", 2, 1},
      {ScreenFutoshiki, 0, 4, "5 x 5 (6 per page)", "9 x 9 (2 per page)", "Create/print Futoshiki puzzles", 0, 0},
      {ScreenFutoshiki, 7, 6, "5 x 5 (6 per page)", "9 x 9 (2 per page)", "Create/print Futoshiki puzzles", 2, 1},
      {ScreenHexagon, 1, 9, "  9 x   9 (6 per page)", "11 x 13 (2 per page)", "Create/print Hexagon puzzles", 1, 0},
      {ScreenHexagon, 2, 13, "  9 x   9 (6 per page)", "11 x 13 (2 per page)", "Create/print Hexagon puzzles", 2, 1},
  };
  const auto sud = SudokuCreate::SudokuInfo;
  const auto kak = KakuroCreate::KakuroInfo;
  const auto fut = FutoshikiCreate::FutoshikiInfo;
  const auto hex = HexagonCreate::HexagonInfo;
  platform::Graphics& g = Main().CanvasSizer->GetGraphics();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << r.kind << " lastCol " << r.lastCol);
    SudokuCreate::SudokuInfo.Difficulty = static_cast<std::int8_t>(r.difficulty);
    KakuroCreate::KakuroInfo = {static_cast<std::int8_t>(r.difficulty), 9, static_cast<std::int8_t>(r.lastCol)};
    FutoshikiCreate::FutoshikiInfo = {static_cast<std::int8_t>(r.difficulty), static_cast<std::int8_t>(r.lastCol),
                                      static_cast<std::int8_t>(r.lastCol)};
    HexagonCreate::HexagonInfo = {r.difficulty, 9, r.lastCol};
    dlgtest::SelectKind(r.kind);
    Main().CreateCanceled = true;
    auto d = Open();
    const bool sudoku = r.kind == ScreenSudoku;
    EXPECT_FALSE(Main().CreateCanceled);
    EXPECT_EQ(d->Width(), 450);
    EXPECT_EQ(d->Height(), 400);
    EXPECT_EQ(d->Title(), "Untitled");
    EXPECT_EQ(d->LineHoriz->Top(), 200);
    EXPECT_EQ(d->LineHoriz->Width(), 450);
    EXPECT_EQ(d->LineVert->Left(), 225);
    EXPECT_EQ(d->LineVert->Height(), 200);
    EXPECT_EQ(d->Grouprb[0]->Left(), 1);
    EXPECT_EQ(d->Grouprb[0]->Width(), 223);
    EXPECT_EQ(d->Grouprb[1]->Left(), 226);
    EXPECT_EQ(d->Grouprb[1]->Width(), 223);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(d->Grouprb[i]->Height(), 398);
    g.SetTextSize(14);
    const int wD = static_cast<int>(g.StringWidth("Medium") + 20);
    const int diffTops[3] = {46, 89, 132};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d->rbDiff[i]->Top(), diffTops[i]);
      EXPECT_EQ(d->rbDiff[i]->Width(), wD);
      EXPECT_EQ(d->rbDiff[i]->Left(), static_cast<int>((225 - wD) / 2.0));
      EXPECT_EQ(d->rbDiff[i]->Value(), i == r.diffButton);
    }
    EXPECT_EQ(d->rbSize[0]->Caption(), r.size0);
    if (r.size1) {
      EXPECT_EQ(d->rbSize[1]->Caption(), r.size1);
    }
    EXPECT_EQ(d->rbSize[1]->Visible(), !sudoku);
    const int wS = static_cast<int>(g.StringWidth(r.size0) + 20);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(d->rbSize[i]->Width(), wS);
      EXPECT_EQ(d->rbSize[i]->Left(), static_cast<int>(225 + (225 - wS) / 2.0));
      EXPECT_EQ(d->rbSize[i]->Value(), i == r.sizeButton);
    }
    EXPECT_EQ(d->rbSize[0]->Top(), sudoku ? 64 : 46);
    if (!sudoku) {
      EXPECT_EQ(d->rbSize[1]->Top(), 89);
    }
    EXPECT_EQ(d->lblPages->Top(), sudoku ? 116 : 132);
    EXPECT_EQ(d->edPages->Top(), d->lblPages->Top());
    EXPECT_EQ(d->spnPages->Top(), d->lblPages->Top());
    // Label, field and arrows touch and stand centred in the right column.
    const int wL = static_cast<int>(g.StringWidth("# pages"));
    const int wE = static_cast<int>(g.StringWidth(" 4 "));
    EXPECT_EQ(d->lblPages->Width(), wL);
    EXPECT_EQ(d->edPages->Width(), wE);
    EXPECT_EQ(d->lblPages->Left(), static_cast<int>(225 + (225 - wL - wE - 13) / 2.0));
    EXPECT_EQ(d->edPages->Left(), d->lblPages->Left() + wL);
    EXPECT_EQ(d->spnPages->Left(), d->edPages->Left() + wE);
    EXPECT_EQ(d->cbAnswers->Top(), 235);
    EXPECT_EQ(d->cbAnswers->Left(), 131);
    EXPECT_EQ(d->bnCreate->Caption(), r.create);
    const int wC = static_cast<int>(g.StringWidth(r.create) + 20);
    EXPECT_EQ(d->bnCreate->Width(), wC);
    EXPECT_EQ(d->bnCreate->Left(), static_cast<int>((450 - wC) / 2.0));
    EXPECT_EQ(d->bnCreate->Top(), 290);
    EXPECT_FALSE(d->Progress->Visible());
    EXPECT_EQ(d->Progress->Top(), 290);
    EXPECT_EQ(d->Progress->Width(), wC);
    EXPECT_EQ(d->bnCancel->Top(), 345);
    EXPECT_EQ(d->bnCancel->Left(), 179);
    EXPECT_FALSE(d->bnCreate->Default());
    EXPECT_FALSE(d->bnCancel->Cancel());
    d->bnCancel->Push();
  }
  SudokuCreate::SudokuInfo = sud;
  KakuroCreate::KakuroInfo = kak;
  FutoshikiCreate::FutoshikiInfo = fut;
  HexagonCreate::HexagonInfo = hex;
}

TEST_F(PrintMultDialog, PageArrowsAndAnswersBox) {
  Preferences::nPrintPages = 0;
  Preferences::PrintAnswers = true;
  auto d = Open();
  EXPECT_EQ(Preferences::nPrintPages, 1);
  EXPECT_EQ(d->edPages->Text(), "1");
  EXPECT_TRUE(d->cbAnswers->Value());
  d->spnPages->PushDown();
  EXPECT_EQ(d->edPages->Text(), "1");
  for (int i = 0; i < 5; ++i) d->spnPages->PushUp();
  EXPECT_EQ(Preferences::nPrintPages, 4);
  EXPECT_EQ(d->edPages->Text(), "4");
  d->spnPages->PushDown();
  EXPECT_EQ(Preferences::nPrintPages, 3);
  EXPECT_EQ(d->edPages->Text(), "3");
  EXPECT_TRUE(d->edPages->ReadOnly());
  d->cbAnswers->Push();
  EXPECT_FALSE(Preferences::PrintAnswers);
  // Cancel before Create: the flag is set, the run's figures stay.
  Main().nPerPage = 99;
  Main().nToCreate = 98;
  d->bnCancel->Push();
  EXPECT_TRUE(Main().CreateCanceled);
  EXPECT_EQ(Main().nPerPage, 99);
  EXPECT_EQ(Main().nToCreate, 98);
  EXPECT_EQ(Preferences::nPrintPages, 3);

  auto e = Open();
  EXPECT_FALSE(Main().CreateCanceled);
  platform::seams::DlgSendKey(*e, platform::EditField::kReturn);
  EXPECT_FALSE(e->IsClosed());
  platform::seams::DlgSendKey(*e, platform::EditField::kEscape);
  EXPECT_TRUE(e->IsClosed());
  EXPECT_TRUE(Main().CreateCanceled);
}

// Every run fills slots 0..nToCreate-1 with new puzzles, leaves the current
// puzzle alone and, on paper, gives the right number of pages.
TEST_F(PrintMultDialog, RunsFillThePrintBufferAndPrint) {
  struct Row {
    int kind, sizeButton, pages, perPage, n;
  };
  const Row rows[] = {
      {ScreenSudoku, 0, 1, 6, 9},    {ScreenSudoku, 0, 4, 6, 9},    {ScreenFutoshiki, 0, 2, 6, 5},
      {ScreenFutoshiki, 1, 1, 2, 9}, {ScreenFutoshiki, 1, 3, 2, 9}, {ScreenFutoshiki, 1, 4, 2, 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.kind << " pages " << row.pages << " per page " << row.perPage);
    dlgtest::SelectKind(row.kind);
    Main().nPrintRows = Main().nPrintCols = -5;
    const auto sudInfo = SudokuCreate::SudokuInfo;
    const auto futInfo = FutoshikiCreate::FutoshikiInfo;
    const Sudoku::Board sudBoard = Sudoku::State.Puzzle;
    const Futoshiki::Board futBoard = Futoshiki::State.Puzzle;
    for (int k = 0; k < 24; ++k) {
      Sudoku::State.PrintPuzzle[k][0][0].Spare = 3;
      Futoshiki::State.PrintPuzzle[k][0][0].Spare = 3;
    }
    auto script = std::make_shared<Script>();
    dlgtest::UseSudokuScript(script);
    dlgtest::UseFutoshikiScript(script);
    Preferences::nPrintPages = row.pages;
    Preferences::PrintAnswers = false;
    auto d = Open();
    d->rbDiff[1]->Push();
    d->rbSize[row.sizeButton]->Push();
    d->cbAnswers->Push();
    d->bnCreate->Push();
    ASSERT_TRUE(d->IsClosed());
    const int count = row.pages * row.perPage;
    EXPECT_FALSE(Main().CreateCanceled);
    EXPECT_EQ(Main().nPerPage, row.perPage);
    EXPECT_EQ(Main().nToCreate, count);
    EXPECT_TRUE(Preferences::PrintAnswers);
    EXPECT_EQ(wndPrintMult::RunDifficulty(), 1);
    EXPECT_EQ(script->createCalls, count);  // no attempt is thrown away
    const int full = row.kind == ScreenSudoku ? 20 : GeneratorSettings::ForFutoshiki(row.n, 1).Tries.FullTries;
    EXPECT_EQ(d->Progress->Maximum(), count * full);
    EXPECT_EQ(d->Progress->Value(), count * full);
    for (int k = 0; k < 24; ++k) {
      const int spare = row.kind == ScreenSudoku ? Sudoku::State.PrintPuzzle[k][0][0].Spare
                                                 : Futoshiki::State.PrintPuzzle[k][0][0].Spare;
      EXPECT_EQ(spare, k < count ? 0 : 3) << "slot " << k;
    }
    EXPECT_EQ(SudokuCreate::SudokuInfo, sudInfo);
    EXPECT_EQ(FutoshikiCreate::FutoshikiInfo, futInfo);
    EXPECT_TRUE(Sudoku::State.Puzzle == sudBoard);
    EXPECT_TRUE(Futoshiki::State.Puzzle == futBoard);

    const std::string word = dialogs::DifficultyWord(wndPrintMult::RunDifficulty());
    int pdfPages;
    if (row.kind == ScreenSudoku) {
      EXPECT_EQ(Main().nPrintRows, -5);
      pdfPages = dlgtest::PrintToPdf([&] {
        Sudoku::PrintPuzzle(Main().nToCreate, Main().nPerPage, Preferences::PrintAnswers, false,
                            word + " Sudoku puzzles : " + dialogs::kAddressText);
      });
    } else {
      EXPECT_EQ(Main().nPrintRows, row.n - 1);
      EXPECT_EQ(Main().nPrintCols, row.n - 1);
      pdfPages = dlgtest::PrintToPdf([&] {
        Futoshiki::PrintPuzzle(Main().nPrintRows, Main().nPrintCols, Main().nToCreate, Main().nPerPage,
                               Preferences::PrintAnswers, false, word + " Futoshiki puzzles : " + dialogs::kAddressText);
      });
    }
    // The puzzles, then the solutions.
    EXPECT_EQ(pdfPages, 2 * row.pages);
  }
}

// With the real engines every printed puzzle has one solution.
TEST_F(PrintMultDialog, RealEnginesGiveUniquePuzzles) {
  struct Row {
    int kind, sizeButton, n;
  };
  for (Row row : {Row{ScreenSudoku, 0, 9}, Row{ScreenFutoshiki, 0, 5}}) {
    SCOPED_TRACE(row.kind);
    dlgtest::SelectKind(row.kind);
    auto d = Open();
    d->rbDiff[0]->Push();
    d->rbSize[row.sizeButton]->Push();
    d->bnCreate->Push();
    ASSERT_TRUE(d->IsClosed());
    ASSERT_EQ(Main().nToCreate, 6);
    std::set<std::string> distinct;
    for (int k = 0; k < Main().nToCreate; ++k) {
      std::string givens;
      if (row.kind == ScreenSudoku) {
        EXPECT_EQ(dlgtest::CountSudokuBoard(Sudoku::State.PrintPuzzle[k]), 1) << k;
        EXPECT_TRUE(dlgtest::SolutionsFormASudoku(Sudoku::State.PrintPuzzle[k])) << k;
        for (const auto& line : Sudoku::State.PrintPuzzle[k])
          for (const auto& sq : line) givens += sq.Fixed ? char('0' + sq.Solution) : '.';
      } else {
        EXPECT_EQ(dlgtest::CountFutoshikiBoard(Futoshiki::State.PrintPuzzle[k], row.n), 1) << k;
        EXPECT_TRUE(dlgtest::SolutionsFormAFutoshiki(Futoshiki::State.PrintPuzzle[k], row.n)) << k;
        for (const auto& line : Futoshiki::State.PrintPuzzle[k])
          for (const auto& sq : line) givens += char('0' + (sq.Fixed ? sq.Solution : 0) + 10 * sq.AcrossArrow);
      }
      distinct.insert(givens);
    }
    EXPECT_GT(distinct.size(), 1u);
  }
}

// Shown modally: Create runs the job, which closes the dialog when every
// puzzle exists, and the showing returns to the launcher.
TEST_F(PrintMultDialog, ModalRunThroughTheSharedDialog) {
  auto script = std::make_shared<Script>();
  dlgtest::UseSudokuScript(script);
  Preferences::nPrintPages = 2;
  dlgtest::Actor user;
  user.After(10, [] {
    wndPrintMult& d = wndPrintMult::Shared();
    d.rbDiff[0]->Push();
    d.bnCreate->Push();
  });
  wndPrintMult::ShowShared();
  EXPECT_FALSE(Main().CreateCanceled);
  EXPECT_EQ(Main().nToCreate, 12);
  EXPECT_EQ(script->createCalls, 12);
  EXPECT_EQ(wndPrintMult::RunDifficulty(), 0);
}

// During a run the box, the arrows and the radio buttons stay live: the box
// decides the solutions, the arrows change only the setting, the radio
// buttons change nothing of the run.
TEST_F(PrintMultDialog, ControlsStayLiveDuringARun) {
  auto script = std::make_shared<Script>();
  auto d = Open();
  script->onCreate = [&](int attempt) {
    if (attempt != 2) return;
    d->cbAnswers->Push();
    d->spnPages->PushUp();
    d->rbDiff[2]->Push();
  };
  dlgtest::UseSudokuScript(script);
  d->rbDiff[0]->Push();
  d->bnCreate->Push();
  ASSERT_TRUE(d->IsClosed());
  EXPECT_TRUE(Preferences::PrintAnswers);
  EXPECT_EQ(Preferences::nPrintPages, 2);
  EXPECT_EQ(d->edPages->Text(), "2");
  EXPECT_EQ(Main().nToCreate, 6);
  EXPECT_EQ(script->createCalls, 6);
  EXPECT_EQ(wndPrintMult::RunDifficulty(), 0);
  EXPECT_EQ(script->sudoku.MinToFill, 32);
}

TEST_F(PrintMultDialog, SudokuHardFallsBackPerPuzzleAndIsNeverRelaxed) {
  auto script = std::make_shared<Script>();
  script->succeedAt = 0;
  std::vector<int> minToFill;
  script->onCreate = [&](int) { minToFill.push_back(script->sudoku.MinToFill); };
  dlgtest::UseSudokuScript(script);
  auto d = Open();
  d->rbDiff[2]->Push();
  d->bnCreate->Push();
  ASSERT_TRUE(d->IsClosed());
  // Each of the six puzzles: 41 generator attempts, then the library.
  EXPECT_EQ(script->createCalls, 6 * 41);
  EXPECT_EQ(script->cannedCalls, 6);
  for (int v : minToFill) EXPECT_EQ(v, 22);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(dlgtest::CountSudokuBoard(Sudoku::State.PrintPuzzle[k]), 1) << k;
}

// 9 x 9 Hard: the relaxed MaxToFill arrives with the library (after 30
// attempts) and stays for the next puzzle, which starts with the generator.
TEST_F(PrintMultDialog, FutoshikiHardRelaxesOnceForTheRun) {
  dlgtest::SelectKind(ScreenFutoshiki);
  auto script = std::make_shared<Script>();
  script->succeedAt = 0;
  // The clue weight of each generator call.
  std::vector<int> seen;
  script->onCreate = [&](int) { seen.push_back(script->futoshiki.MaxToFill); };
  dlgtest::UseFutoshikiScript(script);
  auto d = Open();
  d->rbDiff[2]->Push();
  d->rbSize[1]->Push();
  d->bnCreate->Push();
  ASSERT_TRUE(d->IsClosed());
  ASSERT_EQ(Main().nToCreate, 2);
  EXPECT_EQ(script->createCalls, 2 * 31);
  EXPECT_EQ(script->cannedCalls, 2);
  ASSERT_EQ(seen.size(), 2u * 32);  // 31 generator calls and the library, twice
  for (int a = 0; a < 31; ++a) EXPECT_EQ(seen[a], 58) << a;
  // Attempt 32 of puzzle 1, the library's, is judged relaxed, and puzzle 2
  // keeps the relaxed value from its first generator call on.
  EXPECT_EQ(script->futoshikiSolve.MaxToFill, 59);
  for (int a = 32; a < 63; ++a) EXPECT_EQ(seen[a], 59) << a;
  EXPECT_EQ(d->Progress->Value(), 60);
}

TEST_F(PrintMultDialog, CancelDuringPuzzleThreeKeepsTheRest) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape);
    dlgtest::SelectKind(ScreenFutoshiki);
    Main().nPrintRows = Main().nPrintCols = 2;
    for (int k = 0; k < 24; ++k) Futoshiki::State.PrintPuzzle[k][0][0].Spare = 3;
    const auto futInfo = FutoshikiCreate::FutoshikiInfo;
    auto script = std::make_shared<Script>();
    auto d = Open();
    // Puzzles 1 and 2 take one attempt each; puzzle 3 fails on until the
    // user cancels during its second attempt.
    script->onCreate = [&](int attempt) {
      if (attempt == 3) script->succeedAt = 99;
      if (attempt != 4) return;
      if (escape)
        platform::seams::DlgSendKey(*d, platform::EditField::kEscape);
      else
        d->bnCancel->Push();
    };
    dlgtest::UseFutoshikiScript(script);
    d->rbSize[0]->Push();
    d->bnCreate->Push();
    EXPECT_TRUE(d->IsClosed());
    EXPECT_TRUE(Main().CreateCanceled);
    EXPECT_EQ(script->createCalls, 4);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Futoshiki::State.PrintPuzzle[k][0][0].Spare, k < 2 ? 0 : 3) << k;
    EXPECT_EQ(Main().nPrintRows, 2);
    EXPECT_EQ(Main().nPrintCols, 2);
    EXPECT_EQ(FutoshikiCreate::FutoshikiInfo, futInfo);
  }
}

// A Cancel that comes in the yield right after an accepted puzzle keeps
// nothing of it: the puzzle is not copied into its slot, no further attempt
// runs after the dialog closed, and nothing is printed.
TEST_F(PrintMultDialog, CancelRightAfterAnAcceptedPuzzleKeepsNothingOfIt) {
  for (int k = 0; k < 24; ++k) Sudoku::State.PrintPuzzle[k][0][0].Spare = 3;
  auto d = Open();
  int creates = 0, solves = 0;
  SudokuCreate::TEngine e;
  e.Create = [&](int, SudokuCreate::TInputs, SudokuCreate::TCreateGrid& g) {
    ++creates;
    dlgtest::EasySudoku(g);
    return true;
  };
  e.Solve = [&](int level, SudokuCreate::TCreateGrid& g, Sudoku::Board& p) {
    const bool ok = SudokuCreate::SolveSudoku(level, g, p);
    if (++solves == 2) {
      // Puzzle 2 is accepted; the press comes at the job's next yield.
      dlgtest::PressAtNextYield(d->bnCancel);
    }
    return ok;
  };
  CreationEngines::seams::Set<SudokuCreate::RealEngine>(e);
  d->rbDiff[0]->Push();
  d->bnCreate->Push();
  dlgtest::ForgetPressAtYield();
  EXPECT_TRUE(d->IsClosed());
  EXPECT_FALSE(d->Completed());
  EXPECT_EQ(creates, 2);
  EXPECT_EQ(Sudoku::State.PrintPuzzle[0][0][0].Spare, 0);
  for (int k = 1; k < 6; ++k) EXPECT_EQ(Sudoku::State.PrintPuzzle[k][0][0].Spare, 3) << "slot " << k;
}

// A run whose print cannot run: once the puzzles exist, a warning tells why
// (no printer module beside the program, a pipe in its place, one of another
// version, naming the folder looked in and that the module must stay there;
// a damaged module, with the loader's reason; a job the print system
// refuses); nothing is printed, a pipe in the module's place is never
// opened, and the current puzzle and the settings stay as the run left them.
// A cancelled print dialog says nothing.
TEST_F(PrintMultDialog, APrintThatCannotRunIsToldWithItsReason) {
  platform::seams::SetModalHook([](platform::Window& w) {
    if (auto* pm = dynamic_cast<wndPrintMult*>(&w)) {
      pm->rbDiff[1]->Push();
      pm->spnPages->PushUp();
      pm->cbAnswers->Push();
      pm->bnCreate->Push();
    }
  });
  for (const dlgtest::FailedPrint& row : dlgtest::FailedPrints("The puzzles could not be printed.")) {
    SCOPED_TRACE(row.name);
    dlgtest::SelectKind(ScreenSudoku);
    Preferences::nPrintPages = 1;
    Preferences::PrintAnswers = false;
    auto script = std::make_shared<Script>();
    dlgtest::UseSudokuScript(script);
    const auto info = SudokuCreate::SudokuInfo;
    const Sudoku::Board puzzle = Sudoku::State.Puzzle;
    const std::int32_t screen = Main().ThisScreen;
    dlgtest::RecordedMessages messages;
    const int printDialogs = dlgtest::PrintAs(
        row.setup, [] { dialogs::LaunchPrintMult(*shell::DialogKindAt(KindSudoku)); });
    EXPECT_EQ(script->createCalls, 12);
    const bool available = row.setup == dlgtest::FailedPrint::Refused || row.setup == dlgtest::FailedPrint::Cancelled;
    EXPECT_EQ(printDialogs, available ? 1 : 0);
    dlgtest::ExpectPrintMessage(row, messages.Shown());
    EXPECT_EQ(SudokuCreate::SudokuInfo, info);
    EXPECT_TRUE(Sudoku::State.Puzzle == puzzle);
    EXPECT_EQ(Main().ThisScreen, screen);
    EXPECT_EQ(Preferences::nPrintPages, 2);
    EXPECT_TRUE(Preferences::PrintAnswers);
    EXPECT_EQ(Main().nToCreate, 12);
    EXPECT_EQ(Main().nPerPage, 6);
    EXPECT_TRUE(Main().InputEnabled());
  }
  platform::seams::SetModalHook(nullptr);
}

// A cancelled run never prints, whatever happens to the shared cancel flag
// before its job has returned. Here the user gets another dialog in while
// the cancelled attempt finishes (a Futoshiki Create that runs to its end and
// resets the flag): the launcher still prints nothing, and the main window
// took no input in that gap.
TEST_F(PrintMultDialog, CancelledRunNeverPrintsEvenIfAnotherDialogRanMeanwhile) {
  int printDialogs = 0;
  platform::seams::SetPrintDialogHandler([&]() -> std::optional<std::string> {
    ++printDialogs;
    return std::nullopt;
  });
  // The user asks for an Easy run in whichever dialog comes up.
  bool createdMeanwhile = false;
  platform::seams::SetModalHook([&](platform::Window& w) {
    if (auto* pm = dynamic_cast<wndPrintMult*>(&w)) {
      pm->rbDiff[0]->Push();
      pm->bnCreate->Push();
    }
    if (auto* c = dynamic_cast<wndCreate*>(&w)) {
      c->rbDiff[0]->Push();
      c->bnCreate->Push();
      createdMeanwhile = c->Completed() && !Main().CreateCanceled;
    }
  });
  auto sudoku = std::make_shared<Script>();
  dlgtest::UseFutoshikiScript(std::make_shared<Script>());
  bool heldInTheGap = false;
  sudoku->onCreate = [&](int attempt) {
    if (attempt != 2) return;
    wndPrintMult::Shared().bnCancel->Push();
    // The dialog has gone; its attempt goes on.
    heldInTheGap = !Main().InputEnabled();
    Main().ClickLeft(KindFutoshiki, shell::SelectorRowY(Main().SelectBtn[KindFutoshiki]->Height(), RowCreate));
  };
  dlgtest::UseSudokuScript(sudoku);
  dialogs::LaunchPrintMult(*shell::DialogKindAt(KindSudoku));
  EXPECT_TRUE(heldInTheGap);
  EXPECT_TRUE(createdMeanwhile);
  EXPECT_EQ(sudoku->createCalls, 2);
  EXPECT_EQ(printDialogs, 0);
  EXPECT_TRUE(Main().InputEnabled());
  // A run that goes to its end prints.
  sudoku->onCreate = nullptr;
  dlgtest::SelectKind(ScreenSudoku);
  dialogs::LaunchPrintMult(*shell::DialogKindAt(KindSudoku));
  EXPECT_EQ(printDialogs, 1);
  platform::seams::SetModalHook(nullptr);
  platform::seams::SetPrintDialogHandler(nullptr);
}

}  // namespace
