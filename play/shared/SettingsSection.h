#pragma once
// A kind's section of the settings file: its puzzle in progress, described
// once field by field. A reader fills each field from the stream and a writer
// puts each field on it, so the two never drift apart. Each kind gives its
// section as a SettingsPart (play/<kind>/<Kind>Settings.h), which its
// registry entry names; the settings module reads and writes the parts in the
// order of the kinds.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/BinaryStream.h"
#include "platform/core/Threads.h"
#include "records/Records.h"
#include "play/shared/Validation.h"

namespace play {

// A settings file whose grid size would leave the board: reading stops.
struct SizeOutOfBoard {};

class SettingsReader {
 public:
  explicit SettingsReader(platform::Bytes data) : in_(std::move(data)) {}

  template <typename T>
  void I8(T& field) { field = in_.ReadInt8(); }
  template <typename T>
  void I16(T& field) { field = in_.ReadInt16(); }
  void Bool(bool& field) { field = in_.ReadBoolean(); }
  // A square's own field: a flag, or a number in a byte.
  void Field(bool& field) { Bool(field); }
  template <typename T>
  void Field(T& field) { I8(field); }
  // Elapsed seconds are kept in 16 bits and read back as 0..65535.
  template <typename T>
  void Elapsed(T& field) { field = in_.ReadUInt16(); }
  // A square's entry: 0 reads as empty, as the puzzle-file readers take it.
  template <typename T>
  void Entry(T& field) { field = EntryRead<T>(in_.ReadInt8()); }

  // A length byte and that many bytes. A length outside 0..10 never reaches
  // past the text field: a negative one reads nothing, a longer one is read
  // whole (so the next field stays in step) and its first 10 bytes kept, as
  // many as a puzzle file brings. A text of anything but the digits 1..9 is
  // cleared, as the puzzle-file reader does.
  void Text(records::TText& text) {
    int n = in_.ReadInt8();
    if (n <= 0) {
      text.Set(std::string());
      return;
    }
    std::string s = in_.Read(static_cast<std::size_t>(n));
    if (s.size() > static_cast<std::size_t>(kMaxSquareText)) s.resize(kMaxSquareText);
    if (!TextOfDigits(s)) s.clear();
    text.Set(s);
  }

  template <typename Square>
  void Marks(Square& sq) {
    for (int k = 1; k <= 9; ++k) sq.Small.Set(k, in_.ReadInt8());
    platform::Yield();
  }

  // The square loops would leave the board, or the grid size is damaged and
  // nothing after it can be trusted to be in step: stop before them.
  void BoardSize(bool outside) {
    if (outside) throw SizeOutOfBoard();
  }

 private:
  platform::BinaryReader in_;
};

class SettingsWriter {
 public:
  template <typename T>
  void I8(const T& field) { out_.WriteInt8(static_cast<std::int8_t>(field)); }  // low byte
  template <typename T>
  void I16(const T& field) { out_.WriteInt16(static_cast<std::int16_t>(field)); }  // low 16 bits
  void Bool(const bool& field) { out_.WriteBoolean(field); }
  void Field(const bool& field) { Bool(field); }
  template <typename T>
  void Field(const T& field) { I8(field); }
  template <typename T>
  void Elapsed(const T& field) { I16(field); }
  template <typename T>
  void Entry(const T& field) { I8(field); }
  void Text(const records::TText& text) {
    std::string s = text.Get();
    I8(static_cast<std::int32_t>(s.size()));
    out_.Write(s);
  }
  template <typename Square>
  void Marks(const Square& sq) {
    for (int k = 1; k <= 9; ++k) I8(sq.Small.Get(k));
    platform::Yield();
  }
  // The board itself refuses a square outside it.
  void BoardSize(bool) {}

  platform::Bytes Take() { return out_.Data(); }

