/*
 * Builds the two starter boards from fixed texts. Each GetDemo clamps the board size from the
 * game's info record and resets the used area through engines::ClearSquares. It then reads the
 * text's slash-separated entries alongside a row-major walk of the squares, setting each square's
 * colour and numbers from the entry's letter. Val and Cut are the small parsers both share, and
 * the Kakuro version finishes by setting run heads over the completed grid.
 */
#include "engines/sums/Starters.h"

#include <algorithm>
#include <string>

#include "engines/StarterGrid.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "platform/core/Threads.h"
#include "engines/sums/KakuroRunHeads.h"

namespace {

constexpr std::string_view kKakuro0 =
    "/"
    "B0,0,0,0/B0,0,0,0/B0,16,0,4/B0,12,0,2/B0,0,0,0/B0,7,0,2/B0,18,0,4/B0,0,0,0/"
    "B0,0,0,0/B4,3,2,2/W1/W3/B5,0,2,0/W1/W4/B0,16,0,2/"
    "B15,0,3,0/W2/W4/W9/B23,0,3,0/W6/W8/W9/"
    "B4,0,2,0/W1/W3/B0,9,0,2/B0,0,0,0/B8,12,2,4/W1/W7/"
    "B0,0,0,0/B9,0,2,0/W8/W1/B7,12,2,2/W2/W5/B0,0,0,0/"
    "B0,0,0,0/B0,0,0,0/B23,0,3,0/W8/W9/W6/B0,7,0,2/B0,0,0,0/"
    "B0,0,0,0/B0,0,0,0/B0,0,0,0/B9,0,3,0/W3/W1/W5/B0,0,0,0/"
    "B0,0,0,0/B0,0,0,0/B0,0,0,0/B0,0,0,0/B5,0,2,0/W3/W2/B0,0,0,0/";

constexpr std::string_view kHexagon0 =
    "/"
    "N0/N0/N0/N0/N0/N0/N0/N0/N0/N0/"
    "N0/N0/W5/B6,2/W1/N0/W3/B11,2/W8/N0/"
    "N0/B22,3/W9/G0/G0/B4,2/G0/G0/G0/B17,2/"
    "N0/W8/G0/B16,2/W7/G0/W1/B6,2/G0/W9/"
    "N0/B15,3/W4/G0/G0/B8,2/G0/W5/G0/B16,2/"
    "N0/W3/G0/B5,2/W1/G0/W9/B14,2/G0/W7/"
    "N0/B4,2/G0/G0/G0/B10,2/G0/G0/W8/B16,3/"
    "N0/W1/G0/B11,2/W2/G0/G0/B17,2/G0/W1/"
    "N0/B6,2/W5/W9/W1/B6,3/W3/W9/W8/B9,2/"
    "N0/N0/N0/B15,3/N0/N0/N0/B20,3/N0/N0/";

// The whole number at the start of text (an optional sign, then digits); 0
// when there is none.
int Val(std::string_view text) {
  std::size_t i = 0;
  bool neg = false;
  // A leading '-' or '+' is consumed and only '-' negates, so "-12" gives -12 and "+12" gives 12.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  int v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && v < 100000) v = v * 10 + (text[i++] - '0');
  return neg ? -v : v;
}

// Splits off the text before the next separator; the rest follows it.
std::string_view Cut(std::string_view& text, char sep) {
  std::size_t at = text.find(sep);
  std::string_view head = text.substr(0, at);
  // When the separator is absent, the whole text is the head and the rest becomes empty, which
  // ends the callers' loops after the last entry; "W1/B2" gives "W1" and leaves "B2".
  text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
  return head;
}

// Only the presence of the letter is tested, wherever it sits in the entry.
bool Has(std::string_view entry, char ch) { return entry.find(ch) != std::string_view::npos; }

}  // namespace

