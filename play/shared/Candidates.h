#pragma once
// The two representations of an empty square's candidates: pencil marks
// Small(1..9) in mouse mode and the typed text in keyboard mode.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/Threads.h"
#include "records/Records.h"

namespace play {

inline constexpr int kMarkOn = 1;
inline constexpr int kMarkOff = 0;

// The marks as text: the digits d = 1..9 whose mark is on (exactly 1), in
// ascending order without separators; no mark gives the empty text.
// markOf(d) returns the mark of digit d.
template <class MarkOf>
std::string TextFromMarks(MarkOf&& markOf) {
  std::string text;
  for (int d = 1; d <= 9; ++d)
    if (markOf(d) == kMarkOn) text.push_back(static_cast<char>('0' + d));
  return text;
}

struct CandidatesOfText {
  std::array<bool, 10> present{};  // index = digit; present[0] is never set
  int count = 0;                   // how many distinct digits 1..9 occur
  int single = 0;                  // the digit when count is 1, else 0
};

// The digits 1..9 that occur anywhere in text ("55" holds one digit, 5).
CandidatesOfText CandidatesIn(std::string_view text);

}  // namespace play

// Board-wide conversions of the input-mode switch, over rows 0..lastRow and
// columns 0..lastCol of a board whose squares have Value, Small and ThisText.
// The squares rule (play/shared/BoardRules.h) says which squares each
// direction converts; without one every square does.
namespace play {

struct EverySquare {
  template <class Square>
  static bool ToMarks(const Square&) { return true; }
  template <class Square>
  static bool ToTexts(const Square&) { return true; }
};

// To mouse mode: every empty square gets the marks of the digits that occur
// in its text (all others off); a text with exactly one distinct digit fills
// the square with it, its mark staying on. Squares with a value are left.
template <class Squares = EverySquare, class Board>
void ConvertTextsToMarks(Board& board, int lastRow, int lastCol) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      auto& sq = board[r][c];
      if (!Squares::ToMarks(sq) || sq.Value >= 0) continue;
      const CandidatesOfText cand = CandidatesIn(sq.ThisText.Get());
      for (int d = 1; d <= 9; ++d) sq.Small.Set(d, cand.present[d] ? records::MarkOn : records::MarkOff);
      if (cand.count == 1) sq.Value = static_cast<decltype(sq.Value)>(cand.single);
      platform::Yield();
    }
    platform::Yield();
  }
}

// To keyboard mode: every empty square gets the text of its marks (its marks
// stay); a square with a value gets the decimal text of the value.
template <class Squares = EverySquare, class Board>
void ConvertMarksToTexts(Board& board, int lastRow, int lastCol) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      auto& sq = board[r][c];
      if (!Squares::ToTexts(sq)) continue;
      if (sq.Value < 0)
        sq.ThisText.Set(TextFromMarks([&](int d) { return sq.Small.Get(d); }));
      else
        sq.ThisText.Set(std::to_string(static_cast<int>(sq.Value)));
      platform::Yield();
    }
    platform::Yield();
  }
}

}  // namespace play
