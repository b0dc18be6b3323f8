/*
 * Builds the File and puzzle menus from their entry tables, with each menu and item auto-enabled,
 * and finds entries by name in the application's bar on each call.
 */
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
    // Separators get no shortcut even if their entry holds one.
    auto item = std::make_unique<platform::MenuItem>(e.name, e.caption, e.IsSeparator() ? "" : e.shortcut);
    item->SetAutoEnable(true);
    // The puzzle commands share one name, so mnPuzzleFn tells them apart by this index.
    item->SetIndex(e.index);
    // menu was moved into the bar above, so the menu is found again by name to append to.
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
