#pragma once
// Check puzzle's verdict on a square, the same for every kind; each kind
// draws it as its own outline.
#include <array>

#include "play/shared/Candidates.h"
#include "records/Records.h"

namespace play {

// What Check puzzle says of a square: no outline, or outlined green (right)
// or red (wrong).
enum class Verdict { None, Right, Wrong };

// The verdict on a square whose answer is `solution`, by what the square
// shows in the input mode in force. A filled square is right when its value
// is the answer. An empty one is judged by its candidates: its marks in mouse
// mode, the digits 1..9 of its text in keyboard mode (anything else in a text
// counts for nothing; a one-digit text is judged as that digit filled in
// would be); right when the answer is among them, wrong when not, and no
// outline when it shows none. An answer outside 1..9 (a damaged file) is
// among no candidates.
template <class Square>
Verdict CheckVerdict(const Square& sq, int solution, bool keyboardMode) {
  if (sq.Value >= 0) return sq.Value == solution ? Verdict::Right : Verdict::Wrong;
  std::array<bool, 10> shown{};
  bool any = false;
  if (keyboardMode) {
    const CandidatesOfText cand = CandidatesIn(sq.ThisText.Get());
    shown = cand.present;
    any = cand.count > 0;
  } else {
    for (int d = 1; d <= 9; ++d) {
      shown[d] = sq.Small.Get(d) == records::MarkOn;
      any = any || shown[d];
    }
  }
  if (!any) return Verdict::None;
  const bool among = solution >= 1 && solution <= 9 && shown[solution];
  return among ? Verdict::Right : Verdict::Wrong;
}

}  // namespace play
