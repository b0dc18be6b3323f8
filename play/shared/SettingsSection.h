#pragma once
// A kind's section of the settings file: its puzzle in progress, described
// once field by field. A reader fills each field from the stream and a writer
// puts each field on it, so the two never drift apart. Each kind gives its
// section as a SettingsPart (play/<kind>/<Kind>Settings.h), which its
// registry entry names; the settings module reads and writes the parts in the
// order of the kinds.
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/BinaryStream.h"
#include "platform/core/Threads.h"
#include "records/BoardSizes.h"
#include "records/Records.h"
#include "play/shared/PlayState.h"
#include "play/shared/PuzzleFileCommon.h"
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
// validation, its defaults, what follows once a section read from the file
// was kept (nullptr: nothing), and whether what was read is just what the
// defaults give (nullptr: never).
struct SettingsPart {
  void (*read)(SettingsReader&);
  void (*write)(SettingsWriter&);
  bool (*check)();
  void (*defaults)();
  void (*kept)();
  bool (*asDefaults)();
};

// A square's text holds no more than a puzzle file carries.
static_assert(std::tuple_size_v<decltype(records::TText::bytes)> == std::size_t(kMaxSquareText));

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

// What a kind keeps beyond the fields its puzzle file lists: nothing. A kind
// that keeps more gives a record of its own with the same members.
struct NoSettingsExtras {
  // The symmetry flag kept after the board size, or nullptr for none.
  static bool* Symmetric() { return nullptr; }
  // The fields kept after each square's record.
  template <typename IO, typename Square>
  static void Fields(IO&, Square&) {}
  // What follows once a section read from the file was kept.
  static void Kept() {}
};

// A kind's part of the settings, from its facts: the layout of its puzzle
// file (whose fields and validators the settings share), its state record,
// its header record, its size table and its demo puzzles.
//
// The section: file number, input mode, difficulty, the board size of a kind
// whose size varies, the symmetry flag of a kind that keeps one, elapsed
// time and state; then the squares of the board (the header's size for a
// kind whose size varies, else the largest board), each followed by the
// kind's extra fields. The check: the header and
// each square pass the validators the puzzle-file reader uses too, so a
// puzzle kept here is one the player can save to a file and load back. The
// defaults: the demo puzzle at Easy on the smallest board (the first print
// size), a fresh clock, in play, in mouse mode, unpaused, nothing selected,
// no check showing; the file counter stays as it is.
template <class Layout, auto& State, auto& Info, auto& Sizes, auto GetDemo, class Extras = NoSettingsExtras>
struct KindSettings {
  static constexpr bool kSized = requires { Info.LastRow; };

  template <typename IO>
  static void Head(IO& io) {
    io.I16(State.FileSaveId);
    io.Bool(State.KeyboardMode);
    io.I8(Info.Difficulty);
    if constexpr (kSized) {
      io.I8(Info.LastRow);
      io.I8(Info.LastCol);
    }
    if (bool* symmetric = Extras::Symmetric()) io.Bool(*symmetric);
    io.Elapsed(Info.Elapsed);
    io.I8(Info.State);
  }

  template <typename IO, typename Square>
  static void SquareOf(IO& io, Square& sq) {
    SquareRecord<Layout>(io, sq);
    Extras::Fields(io, sq);
  }

  template <typename IO>
  static void Describe(IO& io) {
    Head(io);
    records::BoardSize last = Sizes.Largest();
    if constexpr (kSized) {
      io.BoardSize(!WithinBoard(Info, last.lastRow, last.lastCol));
      last = {Info.LastRow, Info.LastCol};
    }
    EachSettingsSquare(State.Puzzle, last.lastRow, last.lastCol, [&io](auto& sq) { SquareOf(io, sq); });
  }

  static bool Check() {
    if (!Accepted(Layout::HeaderOk(Info))) return false;
    records::BoardSize last = Sizes.Largest();
    if constexpr (kSized) last = {Info.LastRow, Info.LastCol};
    return EverySquare(State.Puzzle, last.lastRow, last.lastCol,
                       [](const auto& sq, int r, int c) { return Accepted(Layout::SquareOk(sq, r, c, Info)); });
  }

  static void Defaults() {
    Info.Difficulty = records::DiffEasy;
    if constexpr (kSized) {
      const records::BoardSize demo = Sizes.PrintBoard(0);
      Info.LastRow = static_cast<std::int8_t>(demo.lastRow);
      Info.LastCol = static_cast<std::int8_t>(demo.lastCol);
    }
    GetDemo(Info.Difficulty, State.Puzzle);
    Info.Elapsed = 0;
    Info.State = records::StatePlaying;
    State.KeyboardMode = false;
    State.Fresh();
  }

  // The section as it stands is the one the defaults give, but for the file
  // counter: the starter that no run has shown yet (a shown one has its
  // first layout's marks, entries, a clock or another mode). The section is
  // left as it was.
  static bool AsDefaults() {
    SettingsWriter now;
    Describe(now);
    const auto board = State.Puzzle;
    const auto info = Info;
    const KindState kind = State;
    Defaults();
    State.FileSaveId = kind.FileSaveId;
    SettingsWriter fresh;
    Describe(fresh);
    const bool same = now.Take() == fresh.Take();
    State.Puzzle = board;
    Info = info;
    static_cast<KindState&>(State) = kind;
    return same;
  }

  static constexpr SettingsPart kPart{[](SettingsReader& r) { Describe(r); },
                                      [](SettingsWriter& w) { Describe(w); },
                                      &Check,
                                      &Defaults,
                                      &Extras::Kept,
                                      &AsDefaults};

 private:
  // A validator's answer, a flag or a read status, says yes.
  template <typename Answer>
  static bool Accepted(Answer answer) {
    return PuzzleFile::StatusOf(answer) == PuzzleFile::ReadStatus::Ok;
  }
};

}  // namespace play
