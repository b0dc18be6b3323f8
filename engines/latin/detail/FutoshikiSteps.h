#pragma once
// Inside the Futoshiki engine: its table of generator inputs, the logical
// reduction with its validity and completeness tests, and the built-in
// library tables behind its entries (FutoshikiEngine.h).
#include <cstdint>
#include <string>

#include "engines/latin/FutoshikiEngine.h"
#include "engines/latin/FutoshikiInfo.h"
#include "records/FutoshikiRecords.h"
#include "records/LibraryRecords.h"
#include "records/Records.h"

namespace FutoshikiCreate {

// The generator inputs for one size and difficulty (any size other than 5
// and 7 reads as 9, any difficulty other than 0 and 1 as Hard).
struct TGeneratorSettings {
  std::int32_t MaxPoss;
  std::int32_t ArrowToNumber;
  std::int32_t MinToFill;
  std::int32_t MaxToFill;
  std::int32_t RelaxedMaxToFill;  // equal to MaxToFill where no relaxed value exists
};
TGeneratorSettings GeneratorSettings(int n, int difficulty);

// Prepares the candidates and fixes what the givens force.
void InitForSolve(int n, TCreateGrid& grid);
// Fixes square (r, c) to its highest open candidate and strikes that digit
// from its column, then its row, recursively.
void FillActual(int r, int c, int n, TCreateGrid& grid);
// The logical reduction at the level maxPoss names at size n (see TInputs in
// FutoshikiEngine.h); false refuses the candidate (a contradiction).
bool ReduceDuplicates(int n, TCreateGrid& grid, int maxPoss);
// Every row and column can still hold every digit, every sign can still be
// met. A sign pointing off the board, or an unknown sign code, is invalid.
bool FutoshikiGridValid(int n, TCreateGrid& grid);
// No square of the N x N part is left with Value below 0.
bool FutoshikiGridComplete(int n, TCreateGrid& grid);

// --- built-in libraries (FutoshikiLibrary.cpp) ---

inline constexpr int LibrarySize = 500;  // entries 1..500; entry 0 is never read
inline records::TextTable<501> FutE7;  // 7 x 7 Easy
inline records::TextTable<501> FutE9;  // 9 x 9 Easy
inline records::TextTable<501> FutH5;  // 5 x 5 Hard
inline records::TextTable<501> FutH7;  // 7 x 7 Hard
inline records::TextTable<501> FutH9;  // 9 x 9 Hard

}  // namespace FutoshikiCreate
