// The Hexagon page of the main window: board events and page layout.
#include "play/hexagon/Hexagon.h"
#include "shell/Kinds.h"
#include "shell/pages/PlaceholderPage.h"
#include "shell/wndMain.h"

void wndMain::HexCanvas_Paint(platform::Graphics&) {}

bool wndMain::HexCanvas_MouseDown(std::int32_t x, std::int32_t y) {
  Hexagon::ClickCanvas(x, y);
  Hexagon::IncSave();
  return false;
}

void wndMain::HexEdKey_TextChange() {}

bool wndMain::HexEdKey_KeyDown(const std::string&) { return false; }

void wndMain::HexbnResume_Action() { ClickAllbnResume(); }

void wndMain::UpdateHexagon() { shell::ShowPlaceholderPage(*this, *shell::KindAt(KindHexagon)); }

void wndMain::CreateHexBack() {}
