#pragma once
// The menu bar of the application: the File menu and the puzzle menu, and
// the finders by which the program reaches their entries (no reference to
// an entry is kept; each use finds it afresh in the application's bar).
#include <cstdint>
#include <string>

#include "platform/gui/Menu.h"

class MainMenu : public platform::MenuBar {
 public:
  MainMenu();

 private:
  // The File menu, then the puzzle menu.
  void Untitled0();
  void Untitled1();
};

// The entry of that name in the application's menu bar; nullptr when there is
// no bar or no such entry.
platform::MenuItem* FindMenuItem(const std::string& name);
// The puzzle menu.
platform::MenuItem* PuzzleMenu();
// The puzzle command with that index (0..11).
platform::MenuItem* mnPuzzleFn(std::int32_t index);
