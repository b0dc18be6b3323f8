#include "play/shared/PuzzleFileCommon.h"

#include <stdexcept>

#include "platform/core/Threads.h"
#include "platform/gui/Dialogs.h"
#include "play/shared/Messages.h"

namespace PuzzleFile {
namespace {

struct Format {
  const char* magic;
  bool futoshiki;  // size bytes in the header and two sign bytes per square
};

constexpr Format kSudoku{kSudokuMagic, false};
constexpr Format kFutoshiki{kFutoshikiMagic, true};

platform::Bytes Encode(const Format& f, const FilePuzzle& p) {
  const FileHeader& h = p.Header;
  std::size_t rows = f.futoshiki ? std::size_t(h.LastRow + 1) : 9;
  std::size_t cols = f.futoshiki ? std::size_t(h.LastCol + 1) : 9;
  if (h.LastRow < 0 || h.LastCol < 0 || p.Squares.size() != rows * cols)
    throw std::length_error("square count does not match the header");

  platform::BinaryWriter w;
  w.Write(f.magic);
  w.WriteInt8(h.Difficulty);
  if (f.futoshiki) {
    w.WriteInt8(h.LastRow);
    w.WriteInt8(h.LastCol);
  }
  w.WriteInt16(static_cast<std::int16_t>(static_cast<std::uint16_t>(h.Elapsed & 0xFFFF)));
  w.WriteInt8(h.State);
  for (const FileSquare& s : p.Squares) {
    if (s.Text.size() > std::size_t(kMaxText)) throw std::length_error("square text longer than 10 bytes");
    w.WriteBoolean(s.Fixed);
    w.WriteInt8(s.Solution);
    if (f.futoshiki) {
      w.WriteInt8(s.AcrossArrow);
      w.WriteInt8(s.DownArrow);
    }
    w.WriteInt8(s.Value);
    w.WriteInt8(static_cast<std::int8_t>(s.Text.size()));
    w.Write(s.Text);
    for (std::int8_t m : s.Marks) w.WriteInt8(m);
    platform::Yield();
  }
  return w.Data();
}

// Thrown inside the decoder for a value that play cannot take.
struct Refused {};

void Require(bool ok) {
  if (!ok) throw Refused();
}

ReadStatus Decode(const Format& f, const platform::Bytes& data, FilePuzzle& out) {
  try {
    platform::BinaryReader r(data);
    if (r.Read(6) != f.magic) return ReadStatus::WrongMagic;

    FilePuzzle p;
    FileHeader& h = p.Header;
    h.Difficulty = r.ReadInt8();
    int n = 9;  // digits 1..n
    if (f.futoshiki) {
      h.LastRow = r.ReadInt8();
      h.LastCol = r.ReadInt8();
      Require(h.LastRow == h.LastCol);
      Require(h.LastRow == 4 || h.LastRow == 6 || h.LastRow == 8);
      n = h.LastCol + 1;
    }
    h.Elapsed = r.ReadUInt16();
    h.State = r.ReadInt8();

    const int rows = f.futoshiki ? h.LastRow + 1 : 9;
    const int cols = f.futoshiki ? h.LastCol + 1 : 9;
    p.Squares.reserve(std::size_t(rows * cols));
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) {
        FileSquare s;
        s.Fixed = r.ReadBoolean();
        s.Solution = r.ReadInt8();
        Require(s.Solution >= 1 && s.Solution <= n);
        if (f.futoshiki) {
          s.AcrossArrow = r.ReadInt8();
          s.DownArrow = r.ReadInt8();
          Require(s.AcrossArrow >= 0 && s.AcrossArrow <= 2);
          Require(s.DownArrow >= 0 && s.DownArrow <= 2);
          // No neighbour to the right of the last column nor below the last row.
          Require(col < cols - 1 || s.AcrossArrow == 0);
          Require(row < rows - 1 || s.DownArrow == 0);
        }
        s.Value = r.ReadInt8();
        Require(s.Value >= -1 && s.Value <= n);
        if (s.Value == 0) s.Value = -1;
        // A given always shows its own digit; one without it could never be
        // filled, and the puzzle never completed.
        Require(!s.Fixed || s.Value == s.Solution);
        std::int8_t len = r.ReadInt8();
        Require(len >= 0 && len <= kMaxText);
        s.Text = r.Read(std::size_t(len));
        for (std::int8_t& m : s.Marks) m = r.ReadInt8();
        p.Squares.push_back(std::move(s));
        platform::Yield();
      }
    }
    out = std::move(p);
    return ReadStatus::Ok;
  } catch (const platform::EndOfStream&) {
    return ReadStatus::Damaged;
  } catch (const Refused&) {
    return ReadStatus::Damaged;
  }
}

}  // namespace

