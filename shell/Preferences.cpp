#include "shell/Preferences.h"

#include <cmath>
#include <exception>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/FutoshikiStarter.h"
#include "engines/latin/LibraryFlags.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/latin/SudokuStarter.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "engines/sums/Starters.h"
#include "platform/core/Threads.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroClues.h"
#include "play/sudoku/SudokuBoard.h"

namespace Preferences {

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

std::function<ScreenArea()> g_screenArea;
std::function<void()> g_captureGeometry;

// A stored text keeps at most this many bytes; the key fields take 9.
constexpr int kMaxStoredText = 9;

// ---- reading -------------------------------------------------------------

// A settings file whose grid size would leave the board: reading stops.
struct SizeOutOfBoard {};

class SettingsReader {
 public:
  explicit SettingsReader(platform::Bytes data) : in_(std::move(data)) {}

  std::int8_t I8() { return in_.ReadInt8(); }
  std::int16_t I16() { return in_.ReadInt16(); }
  bool Bool() { return in_.ReadBoolean(); }
  // Elapsed seconds are kept in 16 bits and read back as 0..65535.
  std::int32_t Elapsed() { return in_.ReadUInt16(); }

  // A length byte and that many bytes. A length outside 0..9 never reaches
  // past the text field: a negative one reads nothing, a longer one is read
  // whole (so the next field stays in step) and its first 9 bytes kept.
  std::string Text() {
    int n = I8();
    if (n <= 0) return std::string();
    std::string s = in_.Read(static_cast<std::size_t>(n));
    if (s.size() > static_cast<std::size_t>(kMaxStoredText)) s.resize(kMaxStoredText);
    return s;
  }

  template <typename Square>
  void Marks(Square& sq) {
    for (int k = 1; k <= 9; ++k) sq.Small.Set(k, I8());
    platform::Yield();
  }

