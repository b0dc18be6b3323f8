#pragma once
// The Hexagon puzzle file "ZEPHex": save the current puzzle to a file the
// user names, load a puzzle from a file the user picks (File::WriteToFile,
// File::ReadFromFile).
#include <array>
#include <cstdint>
#include <string>

#include "engines/sums/HexagonInfo.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonValidate.h"
#include "play/shared/PuzzleFileCommon.h"
#include "records/HexagonSizes.h"

namespace Hexagon {

inline constexpr const char* kFileMagic = "ZEPHex";

// One cell as the file carries it: the colour, the total or solution digit,
// the ring size, then the shared tail (entry, text, marks 1..9).
struct FileCell {
  std::int8_t Colour = ColourNone;
  std::int8_t Number = 0;
  std::int8_t SeqNr = 0;
  std::int8_t Value = -1;
  std::string Text;
  std::array<std::int8_t, 9> Marks{};

  bool operator==(const FileCell&) const = default;
};

using FilePuzzle = PuzzleFile::FilePuzzleOf<FileCell>;

// The file: "ZEPHex", a header with the size bytes (12 bytes in all), then
// (LastRow + 1) x (LastCol + 1) cells, border row and column included, each
// 14 bytes plus its text.
struct FileLayout {
  using Square = FileCell;
  static constexpr const char* kMagic = kFileMagic;
  static constexpr bool kSizes = true;
  template <class F, class... S>
  static void Fields(F&& f, S&... s) {
    f(s.Colour...);
    f(s.Number...);
    f(s.SeqNr...);
  }
  template <class Header>
  static bool HeaderOk(const Header& h) { return Hexagon::HeaderOk(h); }
  template <class Sq, class Header>
  static bool SquareOk(const Sq& s, int, int, const Header&) { return Hexagon::SquareOk(s); }
};

// The suggested name: "Hexagon_Easy_R9_C9_0.dat"; a difficulty outside 0..2
// gives no difficulty word ("_R9_C9_0.dat").
std::string FileName(int difficulty, int lastRow, int lastCol, std::int32_t fileSaveId);

// The Hexagon file of the current puzzle: its bytes, the current puzzle as a
// file carries it, the save and the load (see PuzzleFile::SumBoardFile).
using File =
    PuzzleFile::SumBoardFile<FileLayout, State, HexagonCreate::HexagonInfo, FileName, ColourBlack, ColourWhite>;

}  // namespace Hexagon