platform::Bytes EncodeSudoku(const FilePuzzle& p) { return Encode(kSudoku, p); }
platform::Bytes EncodeFutoshiki(const FilePuzzle& p) { return Encode(kFutoshiki, p); }
ReadStatus DecodeSudoku(const platform::Bytes& data, FilePuzzle& out) { return Decode(kSudoku, data, out); }
ReadStatus DecodeFutoshiki(const platform::Bytes& data, FilePuzzle& out) { return Decode(kFutoshiki, data, out); }

std::string TextFromMarks(const std::array<std::int8_t, 9>& marks) {
  std::string t;
  for (int d = 1; d <= 9; ++d)
    if (marks[std::size_t(d - 1)] == 1) t += char('0' + d);
  return t;
}

std::array<std::int8_t, 9> MarksFromText(const std::string& text) {
  std::array<std::int8_t, 9> marks{};
  for (int d = 1; d <= 9; ++d)
    if (text.find(char('0' + d)) != std::string::npos) marks[std::size_t(d - 1)] = 1;
  return marks;
}

namespace {
const char* DifficultyWord(int difficulty) {
  switch (difficulty) {
    case 0: return "Easy";
    case 1: return "Medium";
    case 2: return "Hard";
    default: return nullptr;
  }
}
}  // namespace

std::string SudokuFileName(int difficulty, std::int32_t fileSaveId) {
  std::string name;
  if (const char* w = DifficultyWord(difficulty)) name = std::string("Sudoku_") + w + "_";
  return name + std::to_string(fileSaveId) + ".dat";
}

std::string FutoshikiFileName(int difficulty, int lastCol, std::int32_t fileSaveId) {
  std::string name;
  if (const char* w = DifficultyWord(difficulty)) name = std::string("Futoshiki_") + w;
  return name + "_G" + std::to_string(lastCol + 1) + "_" + std::to_string(fileSaveId) + ".dat";
}

void ReportWriteFailure() { play::OKCancelMessage(kMsgWriteFailed, kExplWriteFailed, false); }

void SaveWithDialog(const std::string& proposedName, std::int32_t& fileSaveId,
                    const std::function<platform::Bytes()>& encode) {
  try {
    platform::FolderItem f = platform::GetSaveFolderItem(proposedName);
    if (!f.IsValid()) return;
    ++fileSaveId;
    if (!f.WriteReplacing(encode())) throw std::runtime_error("the puzzle file could not be written");
  } catch (...) {
    ReportWriteFailure();
  }
}

std::optional<FilePuzzle> LoadWithDialog(ReadStatus (*decode)(const platform::Bytes&, FilePuzzle&)) {
  ReadStatus status = ReadStatus::Damaged;
  try {
    platform::FolderItem f = platform::GetOpenFolderItem();
    if (!f.IsValid()) return std::nullopt;
    std::optional<platform::Bytes> data = f.ReadAll();
    FilePuzzle p;
    if (data) status = decode(*data, p);
    if (status == ReadStatus::Ok) return p;
  } catch (...) {
    status = ReadStatus::Damaged;
  }
  play::OKCancelMessage(status == ReadStatus::WrongMagic ? kMsgWrongMagic : kMsgReadFailed, kExplReadFailed,
                               false);
  return std::nullopt;
}

}  // namespace PuzzleFile
