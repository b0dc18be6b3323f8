#pragma once
// Shared fixture of the settings-file tests: a fixed main screen, no
// settings file at the start of each test, and a snapshot of every value
// that the settings file carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/LibraryUsage.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/sudoku/SudokuBoard.h"
#include "platform/gui/Window.h"
#include "shell/Preferences.h"
#include "support/FreshRun.h"

namespace prefs_test {

// Everything the settings file stores, and the per-kind state the defaults set.
struct Snapshot {
  std::int32_t FormHeight, FormWidth, FormTop, FormLeft, MainFont, nPrintPages;
  bool PrintAnswers, PrintPartial;
  SudokuCreate::TSudokuInfo sudInfo;
  KakuroCreate::TKakuroInfo kakInfo;
  FutoshikiCreate::TFutoshikiInfo futInfo;
  HexagonCreate::THexagonInfo hexInfo;
  std::int32_t sudId, kakId, futId, hexId;
  bool sudKey, kakKey, futKey, hexKey;
  Sudoku::Board sud;
  Kakuro::Board kak;
  Futoshiki::Board fut;
  Hexagon::Board hex;
  decltype(records::TLibraryUsage::SudEasyUsed) sudEasy, sudHard;
  decltype(records::TLibraryUsage::FutEasyUsed) futEasy;
  decltype(records::TLibraryUsage::FutHardUsed) futHard;

  static Snapshot Take() {
    namespace P = Preferences;
    return Snapshot{P::FormHeight,
                    P::FormWidth,
                    P::FormTop,
                    P::FormLeft,
                    P::MainFont,
                    P::nPrintPages,
                    P::PrintAnswers,
                    P::PrintPartial,
                    SudokuCreate::SudokuInfo,
                    KakuroCreate::KakuroInfo,
                    FutoshikiCreate::FutoshikiInfo,
                    HexagonCreate::HexagonInfo,
                    Sudoku::State.FileSaveId,
                    Kakuro::State.FileSaveId,
                    Futoshiki::State.FileSaveId,
                    Hexagon::State.FileSaveId,
                    Sudoku::State.KeyboardMode,
                    Kakuro::State.KeyboardMode,
                    Futoshiki::State.KeyboardMode,
                    Hexagon::State.KeyboardMode,
                    Sudoku::State.Puzzle,
                    Kakuro::State.Puzzle,
                    Futoshiki::State.Puzzle,
                    Hexagon::State.Puzzle,
                    LatinCommon::LibraryUsage.SudEasyUsed,
                    LatinCommon::LibraryUsage.SudHardUsed,
                    LatinCommon::LibraryUsage.FutEasyUsed,
                    LatinCommon::LibraryUsage.FutHardUsed};
  }
  bool operator==(const Snapshot&) const = default;
};

// The main screen of every settings test: 1280 x 778 free at top 22, left 0,
// which gives a 1000 x 678 window at top 72, left 140.
inline constexpr Preferences::ScreenArea kScreen{0, 22, 1280, 778};

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No window of an earlier test, and the values a run starts with.
    testenv::EndRun();
    testenv::ResetModuleState();
    platform::seams::SetScreenAvailable(platform::ScreenArea{kScreen.Left, kScreen.Top, kScreen.Width, kScreen.Height});
    Preferences::SetWindowGeometrySource(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Path(), ec);
  }
  void TearDown() override { platform::seams::SetScreenAvailable(platform::ScreenArea{}); }

  static std::string Path() { return Preferences::SettingsFile().Path(); }
  static void WriteFile(const platform::Bytes& bytes) { ASSERT_TRUE(Preferences::SettingsFile().WriteReplacing(bytes)); }
  static std::optional<platform::Bytes> FileBytes() { return Preferences::SettingsFile().ReadAll(); }

  // Values that only a file or a test sets, so that a fallback that keeps
  // them (or fails to) shows.
  static void SetRetainedFields(int seed) {
    Preferences::nPrintPages = 2 + seed;
    Preferences::PrintAnswers = true;
    Preferences::PrintPartial = seed % 2 == 0;
    Sudoku::State.FileSaveId = 11 + seed;
    Kakuro::State.FileSaveId = 12 + seed;
    Futoshiki::State.FileSaveId = 13 + seed;
    Hexagon::State.FileSaveId = 14 + seed;
    Sudoku::State.KeyboardMode = Kakuro::State.KeyboardMode = true;
    Futoshiki::State.KeyboardMode = Hexagon::State.KeyboardMode = seed % 2 == 1;
    KakuroCreate::KakuroInfo.Symmetric = true;
    for (int i = 1; i <= 500; i += 7 + seed) LatinCommon::LibraryUsage.SudEasyUsed[i] = true;
    LatinCommon::LibraryUsage.SudHardUsed[500] = true;
    LatinCommon::LibraryUsage.FutEasyUsed[1][1] = true;
    LatinCommon::LibraryUsage.FutHardUsed[2][500] = true;
  }
};

}  // namespace prefs_test
