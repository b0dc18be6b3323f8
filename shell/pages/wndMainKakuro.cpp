// The Kakuro page of the main window: board events and page layout.
#include "play/kakuro/Kakuro.h"
#include "shell/Kinds.h"
#include "shell/pages/PlaceholderPage.h"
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

void wndMain::UpdateKakuro() { shell::ShowPlaceholderPage(*this, *shell::KindAt(KindKakuro)); }

void wndMain::CreateKakBack() {}
