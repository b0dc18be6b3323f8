#include "shell/Preferences.h"

#include <cmath>
#include <exception>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/FutoshikiStarter.h"
#include "engines/latin/LibraryUsage.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/latin/SudokuStarter.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "engines/sums/Starters.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiFile.h"
#include "play/futoshiki/FutoshikiValidate.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonFile.h"
#include "play/hexagon/HexagonValidate.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroFile.h"
#include "play/kakuro/KakuroValidate.h"
#include "play/shared/Validation.h"
#include "engines/sums/KakuroRunHeads.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuFile.h"
#include "play/sudoku/SudokuValidate.h"
#include "shell/FrameLayout.h"

namespace Preferences {

static_assert(MainFontMax == shell::kButtonHeight, "the main text fits the height of a right-hand button");

std::int32_t MainFont = 14;
double Sin60 = 0;
double Tan60 = 0;
platform::Random* RndNum = nullptr;

std::int32_t FormHeight = 0;
std::int32_t FormWidth = 0;
std::int32_t FormTop = 0;
std::int32_t FormLeft = 0;
std::int32_t nPrintPages = 0;
bool PrintAnswers = false;
bool PrintPartial = false;

namespace {

std::function<void()> g_captureGeometry;

// ---- the file's layout -----------------------------------------------------
//
// The sections below describe the file once, field by field; a reader fills
// each field from the stream and a writer puts each field on it.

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
  void Entry(T& field) { field = play::EntryRead<T>(in_.ReadInt8()); }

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
    if (s.size() > static_cast<std::size_t>(play::kMaxSquareText)) s.resize(play::kMaxSquareText);
    if (!play::TextOfDigits(s)) s.clear();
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

// A grid size of rows 0..lastRow and columns 0..lastCol that lies on a
// board of rows 0..maxLastRow and columns 0..maxLastCol.
template <typename Info>
bool WithinBoard(const Info& info, int maxLastRow, int maxLastCol) {
  return play::Within(info.LastRow, 0, maxLastRow) && play::Within(info.LastCol, 0, maxLastCol);
}

template <typename IO>
void CommonSection(IO& io) {
  io.I16(FormHeight);
  io.I16(FormWidth);
  io.I16(FormTop);
  io.I16(FormLeft);
  io.I16(MainFont);
  io.I16(nPrintPages);
  io.Bool(PrintAnswers);
  io.Bool(PrintPartial);
}

// Each square of rows 0..lastRow and columns 0..lastCol, row by row.
template <typename Board, typename Fn>
void EachSquare(Board& board, int lastRow, int lastCol, Fn fn) {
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

// A kind's section: file number, input mode, difficulty, the board size of
// a kind whose size varies, Kakuro's symmetry flag (the others have none),
// elapsed time and state; then the squares of the board, each followed by
// the kind's extra fields.
template <typename Layout, typename IO, typename State, typename Info, typename Extra>
void KindSection(IO& io, State& state, Info& info, int maxLastRow, int maxLastCol, bool* symmetric, Extra extra) {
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
  EachSquare(state.Puzzle, lastRow, lastCol, [&io, &extra](auto& sq) {
    SquareRecord<Layout>(io, sq);
    extra(io, sq);
  });
}

// No fields beyond the ones a puzzle file lists.
struct NoExtra {
  template <typename IO, typename Square>
  void operator()(IO&, Square&) const {}
};

template <typename IO>
void SudokuSection(IO& io) {
  KindSection<Sudoku::FileLayout>(io, Sudoku::State, SudokuCreate::SudokuInfo, Sudoku::LastIdx, Sudoku::LastIdx,
                                  nullptr, NoExtra{});
}

template <typename IO>
void KakuroSection(IO& io) {
  auto& info = KakuroCreate::KakuroInfo;
  KindSection<Kakuro::FileLayout>(io, Kakuro::State, info, Kakuro::MaxLastRow, Kakuro::MaxLastCol, &info.Symmetric,
                                  [](IO& out, Kakuro::TSolveSquare& sq) {
                                    // The run heads, which a puzzle file leaves out.
                                    out.I8(sq.DownClueRow);
                                    out.I8(sq.AcrossClueCol);
                                  });
}

template <typename IO>
void FutoshikiSection(IO& io) {
  KindSection<Futoshiki::FileLayout>(io, Futoshiki::State, FutoshikiCreate::FutoshikiInfo, Futoshiki::LastIdx,
                                     Futoshiki::LastIdx, nullptr, NoExtra{});
}

template <typename IO>
void HexagonSection(IO& io) {
  KindSection<Hexagon::FileLayout>(io, Hexagon::State, HexagonCreate::HexagonInfo, Hexagon::MaxLastRow,
                                   Hexagon::MaxLastCol, nullptr, NoExtra{});
}

template <typename IO>
void FlagsSection(IO& io) {
  auto& used = LatinCommon::LibraryUsage;
  for (int i = 1; i < records::LibraryFlagCount; ++i) {
    io.Bool(used.SudEasyUsed[i]);
    io.Bool(used.SudHardUsed[i]);
    io.Bool(used.FutEasyUsed[0][i]);
    io.Bool(used.FutEasyUsed[1][i]);
    io.Bool(used.FutHardUsed[0][i]);
    io.Bool(used.FutHardUsed[1][i]);
    io.Bool(used.FutHardUsed[2][i]);
    platform::Yield();
  }
}

// The whole file, section by section in its order.
template <typename IO>
void AllSections(IO& io) {
  CommonSection(io);
  SudokuSection(io);
  KakuroSection(io);
  FutoshikiSection(io);
  HexagonSection(io);
  FlagsSection(io);
}

// ---- validation helpers --------------------------------------------------

bool Outside(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v < lo || hi < v; }

}  // namespace

void SetWindowGeometrySource(std::function<void()> capture) { g_captureGeometry = std::move(capture); }

Geometry DefaultGeometry(const ScreenArea& a) {
  Geometry g{};
  if (a.Height >= 700 && a.Width >= 1000) {
    g.Width = 1000;
    g.Height = 678;
  } else if (a.Height >= 650 && a.Width >= 900) {
    g.Width = 900;
    g.Height = 628;
  } else if (a.Height >= 600 && a.Width >= 800) {
    g.Width = 800;
    g.Height = 578;
  } else {
    g.Width = 800;
    g.Height = 558;
  }
  g.Top = static_cast<std::int32_t>(std::trunc(a.Top + (a.Height - g.Height) / 2.0));
  g.Left = static_cast<std::int32_t>(std::trunc(a.Left + (a.Width - g.Width) / 2.0));
  return g;
}

namespace {

// ---- the parts of the settings ----------------------------------------------
//
// The window (with the text size) and each kind's puzzle are kept or put back
// to their defaults on their own: a file that is cut short or damaged in one
// part loses only that part.

void InitializeWindow() {
  Geometry g = DefaultGeometry(MainScreenArea());
  FormWidth = g.Width;
  FormHeight = g.Height;
  FormTop = g.Top;
  FormLeft = g.Left;
  MainFont = 14;
}

// A kind's demo puzzle at Easy, on a board of rows and columns 0..last when
// its size varies; a fresh clock, in play, unpaused, nothing selected, no
// check showing.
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

void InitializeSudoku() {
  InitializeKind(SudokuCreate::SudokuInfo, Sudoku::State, Sudoku::LastIdx, SudokuCreate::GetDemo);
}
void InitializeKakuro() { InitializeKind(KakuroCreate::KakuroInfo, Kakuro::State, 7, KakuroCreate::GetDemo); }
void InitializeFutoshiki() {
  InitializeKind(FutoshikiCreate::FutoshikiInfo, Futoshiki::State, 4, FutoshikiCreate::GetDemo);
}
void InitializeHexagon() { InitializeKind(HexagonCreate::HexagonInfo, Hexagon::State, 9, HexagonCreate::GetDemo); }

bool CheckWindow() {
  if (Outside(FormHeight, WindowMinHeight, WindowMaxHeight)) return false;
  if (Outside(FormWidth, WindowMinWidth, WindowMaxWidth)) return false;
  if (FormTop < 0) FormTop = 0;
  if (WindowMaxHeight < FormTop) return false;
  if (FormLeft < 0) FormLeft = 0;
  if (WindowMaxWidth < FormLeft) return false;
  // Every layout fits its texts by trying sizes from this one down, so a
  // size far beyond the window would hold up each layout for long.
  if (Outside(MainFont, 0, MainFontMax)) return false;
  return true;
}

// Each kind's header and squares pass the kind's validator, the one its
// puzzle-file reader uses too: a puzzle kept here is one the player can save
// to a file and load back.
bool CheckSudoku() {
  return Sudoku::HeaderOk(SudokuCreate::SudokuInfo) &&
         play::EverySquare(Sudoku::State.Puzzle, Sudoku::LastIdx, Sudoku::LastIdx,
                           [](const auto& sq, int, int) { return Sudoku::SquareOk(sq); });
}

bool CheckKakuro() {
  const auto& info = KakuroCreate::KakuroInfo;
  return Kakuro::HeaderOk(info) &&
         play::EverySquare(Kakuro::State.Puzzle, info.LastRow, info.LastCol,
                           [](const auto& sq, int r, int c) { return Kakuro::SquareOk(sq, r, c); });
}

bool CheckFutoshiki() {
  const auto& info = FutoshikiCreate::FutoshikiInfo;
  return Futoshiki::HeaderOk(info) &&
         play::EverySquare(Futoshiki::State.Puzzle, info.LastRow, info.LastCol, [&](const auto& sq, int r, int c) {
           return Futoshiki::SquareOk(sq, r, c, info.LastRow, info.LastCol);
         });
}

bool CheckHexagon() {
  const auto& info = HexagonCreate::HexagonInfo;
  return Hexagon::HeaderOk(info) && play::EverySquare(Hexagon::State.Puzzle, info.LastRow, info.LastCol,
                                                      [](const auto& sq, int, int) { return Hexagon::SquareOk(sq); });
}

// A part of the settings: the sections it is read from, its validation and
// its defaults.
struct Part {
  void (*read)(SettingsReader&);
  bool (*check)();
  void (*defaults)();
};

// In the file's order; the library usage flags follow the last part.
const Part kParts[] = {
    {&CommonSection<SettingsReader>, &CheckWindow, &InitializeWindow},
    {&SudokuSection<SettingsReader>, &CheckSudoku, &InitializeSudoku},
    {&KakuroSection<SettingsReader>, &CheckKakuro, &InitializeKakuro},
    {&FutoshikiSection<SettingsReader>, &CheckFutoshiki, &InitializeFutoshiki},
    {&HexagonSection<SettingsReader>, &CheckHexagon, &InitializeHexagon},
};
constexpr std::size_t kKakuroPart = 2;

}  // namespace

void Initialize() {
  for (const Part& p : kParts) p.defaults();
}

bool CheckPreferences() {
  for (const Part& p : kParts)
    if (!p.check()) return false;
  return true;
}

platform::FolderItem SettingsFile() {
  platform::FolderItem folder = platform::ConfigFolder();
  if (!folder.IsValid()) return platform::FolderItem();
  return folder.Child(SettingsFileName);
}

platform::Bytes EncodePreferences() {
  SettingsWriter w;
  AllSections(w);
  return w.Take();
}

void ReadPreferencesFrom(const std::optional<platform::Bytes>& data) {
  if (!data) {
    Initialize();
    return;
  }
  // Read part by part; a part counts only when it was read whole. A file
  // that ends early, or whose grid size would leave a board, ends the
  // reading: what follows is missing.
  constexpr std::size_t kCount = std::size(kParts);
  bool whole[kCount] = {};
  try {
    SettingsReader r(*data);
    for (std::size_t i = 0; i < kCount; ++i) {
      kParts[i].read(r);
      whole[i] = true;
    }
    FlagsSection(r);
  } catch (const platform::EndOfStream&) {
  } catch (const SizeOutOfBoard&) {
  }
  // Each part read whole that passes its validation is kept; each other part
  // takes its defaults.
  bool kept[kCount] = {};
  for (std::size_t i = 0; i < kCount; ++i) {
    kept[i] = whole[i] && kParts[i].check();
    if (!kept[i]) kParts[i].defaults();
  }
  // Play indexes the board by the run heads; work them out from the layout
  // rather than trusting the stored ones.
  if (kept[kKakuroPart])
    Kakuro::SetRunHeads(Kakuro::State.Puzzle, KakuroCreate::KakuroInfo.LastRow, KakuroCreate::KakuroInfo.LastCol);
}

void ReadPreferences() {
  platform::FolderItem file = SettingsFile();
  if (!file.IsValid()) {
    Initialize();
    return;
  }
  ReadPreferencesFrom(file.ReadAll());
}

void WritePreferences() {
  platform::FolderItem file = SettingsFile();
  if (!file.IsValid()) return;
  if (g_captureGeometry) g_captureGeometry();
  // Written whole, then put in place of the old file; a failure leaves the
  // old file untouched and is not reported. Nothing here may keep the
  // program from quitting.
  platform::Bytes bytes;
  try {
    bytes = EncodePreferences();
  } catch (const std::exception&) {
    return;
  }
  file.WriteReplacing(bytes);
}

}  // namespace Preferences
