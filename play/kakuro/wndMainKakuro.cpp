// The Kakuro page of the main window: board events and page layout.
#include "play/kakuro/Kakuro.h"
#include "shell/wndMain.h"

void wndMain::KakCanvas_Paint(platform::Graphics&) {}

bool wndMain::KakCanvas_MouseDown(std::int32_t x, std::int32_t y) {
  Kakuro::ClickCanvas(x, y);
  Kakuro::IncSave();
  return false;
}

void wndMain::KakEdKey_TextChange() {}

bool wndMain::KakEdKey_KeyDown(const std::string&) { return false; }

void wndMain::KakbnResume_Action() { ClickAllbnResume(); }

// Kakuro play is not built yet: its page keeps the frame's right-hand
// column, shows none of the board's own controls and counts no time.
void wndMain::UpdateKakuro() {
  KakCanvas->SetVisible(false);
  KakEdKey->SetVisible(false);
  KakbnResume->SetVisible(false);
  ChangeLayout();
  // With no board to play, no time is counted.
  StopTimer();
  AllEdTimer->SetText("");
  SetTitle("Velmor Number Dodoraz : Kakuro");
}

void wndMain::CreateKakBack() {}

void wndMain::CreateNewKak() {}

void wndMain::PrintThisKak() {}

void wndMain::PrintMultKak() {}

void wndMain::HintsKakuro() {}