 private:
  platform::BinaryReader in_;
};

void ReadCommon(SettingsReader& r) {
  FormHeight = r.I16();
  FormWidth = r.I16();
  FormTop = r.I16();
  FormLeft = r.I16();
  MainFont = r.I16();
  nPrintPages = r.I16();
  PrintAnswers = r.Bool();
  PrintPartial = r.Bool();
}

void ReadSudoku(SettingsReader& r) {
  using namespace Sudoku;
  auto& info = SudokuCreate::SudokuInfo;
  FileSaveId = r.I16();
  KeyboardMode = r.Bool();
  info.Difficulty = r.I8();
  info.Elapsed = r.Elapsed();
  info.State = r.I8();
  for (int row = 0; row <= LastIdx; ++row) {
    for (int col = 0; col <= LastIdx; ++col) {
      TSolveSquare& sq = SudokuPuzzle[row][col];
      sq.Fixed = r.Bool();
      sq.Solution = r.I8();
      sq.Value = r.I8();
      r.Marks(sq);
      sq.ThisText.Set(r.Text());
      sq.Spare = r.I8();
      platform::Yield();
    }
    platform::Yield();
  }
}

void ReadKakuro(SettingsReader& r) {
  using namespace Kakuro;
  auto& info = KakuroCreate::KakuroInfo;
  FileSaveId = r.I16();
  KeyboardMode = r.Bool();
  info.Difficulty = r.I8();
  info.LastRow = r.I8();
  info.LastCol = r.I8();
  info.Symmetric = r.Bool();
  info.Elapsed = r.Elapsed();
  info.State = r.I8();
  if (info.LastRow > MaxLastRow || info.LastCol > MaxLastCol) throw SizeOutOfBoard();
  for (int row = 0; row <= info.LastRow; ++row) {
    for (int col = 0; col <= info.LastCol; ++col) {
      TSolveSquare& sq = KakuroPuzzle[row][col];
      sq.Colour = r.I8();
      sq.Number = r.I8();
      sq.DownTotal = r.I8();
      sq.AcrossSeqNr = r.I8();
      sq.DownSeqNr = r.I8();
      sq.Value = r.I8();
      r.Marks(sq);
      sq.ThisText.Set(r.Text());
      sq.Spare = r.I8();
      sq.DownClueRow = r.I8();
      sq.AcrossClueCol = r.I8();
      platform::Yield();
    }
    platform::Yield();
  }
}

void ReadFutoshiki(SettingsReader& r) {
  using namespace Futoshiki;
  auto& info = FutoshikiCreate::FutoshikiInfo;
  FileSaveId = r.I16();
  KeyboardMode = r.Bool();
  info.Difficulty = r.I8();
  info.LastRow = r.I8();
  info.LastCol = r.I8();
  info.Elapsed = r.Elapsed();
  info.State = r.I8();
  if (info.LastRow > LastIdx || info.LastCol > LastIdx) throw SizeOutOfBoard();
  for (int row = 0; row <= info.LastRow; ++row) {
    for (int col = 0; col <= info.LastCol; ++col) {
      TSolveSquare& sq = FutoshikiPuzzle[row][col];
      sq.Fixed = r.Bool();
      sq.Solution = r.I8();
      sq.AcrossArrow = r.I8();
      sq.DownArrow = r.I8();
      sq.Value = r.I8();
      r.Marks(sq);
      sq.ThisText.Set(r.Text());
      sq.Spare = r.I8();
      platform::Yield();
    }
    platform::Yield();
  }
}

void ReadHexagon(SettingsReader& r) {
  using namespace Hexagon;
  auto& info = HexagonCreate::HexagonInfo;
  FileSaveId = r.I16();
  KeyboardMode = r.Bool();
  info.Difficulty = r.I8();
  info.LastRow = r.I8();
  info.LastCol = r.I8();
  info.Elapsed = r.Elapsed();
  info.State = r.I8();
  if (info.LastRow > MaxLastRow || info.LastCol > MaxLastCol) throw SizeOutOfBoard();
  for (int row = 0; row <= info.LastRow; ++row) {
    for (int col = 0; col <= info.LastCol; ++col) {
      TSolveSquare& sq = HexagonPuzzle[row][col];
      sq.Colour = r.I8();
      sq.Number = r.I8();
      sq.SeqNr = r.I8();
      sq.Value = r.I8();
      r.Marks(sq);
      sq.ThisText.Set(r.Text());
      sq.Spare = r.I8();
      platform::Yield();
    }
    platform::Yield();
  }
}

void ReadFlags(SettingsReader& r) {
  for (int i = 1; i < LibraryFlagCount; ++i) {
    SudEasyUsed[i] = r.Bool();
    SudHardUsed[i] = r.Bool();
    FutEasyUsed[0][i] = r.Bool();
    FutEasyUsed[1][i] = r.Bool();
    FutHardUsed[0][i] = r.Bool();
    FutHardUsed[1][i] = r.Bool();
    FutHardUsed[2][i] = r.Bool();
    platform::Yield();
  }
}

// ---- writing -------------------------------------------------------------

class SettingsWriter {
 public:
  void I8(std::int32_t v) { out_.WriteInt8(static_cast<std::int8_t>(v)); }  // low byte
  void I16(std::int32_t v) { out_.WriteInt16(static_cast<std::int16_t>(v)); }  // low 16 bits
  void Bool(bool v) { out_.WriteBoolean(v); }
  void Text(const records::TText& t) {
    std::string s = t.Get();
    I8(static_cast<std::int32_t>(s.size()));
    out_.Write(s);
  }
  template <typename Square>
  void Marks(const Square& sq) {
    for (int k = 1; k <= 9; ++k) I8(sq.Small.Get(k));
    platform::Yield();
  }
  platform::Bytes Take() { return out_.Data(); }

