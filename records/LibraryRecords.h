#pragma once
// The built-in Sudoku and Futoshiki puzzle libraries: the table an engine
// reads a library's texts through, and the usage flags: flag i is set once
// puzzle i of its library has been given out. Index 0 belongs to no puzzle.
// The settings file keeps flags 1..500.
#include <cstddef>
#include <string>

#include "records/Records.h"

namespace records {

inline constexpr int LibraryFlagCount = 501;  // indexes 0..500

// A read-only table of N texts whose entries 1..N-1 are a list of texts
// compiled into the program: binding it to the list copies nothing, and an
// entry is made into a string only when it is read. Entry 0, and every entry
// before the table is bound, reads as the empty text. Indexes are tested as
// in Array.
template <std::size_t N>
class TextTable {
 public:
  void Bind(const char* const (&texts)[N - 1]) { texts_ = texts; }

  std::string operator[](long i) const {
    const std::size_t k = Array<char, N>::Check(i);
    return texts_ && k > 0 ? std::string(texts_[k - 1]) : std::string();
  }
  std::string Get(long i) const { return (*this)[i]; }

 private:
  const char* const* texts_ = nullptr;
};

struct TLibraryUsage {
  Array<bool, LibraryFlagCount> SudEasyUsed;  // the Easy Sudoku library
  Array<bool, LibraryFlagCount> SudHardUsed;  // the Hard Sudoku library
  // Row 0: the 7 x 7 Easy Futoshiki library, row 1: the 9 x 9 one.
  Grid<bool, 2, LibraryFlagCount> FutEasyUsed;
  // Rows 0, 1, 2: the 5 x 5, 7 x 7 and 9 x 9 Hard Futoshiki libraries.
  Grid<bool, 3, LibraryFlagCount> FutHardUsed;

  bool operator==(const TLibraryUsage&) const = default;
};

}  // namespace records