 private:
  platform::BinaryWriter out_;
};

// A kind's part of the settings: its section read and written, its
// validation, its defaults, and what follows once a section read from the
// file was kept (nullptr: nothing).
struct SettingsPart {
  void (*read)(SettingsReader&);
  void (*write)(SettingsWriter&);
  bool (*check)();
  void (*defaults)();
  void (*kept)();
};

// The part of a kind whose section Section::Describe(io) gives, for a
// reader and a writer alike.
template <class Section>
constexpr SettingsPart SettingsPartOf(bool (*check)(), void (*defaults)(), void (*kept)() = nullptr) {
  return {[](SettingsReader& r) { Section::Describe(r); }, [](SettingsWriter& w) { Section::Describe(w); }, check,
          defaults, kept};
}

// A grid size of rows 0..lastRow and columns 0..lastCol that lies on a
// board of rows 0..maxLastRow and columns 0..maxLastCol.
template <typename Info>
bool WithinBoard(const Info& info, int maxLastRow, int maxLastCol) {
  return Within(info.LastRow, 0, maxLastRow) && Within(info.LastCol, 0, maxLastCol);
}

// Each square of rows 0..lastRow and columns 0..lastCol, row by row.
template <typename Board, typename Fn>
void EachSettingsSquare(Board& board, int lastRow, int lastCol, Fn fn) {
  for (int row = 0; row <= lastRow; ++row) {
    for (int col = 0; col <= lastCol; ++col) {
      fn(board[row][col]);
      platform::Yield();
    }
    platform::Yield();
  }
}

// A square as the settings keep it: the kind's own fields as its puzzle
// file lists them, then the entry, the marks, the text and the spare byte.
template <typename Layout, typename IO, typename Square>
void SquareRecord(IO& io, Square& sq) {
  Layout::Fields([&io](auto& field) { io.Field(field); }, sq);
  io.Entry(sq.Value);
  io.Marks(sq);
  io.Text(sq.ThisText);
  io.I8(sq.Spare);
}

// No fields beyond the ones a puzzle file lists.
struct NoExtra {
  template <typename IO, typename Square>
  void operator()(IO&, Square&) const {}
};

// A kind's section: file number, input mode, difficulty, the board size of
// a kind whose size varies, the symmetry flag of a kind that keeps one,
// elapsed time and state; then the squares of the board, each followed by
// the kind's extra fields.
template <typename Layout, typename IO, typename State, typename Info, typename Extra = NoExtra>
void KindSection(IO& io, State& state, Info& info, int maxLastRow, int maxLastCol, bool* symmetric = nullptr,
                 Extra extra = {}) {
  constexpr bool kSized = requires { info.LastRow; };
  io.I16(state.FileSaveId);
  io.Bool(state.KeyboardMode);
  io.I8(info.Difficulty);
  if constexpr (kSized) {
    io.I8(info.LastRow);
    io.I8(info.LastCol);
  }
  if (symmetric) io.Bool(*symmetric);
  io.Elapsed(info.Elapsed);
  io.I8(info.State);
  int lastRow = maxLastRow, lastCol = maxLastCol;
  if constexpr (kSized) {
    io.BoardSize(!WithinBoard(info, maxLastRow, maxLastCol));
    lastRow = info.LastRow;
    lastCol = info.LastCol;
  }
  EachSettingsSquare(state.Puzzle, lastRow, lastCol, [&io, &extra](auto& sq) {
    SquareRecord<Layout>(io, sq);
    extra(io, sq);
  });
}

// A kind's defaults: its demo puzzle at Easy, on a board of rows and columns
// 0..last when its size varies; a fresh clock, in play, unpaused, nothing
// selected, no check showing.
template <typename Info, typename State, typename Board>
void InitializeKind(Info& info, State& state, int last, void (*getDemo)(std::int32_t, Board&)) {
  info.Difficulty = records::DiffEasy;
  if constexpr (requires { info.LastRow; }) {
    info.LastCol = static_cast<std::int8_t>(last);
    info.LastRow = static_cast<std::int8_t>(last);
  }
  getDemo(info.Difficulty, state.Puzzle);
  info.Elapsed = 0;
  info.State = records::StatePlaying;
  state.Fresh();
}

}  // namespace play