 private:
  platform::BinaryWriter out_;
};

void WriteCommon(SettingsWriter& w) {
  w.I16(FormHeight);
  w.I16(FormWidth);
  w.I16(FormTop);
  w.I16(FormLeft);
  w.I16(MainFont);
  w.I16(nPrintPages);
  w.Bool(PrintAnswers);
  w.Bool(PrintPartial);
}

void WriteSudoku(SettingsWriter& w) {
  using namespace Sudoku;
  const auto& info = SudokuCreate::SudokuInfo;
  w.I16(FileSaveId);
  w.Bool(KeyboardMode);
  w.I8(info.Difficulty);
  w.I16(info.Elapsed);
  w.I8(info.State);
  for (int row = 0; row <= LastIdx; ++row) {
    for (int col = 0; col <= LastIdx; ++col) {
      const TSolveSquare& sq = SudokuPuzzle[row][col];
      w.Bool(sq.Fixed);
      w.I8(sq.Solution);
      w.I8(sq.Value);
      w.Marks(sq);
      w.Text(sq.ThisText);
      w.I8(sq.Spare);
      platform::Yield();
    }
    platform::Yield();
  }
}

void WriteKakuro(SettingsWriter& w) {
  using namespace Kakuro;
  const auto& info = KakuroCreate::KakuroInfo;
  w.I16(FileSaveId);
  w.Bool(KeyboardMode);
  w.I8(info.Difficulty);
  w.I8(info.LastRow);
  w.I8(info.LastCol);
  w.Bool(info.Symmetric);
  w.I16(info.Elapsed);
  w.I8(info.State);
  for (int row = 0; row <= info.LastRow; ++row) {
    for (int col = 0; col <= info.LastCol; ++col) {
      const TSolveSquare& sq = KakuroPuzzle[row][col];
      w.I8(sq.Colour);
      w.I8(sq.Number);
      w.I8(sq.DownTotal);
      w.I8(sq.AcrossSeqNr);
      w.I8(sq.DownSeqNr);
      w.I8(sq.Value);
      w.Marks(sq);
      w.Text(sq.ThisText);
      w.I8(sq.Spare);
      w.I8(sq.DownClueRow);
      w.I8(sq.AcrossClueCol);
      platform::Yield();
    }
    platform::Yield();
  }
}

void WriteFutoshiki(SettingsWriter& w) {
  using namespace Futoshiki;
  const auto& info = FutoshikiCreate::FutoshikiInfo;
  w.I16(FileSaveId);
  w.Bool(KeyboardMode);
  w.I8(info.Difficulty);
  w.I8(info.LastRow);
  w.I8(info.LastCol);
  w.I16(info.Elapsed);
  w.I8(info.State);
  for (int row = 0; row <= info.LastRow; ++row) {
    for (int col = 0; col <= info.LastCol; ++col) {
      const TSolveSquare& sq = FutoshikiPuzzle[row][col];
      w.Bool(sq.Fixed);
      w.I8(sq.Solution);
      w.I8(sq.AcrossArrow);
      w.I8(sq.DownArrow);
      w.I8(sq.Value);
      w.Marks(sq);
      w.Text(sq.ThisText);
      w.I8(sq.Spare);
      platform::Yield();
    }
    platform::Yield();
  }
}

void WriteHexagon(SettingsWriter& w) {
  using namespace Hexagon;
  const auto& info = HexagonCreate::HexagonInfo;
  w.I16(FileSaveId);
  w.Bool(KeyboardMode);
  w.I8(info.Difficulty);
  w.I8(info.LastRow);
  w.I8(info.LastCol);
  w.I16(info.Elapsed);
  w.I8(info.State);
  for (int row = 0; row <= info.LastRow; ++row) {
    for (int col = 0; col <= info.LastCol; ++col) {
      const TSolveSquare& sq = HexagonPuzzle[row][col];
      w.I8(sq.Colour);
      w.I8(sq.Number);
      w.I8(sq.SeqNr);
      w.I8(sq.Value);
      w.Marks(sq);
      w.Text(sq.ThisText);
      w.I8(sq.Spare);
      platform::Yield();
    }
    platform::Yield();
  }
}

void WriteFlags(SettingsWriter& w) {
  for (int i = 1; i < LibraryFlagCount; ++i) {
    w.Bool(SudEasyUsed[i]);
    w.Bool(SudHardUsed[i]);
    w.Bool(FutEasyUsed[0][i]);
    w.Bool(FutEasyUsed[1][i]);
    w.Bool(FutHardUsed[0][i]);
    w.Bool(FutHardUsed[1][i]);
    w.Bool(FutHardUsed[2][i]);
    platform::Yield();
  }
}

// ---- validation helpers --------------------------------------------------

bool Outside(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v < lo || hi < v; }

template <typename Square>
bool MarksOutside(const Square& sq) {
  for (int k = 1; k <= 9; ++k) {
    if (Outside(sq.Small.Get(k), -1, 9)) return true;
    platform::Yield();
  }
  return false;
}

}  // namespace

