#include "play/kakuro/KakuroFile.h"

#include <optional>

#include "engines/sums/KakuroInfo.h"
#include "engines/sums/KakuroRunHeads.h"
#include "platform/core/Threads.h"
#include "play/kakuro/Kakuro.h"
#include "play/kakuro/KakuroBoard.h"

namespace Kakuro {

namespace {

FileSquare ToFileSquare(const TSolveSquare& sq) {
  FileSquare f;
  f.Colour = sq.Colour;
  f.Number = sq.Number;
  f.DownTotal = sq.DownTotal;
  f.AcrossSeqNr = sq.AcrossSeqNr;
  f.DownSeqNr = sq.DownSeqNr;
  f.Value = sq.Value;
  f.Text = sq.ThisText.Get();
  f.Marks = PuzzleFile::MarksOf(sq);
  return f;
}

// Installs what a file carries; Small(0), Spare and the run heads keep what
// they held.
void FromFileSquare(TSolveSquare& sq, const FileSquare& f) {
  sq.Colour = f.Colour;
  sq.Number = f.Number;
  sq.DownTotal = f.DownTotal;
  sq.AcrossSeqNr = f.AcrossSeqNr;
  sq.DownSeqNr = f.DownSeqNr;
  sq.Value = f.Value;
  sq.ThisText.Set(f.Text);
  for (int d = 1; d <= 9; ++d) sq.Small.Set(d, f.Marks[std::size_t(d - 1)]);
}

}  // namespace

std::string FileName(int difficulty, int lastRow, int lastCol, std::int32_t fileSaveId) {
  return PuzzleFile::RowsColsFileName("Kakuro", difficulty, lastRow + 1, lastCol + 1, fileSaveId);
}

FilePuzzle ToFilePuzzle() {
  return PuzzleFile::ToFilePuzzleOf<FilePuzzle>(KakuroCreate::KakuroInfo, KakuroPuzzle, ToFileSquare);
}

void WriteToFile() {
  const auto& info = KakuroCreate::KakuroInfo;
  PuzzleFile::AgreeAndSave(
      KakuroPuzzle, info.LastRow, info.LastCol,
      [](TSolveSquare& sq) { PuzzleFile::AgreeSumBoardSquare(sq, KeyboardMode, ColourBlack, ColourWhite); },
      FileName(info.Difficulty, info.LastRow, info.LastCol, FileSaveId), FileSaveId,
      [] { return Encode(ToFilePuzzle()); });
}

bool ReadFromFile() {
  std::optional<FilePuzzle> p = PuzzleFile::LoadWithDialog(&Decode);
  if (!p) return false;
  auto& info = KakuroCreate::KakuroInfo;
  PuzzleFile::InstallHeader(info, p->Header);
  std::size_t i = 0;
  for (int r = 0; r <= info.LastRow; ++r) {
    for (int c = 0; c <= info.LastCol; ++c) {
      FromFileSquare(KakuroPuzzle[r][c], p->Squares[i++]);
      platform::Yield();
    }
    platform::Yield();
  }
  SetRunHeads(KakuroPuzzle, info.LastRow, info.LastCol);
  return true;
}

platform::Bytes Encode(const FilePuzzle& p) { return PuzzleFile::Encode<FileLayout>(p); }

PuzzleFile::ReadStatus Decode(const platform::Bytes& data, FilePuzzle& out) {
  return PuzzleFile::Decode<FileLayout>(data, out);
}

}  // namespace Kakuro
