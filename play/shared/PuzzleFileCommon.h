#pragma once
// What the puzzle files of every kind have in common: the file described as
// records, the refusal of damaged files, the agreement of typed texts and
// pencil marks, the suggested file names and the messages.
//
// A file is the magic of its kind, a header record and one square record per
// square of the board, row by row. The header holds the difficulty, the board
// size (for kinds whose boards have sizes), the elapsed time in 16 bits and
// the state. A square record is the kind's own prefix (its fixed fields) and
// the tail every kind shares: the entry, the text's length and bytes, and the
// marks 1..9. A kind describes its file by a layout (see SudokuFile.h):
//
//   using Square = ...;                 the square as the file carries it, with
//                                       Value, Text and Marks for the tail
//   const char* kMagic;                 six bytes
//   bool kSizes;                        the header holds LastRow and LastCol,
//                                       and the file (LastRow + 1) x
//                                       (LastCol + 1) squares
//   int Rows(header), Cols(header);     without sizes: the squares stored
//   void Fields(f, square...);          f on each of the kind's own fields,
//                                       in file order (of every square given
//                                       side by side: the file's record and
//                                       the board's square for a copy)
//   bool HeaderOk(header);              the kind's validator, for the file
//   bool SquareOk(square, row, col, header);
//
// A kind whose refusals carry different messages returns a ReadStatus from
// HeaderOk and SquareOk instead of a bool.
//
// A file is built whole in memory and written through a temporary file that is
// renamed over the chosen one only when complete; a file is read whole and
// decoded into values of its own, which the caller installs only when the
// decoder accepted the whole file. A file larger than any the kind writes is
// refused from its size, unread.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/BinaryStream.h"
#include "platform/core/Threads.h"
#include "play/shared/Validation.h"
#include "records/Records.h"

namespace PuzzleFile {

// Message sheet texts.
inline constexpr const char* kMsgWriteFailed = "Error while writing puzzle file.";
inline constexpr const char* kExplWriteFailed = "Puzzle file has not been written";
inline constexpr const char* kMsgWrongMagic = "Error reading puzzle file.";
inline constexpr const char* kMsgReadFailed = "Error occurred while reading puzzle file.";
inline constexpr const char* kExplReadFailed = "Returning to previous puzzle";

// Longest text a square holds.
inline constexpr int kMaxText = play::kMaxSquareText;

// One square of a Sudoku or Futoshiki file: the prefix of its kind and the
// shared tail. Marks[d - 1] is the pencil mark of digit d.
struct FileSquare {
  bool Fixed = false;
  std::int8_t Solution = 0;
  std::int8_t AcrossArrow = 0;  // Futoshiki only
  std::int8_t DownArrow = 0;    // Futoshiki only
  std::int8_t Value = -1;
  std::string Text;
  std::array<std::int8_t, 9> Marks{};

  bool operator==(const FileSquare&) const = default;
};

// The header fields of a file. LastRow and LastCol are stored by kinds whose
// boards have sizes; a Sudoku file is always 9 x 9.
struct FileHeader {
  std::int8_t Difficulty = 0;
  std::int8_t LastRow = 8;
  std::int8_t LastCol = 8;
  std::int32_t Elapsed = 0;
  std::int8_t State = 2;

  bool operator==(const FileHeader&) const = default;
};

template <class Square>
struct FilePuzzleOf {
  FileHeader Header;
  std::vector<Square> Squares;  // row by row

