// The board pages of the main window, made by one routine from each kind's
// page design. Each page holds its board canvas, the key field that stands on
// the board, a hidden canvas the layout measures text in, and the "Resume
// Puzzle" button of a paused puzzle; a kind gives only where they stand and
// what its board does with a press or a key (shell/pages/BoardPage.h).
// Also the first step of every board page's layout.
#include <memory>
#include <string>

#include "platform/core/Threads.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Picture.h"
#include "play/shared/PlayOperations.h"
#include "shell/Kinds.h"
#include "shell/pages/BoardPage.h"
#include "shell/wndMain.h"

namespace {
using namespace platform;

constexpr Color kKeyFieldColor = 0xFEFC6D;

void Place(Control* c, const shell::PageBounds& b) { c->SetBounds(b.left, b.top, b.width, b.height); }

// The kind whose page's controls are made at place `order`; nullptr for none.
const shell::Kind* KindMadeAt(int order) {
  for (int i = 0; i < shell::kKindCount; ++i)
    if (shell::AllKinds()[i]->page->madeAt == order) return shell::AllKinds()[i];
  return nullptr;
}
}  // namespace

void wndMain::CreateBoardPages() {
  for (int order = 0; order < shell::kKindCount; ++order) {
    const shell::Kind* kind = KindMadeAt(order);
    if (!kind) continue;
    const shell::BoardPageDesign& d = *kind->page;
    const play::PlayOperations* ops = kind->ops;
    BoardControls& controls = Boards[kind->index];
    const std::string prefix = d.prefix;

    Canvas* canvas = controls.canvas = Create<Canvas>(prefix + "Canvas");
    Place(canvas, d.canvasAt);
    canvas->SetPage(Pages, d.page);
    canvas->Paint = [this, paint = d.paint](Graphics& g) { paint(*this, g); };
    // A press on the board selects or enters, then counts as a move to save.
    canvas->MouseDown = [ops](int x, int y) {
      ops->ClickCanvas(x, y);
      ops->IncSave();
      return false;
    };

    // The key field: no border, yellow, centred, board font.
    EditField* key = controls.key = Create<EditField>(prefix + "EdKey");
    Place(key, d.keyAt);
    key->SetPage(Pages, d.page);
    key->SetContainer(canvas);
    key->SetBorder(false);
    key->SetBackColor(kKeyFieldColor);
    key->SetTextFont("Times New Roman");
    key->SetAlignment(Align::Center);
    key->SetLimitText(10);
    key->TextChange = ops->KeyTextChanged;
    key->KeyDown = ops->KeyDown;

    const auto makeSizer = [&] {
      Canvas* sizer = controls.sizer = Create<Canvas>(prefix + "CanvasSizer");
      Place(sizer, d.sizerAt);
      sizer->SetPage(Pages, d.page);
      if (d.sizerOnCanvas) sizer->SetContainer(canvas);
      sizer->SetVisible(false);
    };
    const auto makeResume = [&] {
      PushButton* resume = controls.resume = Create<PushButton>(prefix + "bnResume", "Resume Puzzle");
      Place(resume, d.resumeAt);
      resume->SetPage(Pages, d.page);
      resume->Action = [this] { ClickAllbnResume(); };
    };
    if (d.resumeBeforeSizer) {
      makeResume();
      makeSizer();
    } else {
      makeSizer();
      makeResume();
    }
  }
}

void wndMain::UpdateBoardPage(std::int32_t kind) {
  const PageLayout layout(*this);
  if (!layout.Alone()) return;
  if (const shell::Kind* k = shell::KindAt(kind)) k->page->update(*this);
}

void wndMain::PaintBoard(std::int32_t kind, platform::Graphics& g) {
  if (const shell::Kind* k = shell::KindAt(kind)) k->page->paint(*this, g);
}

void wndMain::ShowBoardPage(platform::Canvas* board, bool possibilitiesList) {
  board->SetVisible(ThisBtnIdx == RowSolve);
  ChangeLayout();
  CanvasPoss->SetVisible(possibilitiesList);
  for (int i = 1; i <= 9; ++i) {
    AllrbShow[i]->SetVisible(!possibilitiesList);
    if (!possibilitiesList) AllrbShow[i]->SetEnabled(true);
    platform::Yield();
  }
  AllbnClear->SetVisible(!possibilitiesList);
}

void wndMain::DrawBoardBack(BoardControls& page, bool wanted,
                            void (*draw)(platform::Graphics& g, int W, int H, const play::SumBoardLook& look)) {
  page.back.reset();
  const int width = page.canvas->Width(), height = page.canvas->Height();
  if (!wanted || width < 1 || height < 1) return;
  page.back = std::make_unique<platform::Picture>(width, height);
  draw(page.back->GetGraphics(), width, height, SumLook());
}
