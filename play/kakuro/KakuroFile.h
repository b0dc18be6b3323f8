#pragma once
// The Kakuro puzzle file "ZEPKak": save the current puzzle to a file the user
// names, load a puzzle from a file the user picks.
#include <array>
#include <cstdint>
#include <string>

#include "play/kakuro/KakuroValidate.h"
#include "play/shared/PuzzleFileCommon.h"

namespace Kakuro {

// One square as the file carries it: the colour, the across total (a white
// square's solution digit), the down total, the two run lengths, then the
// shared tail (entry, text, marks 1..9).
struct FileSquare {
  std::int8_t Colour = ColourBlack;
  std::int8_t Number = 0;
  std::int8_t DownTotal = 0;
  std::int8_t AcrossSeqNr = 0;
  std::int8_t DownSeqNr = 0;
  std::int8_t Value = -1;
  std::string Text;
  std::array<std::int8_t, 9> Marks{};

  bool operator==(const FileSquare&) const = default;
};

using FilePuzzle = PuzzleFile::FilePuzzleOf<FileSquare>;

// The file: "ZEPKak", a header with the size bytes (12 bytes in all), then
// (LastRow + 1) x (LastCol + 1) squares, clue row and column included, each
// 16 bytes plus its text. A size the board cannot hold is refused with "Error
// occurred while reading puzzle file."; any other value play cannot take
// (a difficulty or state, a total, a run length, an entry, a white square in
// the clue row or column) with "Error reading puzzle file.".
struct FileLayout {
  using Square = FileSquare;
  static constexpr const char* kMagic = "ZEPKak";
  static constexpr bool kSizes = true;
  template <class F, class... S>
  static void Fields(F&& f, S&... s) {
    f(s.Colour...);
    f(s.Number...);
    f(s.DownTotal...);
    f(s.AcrossSeqNr...);
    f(s.DownSeqNr...);
  }
  template <class Header>
  static PuzzleFile::ReadStatus HeaderOk(const Header& h) {
    if (!Kakuro::SizeOk(h)) return PuzzleFile::ReadStatus::Damaged;
    return Kakuro::HeaderOk(h) ? PuzzleFile::ReadStatus::Ok
                                                         : PuzzleFile::ReadStatus::Refused;
  }
  template <class Sq, class Header>
  static PuzzleFile::ReadStatus SquareOk(const Sq& s, int row, int col, const Header&) {
    return Kakuro::SquareOk(s, row, col) ? PuzzleFile::ReadStatus::Ok
                                                                   : PuzzleFile::ReadStatus::Refused;
  }
};

// The suggested name: "Kakuro_Easy_R8_C8_5.dat" (rows and columns counted
// with the clue row and column); a difficulty outside 0..2 gives no
// difficulty word ("_R8_C8_5.dat").
std::string FileName(int difficulty, int lastRow, int lastCol, std::int32_t fileSaveId);

// Makes texts and marks agree on the board in use (in mouse mode a white
// square's text becomes its entry or its marks; in keyboard mode the marks of
// a square that is no clue and holds no entry become the digits of its text),
// even when the save is then cancelled; shows the save dialog and, when a
// name is confirmed, raises State.FileSaveId and writes the file through a
// temporary file. Reports its own failures.
void WriteToFile();

// Shows the open dialog and installs the puzzle of the chosen file into
// KakuroCreate::KakuroInfo (all but Symmetric) and rows 0..LastRow, columns
// 0..LastCol of State.Puzzle, then works out the run heads of its white
// squares; squares beyond the new size are cleared. True when a
// puzzle was installed; false when cancelled, refused or unreadable (board
// and header untouched). Reports its own failures.
bool ReadFromFile();

// The current header and the board in use as a file carries them.
FilePuzzle ToFilePuzzle();

// The bytes of a Kakuro file, and a Kakuro file decoded (see
// PuzzleFile::Encode, PuzzleFile::Decode).
platform::Bytes Encode(const FilePuzzle& p);
PuzzleFile::ReadStatus Decode(const platform::Bytes& data, FilePuzzle& out);

}  // namespace Kakuro