  bool operator==(const FilePuzzleOf&) const = default;
};
using FilePuzzle = FilePuzzleOf<FileSquare>;

enum class ReadStatus {
  Ok,
  WrongMagic,  // the file does not start with the kind's magic
  Damaged,     // the file ends early or holds a value that play cannot take
  Refused,     // a square the kind refuses with the message of a wrong magic
  TooLarge,    // larger than any file of the kind, refused unread with the
               // message of a wrong magic
};

// A validator's answer as a read status: true is Ok, false Damaged.
inline ReadStatus StatusOf(bool ok) { return ok ? ReadStatus::Ok : ReadStatus::Damaged; }
inline ReadStatus StatusOf(ReadStatus status) { return status; }

// ---- The records of a file --------------------------------------------

// Writes the fields of a record in file order.
class FileWriter {
 public:
  void Bool(const bool& v) { w_.WriteBoolean(v); }
  void I8(const std::int8_t& v) { w_.WriteInt8(v); }
  void Field(const bool& v) { Bool(v); }
  void Field(const std::int8_t& v) { I8(v); }
  // The elapsed time as its low 16 bits.
  void Elapsed(const std::int32_t& v) {
    w_.WriteInt16(static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)));
  }
  // A length byte and the bytes; a text longer than 10 bytes throws
  // std::length_error.
  void Text(const std::string& t);
  void Marks(const std::array<std::int8_t, 9>& marks) {
    for (std::int8_t m : marks) w_.WriteInt8(m);
  }
  void Magic(const char* magic) { w_.Write(magic); }
  platform::Bytes Take() { return w_.Data(); }

 private:
  platform::BinaryWriter w_;
};

// Reads the fields of a record in file order. A file that ends early throws
// platform::EndOfStream, a text length outside 0..10 throws Refused.
class FileReader {
 public:
  struct Refused {};
  explicit FileReader(const platform::Bytes& data) : r_(data) {}
  void Bool(bool& v) { v = r_.ReadBoolean(); }
  void I8(std::int8_t& v) { v = r_.ReadInt8(); }
  void Field(bool& v) { Bool(v); }
  void Field(std::int8_t& v) { I8(v); }
  // The elapsed time comes back unsigned, 0 to 65535.
  void Elapsed(std::int32_t& v) { v = r_.ReadUInt16(); }
  void Text(std::string& t);
  void Marks(std::array<std::int8_t, 9>& marks) {
    for (std::int8_t& m : marks) m = r_.ReadInt8();
  }
  bool MagicIs(const char* magic) { return r_.Read(6) == magic; }

 private:
  platform::BinaryReader r_;
};

// The header record: difficulty, the board size when the kind stores it,
// elapsed time, state.
template <class Layout, class IO, class Header>
void HeaderRecord(IO& io, Header& h) {
  io.I8(h.Difficulty);
  if constexpr (Layout::kSizes) {
    io.I8(h.LastRow);
    io.I8(h.LastCol);
  }
  io.Elapsed(h.Elapsed);
  io.I8(h.State);
}

// The rows and columns of squares a file stores.
template <class Layout>
int RowsOf(const FileHeader& h) {
  if constexpr (Layout::kSizes)
    return h.LastRow + 1;
  else
    return Layout::Rows(h);
}
template <class Layout>
int ColsOf(const FileHeader& h) {
  if constexpr (Layout::kSizes)
    return h.LastCol + 1;
  else
    return Layout::Cols(h);
}

// A square record: the kind's prefix, then the shared tail (entry, text,
// marks 1..9).
template <class Layout, class IO, class Square>
void SquareRecord(IO& io, Square& s) {
  Layout::Fields([&io](auto& field) { io.Field(field); }, s);
  io.I8(s.Value);
  io.Text(s.Text);
  io.Marks(s.Marks);
}

// Builds the bytes of a file. Throws std::length_error for a text longer
// than 10 bytes or a square count that does not match the header.
template <class Layout>
platform::Bytes Encode(const FilePuzzleOf<typename Layout::Square>& p) {
  FileHeader h = p.Header;
  const int rows = RowsOf<Layout>(h), cols = ColsOf<Layout>(h);
  if (rows < 1 || cols < 1 || p.Squares.size() != std::size_t(rows) * std::size_t(cols))
    throw std::length_error("square count does not match the header");
  FileWriter w;
  w.Magic(Layout::kMagic);
  HeaderRecord<Layout>(w, h);
  for (typename Layout::Square s : p.Squares) {
    SquareRecord<Layout>(w, s);
    platform::Yield();
  }
  return w.Take();
}

