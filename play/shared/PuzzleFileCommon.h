#pragma once
// What the Sudoku and Futoshiki puzzle files have in common: the byte layout
// of the header and of a square record, the refusal of damaged files, the
// agreement of typed texts and pencil marks, the suggested file names and the
// messages.
//
// A file is built whole in memory and written through a temporary file that is
// renamed over the chosen one only when complete; a file is read whole and
// decoded into values of its own, which the caller installs only when the
// decoder accepted the whole file.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/BinaryStream.h"

namespace PuzzleFile {

// Message sheet texts.
inline constexpr const char* kMsgWriteFailed = "Error while writing puzzle file.";
inline constexpr const char* kExplWriteFailed = "Puzzle file has not been written";
inline constexpr const char* kMsgWrongMagic = "Error reading puzzle file.";
inline constexpr const char* kMsgReadFailed = "Error occurred while reading puzzle file.";
inline constexpr const char* kExplReadFailed = "Returning to previous puzzle";

inline constexpr const char* kSudokuMagic = "ZEPSud";
inline constexpr const char* kFutoshikiMagic = "ZEPFut";

// Longest text a square holds.
inline constexpr int kMaxText = 10;

// One square as a file carries it. Marks[d - 1] is the pencil mark of digit d.
struct FileSquare {
  bool Fixed = false;
  std::int8_t Solution = 0;
  std::int8_t AcrossArrow = 0;  // Futoshiki only
  std::int8_t DownArrow = 0;    // Futoshiki only
  std::int8_t Value = -1;
  std::string Text;
  std::array<std::int8_t, 9> Marks{};
};

// The header fields of a file. LastRow and LastCol belong to Futoshiki only;
// a Sudoku file is always 9 x 9.
struct FileHeader {
  std::int8_t Difficulty = 0;
  std::int8_t LastRow = 8;
  std::int8_t LastCol = 8;
  std::int32_t Elapsed = 0;
  std::int8_t State = 2;
};

struct FilePuzzle {
  FileHeader Header;
  std::vector<FileSquare> Squares;  // row by row, (LastRow + 1) x (LastCol + 1)
};

enum class ReadStatus {
  Ok,
  WrongMagic,  // the file does not start with the kind's magic
  Damaged,     // the file ends early or holds a value that play cannot take
};

// Builds the bytes of a file. The elapsed time is stored as its low 16 bits.
// Throws std::length_error for a text longer than 10 bytes or a square count
// that does not match the header.
platform::Bytes EncodeSudoku(const FilePuzzle& p);
platform::Bytes EncodeFutoshiki(const FilePuzzle& p);

// Decodes a whole file. On Ok, out holds the puzzle; otherwise out is left as
// it was. A stored entry of 0 comes back as -1 (empty), the elapsed time comes
// back unsigned (0 to 65535). Bytes after the last square are ignored.
ReadStatus DecodeSudoku(const platform::Bytes& data, FilePuzzle& out);
ReadStatus DecodeFutoshiki(const platform::Bytes& data, FilePuzzle& out);

// The digits 1 to 9 whose mark is exactly 1, ascending, without separators.
std::string TextFromMarks(const std::array<std::int8_t, 9>& marks);
// Sets marks to 1 for each digit 1 to 9 found anywhere in text, 0 otherwise.
std::array<std::int8_t, 9> MarksFromText(const std::string& text);

// Suggested names: "Sudoku_Easy_12.dat", "Futoshiki_Hard_G7_4.dat"; a
// difficulty outside 0 to 2 gives no difficulty word ("3.dat", "_G9_0.dat").
std::string SudokuFileName(int difficulty, std::int32_t fileSaveId);
std::string FutoshikiFileName(int difficulty, int lastCol, std::int32_t fileSaveId);

// ---- Dialogs and messages ----

// Shows the save dialog proposing the name. When the user confirms a file,
// raises fileSaveId by one and writes what encode builds through a temporary
// file renamed over the chosen one, so a failed save leaves an existing file
// as it was. Every failure shows "Error while writing puzzle file."; nothing
// leaves this function.
void SaveWithDialog(const std::string& proposedName, std::int32_t& fileSaveId,
                    const std::function<platform::Bytes()>& encode);

// Shows the write-failure message.
void ReportWriteFailure();

// Shows the open dialog and decodes the chosen file whole. Returns the puzzle
// only when the decoder accepted the whole file; nullopt when the dialog was
// cancelled (no message) or the file was refused: "Error reading puzzle
// file." for a wrong magic, "Error occurred while reading puzzle file." for
// anything else. Nothing leaves this function.
std::optional<FilePuzzle> LoadWithDialog(ReadStatus (*decode)(const platform::Bytes&, FilePuzzle&));

// ---- Board squares (Sudoku::TSolveSquare, Futoshiki::TSolveSquare) ----

template <class Square>
constexpr bool kHasSigns = requires(Square s) { s.AcrossArrow; };

template <class Square>
std::array<std::int8_t, 9> MarksOf(const Square& sq) {
  std::array<std::int8_t, 9> m{};
  for (int d = 1; d <= 9; ++d) m[std::size_t(d - 1)] = sq.Small.Get(d);
  return m;
}

// Makes the typed text and the pencil marks of a square agree before a file
// is written, so that the file serves either input mode: in mouse mode the
// text of an empty square is made from its marks and a filled square's text
// is its digit; in keyboard mode the marks of an empty square are made from
// its text.
template <class Square>
void AgreeTextAndMarks(Square& sq, bool keyboardMode) {
  if (!keyboardMode) {
    if (sq.Value < 0)
      sq.ThisText.Set(TextFromMarks(MarksOf(sq)));
    else
      sq.ThisText.Set(std::to_string(sq.Value));
  } else if (sq.Value < 0) {
    std::array<std::int8_t, 9> m = MarksFromText(sq.ThisText.Get());
    for (int d = 1; d <= 9; ++d) sq.Small.Set(d, m[std::size_t(d - 1)]);
  }
}

template <class Square>
FileSquare ToFileSquare(const Square& sq) {
  FileSquare f;
  f.Fixed = sq.Fixed;
  f.Solution = sq.Solution;
  if constexpr (kHasSigns<Square>) {
    f.AcrossArrow = sq.AcrossArrow;
    f.DownArrow = sq.DownArrow;
  }
  f.Value = sq.Value;
  f.Text = sq.ThisText.Get();
  f.Marks = MarksOf(sq);
  return f;
}

// Installs what a file carries; Small(0) and Spare keep what they held.
template <class Square>
void FromFileSquare(Square& sq, const FileSquare& f) {
  sq.Fixed = f.Fixed;
  sq.Solution = f.Solution;
  if constexpr (kHasSigns<Square>) {
    sq.AcrossArrow = f.AcrossArrow;
    sq.DownArrow = f.DownArrow;
  }
  sq.Value = f.Value;
  sq.ThisText.Set(f.Text);
  for (int d = 1; d <= 9; ++d) sq.Small.Set(d, f.Marks[std::size_t(d - 1)]);
}

}  // namespace PuzzleFile