void SetScreenAreaSource(std::function<ScreenArea()> source) { g_screenArea = std::move(source); }

ScreenArea AvailableScreenArea() {
  if (g_screenArea) return g_screenArea();
  return MainScreenArea();
}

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

void Initialize() {
  Geometry g = DefaultGeometry(AvailableScreenArea());
  FormWidth = g.Width;
  FormHeight = g.Height;
  FormTop = g.Top;
  FormLeft = g.Left;
  MainFont = 14;

  auto& sud = SudokuCreate::SudokuInfo;
  sud.Difficulty = records::DiffEasy;
  SudokuCreate::GetDemo(sud.Difficulty);
  Sudoku::SudPaused = false;
  sud.Elapsed = 0;
  sud.State = records::StatePlaying;
  Sudoku::SelectedRow = records::SelectNone;
  Sudoku::CheckMode = false;

  auto& kak = KakuroCreate::KakuroInfo;
  kak.Difficulty = records::DiffEasy;
  kak.LastCol = 7;
  kak.LastRow = 7;
  KakuroCreate::GetDemo(kak.Difficulty);
  Kakuro::KakPaused = false;
  kak.Elapsed = 0;
  kak.State = records::StatePlaying;
  Kakuro::SelectedRow = records::SelectNone;
  Kakuro::CheckMode = false;

  auto& fut = FutoshikiCreate::FutoshikiInfo;
  fut.Difficulty = records::DiffEasy;
  fut.LastCol = 4;
  fut.LastRow = 4;
  FutoshikiCreate::GetDemo(fut.Difficulty);
  Futoshiki::FutPaused = false;
  fut.Elapsed = 0;
  fut.State = records::StatePlaying;
  Futoshiki::SelectedRow = records::SelectNone;
  Futoshiki::CheckMode = false;

  auto& hex = HexagonCreate::HexagonInfo;
  hex.Difficulty = records::DiffEasy;
  hex.LastCol = 9;
  hex.LastRow = 9;
  HexagonCreate::GetDemo(hex.Difficulty);
  Hexagon::HexPaused = false;
  hex.Elapsed = 0;
  hex.State = records::StatePlaying;
  Hexagon::SelectedRow = records::SelectNone;
  Hexagon::CheckMode = false;
}

