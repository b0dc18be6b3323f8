#include "play/kakuro/KakuroFile.h"

#include "engines/sums/KakuroInfo.h"
#include "engines/sums/KakuroRunHeads.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"

namespace Kakuro {

namespace {

// What the shared file routines of a board of sums need of Kakuro.
struct FileFacts {
  using Layout = FileLayout;
  static inline auto& Puzzle = State.Puzzle;
  static inline auto& Info = KakuroCreate::KakuroInfo;
  static inline auto& KeyboardMode = Kakuro::State.KeyboardMode;
  static inline auto& FileSaveId = Kakuro::State.FileSaveId;
  static constexpr int kBlack = ColourBlack, kWhite = ColourWhite;
  static constexpr auto FileName = Kakuro::FileName;
  // The file leaves out each white square's run heads.
  static void AfterLoad() { SetRunHeads(State.Puzzle, Info.LastRow, Info.LastCol); }
};
using File = PuzzleFile::SumBoardFile<FileFacts>;

}  // namespace

std::string FileName(int difficulty, int lastRow, int lastCol, std::int32_t fileSaveId) {
  return PuzzleFile::RowsColsFileName("Kakuro", difficulty, lastRow + 1, lastCol + 1, fileSaveId);
}

FilePuzzle ToFilePuzzle() { return File::ToFilePuzzle(); }
void WriteToFile() { File::WriteToFile(); }
bool ReadFromFile() { return File::ReadFromFile(); }
platform::Bytes Encode(const FilePuzzle& p) { return File::Encode(p); }
PuzzleFile::ReadStatus Decode(const platform::Bytes& data, FilePuzzle& out) { return File::Decode(data, out); }

}  // namespace Kakuro
