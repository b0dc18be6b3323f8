// The print dialog: layout with and without the partial-entries box, the
// two settings, the copy into slot 0 of each kind's print buffer, the header
// line, printing to PDF, one print job per showing, Cancel and Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/wndPrint.h"
#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "platform/gui/DlgSupport.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/shared/PrintCommon.h"
#include "play/sudoku/SudokuBoard.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

using dlgtest::Main;

namespace {

class PrintDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::SelectKind(ScreenSudoku);
    Preferences::MainFont = 14;
    Preferences::PrintAnswers = false;
    Preferences::PrintPartial = false;
    platform::seams::SetPrintDialogHandler([this]() -> std::optional<std::string> {
      ++printDialogs;
      return std::nullopt;
    });
  }
  void TearDown() override {
    platform::seams::SetPrintDialogHandler(nullptr);
    wndPrint::DiscardShared();
  }
  // A fresh dialog as a launcher prepares it, opened.
  std::unique_ptr<wndPrint> Open(bool partialShown) {
    auto d = std::make_unique<wndPrint>();
    d->cbPartial->SetVisible(partialShown);
    if (!partialShown) d->cbPartial->SetValue(false);
    d->Open();
    return d;
  }
  int printDialogs = 0;
};

// A Sudoku with entries: one right digit filled in by the user.
void MakeSudoku(int difficulty) {
  SudokuCreate::SudokuInfo = {static_cast<std::int8_t>(difficulty), 50, records::StatePlaying};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      auto& sq = Sudoku::State.Puzzle[r][c];
      sq = {};
      sq.Fixed = (r * 9 + c) % 2 == 0;
      sq.Solution = static_cast<std::int8_t>(dlgtest::SudokuDigit(r, c));
      sq.Value = sq.Fixed ? sq.Solution : records::ValueEmpty;
    }
  Sudoku::State.Puzzle[0][1].Value = Sudoku::State.Puzzle[0][1].Solution;
}

TEST_F(PrintDialog, LayoutWithAndWithoutThePartialBox) {
  struct Row {
    bool partialShown;
    int answersTop, partialTop, printTop, cancelTop;
  };
  for (Row row : {Row{true, 95, 135, 195, 236}, Row{false, 105, 87, 165, 206}}) {
    SCOPED_TRACE(row.partialShown);
    auto d = Open(row.partialShown);
    EXPECT_EQ(d->Title(), "Untitled");
    EXPECT_EQ(d->Width(), 400);
    EXPECT_EQ(d->Height(), 351);
    EXPECT_EQ(d->cbAnswers->Top(), row.answersTop);
    EXPECT_EQ(d->cbPartial->Top(), row.partialTop);
    EXPECT_EQ(d->bnPrint->Top(), row.printTop);
    EXPECT_EQ(d->bnCancel->Top(), row.cancelTop);
    EXPECT_EQ(d->bnPrint->Height(), 21);
    EXPECT_FALSE(d->CanvasSizer->Visible());
    platform::Graphics& g = d->CanvasSizer->GetGraphics();
    EXPECT_EQ(g.TextSize(), 14);
    auto centred = [](platform::Control* c) { return static_cast<int>((400 - c->Width()) / 2.0); };
    EXPECT_EQ(d->cbAnswers->Width(), static_cast<int>(g.StringWidth("Print solutions to puzzle") + 20));
    EXPECT_EQ(d->cbPartial->Width(), static_cast<int>(g.StringWidth("Include partially completed answers") + 20));
    EXPECT_EQ(d->bnPrint->Width(), static_cast<int>(g.StringWidth("xxxPrint") + 20));
    for (platform::Control* c : std::vector<platform::Control*>{d->cbAnswers, d->cbPartial, d->bnPrint})
      EXPECT_EQ(c->Left(), centred(c)) << c->Name();
    EXPECT_EQ(d->bnCancel->Width(), d->bnPrint->Width());
    EXPECT_EQ(d->bnCancel->Left(), d->bnPrint->Left());
    EXPECT_FALSE(d->bnPrint->Default());
    EXPECT_FALSE(d->bnCancel->Cancel());
    d->Close();
  }
}

TEST_F(PrintDialog, TicksAreStoredAtOnceAndSurviveCancel) {
  Preferences::PrintPartial = true;
  auto d = Open(true);
  EXPECT_FALSE(d->cbAnswers->Value());
  EXPECT_TRUE(d->cbPartial->Value());
  d->cbAnswers->Push();
  EXPECT_TRUE(Preferences::PrintAnswers);
  d->cbPartial->Push();
  EXPECT_FALSE(Preferences::PrintPartial);
  d->bnCancel->Push();
  EXPECT_TRUE(d->IsClosed());
  EXPECT_TRUE(Preferences::PrintAnswers);
  EXPECT_EQ(printDialogs, 0);
}