bool CheckPreferences() {
  if (Outside(FormHeight, WindowMinHeight, WindowMaxHeight)) return false;
  if (Outside(FormWidth, WindowMinWidth, WindowMaxWidth)) return false;
  if (FormTop < 0) FormTop = 0;
  if (WindowMaxHeight < FormTop) return false;
  if (FormLeft < 0) FormLeft = 0;
  if (WindowMaxWidth < FormLeft) return false;

  {
    using namespace Sudoku;
    if (Outside(SudokuCreate::SudokuInfo.Difficulty, 0, 2)) return false;
    for (int row = 0; row <= LastIdx; ++row) {
      for (int col = 0; col <= LastIdx; ++col) {
        const TSolveSquare& sq = SudokuPuzzle[row][col];
        if (Outside(sq.Solution, 1, 9)) return false;
        if (Outside(sq.Value, -1, 9)) return false;
        if (MarksOutside(sq)) return false;
        platform::Yield();
      }
      platform::Yield();
    }
  }
  {
    using namespace Kakuro;
    const auto& info = KakuroCreate::KakuroInfo;
    if (Outside(info.Difficulty, 0, 2)) return false;
    if (Outside(info.LastRow, 0, MaxLastRow)) return false;
    if (Outside(info.LastCol, 0, MaxLastCol)) return false;
    for (int row = 0; row <= info.LastRow; ++row) {
      for (int col = 0; col <= info.LastCol; ++col) {
        const TSolveSquare& sq = KakuroPuzzle[row][col];
        if (Outside(sq.Colour, 1, 2)) return false;
        if (Outside(sq.Number, -1, 45)) return false;
        if (Outside(sq.DownTotal, -1, 45)) return false;
        if (Outside(sq.AcrossSeqNr, -1, 9)) return false;
        if (Outside(sq.DownSeqNr, -1, 9)) return false;
        if (Outside(sq.Value, -1, 9)) return false;
        if (MarksOutside(sq)) return false;
        platform::Yield();
      }
      platform::Yield();
    }
  }
  {
    using namespace Futoshiki;
    const auto& info = FutoshikiCreate::FutoshikiInfo;
    if (Outside(info.Difficulty, 0, 2)) return false;
    if (Outside(info.LastRow, 0, LastIdx)) return false;
    if (Outside(info.LastCol, 0, LastIdx)) return false;
    for (int row = 0; row <= info.LastRow; ++row) {
      for (int col = 0; col <= info.LastCol; ++col) {
        const TSolveSquare& sq = FutoshikiPuzzle[row][col];
        if (Outside(sq.Solution, -1, 9)) return false;
        if (Outside(sq.AcrossArrow, 0, 2)) return false;
        if (Outside(sq.DownArrow, 0, 2)) return false;
        if (Outside(sq.Value, -1, 9)) return false;
        if (MarksOutside(sq)) return false;
        platform::Yield();
      }
      platform::Yield();
    }
  }
  {
    using namespace Hexagon;
    const auto& info = HexagonCreate::HexagonInfo;
    if (Outside(info.Difficulty, 0, 2)) return false;
    if (Outside(info.LastRow, 0, MaxLastRow)) return false;
    if (Outside(info.LastCol, 0, MaxLastCol)) return false;
    for (int row = 0; row <= info.LastRow; ++row) {
      for (int col = 0; col <= info.LastCol; ++col) {
        const TSolveSquare& sq = HexagonPuzzle[row][col];
        if (Outside(sq.Colour, 0, 3)) return false;
        if (Outside(sq.Number, -1, 45)) return false;
        if (Outside(sq.SeqNr, -1, 6)) return false;
        if (Outside(sq.Value, -1, 9)) return false;
        if (MarksOutside(sq)) return false;
        platform::Yield();
      }
      platform::Yield();
    }
  }
  return true;
}

platform::FolderItem SettingsFile() {
  platform::FolderItem folder = platform::ConfigFolder();
  if (!folder.IsValid()) return platform::FolderItem();
  return folder.Child(SettingsFileName);
}

platform::Bytes EncodePreferences() {
  SettingsWriter w;
  WriteCommon(w);
  WriteSudoku(w);
  WriteKakuro(w);
  WriteFutoshiki(w);
  WriteHexagon(w);
  WriteFlags(w);
  return w.Take();
}

void ReadPreferencesFrom(const std::optional<platform::Bytes>& data) {
  if (!data) {
    Initialize();
    return;
  }
  try {
    SettingsReader r(*data);
    ReadCommon(r);
    ReadSudoku(r);
    ReadKakuro(r);
    ReadFutoshiki(r);
    ReadHexagon(r);
    ReadFlags(r);
  } catch (const platform::EndOfStream&) {
    // A file that ends early is a damaged file.
    Initialize();
    return;
  } catch (const SizeOutOfBoard&) {
    Initialize();
    return;
  }
  if (!CheckPreferences()) {
    Initialize();
    return;
  }
  // Play indexes the board by the run heads; work them out from the layout
  // rather than trusting the stored ones.
  Kakuro::SetRunHeads(Kakuro::KakuroPuzzle, KakuroCreate::KakuroInfo.LastRow, KakuroCreate::KakuroInfo.LastCol);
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