// Decodes a whole file. On Ok, out holds the puzzle; otherwise out is left as
// it was. The header and every square must pass the kind's validator. A
// stored entry of 0 comes back as -1 (empty), and a text that holds anything
// but the digits 1..9 comes back empty. Bytes after the last square are
// ignored.
template <class Layout>
ReadStatus Decode(const platform::Bytes& data, FilePuzzleOf<typename Layout::Square>& out) {
  try {
    FileReader r(data);
    if (!r.MagicIs(Layout::kMagic)) return ReadStatus::WrongMagic;
    FilePuzzleOf<typename Layout::Square> p;
    HeaderRecord<Layout>(r, p.Header);
    if (const ReadStatus st = StatusOf(Layout::HeaderOk(p.Header)); st != ReadStatus::Ok) return st;
    const int rows = RowsOf<Layout>(p.Header), cols = ColsOf<Layout>(p.Header);
    p.Squares.reserve(std::size_t(rows) * std::size_t(cols));
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) {
        typename Layout::Square s;
        SquareRecord<Layout>(r, s);
        s.Value = play::EntryRead(s.Value);
        if (!play::TextOfDigits(s.Text)) s.Text.clear();
        if (const ReadStatus st = StatusOf(Layout::SquareOk(s, row, col, p.Header)); st != ReadStatus::Ok) return st;
        p.Squares.push_back(std::move(s));
        platform::Yield();
      }
    }
    out = std::move(p);
    return ReadStatus::Ok;
  } catch (const platform::EndOfStream&) {
    return ReadStatus::Damaged;
  } catch (const FileReader::Refused&) {
    return ReadStatus::Damaged;
  }
}

// The digits 1 to 9 whose mark is exactly 1, ascending, without separators.
std::string TextFromMarks(const std::array<std::int8_t, 9>& marks);
// Sets marks to 1 for each digit 1 to 9 found anywhere in text, 0 otherwise.
std::array<std::int8_t, 9> MarksFromText(const std::string& text);

// Suggested names: "Sudoku_Easy_12.dat", "Futoshiki_Hard_G7_4.dat"; a
// difficulty outside 0 to 2 gives no difficulty word ("3.dat", "_G9_0.dat").
std::string SudokuFileName(int difficulty, std::int32_t fileSaveId);
std::string FutoshikiFileName(int difficulty, int lastCol, std::int32_t fileSaveId);
// The name of a kind whose boards have rows and columns of their own:
// "Kakuro_Easy_R8_C8_5.dat" for kind "Kakuro", 8 rows, 8 columns, number 5;
// "_R8_C8_5.dat" for a difficulty outside 0 to 2.
std::string RowsColsFileName(const char* kind, int difficulty, int rows, int cols, std::int32_t fileSaveId);

// ---- Dialogs and messages ----

// Shows the save dialog proposing the name. When the user confirms a file,
// raises fileSaveId by one and writes what encode builds through a temporary
// file renamed over the chosen one, so a failed save leaves an existing file
// as it was. Every failure shows "Error while writing puzzle file." with
// "Puzzle file has not been written: " and the reason ("No space left on
// device", "Permission denied", "not a regular file"); nothing leaves this
// function.
void SaveWithDialog(const std::string& proposedName, std::int32_t& fileSaveId,
                    const std::function<platform::Bytes()>& encode);

// Shows the write-failure message with its reason (none when empty).
void ReportWriteFailure(const std::string& why);

// Makes texts and marks agree (agree(square)) on every square of rows
// 0..lastRow and columns 0..lastCol of the live board, so that the file
// serves either input mode (even when the save is then cancelled), then
// saves as SaveWithDialog does. A failure while agreeing shows the
// write-failure message and saves nothing.
template <class Board, class Agree>
void AgreeAndSave(Board& board, int lastRow, int lastCol, Agree agree, const std::string& proposedName,
                  std::int32_t& fileSaveId, const std::function<platform::Bytes()>& encode) {
  try {
    for (int r = 0; r <= lastRow; ++r) {
      for (int c = 0; c <= lastCol; ++c) {
        agree(board[r][c]);
        platform::Yield();
      }
      platform::Yield();
    }
  } catch (const std::exception& e) {
    ReportWriteFailure(e.what());
    return;
  } catch (...) {
    ReportWriteFailure("");
    return;
  }
  SaveWithDialog(proposedName, fileSaveId, encode);
}

