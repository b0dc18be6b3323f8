#include "play/hexagon/HexagonFile.h"

#include <optional>

#include "engines/sums/HexagonInfo.h"
#include "platform/core/Threads.h"
#include "play/hexagon/HexagonBoard.h"

namespace Hexagon {

namespace {

FileCell ToFileCell(const TSolveSquare& sq) {
  FileCell f;
  f.Colour = static_cast<std::int8_t>(sq.Colour);
  f.Number = static_cast<std::int8_t>(sq.Number);
  f.SeqNr = static_cast<std::int8_t>(sq.SeqNr);
  f.Value = static_cast<std::int8_t>(sq.Value);
  f.Text = sq.ThisText.Get();
  f.Marks = PuzzleFile::MarksOf(sq);
  return f;
}

// Installs what a file carries; Small(0) and Spare keep what they held.
void FromFileCell(TSolveSquare& sq, const FileCell& f) {
  sq.Colour = f.Colour;
  sq.Number = f.Number;
  sq.SeqNr = f.SeqNr;
  sq.Value = f.Value;
  sq.ThisText.Set(f.Text);
  for (int d = 1; d <= 9; ++d) sq.Small.Set(d, f.Marks[std::size_t(d - 1)]);
}

// A cell that is no part of the board: no hexagon, empty.
TSolveSquare NoCell() {
  TSolveSquare sq;
  sq.Value = records::ValueEmpty;
  return sq;
}

}  // namespace

std::string FileName(int difficulty, int lastRow, int lastCol, std::int32_t fileSaveId) {
  return PuzzleFile::RowsColsFileName("Hexagon", difficulty, lastRow, lastCol, fileSaveId);
}

FilePuzzle ToFilePuzzle() {
  return PuzzleFile::ToFilePuzzleOf<FilePuzzle>(HexagonCreate::HexagonInfo, HexagonPuzzle, ToFileCell);
}

void WriteToFile() {
  const auto& info = HexagonCreate::HexagonInfo;
  PuzzleFile::AgreeAndSave(
      HexagonPuzzle, info.LastRow, info.LastCol,
      [](TSolveSquare& sq) { PuzzleFile::AgreeSumBoardSquare(sq, KeyboardMode, ColourBlack, ColourWhite); },
      FileName(info.Difficulty, info.LastRow, info.LastCol, FileSaveId), FileSaveId,
      [] { return Encode(ToFilePuzzle()); });
}

bool ReadFromFile() {
  std::optional<FilePuzzle> p = PuzzleFile::LoadWithDialog(&Decode);
  if (!p) return false;
  auto& info = HexagonCreate::HexagonInfo;
  PuzzleFile::InstallHeader(info, p->Header);
  // Cells beyond the loaded board hold nothing, so that no list, move or
  // scan over the arrays meets a hexagon of the puzzle that was there before.
  std::size_t i = 0;
  for (int r = 0; r <= MaxLastRow; ++r) {
    for (int c = 0; c <= MaxLastCol; ++c) {
      if (r <= info.LastRow && c <= info.LastCol)
        FromFileCell(HexagonPuzzle[r][c], p->Squares[i++]);
      else
        HexagonPuzzle[r][c] = NoCell();
    }
    platform::Yield();
  }
  return true;
}

platform::Bytes Encode(const FilePuzzle& p) { return PuzzleFile::Encode<FileLayout>(p); }

PuzzleFile::ReadStatus Decode(const platform::Bytes& data, FilePuzzle& out) {
  return PuzzleFile::Decode<FileLayout>(data, out);
}

}  // namespace Hexagon