namespace KakuroCreate {

// The index is ignored, so every index yields the same Kakuro text.
std::string_view DemoText(std::int32_t) { return kKakuro0; }

void GetDemo(std::int32_t index, Kakuro::Board& board) {
  using namespace Kakuro;
  // Clamping keeps the walk within the board's fixed bounds even if the info record holds a size
  // outside 0..MaxLastRow or 0..MaxLastCol.
  const int lastRow = std::clamp<int>(KakuroInfo.LastRow, 0, MaxLastRow);
  const int lastCol = std::clamp<int>(KakuroInfo.LastCol, 0, MaxLastCol);
  // The lambda resets numbers and Value only; Colour is written below for each square that an
  // entry reaches.
  engines::ClearSquares(board, lastRow, lastCol, [](TSolveSquare& sq) {
    sq.Number = 0;
    sq.DownTotal = 0;
    sq.AcrossSeqNr = 0;
    sq.DownSeqNr = 0;
    sq.Value = records::ValueEmpty;
  });

  std::string_view text = DemoText(index);
  text.remove_prefix(1);  // the leading "/"
  engines::RowMajorWalk walk(lastRow, lastCol);
  // Entries left over once the walk ends are dropped, and squares the text does not reach keep
  // only what the clearing gave them.
  while (!text.empty()) {
    std::string_view entry = Cut(text, '/');
    if (!walk.Next()) break;  // never for the 8 x 8 header the defaults set
    TSolveSquare& sq = board[walk.Row()][walk.Col()];
    if (Has(entry, 'W')) {
      sq.Colour = ColourWhite;
      // Only the one character after the letter is read, so "W9" gives 9, and an entry that is
      // just "W" reads an empty text and gives 0.
      sq.Number = static_cast<std::int8_t>(Val(entry.substr(std::min<std::size_t>(1, entry.size()), 1)));
    } else {
      sq.Colour = ColourBlack;
      // The min keeps substr from throwing on an empty entry, where position 1 would lie past the
      // end.
      std::string_view rest = entry.substr(std::min<std::size_t>(1, entry.size()));
      // The four comma-separated fields are taken in order and a missing field reads as 0, so "B5"
      // gives 5, 0, 0, 0.
      sq.Number = static_cast<std::int8_t>(Val(Cut(rest, ',')));
      sq.DownTotal = static_cast<std::int8_t>(Val(Cut(rest, ',')));
      sq.AcrossSeqNr = static_cast<std::int8_t>(Val(Cut(rest, ',')));
      sq.DownSeqNr = static_cast<std::int8_t>(Val(rest));
    }
    // Gives way through platform::Yield after every square.
    platform::Yield();
  }
  // SetRunHeads is given the whole board, so it runs once, after every square has been written.
  SetRunHeads(board, lastRow, lastCol);
}

}  // namespace KakuroCreate

namespace HexagonCreate {

// As for Kakuro, every index yields the same Hexagon text.
std::string_view DemoText(std::int32_t) { return kHexagon0; }

void GetDemo(std::int32_t index, Hexagon::Board& board) {
  using namespace Hexagon;
  const int lastRow = std::clamp<int>(HexagonInfo.LastRow, 0, MaxLastRow);
  const int lastCol = std::clamp<int>(HexagonInfo.LastCol, 0, MaxLastCol);
  engines::ClearSquares(board, lastRow, lastCol, [](TSolveSquare& sq) {
    sq.Number = 0;
    sq.SeqNr = 0;
    sq.Value = -1;
  });

  std::string_view text = DemoText(index);
  text.remove_prefix(1);
  engines::RowMajorWalk walk(lastRow, lastCol);
  while (!text.empty()) {
    std::string_view entry = Cut(text, '/');
    if (!walk.Next()) break;  // never for the 9 x 9 header the defaults set
    TSolveSquare& sq = board[walk.Row()][walk.Col()];
    // The text after the letter is taken once for all branches; the same bound keeps substr from
    // throwing on an empty entry.
    std::string_view rest = entry.substr(std::min<std::size_t>(1, entry.size()));
    // The letters are tested in the order W, N, G, and any other entry is read as a black clue.
    if (Has(entry, 'W')) {
      sq.Colour = ColourWhite;
      // One character only, so "W5" gives 5.
      sq.Number = Val(rest.substr(0, 1));
    } else if (Has(entry, 'N')) {
      sq.Colour = ColourNone;
      sq.Number = 0;
    } else if (Has(entry, 'G')) {
      sq.Colour = ColourGrey;
      sq.Number = 0;
    } else {
      sq.Colour = ColourBlack;
      // The total comes before the comma and SeqNr from the remainder, so "B12,2" gives 12 and 2,
      // and a missing part reads as 0.
      sq.Number = Val(Cut(rest, ','));
      sq.SeqNr = Val(rest);
    }
    platform::Yield();
  }
}

}  // namespace HexagonCreate