// The header fields a file carries, from and into a kind's header record
// (whose other fields, such as Kakuro's Symmetric, stay as they are).
template <class Info>
FileHeader HeaderOf(const Info& info) {
  FileHeader h;
  h.Difficulty = info.Difficulty;
  h.LastRow = info.LastRow;
  h.LastCol = info.LastCol;
  h.Elapsed = info.Elapsed;
  h.State = info.State;
  return h;
}
template <class Info>
void InstallHeader(Info& info, const FileHeader& h) {
  info.Difficulty = h.Difficulty;
  info.LastRow = h.LastRow;
  info.LastCol = h.LastCol;
  info.Elapsed = h.Elapsed;
  info.State = h.State;
}

// The puzzle in play as a file carries it: the header of info and rows
// 0..LastRow, columns 0..LastCol of the board, each square as toSquare makes
// it.
template <class Puzzle, class Info, class Board, class ToSquare>
Puzzle ToFilePuzzleOf(const Info& info, const Board& board, ToSquare toSquare) {
  Puzzle p;
  p.Header = HeaderOf(info);
  for (int r = 0; r <= info.LastRow; ++r) {
    for (int c = 0; c <= info.LastCol; ++c) {
      p.Squares.push_back(toSquare(board[r][c]));
      platform::Yield();
    }
    platform::Yield();
  }
  return p;
}

// Shows the open dialog and reads the chosen file whole into data when it
// holds at most platform::kMostReadBytes. Otherwise data is nullopt and
// status says why: TooLarge for a larger file (which is not read), Damaged
// for one that cannot be read. False when the dialog was cancelled.
bool ChooseAndRead(std::optional<platform::Bytes>& data, ReadStatus& status);
// Shows the message for a file that was refused.
void ReportReadFailure(ReadStatus status);

// Shows the open dialog and decodes the chosen file whole. Returns the puzzle
// only when the decoder accepted the whole file; nullopt when the dialog was
// cancelled (no message) or the file was refused: "Error reading puzzle
// file." for a wrong magic, a refused square or a file beyond the bound on
// reads (platform::kMostReadBytes; such a file is refused from its size,
// unread), "Error occurred while reading puzzle file." for anything else.
// Nothing leaves this function.
template <class Square>
std::optional<FilePuzzleOf<Square>> LoadWithDialog(ReadStatus (*decode)(const platform::Bytes&,
                                                                        FilePuzzleOf<Square>&)) {
  std::optional<platform::Bytes> data;
  ReadStatus status = ReadStatus::Damaged;
  if (!ChooseAndRead(data, status)) return std::nullopt;
  try {
    FilePuzzleOf<Square> p;
    if (data) status = decode(*data, p);
    if (status == ReadStatus::Ok) return p;
  } catch (...) {
    status = ReadStatus::Damaged;
  }
  ReportReadFailure(status);
  return std::nullopt;
}

// ---- Board squares and their file records ----

template <class Square>
std::array<std::int8_t, 9> MarksOf(const Square& sq) {
  std::array<std::int8_t, 9> m{};
  for (int d = 1; d <= 9; ++d) m[std::size_t(d - 1)] = sq.Small.Get(d);
  return m;
}

// One field's value converted to the type of the other.
inline constexpr auto kAssignField = [](auto& to, const auto& from) {
  to = static_cast<std::remove_cvref_t<decltype(to)>>(from);
};

// A board square as the file of a layout carries it: the layout's own
// fields, the entry, the text and the marks 1..9.
template <class Layout, class Square>
typename Layout::Square ToRecord(const Square& sq) {
  typename Layout::Square f;
  Layout::Fields(kAssignField, f, sq);
  f.Value = static_cast<std::int8_t>(sq.Value);
  f.Text = sq.ThisText.Get();
  f.Marks = MarksOf(sq);
  return f;
}

