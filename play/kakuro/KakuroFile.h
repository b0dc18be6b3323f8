#pragma once
// The Kakuro puzzle file "ZEPKak": save the current puzzle to a file the user
// names, load a puzzle from a file the user picks (File::WriteToFile,
// File::ReadFromFile).
#include <array>
#include <cstdint>
#include <string>

#include "engines/sums/KakuroInfo.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroValidate.h"
#include "play/shared/PuzzleFileCommon.h"
#include "records/KakuroSizes.h"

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

// Works out the run heads of the white squares of a loaded board, which the
// file leaves out.
void AfterLoad();

// The Kakuro file of the current puzzle: its bytes, the current puzzle as a
// file carries it, the save and the load (see PuzzleFile::SumBoardFile). A
// load installs all of the header but Symmetric.
using File = PuzzleFile::SumBoardFile<FileLayout, State, KakuroCreate::KakuroInfo, FileName, ColourBlack, ColourWhite,
                                      AfterLoad>;

}  // namespace Kakuro