TEST_F(PrintDialog, EscapeCancelsAndReturnPrintsNothing) {
  MakeSudoku(0);
  auto d = Open(true);
  platform::seams::DlgSendKey(*d, platform::EditField::kReturn);
  EXPECT_FALSE(d->IsClosed());
  platform::seams::DlgSendKey(*d, platform::EditField::kEscape);
  EXPECT_TRUE(d->IsClosed());
  EXPECT_EQ(printDialogs, 0);
}

// The current Sudoku to PDF, with and without solutions and entries.
TEST_F(PrintDialog, SudokuToPdf) {
  struct Row {
    bool answers, partial;
  };
  std::size_t textsPlain = 0;
  for (Row row : {Row{false, false}, Row{true, false}, Row{false, true}, Row{true, true}}) {
    SCOPED_TRACE(testing::Message() << "answers " << row.answers << " partial " << row.partial);
    MakeSudoku(1);
    Sudoku::State.PrintPuzzle[0] = Sudoku::Board{};
    Sudoku::State.PrintPuzzle[1][0][0].Value = 7;
    Preferences::PrintAnswers = row.answers;
    Preferences::PrintPartial = row.partial;
    std::vector<PrintCommon::DrawOp> ops;
    auto d = Open(true);
    int pages = dlgtest::PrintToPdf([&] {
      PrintCommon::seams::SetDrawLog(&ops);
      d->bnPrint->Push();
      PrintCommon::seams::SetDrawLog(nullptr);
    });
    EXPECT_TRUE(d->IsClosed());
    EXPECT_GE(pages, 1);
    EXPECT_EQ(Preferences::PrintAnswers, row.answers);
    EXPECT_EQ(Preferences::PrintPartial, row.partial);
    EXPECT_TRUE(Sudoku::State.PrintPuzzle[0] == Sudoku::State.Puzzle);
    EXPECT_EQ(Sudoku::State.PrintPuzzle[1][0][0].Value, 7);  // other slots untouched
    const std::string header = std::string("Medium Sudoku puzzle : ") + dialogs::kAddressText;
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const PrintCommon::DrawOp& op) {
      return op.kind == PrintCommon::DrawOp::Text && op.text.find(header) != std::string::npos;
    }));
    const std::size_t texts = std::count_if(ops.begin(), ops.end(),
                                            [](const auto& op) { return op.kind == PrintCommon::DrawOp::Text; });
    // One puzzle to the page: its solution, and the user's entry, go on
    // the same sheet.
    EXPECT_EQ(pages, 1);
    if (!row.answers && !row.partial)
      textsPlain = texts;
    else
      EXPECT_GT(texts, textsPlain);
  }
}

// The box is laid out when the dialog is shown, after the launcher hid it:
// the hidden box carries the stored setting into Print.
TEST_F(PrintDialog, HiddenPartialBoxCarriesTheStoredSetting) {
  MakeSudoku(2);
  Preferences::PrintPartial = true;
  auto d = Open(false);
  EXPECT_TRUE(d->cbPartial->Value());
  const int pages = dlgtest::PrintToPdf([&] { d->bnPrint->Push(); });
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(Preferences::PrintPartial);
}

// A second click while the first print job runs starts no second job.
TEST_F(PrintDialog, PrintsOnce) {
  MakeSudoku(0);
  auto d = Open(true);
  platform::seams::SetPrintDialogHandler([&]() -> std::optional<std::string> {
    ++printDialogs;
    d->bnPrint->Push();
    d->bnPrint_Action();
    return std::nullopt;
  });
  d->bnPrint->Push();
  d->bnPrint_Action();
  EXPECT_EQ(printDialogs, 1);
  EXPECT_TRUE(d->IsClosed());
}

// A print that cannot run: the dialog closes and a warning tells why (no
// printer module beside the program, a pipe in its place, one of another
// version, naming the folder looked in and that the module must stay there;
// a damaged module, with the loader's reason; a job the print system
// refuses); without the module no print dialog is shown, and a pipe in its
// place is never opened. Nothing is printed and the puzzle stays as it was.
// A cancelled print dialog says nothing.
TEST_F(PrintDialog, APrintThatCannotRunIsToldWithItsReason) {
  for (const dlgtest::FailedPrint& row : dlgtest::FailedPrints("The puzzle could not be printed.")) {
    SCOPED_TRACE(row.name);
    MakeSudoku(1);
    Sudoku::State.Puzzle[4][5].Small[3] = records::MarkOn;
    const Sudoku::Board puzzle = Sudoku::State.Puzzle;
    const auto info = SudokuCreate::SudokuInfo;
    auto d = Open(true);
    bool closedFirst = true;
    dlgtest::RecordedMessages messages([&] { closedFirst = closedFirst && d->IsClosed(); });
    const int printDialogs = dlgtest::PrintAs(row.setup, [&] { d->bnPrint->Push(); });
    EXPECT_TRUE(d->IsClosed());
    const bool available = row.setup == dlgtest::FailedPrint::Refused || row.setup == dlgtest::FailedPrint::Cancelled;
    EXPECT_EQ(printDialogs, available ? 1 : 0);
    dlgtest::ExpectPrintMessage(row, messages.Shown());
    EXPECT_TRUE(closedFirst) << "the message comes once the dialog has gone";
    EXPECT_TRUE(Sudoku::State.Puzzle == puzzle);
    EXPECT_EQ(SudokuCreate::SudokuInfo, info);
  }
}

