/*
 * Saving turns the current header and the rows and columns in use into a file record through
 * FileLayout; loading decodes the chosen file, installs its header and then copies its squares
 * into the board. The header must be installed before the copy loop, because that loop's bounds
 * are the LastRow and LastCol the header has just set.
 */
#include "play/futoshiki/FutoshikiFile.h"

#include "engines/latin/FutoshikiInfo.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/shared/PuzzleFileCommon.h"

namespace Futoshiki {

PuzzleFile::FilePuzzle ToFilePuzzle() {
  return PuzzleFile::ToFilePuzzleOf<PuzzleFile::FilePuzzle>(FutoshikiCreate::FutoshikiInfo, State.Puzzle,
                                                            PuzzleFile::ToRecord<FileLayout, TSolveSquare>);
}

void WriteToFile() {
  // A board of a size the page cannot show is not saved: no reader would
  // take the file back.
  if (BoardSize() == 0) return;
  const auto& info = FutoshikiCreate::FutoshikiInfo;
  PuzzleFile::AgreeAndSave(
      State.Puzzle, info.LastRow, info.LastCol,
      [](TSolveSquare& sq) { PuzzleFile::AgreeTextAndMarks(sq, State.KeyboardMode); },
      PuzzleFile::FutoshikiFileName(info.Difficulty, info.LastCol, State.FileSaveId), State.FileSaveId,
      [] { return PuzzleFile::EncodeFutoshiki(ToFilePuzzle()); });
}

bool ReadFromFile() {
  std::optional<PuzzleFile::FilePuzzle> p =
      PuzzleFile::LoadWithDialog(&PuzzleFile::DecodeFutoshiki);
  if (!p) return false;
  auto& info = FutoshikiCreate::FutoshikiInfo;
  PuzzleFile::InstallHeader(info, p->Header);
  // Records are taken in row-major order, i = r x (LastCol + 1) + c: on a 5 x 5 board, square (1,
  // 2) is record 5 + 2 = 7.
  std::size_t i = 0;
  for (int r = 0; r <= info.LastRow; ++r)
    for (int c = 0; c <= info.LastCol; ++c) PuzzleFile::FromRecord<FileLayout>(State.Puzzle[r][c], p->Squares[i++]);
  return true;
}

}  // namespace Futoshiki

namespace PuzzleFile {

platform::Bytes EncodeFutoshiki(const FilePuzzle& p) { return Encode<Futoshiki::FileLayout>(p); }
ReadStatus DecodeFutoshiki(const platform::Bytes& data, FilePuzzle& out) { return Decode<Futoshiki::FileLayout>(data, out); }

}  // namespace PuzzleFile
