/*
 * Finds which digits 1..9 occur in a text, how many distinct ones there are, and the single digit
 * when there is only one.
 */
#include "play/shared/Candidates.h"

namespace play {

CandidatesOfText CandidatesIn(std::string_view text) {
  CandidatesOfText out;
  for (int d = 1; d <= 9; ++d) {
    if (text.find(static_cast<char>('0' + d)) != std::string_view::npos) {
      out.present[d] = true;
      ++out.count;
      out.single = d;
    }
  }
  // For "35" the loop leaves single at 5, and this line resets it to 0.
  if (out.count != 1) out.single = 0;
  return out;
}

}  // namespace play
