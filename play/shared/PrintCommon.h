#pragma once
// What the printed pages of every kind share: the page a layout draws on (in
// whole printer points, 72 to the inch, through the platform drawing
// context), the text-size searches, the grey of answers and entries, and the
// rules for the count of puzzles and the puzzles per page.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "play/shared/BoardGeometry.h"
#include "play/shared/PrintOutcome.h"
#include "platform/core/Threads.h"
#include "platform/gui/Graphics.h"

namespace PrintCommon {

// Grey of solution digits and of the user's entries on paper.
inline constexpr platform::Color kGrey = 0x817B80;
inline constexpr platform::Color kBlack = 0x000000;

// The print buffers hold at most 24 puzzles.
inline constexpr int kMaxPuzzles = 24;

// One drawing operation as it reached the page, for inspection.
using DrawOp = platform::DrawCall;

// A printed page in whole units over the platform drawing context. Text
// metrics come back truncated to whole units, as the layouts expect; every
// drawing call goes straight to the context, and the board elements that
// screen and paper share draw on the context itself (G()). While a draw log
// is attached (seams::SetDrawLog) the context records every call.
class Page {
 public:
  // nextPage starts a new sheet; when it is empty, the context's own next
  // page does (nothing on a picture).
  Page(platform::Graphics& g, int width, int height, std::function<void()> nextPage);
  ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  int W() const { return w_; }
  int H() const { return h_; }
  platform::Graphics& G() { return g_; }

  int TextSize() const { return size_; }
  void SetTextSize(int size);
  double StringWidth(const std::string& s) const;
  int TextHeight() const;
  int TextAscent() const;

  void SetColor(platform::Color c);
  // The pen is square: width and height alike.
  void SetPenWidth(int w);
  void DrawString(const std::string& s, int x, int y);
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawRect(int x, int y, int w, int h);
  void FillRect(int x, int y, int w, int h);
  void DrawOval(int x, int y, int w, int h);
  void FillOval(int x, int y, int w, int h);
  void DrawPolygon(const std::vector<platform::Point>& points);
  void FillPolygon(const std::vector<platform::Point>& points);
  void NextPage();

 private:
  platform::Graphics& g_;
  int w_, h_;
  std::function<void()> next_;
  int size_ = 12;
  std::vector<platform::DrawCall>* recorderBefore_ = nullptr;
};

using play::Trunc;

// Text-size searches: from the start size, lower the size by one point and
// yield while the text does not fit; they stop at size 1 whatever fits.
// Header: fits when header + suffix is narrower than the page width.
int FitHeaderSize(Page& page, const std::string& header, const std::string& suffix);
// The header as every page of a job shows it: the colour set to black, the
// size that fits (FitHeaderSize) set on the page, and the height of the band
// the header stands in, one and a half lines at that size.
struct HeaderBand {
  int size = 0;
  int height = 0;
};
HeaderBand FitHeader(Page& page, const std::string& header, const std::string& suffix);
// Any text from a start size: fits when the line height and the width of
// sample are both below limit.
int FitTextSize(Page& page, int start, const std::string& sample, int limit);
// Digits: from 40 points, with the sample " 88".
int FitDigitSize(Page& page, int limit);

// Puzzles per page: 1, 2 or 6 (any other value takes six).
int PerPage(int perPage);
// Count of puzzles printed: 0 to 24.
int Count(int count);
// Pages of one pass, rounded up so that no puzzle is dropped.
int Pages(int count, int perPage);
// The start of a job on boards of rows 0..maxLastRow and columns
// 0..maxLastCol: count and perPage held to what a job prints (Count,
// PerPage), lastRow and lastCol to the board arrays. False when the board so
// held has no row or no column from minLast on: nothing is drawn.
bool HoldJob(int& count, int& perPage, int& lastRow, int& lastCol, int maxLastRow, int maxLastCol, int minLast = 0);

// The sheets of a print job as both square-board kinds lay them out: one to
// a page draws each puzzle with its solution below it on a sheet of its own;
// two or six to a page fill the pages with the puzzles, then (with answers)
// as many pages again with the solutions. Every page starts with the header,
// centred at the size headerSize. For each pass (1 puzzles, 2 solutions)
// startPass(pass) runs first; then drawPuzzle(pass, k, index) draws the
// k-th puzzle (1-based) of a page from print slot index.
void DrawSheets(Page& page, int count, int perPage, bool answers, const std::string& header, int headerSize,
                const std::function<void(int pass)>& startPass,
                const std::function<void(int pass, int k, int index)>& drawPuzzle);

// Where the boards of a print job stand, for boards laid out as n x n
// squares under a header band: one to a page in the upper three fifths of
// the page (its solution, smaller, centred in what is left below it); two
// to a page one above the other; six to a page in three rows of two. The
// margin is a fortieth of the width until the first board of a page of two
// or six sets the gap between the boards, which then serves as the margin.
class BoardPlaces {
 public:
  BoardPlaces(int width, int height, int band, int perPage, int n);
  // On the whole of the page.
  BoardPlaces(const Page& page, int band, int perPage, int n) : BoardPlaces(page.W(), page.H(), band, perPage, n) {}
  // Before each pass (1 puzzles, 2 solutions): the box of one board and the
  // side of its squares.
  void StartPass(int pass);
  // The top-left corner of the k-th board (1-based) of a page.
  std::pair<int, int> Place(int pass, int k);
  int Cell() const { return cell_; }

