// The Hexagon page of the main window: board events and page layout.
#include "play/hexagon/Hexagon.h"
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

// Hexagon play is not built yet: its page keeps the frame's right-hand
// column, shows none of the board's own controls and counts no time.
void wndMain::UpdateHexagon() {
  HexCanvas->SetVisible(false);
  HexEdKey->SetVisible(false);
  HexbnResume->SetVisible(false);
  ChangeLayout();
  // With no board to play, no time is counted.
  StopTimer();
  AllEdTimer->SetText("");
  SetTitle("Velmor Number Dodoraz : Hexagon");
}

void wndMain::CreateHexBack() {}

void wndMain::CreateNewHex() {}

void wndMain::PrintThisHex() {}

void wndMain::PrintMultHex() {}

void wndMain::HintsHexagon() {}
