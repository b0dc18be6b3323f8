/*
 * Converts between the live Sudoku (header in SudokuCreate::SudokuInfo, squares in State.Puzzle)
 * and the file's puzzle record, and binds the shared save, load, encode and decode routines to
 * FileLayout. Squares go into the record row by row, row 0 first, and reading takes them back in
 * that same order, so the two loops must stay alike.
 */
#include "play/sudoku/SudokuFile.h"

#include "engines/latin/SudokuInfo.h"
#include "platform/core/Threads.h"
#include "play/shared/PuzzleFileCommon.h"
#include "play/sudoku/Sudoku.h"
#include "play/sudoku/SudokuBoard.h"

namespace Sudoku {

PuzzleFile::FilePuzzle ToFilePuzzle() {
  PuzzleFile::FilePuzzle p;
  const auto& info = SudokuCreate::SudokuInfo;
  p.Header.Difficulty = info.Difficulty;
  p.Header.Elapsed = info.Elapsed;
  p.Header.State = info.State;
  for (int r = 0; r <= LastIdx; ++r)
    for (int c = 0; c <= LastIdx; ++c) p.Squares.push_back(PuzzleFile::ToRecord<FileLayout>(State.Puzzle[r][c]));
  return p;
}

void WriteToFile() {
  PuzzleFile::AgreeAndSave(
      State.Puzzle, LastIdx, LastIdx, [](TSolveSquare& sq) { PuzzleFile::AgreeTextAndMarks(sq, State.KeyboardMode); },
      PuzzleFile::SudokuFileName(SudokuCreate::SudokuInfo.Difficulty, State.FileSaveId), State.FileSaveId,
      [] { return PuzzleFile::EncodeSudoku(ToFilePuzzle()); });
}

bool ReadFromFile() {
  std::optional<PuzzleFile::FilePuzzle> p =
      PuzzleFile::LoadWithDialog(&PuzzleFile::DecodeSudoku);
  if (!p) return false;
  auto& info = SudokuCreate::SudokuInfo;
  info.Difficulty = p->Header.Difficulty;
  info.Elapsed = p->Header.Elapsed;
  info.State = p->Header.State;
  // i walks p->Squares in the same row-major order that ToFilePuzzle wrote them in.
  std::size_t i = 0;
  for (int r = 0; r <= LastIdx; ++r)
    for (int c = 0; c <= LastIdx; ++c) PuzzleFile::FromRecord<FileLayout>(State.Puzzle[r][c], p->Squares[i++]);
  return true;
}

}  // namespace Sudoku

namespace PuzzleFile {

platform::Bytes EncodeSudoku(const FilePuzzle& p) { return Encode<Sudoku::FileLayout>(p); }
ReadStatus DecodeSudoku(const platform::Bytes& data, FilePuzzle& out) { return Decode<Sudoku::FileLayout>(data, out); }

}  // namespace PuzzleFile