 private:
  int W_, H_, band_, perPage_, n_;
  int m_, areaW_ = 0, cell_ = 0;
  int top_ = 0, top1_ = 0, cell1_ = 0;
};

// The digit a printed square shows in the given pass, with its colour set:
// a given in black; in the solutions pass every solution in grey; with
// partial entries the user's entry in grey. Empty when the square shows none.
std::string SquareDigit(Page& page, bool fixed, int solution, int value, int pass, bool partial);

// True when no square of rows 0..lastRow and columns 0..lastCol shows a
// wrong digit: an entry, or in keyboard mode a typed text of one digit.
// solutionOf(square) gives the digit a square must hold, -1 for a square
// that holds none (a clue); without it, the square's Solution.
template <class Board, class SolutionOf>
bool DigitsRight(const Board& board, int lastRow, int lastCol, bool keyboardMode, SolutionOf solutionOf);
template <class Board>
bool DigitsRight(const Board& board, int lastRow, int lastCol, bool keyboardMode) {
  return DigitsRight(board, lastRow, lastCol, keyboardMode, [](const auto& sq) { return int(sq.Solution); });
}

// Opens the print dialog and, unless it was cancelled, hands its page to
// draw, which draws the whole job. When printing is not available there is
// no dialog and nothing is drawn. Says nothing to the user: the caller tells
// a failure (TellPrintOutcome) when the user is back at the board.
PrintOutcome RunPrintJob(const std::function<void(Page&)>& draw);

// A kind's print command: nothing when count is 0; otherwise the print
// dialog, and unless it is cancelled drawPages(page, args...) draws the job.
template <class DrawPages, class... Args>
PrintOutcome PrintJob(int count, DrawPages drawPages, const Args&... args) {
  if (Count(count) == 0) return {};
  return RunPrintJob([&](Page& page) { drawPages(page, args...); });
}

// Copies rows 0..lastRow and columns 0..lastCol of the board into slot 0 of
// the print buffer, square by square, and gives back the last row and column
// copied (a header beyond the board's shape is held to it).
template <class Board, class Buffer>
std::pair<int, int> CopyToFirstSlot(const Board& board, Buffer& buffer, int lastRow, int lastCol) {
  const int maxRow = Board::Last();
  const int maxCol = std::remove_cvref_t<decltype(board[0])>::Last();
  lastRow = std::clamp(lastRow, -1, maxRow);
  lastCol = std::clamp(lastCol, -1, maxCol);
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      buffer[0][r][c] = board[r][c];
      platform::Yield();
    }
    platform::Yield();
  }
  return {lastRow, lastCol};
}

template <class Board, class SolutionOf>
bool DigitsRight(const Board& board, int lastRow, int lastCol, bool keyboardMode, SolutionOf solutionOf) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      const auto& sq = board[r][c];
      const int solution = solutionOf(sq);
      int v = -1;
      if (solution == -1) {
        // nothing to hold
      } else if (sq.Value < 0) {
        if (keyboardMode && sq.ThisText.Length() == 1) v = sq.ThisText.Get()[0] - '0';
      } else {
        v = sq.Value;
      }
      if (v != -1 && v != solution) return false;
      platform::Yield();
    }
    platform::Yield();
  }
  return true;
}

namespace seams {
// While set, every drawing operation of a page is appended to the log.
void SetDrawLog(std::vector<DrawOp>* log);
}  // namespace seams

}  // namespace PrintCommon
