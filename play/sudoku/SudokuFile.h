#pragma once
// The Sudoku puzzle file "ZEPSud": save the current puzzle to a file the user
// names, load a puzzle from a file the user picks.
#include "records/SudokuRecords.h"
#include "play/shared/PuzzleFileCommon.h"
#include "play/sudoku/SudokuValidate.h"

namespace Sudoku {

// The file: "ZEPSud", a header without size bytes, 81 squares whose prefix
// is the given flag and the solution digit.
struct FileLayout {
  using Square = PuzzleFile::FileSquare;
  static constexpr const char* kMagic = "ZEPSud";
  static constexpr bool kSizes = false;
  static int Rows(const PuzzleFile::FileHeader&) { return LastIdx + 1; }
  static int Cols(const PuzzleFile::FileHeader&) { return LastIdx + 1; }
  template <class F, class... S>
  static void Fields(F&& f, S&... s) {
    f(s.Fixed...);
    f(s.Solution...);
  }
  template <class Header>
  static bool HeaderOk(const Header& h) { return Sudoku::HeaderOk(h); }
  template <class Sq, class Header>
  static bool SquareOk(const Sq& s, int, int, const Header&) { return Sudoku::SquareOk(s); }
};

// Makes texts and marks agree on the live board, shows the save dialog and,
// when a name is confirmed, raises State.FileSaveId and writes the file through a
// temporary file. Reports its own failures.
void WriteToFile();

// Shows the open dialog and installs the puzzle of the chosen file into
// SudokuCreate::SudokuInfo and State.Puzzle. True when a puzzle was
// installed; false when cancelled, refused or unreadable (board and header
// untouched). Reports its own failures.
bool ReadFromFile();

// The current header and board as a file carries them.
PuzzleFile::FilePuzzle ToFilePuzzle();

}  // namespace Sudoku

namespace PuzzleFile {

// The bytes of a Sudoku file, and a Sudoku file decoded (see Encode, Decode).
platform::Bytes EncodeSudoku(const FilePuzzle& p);
ReadStatus DecodeSudoku(const platform::Bytes& data, FilePuzzle& out);

}  // namespace PuzzleFile
