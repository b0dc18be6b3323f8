/*
 * Implements the print page and the job logic every kind shares. A Page takes over the drawing
 * context while it lives: it resets font, colour and pen, points the recorder at the draw log when
 * one is set, and restores the previous recorder when destroyed. The size searches step down one
 * point at a time and yield between steps. RunPrintJob opens the dialog, builds a Page whose
 * NextPage goes to the printer and hands it to the caller's draw; DrawSheets walks sheets, passes
 * and pages, and BoardPlaces gives the box and corner of each board on them.
 */
#include "play/shared/PrintCommon.h"

#include <algorithm>

#include "platform/core/Threads.h"
#include "platform/gui/Printer.h"
#include "play/shared/Messages.h"
#include "records/Records.h"

namespace PrintCommon {
namespace {
// Set by seams::SetDrawLog; only pages constructed while it is non-null record into it.
std::vector<DrawOp>* g_log = nullptr;
}  // namespace

Page::Page(platform::Graphics& g, int width, int height, std::function<void()> nextPage)
    : g_(g), w_(width), h_(height), next_(std::move(nextPage)), recorderBefore_(g.Recorder()) {
  // The recorder in place before is kept in recorderBefore_ so the destructor can put it back;
  // with no log set the recorder is left as it was.
  if (g_log) g_.SetRecorder(g_log);
  g_.SetTextFont("");
  g_.SetBold(false);
  // size_ starts at 12, so a fresh page sets the context to 12 and TextSize agrees with it.
  g_.SetTextSize(size_);
  g_.SetForeColor(kBlack);
  g_.SetPenWidth(1);
  g_.SetPenHeight(1);
}

Page::~Page() { g_.SetRecorder(recorderBefore_); }

void Page::SetTextSize(int size) {
  size_ = size;
  g_.SetTextSize(size);
}

double Page::StringWidth(const std::string& s) const { return g_.StringWidth(s); }
int Page::TextHeight() const { return Trunc(g_.TextHeight()); }
int Page::TextAscent() const { return Trunc(g_.TextAscent()); }

void Page::SetColor(platform::Color c) { g_.SetForeColor(c); }

void Page::SetPenWidth(int w) {
  g_.SetPenWidth(w);
  g_.SetPenHeight(w);
}

void Page::DrawString(const std::string& s, int x, int y) { g_.DrawString(s, x, y); }
void Page::DrawLine(int x1, int y1, int x2, int y2) { g_.DrawLine(x1, y1, x2, y2); }
void Page::DrawRect(int x, int y, int w, int h) { g_.DrawRect(x, y, w, h); }
void Page::FillRect(int x, int y, int w, int h) { g_.FillRect(x, y, w, h); }
void Page::DrawOval(int x, int y, int w, int h) { g_.DrawOval(x, y, w, h); }
void Page::FillOval(int x, int y, int w, int h) { g_.FillOval(x, y, w, h); }
void Page::DrawPolygon(const std::vector<platform::Point>& points) { g_.DrawPolygon(points); }
void Page::FillPolygon(const std::vector<platform::Point>& points) { g_.FillPolygon(points); }

void Page::NextPage() {
  if (next_)
    next_();
  else
    g_.NextPage();
}

// Starts at 16 whatever the page and tests each size just set, so it returns the first size whose
// header plus suffix is strictly narrower than W, or 1. Example: widths 620 at 16 and 580 at 15 on
// a 600-wide page give 15.
int FitHeaderSize(Page& page, const std::string& header, const std::string& suffix) {
  int size = 16;
  page.SetTextSize(size);
  while (size > 1 && !(page.StringWidth(header + suffix) < page.W())) {
    page.SetTextSize(--size);
    platform::Yield();
  }
  return size;
}

HeaderBand FitHeader(Page& page, const std::string& header, const std::string& suffix) {
  page.SetColor(kBlack);
  HeaderBand band;
  band.size = FitHeaderSize(page, header, suffix);
  page.SetTextSize(band.size);
  // One and a half line heights, truncated: a line height of 19 gives a band of 28.
  band.height = Trunc(1.5 * page.TextHeight());
  return band;
}

int FitTextSize(Page& page, int start, const std::string& sample, int limit) {
  int size = start;
  page.SetTextSize(size);
  // Height and width must both be strictly below limit; with limit 30, a line height of 30 still
  // lowers the size.
  while (size > 1 && !(page.TextHeight() < limit && page.StringWidth(sample) < limit)) {
    page.SetTextSize(--size);
    platform::Yield();
  }
  return size;
}

int FitDigitSize(Page& page, int limit) { return FitTextSize(page, 40, " 88", limit); }

int PerPage(int perPage) { return perPage == 1 || perPage == 2 ? perPage : 6; }

int Count(int count) { return std::clamp(count, 0, kMaxPuzzles); }

// The row and column are held only from above, so a negative lastRow stays negative and, with
// minLast 0, makes the job draw nothing.
bool HoldJob(int& count, int& perPage, int& lastRow, int& lastCol, int maxLastRow, int maxLastCol, int minLast) {
  count = Count(count);
  perPage = PerPage(perPage);
  lastRow = std::min(lastRow, maxLastRow);
  lastCol = std::min(lastCol, maxLastCol);
  return lastRow >= minLast && lastCol >= minLast;
}

int Pages(int count, int perPage) {
  count = Count(count);
  perPage = PerPage(perPage);
  // Ceiling division: 7 puzzles at 6 a page give (7 + 5) / 6 = 2 pages; a count of 0 gives 0.
  return (count + perPage - 1) / perPage;
}

PrintOutcome RunPrintJob(const std::function<void(Page&)>& draw) {
  std::unique_ptr<platform::Printer> printer = platform::OpenPrinterDialog();
  // A null printer means the dialog was cancelled: the default outcome, Cancelled, with no reason.
  if (!printer) return {};
  platform::Printer* p = printer.get();
  PrintOutcome outcome;
  if (p->Unavailable()) {
    outcome.unavailable = true;
    outcome.moduleMissing = p->ModuleMissing();
  } else {
    // The page lives only for the draw, so its destructor restores the recorder before Finish
    // runs.
    Page page(p->GetGraphics(), p->PageWidth(), p->PageHeight(), [p] { p->NextPage(); });
    draw(page);
  }
  // Finish runs on every path that got a printer, unavailable included, and its answer alone
  // decides Printed or Failed.
  outcome.result = p->Finish() ? PrintOutcome::Result::Printed : PrintOutcome::Result::Failed;
  if (outcome.Failed()) outcome.why = p->Failure();
  return outcome;
}

void TellPrintOutcome(const PrintOutcome& outcome, bool several) {
  if (!outcome.Failed()) return;
  if (outcome.unavailable) {
    // Where the module is there and the loader refused it, the loader's
    // reason says what is wrong; the folder is not in question.
    const std::string keep = outcome.moduleMissing
                                 ? "The printer module must stay in the folder of the program, as it came with it. "
                                 : "";
    // The reason, a blank line of two carriage returns, the folder note when the module is
    // missing, then the closing sentence.
    play::WarningMessage("Printing is not available.", outcome.why + "\r\r" + keep + "Nothing has been printed.");
    return;
  }
  // An empty reason is replaced by a general sentence, so the message always explains something.
  const std::string why = outcome.why.empty() ? std::string("The print system did not accept the job.") : outcome.why;
  play::WarningMessage(several ? "The puzzles could not be printed." : "The puzzle could not be printed.", why);
}

void DrawSheets(Page& page, int count, int perPage, bool answers, const std::string& header, int headerSize,
                const std::function<void(int pass)>& startPass,
                const std::function<void(int pass, int k, int index)>& drawPuzzle) {
  const int W = page.W();
  // One a page: each puzzle is a sheet of one page holding both passes. Otherwise one sheet spans
  // every page: 7 puzzles six a page with answers give 1 sheet, 2 pages a pass, 2 passes.
  const int sheets = perPage == 1 ? count : 1;
  const int pages = perPage == 1 ? 1 : Pages(count, perPage);
  const int passes = answers ? 2 : 1;
  for (int sheet = 0; sheet < sheets; ++sheet) {
    // Only between sheets, so the first sheet uses the page the job began on.
    if (sheet > 0) page.NextPage();
    for (int pass = 1; pass <= passes; ++pass) {
      startPass(pass);
      int index = perPage == 1 ? sheet : 0;  // each pass starts again at the first puzzle
      for (int pg = 1; pg <= pages; ++pg) {
        page.SetTextSize(headerSize);
        page.SetColor(kBlack);
        // Size and colour are set again on each page because drawPuzzle may change them; the
        // baseline sits one line height below the top.
        page.DrawString(header, Trunc((W - page.StringWidth(header)) / 2.0), page.TextHeight());
        for (int k = 1; k <= perPage && index < count; ++k, ++index) {
          drawPuzzle(pass, k, index);
          platform::Yield();
        }
        // A new page follows every page but the last of the last pass, so no blank page ends the
        // job. For the 7-puzzle example this makes three calls and four pages; with one a page the
        // solution stays on its puzzle's sheet.
        if (perPage != 1 && (pg < pages || (answers && pass == 1))) page.NextPage();
        platform::Yield();
      }
      platform::Yield();
    }
  }
}

// The margin is a fortieth of the width, truncated (600 gives 15); n is at least 1 so the cell
// divisions never divide by zero.
BoardPlaces::BoardPlaces(int width, int height, int band, int perPage, int n)
    : W_(width), H_(height), band_(band), perPage_(PerPage(perPage)), n_(std::max(n, 1)), m_(Trunc(width / 40.0)) {}

void BoardPlaces::StartPass(int pass) {
  int areaH;
  if (perPage_ == 1) {
    areaW_ = W_ - 2 * m_;
    // The puzzle pass takes three fifths of the height left after the band and three margins, the
    // solutions two fifths: H 800, band 30, margin 15 leave 725, giving 435 and 290.
    areaH = Trunc((H_ - band_ - 3 * m_) * (pass == 1 ? 3 : 2) / 5.0);
  } else if (perPage_ == 2) {
    areaW_ = W_ - 2 * m_;
    areaH = Trunc((H_ - band_ - 3 * m_) / 2.0);
  } else {
    // Half the width, and a third of the height left after four margins; for pages of two or six,
    // m_ here is whatever gap Place last set.
    areaW_ = Trunc(W_ / 2.0);
    areaH = Trunc((H_ - band_ - 4 * m_) / 3.0);
  }
  cell_ = Trunc(areaW_ / double(n_));
  // The cell fits the width first, then shrinks to the height: width 570 over 9 gives 63, but a
  // height of 435 is less than 567, so the cell becomes 48.
  if (areaH < cell_ * n_) cell_ = Trunc(areaH / double(n_));
}

std::pair<int, int> BoardPlaces::Place(int pass, int k) {
  const int B = cell_ * n_;
  if (perPage_ == 1) {
    if (pass == 1) {
      top_ = band_ + m_;
      // Pass 1 keeps its top and cell so that pass 2 can centre below it; Place for pass 1 must
      // come first.
      top1_ = top_;
      cell1_ = cell_;
    } else {
      // Centred in what is below the puzzle: top 45, cell 48 and n 9 end the puzzle at 477; a
      // solution board of 288 on H 800 gives 477 + 17.5, truncated to 494.
      top_ = Trunc(top1_ + cell1_ * n_ + (H_ - top1_ - cell1_ * n_ - B) / 2.0);
    }
    return {Trunc((areaW_ - B) / 2.0), top_};
  }
  if (perPage_ == 2) {
    if (k == 1) {
      // Recomputed on each page's first board; board 2 stacks on the top_ board 1 left, so calls
      // must come in order k = 1, 2.
      m_ = Trunc((H_ - band_ - 2 * B) / 3.0);
      top_ = band_ + m_;
    } else {
      top_ = top_ + B + m_;
    }
    return {Trunc((areaW_ - B) / 2.0), top_};
  }
  if (k == 1) m_ = Trunc((H_ - band_ - 3 * B) / 4.0);
  // Boards 1–2, 3–4 and 5–6 form the three rows; odd k sits in the left half, even k in the right.
  top_ = k <= 2 ? band_ + m_ : k <= 4 ? band_ + 2 * m_ + B : band_ + 3 * m_ + 2 * B;
  return {k % 2 == 1 ? Trunc((areaW_ - B) / 2.0) : Trunc(W_ / 2.0 + (areaW_ - B) / 2.0), top_};
}

std::string SquareDigit(Page& page, bool fixed, int solution, int value, int pass, bool partial) {
  // The order matters: a given shows black even in the solutions pass, and the solutions pass
  // shows solutions in place of entries. When the result is empty the colour is left unchanged.
  if (fixed) {
    page.SetColor(kBlack);
    return std::to_string(solution);
  }
  if (pass == 2) {
    page.SetColor(kGrey);
    return std::to_string(solution);
  }
  if (partial && value >= 0) {
    page.SetColor(kGrey);
    return std::to_string(value);
  }
  return {};
}

namespace seams {
void SetDrawLog(std::vector<DrawOp>* log) { g_log = log; }
}  // namespace seams

}  // namespace PrintCommon
