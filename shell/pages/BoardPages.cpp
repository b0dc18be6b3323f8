// The four board pages of the main window, made by one routine from a table
// of designs. Each page holds its board canvas, the key field that stands on
// the board, a hidden canvas the layout measures text in, and the "Resume
// Puzzle" button of a paused puzzle; a kind gives only where they stand and
// what its board does with a press or a key. Also the first step of every
// board page's layout.
#include <cstdint>
#include <string>

#include "platform/core/Threads.h"
#include "platform/gui/Controls.h"
#include "play/futoshiki/Futoshiki.h"
#include "play/hexagon/Hexagon.h"
#include "play/kakuro/Kakuro.h"
#include "play/shared/FrameCodes.h"
#include "play/shared/PlayOperations.h"
#include "play/sudoku/Sudoku.h"
#include "shell/wndMain.h"

namespace {
using namespace platform;

constexpr Color kKeyFieldColor = 0xFEFC6D;

struct Bounds {
  int left, top, width, height;
};

struct BoardPageDesign {
  const char* prefix;  // of its controls' names: "Kak" gives KakCanvas, KakEdKey, KakCanvasSizer, KakbnResume
  std::int32_t page;   // of the page panel
  Canvas* wndMain::*canvas;
  EditField* wndMain::*key;
  Canvas* wndMain::*sizer;
  PushButton* wndMain::*resume;
  Bounds canvasAt, keyAt, sizerAt, resumeAt;
  bool resumeBeforeSizer;  // the order in which the two are made
  bool sizerOnCanvas;      // the sizer lies on the board canvas
  void (wndMain::*paint)(Graphics&);
  const play::PlayOperations* ops;  // its board's press, the move to save, the key field's events
};

// In the order the pages' controls are made.
constexpr BoardPageDesign kBoardPages[] = {
    {.prefix = "Kak",
     .page = PageKakuro,
     .canvas = &wndMain::KakCanvas,
     .key = &wndMain::KakEdKey,
     .sizer = &wndMain::KakCanvasSizer,
     .resume = &wndMain::KakbnResume,
     .canvasAt = {148, 122, 125, 97},
     .keyAt = {157, 137, 80, 22},
     .sizerAt = {168, 44, 45, 32},
     .resumeAt = {128, 260, 164, 22},
     .resumeBeforeSizer = false,
     .sizerOnCanvas = false,
     .paint = &wndMain::KakCanvas_Paint,
     .ops = &Kakuro::Ops},
    {.prefix = "Sud",
     .page = PageSudoku,
     .canvas = &wndMain::SudCanvas,
     .key = &wndMain::SudEdKey,
     .sizer = &wndMain::SudCanvasSizer,
     .resume = &wndMain::SudbnResume,
     .canvasAt = {124, 60, 125, 97},
     .keyAt = {133, 75, 80, 22},
     .sizerAt = {141, 169, 45, 32},
     .resumeAt = {119, 260, 164, 22},
     .resumeBeforeSizer = true,
     .sizerOnCanvas = false,
     .paint = &wndMain::SudCanvas_Paint,
     .ops = &Sudoku::Ops},
    {.prefix = "Fut",
     .page = PageFutoshiki,
     .canvas = &wndMain::FutCanvas,
     .key = &wndMain::FutEdKey,
     .sizer = &wndMain::FutCanvasSizer,
     .resume = &wndMain::FutbnResume,
     .canvasAt = {138, 52, 125, 97},
     .keyAt = {147, 67, 80, 22},
     .sizerAt = {144, 52, 45, 32},
     .resumeAt = {138, 199, 164, 22},
     .resumeBeforeSizer = false,
     .sizerOnCanvas = true,
     .paint = &wndMain::FutCanvas_Paint,
     .ops = &Futoshiki::Ops},
    {.prefix = "Hex",
     .page = PageHexagon,
     .canvas = &wndMain::HexCanvas,
     .key = &wndMain::HexEdKey,
     .sizer = &wndMain::HexCanvasSizer,
     .resume = &wndMain::HexbnResume,
     .canvasAt = {159, 45, 125, 97},
     .keyAt = {168, 60, 80, 22},
     .sizerAt = {192, 177, 45, 32},
     .resumeAt = {172, 257, 164, 22},
     .resumeBeforeSizer = false,
     .sizerOnCanvas = false,
     .paint = &wndMain::HexCanvas_Paint,
     .ops = &Hexagon::Ops},
};

void Place(Control* c, const Bounds& b) { c->SetBounds(b.left, b.top, b.width, b.height); }
}  // namespace

void wndMain::CreateBoardPages() {
  for (const BoardPageDesign& d : kBoardPages) {
    const std::string prefix = d.prefix;

    Canvas* canvas = this->*d.canvas = Create<Canvas>(prefix + "Canvas");
    Place(canvas, d.canvasAt);
    canvas->SetPage(Pages, d.page);
    canvas->Paint = [this, paint = d.paint](Graphics& g) { (this->*paint)(g); };
    // A press on the board selects or enters, then counts as a move to save.
    canvas->MouseDown = [ops = d.ops](int x, int y) {
      ops->ClickCanvas(x, y);
      ops->IncSave();
      return false;
    };

    // The key field: no border, yellow, centred, board font.
    EditField* key = this->*d.key = Create<EditField>(prefix + "EdKey");
    Place(key, d.keyAt);
    key->SetPage(Pages, d.page);
    key->SetContainer(canvas);
    key->SetBorder(false);
    key->SetBackColor(kKeyFieldColor);
    key->SetTextFont("Times New Roman");
    key->SetAlignment(Align::Center);
    key->SetLimitText(10);
    key->TextChange = d.ops->KeyTextChanged;
    key->KeyDown = d.ops->KeyDown;

    const auto makeSizer = [&] {
      Canvas* sizer = this->*d.sizer = Create<Canvas>(prefix + "CanvasSizer");
      Place(sizer, d.sizerAt);
      sizer->SetPage(Pages, d.page);
      if (d.sizerOnCanvas) sizer->SetContainer(canvas);
      sizer->SetVisible(false);
    };
    const auto makeResume = [&] {
      PushButton* resume = this->*d.resume = Create<PushButton>(prefix + "bnResume", "Resume Puzzle");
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
