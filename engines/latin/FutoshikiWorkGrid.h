#pragma once
// The working grid in which the Futoshiki engine builds and judges a
// candidate. Boards are 0..8 x 0..8; a puzzle of size N (5, 7 or 9) uses the
// top-left N x N part.
#include <cstdint>

#include "records/FutoshikiRecords.h"
#include "records/Records.h"

namespace FutoshikiCreate {

// One square of the working grid.
struct TCreateSquare {
  bool Fixed = false;        // a given of the candidate
  std::int32_t Value = 0;    // 1..N given or fixed; 0 blank; -1 not yet fixed while solving
  std::int32_t NumPoss = 0;  // number of candidates still open
  // Poss(d) is 1 while digit d is a candidate; Get/Set test the index (0..9).
  records::Array<std::int32_t, 10> Poss;
  std::int32_t AcrossArrow = ArrowNone;
  std::int32_t DownArrow = ArrowNone;
  records::Array<std::uint8_t, 8> SolveFlags;  // working flags of the reduction
  records::Array<std::uint8_t, 4> Spare;
};

using TCreateGrid = records::Grid<TCreateSquare, 9, 9>;

}  // namespace FutoshikiCreate
