#include "play/hexagon/HexagonFile.h"

#include "engines/sums/HexagonInfo.h"
#include "play/hexagon/HexagonBoard.h"

namespace Hexagon {

namespace {

// What the shared file routines of a board of sums need of Hexagon.
struct FileFacts {
  using Layout = FileLayout;
  static inline auto& Puzzle = State.Puzzle;
  static inline auto& Info = HexagonCreate::HexagonInfo;
  static inline auto& KeyboardMode = Hexagon::State.KeyboardMode;
  static inline auto& FileSaveId = Hexagon::State.FileSaveId;
  static constexpr int kBlack = ColourBlack, kWhite = ColourWhite;
  static constexpr auto FileName = Hexagon::FileName;
};
using File = PuzzleFile::SumBoardFile<FileFacts>;

}  // namespace

std::string FileName(int difficulty, int lastRow, int lastCol, std::int32_t fileSaveId) {
  return PuzzleFile::RowsColsFileName("Hexagon", difficulty, lastRow, lastCol, fileSaveId);
}

FilePuzzle ToFilePuzzle() { return File::ToFilePuzzle(); }
void WriteToFile() { File::WriteToFile(); }
bool ReadFromFile() { return File::ReadFromFile(); }
platform::Bytes Encode(const FilePuzzle& p) { return File::Encode(p); }
PuzzleFile::ReadStatus Decode(const platform::Bytes& data, FilePuzzle& out) { return File::Decode(data, out); }

}  // namespace Hexagon