TEST_F(PrintDialog, CopiesTheBoardOfEachKindWithinItsHeader) {
  // Futoshiki 5 x 5 Easy: rows and columns 0..4 of slot 0.
  dlgtest::SelectKind(ScreenFutoshiki);
  FutoshikiCreate::FutoshikiInfo = {0, 4, 4, 0, records::StatePlaying};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      Futoshiki::State.Puzzle[r][c] = {};
      Futoshiki::State.Puzzle[r][c].Solution =
          static_cast<std::int8_t>(r < 5 && c < 5 ? dlgtest::LatinDigit(r, c, 5) : 0);
      Futoshiki::State.Puzzle[r][c].Value = records::ValueEmpty;
      Futoshiki::State.PrintPuzzle[0][r][c].Spare = 9;
    }
  Futoshiki::State.Puzzle[0][0].Fixed = true;
  std::vector<PrintCommon::DrawOp> ops;
  auto d = Open(false);
  const int pages = dlgtest::PrintToPdf([&] {
    PrintCommon::seams::SetDrawLog(&ops);
    d->bnPrint->Push();
    PrintCommon::seams::SetDrawLog(nullptr);
  });
  EXPECT_GE(pages, 1);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      if (r <= 4 && c <= 4)
        EXPECT_TRUE(Futoshiki::State.PrintPuzzle[0][r][c] == Futoshiki::State.Puzzle[r][c]);
      else
        EXPECT_EQ(Futoshiki::State.PrintPuzzle[0][r][c].Spare, 9);
    }
  const std::string header = std::string("Easy Futoshiki puzzle : ") + dialogs::kAddressText;
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const PrintCommon::DrawOp& op) {
    return op.text.find(header) != std::string::npos;
  }));

  // Kakuro 8 x 8 copies 0..7 x 0..7; a Hexagon 11 x 13 the whole board;
  // a header beyond the board's shape copies no more than the board.
  struct Row {
    int kind, lastRow, lastCol, copiedRows, copiedCols;
  };
  for (Row row : {Row{ScreenKakuro, 7, 7, 8, 8}, Row{ScreenHexagon, 11, 13, 12, 14}, Row{ScreenKakuro, 40, 99, 12, 14},
                  Row{ScreenHexagon, -3, 5, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << row.kind << " " << row.lastRow << " " << row.lastCol);
    dlgtest::SelectKind(row.kind);
    KakuroCreate::KakuroInfo.LastRow = static_cast<std::int8_t>(row.lastRow);
    KakuroCreate::KakuroInfo.LastCol = static_cast<std::int8_t>(row.lastCol);
    HexagonCreate::HexagonInfo.LastRow = row.lastRow;
    HexagonCreate::HexagonInfo.LastCol = row.lastCol;
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 14; ++c) {
        Kakuro::State.Puzzle[r][c].Value = 5;
        Kakuro::State.PrintPuzzle[0][r][c].Value = 1;
        Hexagon::State.Puzzle[r][c].Value = 5;
        Hexagon::State.PrintPuzzle[0][r][c].Value = 1;
      }
    auto k = Open(false);
    dlgtest::PrintToPdf([&] { k->bnPrint->Push(); });
    EXPECT_TRUE(k->IsClosed());
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 14; ++c) {
        const bool copied = r < row.copiedRows && c < row.copiedCols;
        const int got = row.kind == ScreenKakuro ? Kakuro::State.PrintPuzzle[0][r][c].Value
                                                 : Hexagon::State.PrintPuzzle[0][r][c].Value;
        EXPECT_EQ(got, copied ? 5 : 1) << r << "," << c;
      }
  }
}

TEST(PrintHeader, DifficultyWords) {
  EXPECT_EQ(dialogs::PrintHeader(0, " Futoshiki puzzle : "),
            std::string("Easy Futoshiki puzzle : ") + dialogs::kAddressText);
  EXPECT_EQ(dialogs::PrintHeader(1, " Hexagon puzzle : ").substr(0, 23), "Medium Hexagon puzzle :");
  for (int d : {2, 3, -1, 127}) EXPECT_EQ(std::string(dialogs::DifficultyWord(d)), "Hard") << d;
}

}  // namespace