// Installs what a file carries; the square's other fields (Small(0), Spare,
// the fields the layout leaves out) keep what they held.
template <class Layout, class Square>
void FromRecord(Square& sq, const typename Layout::Square& f) {
  Layout::Fields(kAssignField, sq, f);
  sq.Value = f.Value;
  sq.ThisText.Set(f.Text);
  for (int d = 1; d <= 9; ++d) sq.Small.Set(d, f.Marks[std::size_t(d - 1)]);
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

// The same on a board of sums and squares to fill (Kakuro, Hexagon): in
// mouse mode only a square to fill (of colour white) takes its text from its
// entry or its marks; in keyboard mode every square that is no sum (of
// colour black) and holds no entry takes its marks from its text.
template <class Square>
void AgreeSumBoardSquare(Square& sq, bool keyboardMode, int black, int white) {
  if (!keyboardMode) {
    if (sq.Colour == white) AgreeTextAndMarks(sq, false);
  } else if (sq.Colour != black && sq.Value <= 0) {
    const std::array<std::int8_t, 9> m = MarksFromText(sq.ThisText.Get());
    for (int d = 1; d <= 9; ++d) sq.Small.Set(d, m[std::size_t(d - 1)]);
  }
}

// ---- Boards of sums and squares to fill (Kakuro, Hexagon) ----

// The puzzle file of such a board, written once over the facts of its kind:
// its file layout, its play state (board, input mode, file number), its
// header record, the colours of sums and of squares to fill, the suggested
// name FileName(difficulty, lastRow, lastCol, fileSaveId), and what a loaded
// board works out that the file leaves out (NothingAfterLoad: nothing).
inline void NothingAfterLoad() {}
template <class Layout, auto& State, auto& Info, auto FileName, int kBlack, int kWhite,
          void (*AfterLoad)() = NothingAfterLoad>
struct SumBoardFile {
  using Record = typename Layout::Square;
  using Puzzle = FilePuzzleOf<Record>;

  // The bytes of a file, and a file decoded (see PuzzleFile::Encode,
  // PuzzleFile::Decode).
  static platform::Bytes Encode(const Puzzle& p) { return PuzzleFile::Encode<Layout>(p); }
  static ReadStatus Decode(const platform::Bytes& data, Puzzle& out) { return PuzzleFile::Decode<Layout>(data, out); }

  // The current header and the board in use as a file carries them.
  static Puzzle ToFilePuzzle() {
    return ToFilePuzzleOf<Puzzle>(Info, State.Puzzle, [](const auto& sq) { return ToRecord<Layout>(sq); });
  }

  // Makes texts and marks agree on the board in use (in mouse mode a square
  // to fill takes its text as its entry or its marks; in keyboard mode the
  // marks of a square that is no sum and holds no entry become the digits of
  // its text), even when the save is then cancelled; shows the save dialog
  // and, when a name is confirmed, raises State.FileSaveId and writes the
  // file through a temporary file. Reports its own failures.
  static void WriteToFile() {
    AgreeAndSave(
        State.Puzzle, Info.LastRow, Info.LastCol,
        [](auto& sq) { AgreeSumBoardSquare(sq, State.KeyboardMode, kBlack, kWhite); },
        FileName(Info.Difficulty, Info.LastRow, Info.LastCol, State.FileSaveId), State.FileSaveId,
        [] { return Encode(ToFilePuzzle()); });
  }

  // Shows the open dialog and installs the chosen file's puzzle into the
  // header and rows 0..LastRow, columns 0..LastCol of the board; the squares
  // beyond the loaded board hold nothing, so that no list, move or scan over
  // the arrays meets a square of the puzzle that was there before. True when
  // a puzzle was installed; false when cancelled, refused or unreadable
  // (board and header untouched). Reports its own failures.
  static bool ReadFromFile() {
    std::optional<Puzzle> p = LoadWithDialog(&Decode);
    if (!p) return false;
    InstallHeader(Info, p->Header);
    std::size_t i = 0;
    for (int r = 0; r < State.Puzzle.Count(); ++r) {
      for (int c = 0; c < State.Puzzle[r].Count(); ++c) {
        auto& sq = State.Puzzle[r][c];
        if (r <= Info.LastRow && c <= Info.LastCol) {
          FromRecord<Layout>(sq, p->Squares[i++]);
        } else {
          sq = {};
          sq.Value = records::ValueEmpty;
        }
      }
      platform::Yield();
    }
    AfterLoad();
    return true;
  }
};

}  // namespace PuzzleFile
