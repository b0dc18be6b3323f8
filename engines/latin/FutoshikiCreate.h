#pragma once
// The Futoshiki engine: the working grid in which a new puzzle is built and
// judged, the logical solver that accepts a board only when logic alone fixes
// every square, the generator, and the hand-over to the play board.
//
// Boards are 0..8 x 0..8; a puzzle of size N (5, 7 or 9) uses the top-left
// N x N part.
#include <cstdint>
#include <string>

#include "engines/latin/FutoshikiInfo.h"
#include "records/FutoshikiRecords.h"
#include "records/LibraryRecords.h"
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

// Generator inputs, set by the creation jobs before their attempts.
// MaxPoss chooses the level of the logical reduction: the difficulty whose
// MaxPoss at the board size is the highest not above it (FutoshikiGrades.h
// names each level's techniques). Clue weight: a given weighs one, a sign
// 1 / ArrowToNumber. The generator draws clues (a sign ArrowToNumber times as
// often as a given) up to weight MaxToFill and on until the level finishes
// them, then takes clues away one at a time while the level still finishes
// the board, never below weight MinToFill while the level's own techniques
// are needed; it gives up when more than MaxToFill remain, and for Medium
// and Hard when the level below also finishes the board.
inline std::int32_t MaxPoss = 0;
inline std::int32_t ArrowToNumber = 0;
inline std::int32_t MinToFill = 0;
inline std::int32_t MaxToFill = 0;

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
// Writes the four module inputs above from GeneratorSettings; relaxed uses
// the relaxed MaxToFill of a Hard row.
void SetGeneratorParameters(int n, int difficulty, bool relaxed = false);

// The play board the accepted puzzle is copied into.
using TPlayGrid = Futoshiki::Board;

// Fills the N x N part of grid with a candidate board (givens, blanks as 0,
// signs, none pointing off the board) and returns true, or returns false when
// it produced none. Its boards are finished by the level MaxPoss names and,
// above Easy, not by the level below.
bool CreateFutoshiki(int n, int difficulty, TCreateGrid& grid);

// Judges the candidate in grid; when logic fixes every square, copies the
// puzzle with its solution and signs into play and returns true. On false
// the play grid is untouched. The difficulty is not used.
bool SolveFutoshiki(int n, int difficulty, TCreateGrid& grid, TPlayGrid& play);

// Prepares the candidates and fixes what the givens force.
void InitForSolve(int n, TCreateGrid& grid);
// Fixes square (r, c) to its highest open candidate and strikes that digit
// from its column, then its row, recursively.
void FillActual(int r, int c, int n, TCreateGrid& grid);
// The logical reduction at the level maxPoss names at size n (see MaxPoss
// above); false refuses the candidate (a contradiction).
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

// Bind the Easy and the Hard libraries to their texts; once, at start-up.
void InitCannedEasy();
void InitCannedHard();

// Gives out the next library puzzle not yet used (Easy and Hard), marks it
// used, writes the settings, and decodes it into grid. Always true.
bool GetCannedFutoshiki(int n, int difficulty, TCreateGrid& grid);

// Decodes one library text into the N x N part of grid (Fixed, Value and the
// two signs of every square).
void DecodeLibraryText(const std::string& text, int n, TCreateGrid& grid);
// Writes the N x N part of grid as a library text (runs of blanks as
// letters; the trailing blanks without signs left out, at most four).
std::string EncodeLibraryText(int n, const TCreateGrid& grid);

}  // namespace FutoshikiCreate
