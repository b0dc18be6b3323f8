#pragma once
// What the Latin-square engines (Sudoku and Futoshiki) share: the checked
// candidate array of a working square and small helpers on it, the zero-run
// letters of the built-in library texts, and the picking of library puzzles
// with their usage flags.
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/EngineHooks.h"
#include "platform/core/Bits.h"
#include "platform/core/Threads.h"
#include "records/Records.h"

namespace LatinCommon {

// ---------------------------------------------------------------------------
// Candidates

// Ten Int32 indexed 0..9 (index d is 1 while digit d is a candidate, 0 once
// struck; index 0 is not a digit). Get and Set raise
// records::OutOfBoundsException (a std::out_of_range) for any index outside
// 0..9 and then read or write nothing.
using TPossArray = records::Array<std::int32_t, 10>;

// Bit d (1..n) set for every digit d with Poss(d) = 1.
std::uint16_t PossMask(const TPossArray& poss, int n);

// Strikes digit d from a working square (any record with `Poss` and
// `NumPoss`): when Poss(d) is 1 it becomes 0 and NumPoss falls by one.
// Returns whether anything was struck.
template <class Square>
bool StrikePoss(Square& sq, int d) {
  if (sq.Poss.Get(d) != 1) return false;
  sq.Poss.Set(d, 0);
  --sq.NumPoss;
  return true;
}

// ---------------------------------------------------------------------------
// Subset search

using platform::SmallBitCount;

// Calls found(chosen, union) for every choice of k of the n masks whose union
// has at most k bits (chosen: bit i for mask i), stopping when it returns
// true. Choices whose union already has more than k bits are cut off early.
template <class Found>
bool Groups(const unsigned* masks, int n, int k, Found&& found, int start = 0, int depth = 0, unsigned uni = 0,
            unsigned chosen = 0) {
  if (depth == k) return SmallBitCount(uni) <= k && found(chosen, uni);
  for (int i = start; i <= n - (k - depth); ++i) {
    const unsigned u = uni | masks[i];
    if (SmallBitCount(u) > k) continue;
    if (Groups(masks, n, k, found, i + 1, depth + 1, u, chosen | (1u << i))) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Zero runs of the library texts
//
// Capital letters stand for runs of "0": A 16, B 15, C 14, D 13, E 12, F 11,
// G 10, H 9, J 8, K 7, L 6, M 5, N 4, P 3, Q 2 ("I" and "O" are not used).

inline constexpr char kRunLetters[] = "ABCDEFGHJKLMNPQ";

// The run length of a capital run letter; 0 for any other character.
int RunLength(char c);
// The letter for a run of n zeros (2..16); 0 for any other n.
char RunLetter(int n);

// Replaces every run letter of text by its run of "0". With anyCase a small
// letter expands like its capital (Sudoku texts); without it only capitals
// are runs (Futoshiki texts, whose small letters carry signs). Yields once per
// expanded letter.
std::string ExpandRuns(std::string_view text, bool anyCase);

// The reverse, for writing library texts: every run of two or more "0"
// characters is written with run letters, longest letters first (a run of 18
// becomes "AQ", a run of 17 "A0"). Other characters are kept as they are.
std::string CompressRuns(std::string_view text);

// ---------------------------------------------------------------------------
// Library picking
//
// A library holds entries 1..last (index 0 is never read); its usage flags
// are a Boolean array 0..last in which flag i is True once entry i has been
// given out in the current cycle.

inline constexpr int kLibrarySize = 500;

// The random place where a scan begins: 1..last, from the program's
// generator.
int DrawStart(int last = kLibrarySize);

// The scan of a pick: from start, the entries after it are tried in rising
// order with wrap-around (last is followed by 1) and start itself last. When
// the scan comes back to start, every flag 0..last is cleared and start is
// taken. Returns the index found; changes no flag but on that clearing.
// Flags is any indexable array of bool (C array, std::array, a row of a
// two-dimensional array).
template <class Flags>
int NextUnused(Flags& flags, int start, int last = kLibrarySize) {
  int i = start;
  do {
    ++i;
    if (i > last) i = 1;
    if (i == start) {
      for (int k = 0; k <= last; ++k) {
        flags[k] = false;
        platform::Yield();
      }
    }
    platform::Yield();
  } while (flags[i]);
  return i;
}

// A whole pick: the scan above, then flag i := True and the settings written
// at once (engines::WriteSettings). Returns i.
template <class Flags>
int PickEntry(Flags& flags, int start, int last = kLibrarySize) {
  const int i = NextUnused(flags, start, last);
  flags[i] = true;
  engines::WriteSettings();
  return i;
}

// ---------------------------------------------------------------------------
// Random helpers for the generators

// Shuffles a[0..n-1] with the program's generator.
void Shuffle(int* a, int n);

}  // namespace LatinCommon
