#pragma once
// A new run of the program inside a test process, for the tests of the
// window and of play that rely on how a run starts. A test program runs many
// tests in one process, in any order; a test that needs the main window as a
// run opens it, or the module values as a run finds them, asks for them here
// instead of relying on what earlier tests left behind.
#include <filesystem>
#include <system_error>

#include "engines/latin/FutoshikiInfo.h"
#include "engines/latin/LibraryUsage.h"
#include "engines/latin/SudokuInfo.h"
#include "engines/sums/HexagonInfo.h"
#include "engines/sums/KakuroInfo.h"
#include "platform/gui/Application.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/futoshiki/FutoshikiView.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonView.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroView.h"
#include "play/sudoku/SudokuBoard.h"
#include "play/sudoku/SudokuView.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/Startup.h"
#include "shell/wndMain.h"

namespace testenv {

namespace detail {
template <class View>
void AttachView() {
  View::SetDetached(false);
  View::DetachedModel() = typename View::Detached{};
}
}  // namespace detail

// Puts back the module values a run starts with: every kind unpaused, in
// mouse mode, with nothing checked or selected, file number 0 and its view on
// the window; the headers, the print options, the text size and the library
// usage flags as before the settings are read. The settings reader sets the
// rest (boards, clocks, geometry) when the main window opens.
inline void ResetModuleState() {
  for (int i = 0; i < shell::kKindCount; ++i) {
    const shell::Kind& k = *shell::AllKinds()[i];
    k.playState->Paused = false;
    k.playState->KeyboardMode = false;
    k.playState->SelectedRow = 0;
    k.playState->SelectedCol = 0;
    k.playState->CheckMode = false;
    k.playState->ThisInitClick = false;
    k.playState->FileSaveId = 0;
  }
  Kakuro::State.SelectedAcross = false;
  detail::AttachView<Sudoku::View>();
  detail::AttachView<Kakuro::View>();
  detail::AttachView<Futoshiki::View>();
  detail::AttachView<Hexagon::View>();
  SudokuCreate::SudokuInfo = {};
  KakuroCreate::KakuroInfo = {};
  FutoshikiCreate::FutoshikiInfo = {};
  HexagonCreate::HexagonInfo = {};
  LatinCommon::LibraryUsage = {};
  Preferences::MainFont = 14;
  Preferences::nPrintPages = 0;
  Preferences::PrintAnswers = Preferences::PrintPartial = false;
}

// Removes the settings file, as a first run finds none.
inline void RemoveSettingsFile() {
  std::error_code ec;
  std::filesystem::remove_all(Preferences::SettingsFile().Path(), ec);
}

// Ends the run in progress: the main window, its menu bar and the pictures
// go, as when the program quits (no settings are written).
inline void EndRun() { Startup::Finalize(); }

enum class Settings { Removed, Kept };

// Ends the run in progress and readies a new one whose main window is not
// open yet: the module values put back, the settings file removed (or kept,
// to be read as the window opens).
inline void NewRun(Settings settings = Settings::Removed) {
  EndRun();
  ResetModuleState();
  if (settings == Settings::Removed) RemoveSettingsFile();
}

// A new run (see NewRun) with its main window opened (which reads the
// settings) and activated, and the events that raised handled.
inline wndMain& StartRun(Settings settings = Settings::Removed) {
  NewRun(settings);
  wndMain& w = wndMain::Instance();
  platform::Application::ProcessPendingEvents();
  if (w.FirstTime) w.SimulateActivate();
  platform::Application::ProcessPendingEvents();
  return w;
}

}  // namespace testenv
