#include "shell/MainMenu.h"

#include <memory>

#include "platform/gui/Application.h"
#include "shell/MenuTable.h"

namespace {
void Build(platform::MenuBar& bar, const char* menuName, const char* caption,
           const std::vector<shell::MenuEntry>& entries) {
  auto menu = std::make_unique<platform::MenuItem>(menuName, caption, "");
  menu->SetAutoEnable(true);
  bar.Append(std::move(menu));
  for (const auto& e : entries) {
    auto item = std::make_unique<platform::MenuItem>(e.name, e.caption, e.IsSeparator() ? "" : e.shortcut);
    item->SetAutoEnable(true);
    item->SetIndex(e.index);
    bar.Find(menuName)->Append(std::move(item));
  }
}
}  // namespace

MainMenu::MainMenu() {
  Untitled0();
  Untitled1();
}

void MainMenu::Untitled0() { Build(*this, shell::kFileMenuName, shell::kFileMenuCaption, shell::FileMenuEntries()); }

void MainMenu::Untitled1() {
  Build(*this, shell::kPuzzleMenuName, shell::kPuzzleMenuInitialCaption, shell::PuzzleMenuEntries());
}

platform::MenuItem* FindMenuItem(const std::string& name) {
  platform::Application* app = platform::Application::Instance();
  platform::MenuBar* bar = app ? app->GetMenuBar() : nullptr;
  return bar ? bar->Find(name) : nullptr;
}

platform::MenuItem* PuzzleMenu() { return FindMenuItem(shell::kPuzzleMenuName); }

platform::MenuItem* mnPuzzleFn(std::int32_t index) {
  platform::MenuItem* menu = PuzzleMenu();
  return menu ? menu->Find(shell::kPuzzleFnName, index) : nullptr;
}

platform::MenuItem* mnFileSolveSudoku() { return FindMenuItem("mnFileSolveSudoku"); }
platform::MenuItem* mnFileCreateSuduko() { return FindMenuItem("mnFileCreateSuduko"); }
platform::MenuItem* mnFilePrintCurrentSudoku() { return FindMenuItem("mnFilePrintCurrentSudoku"); }
platform::MenuItem* mnFilePrintMultipleSudokus() { return FindMenuItem("mnFilePrintMultipleSudokus"); }
platform::MenuItem* mnFileSolveKakuro() { return FindMenuItem("mnFileSolveKakuro"); }
platform::MenuItem* mnFileCreateKakuro() { return FindMenuItem("mnFileCreateKakuro"); }
platform::MenuItem* mnFilePrintCurrentKakuro() { return FindMenuItem("mnFilePrintCurrentKakuro"); }
platform::MenuItem* mnFilePrintMultipleKakuros() { return FindMenuItem("mnFilePrintMultipleKakuros"); }
platform::MenuItem* mnFileSolveFutoshiki() { return FindMenuItem("mnFileSolveFutoshiki"); }
platform::MenuItem* mnFileCreateFutoshiki() { return FindMenuItem("mnFileCreateFutoshiki"); }
platform::MenuItem* mnFilePrintCurrentFutoshiki() { return FindMenuItem("mnFilePrintCurrentFutoshiki"); }
platform::MenuItem* mnFilePrintMultipleFutoshikis() { return FindMenuItem("mnFilePrintMultipleFutoshikis"); }
platform::MenuItem* mnFileSolveHexagon() { return FindMenuItem("mnFileSolveHexagon"); }
platform::MenuItem* mnFileCreateHexagon() { return FindMenuItem("mnFileCreateHexagon"); }
platform::MenuItem* mnFilePrintCurrentHexagon() { return FindMenuItem("mnFilePrintCurrentHexagon"); }
platform::MenuItem* mnFilePrintMultipleHexagons() { return FindMenuItem("mnFilePrintMultipleHexagons"); }
