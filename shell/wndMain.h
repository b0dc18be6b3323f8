#pragma once
// The main window: left selection column, page panel with one page per
// puzzle kind and the instructions, and the right-hand column of clock,
// input modes, puzzle actions, show-filled buttons or possibilities list
// and file buttons. The play modules reach it through wndMain::Instance()
// and find its controls by the member names below (or Find by name).
#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Threads.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Picture.h"
#include "platform/gui/Window.h"
#include "play/shared/BoardGround.h"
#include "play/shared/FrameCodes.h"
#include "shell/Kinds.h"

namespace play {
class Frame;
}

class wndMain : public platform::Window {
 public:
  // The one main window, made (and opened) on the first call.
  static wndMain& Instance();
  // Whether the main window has been made.
  static bool Exists();
  // Deletes the window without closing it; the next Instance() makes a
  // fresh one (at the end of the run, and between tests).
  static void Release();

  wndMain();
  ~wndMain() override;

  // One board page's controls, made from its kind's design and named by its
  // prefix (SudCanvas, SudEdKey, SudCanvasSizer, SudbnResume for "Sud").
  struct BoardControls {
    platform::Canvas* canvas = nullptr;      // the board
    platform::EditField* key = nullptr;      // the key field that stands on the board
    platform::Canvas* sizer = nullptr;       // hidden: the layout measures text in it
    platform::PushButton* resume = nullptr;  // "Resume Puzzle" of a paused puzzle
    // The board's background, drawn at each layout, for kinds that draw one.
    std::unique_ptr<platform::Picture> back;
  };

  // ---- Own properties, in declaration order --------------------------------
  std::int32_t ThisScreen = 0;
  std::array<std::int32_t, 31> iPage{};
  bool FirstTime = true;
  std::int32_t ThisBtn = 0;
  std::int32_t FullFont = 0;
  std::int32_t HalfFont = 0;
  std::int32_t ThirdFont = 0;
  std::int32_t PossFont = 0;
  std::int32_t ThisBtnIdx = 0;
  std::int32_t ShowNo = 0;
  std::int32_t nToCreate = 0;
  bool CreateCanceled = false;
  std::int32_t nPerPage = 0;
  std::int32_t nPrintRows = 0;
  std::int32_t nPrintCols = 0;
  std::string Lines[6][21];
  std::int32_t LinesIdx = 0;
  bool ButtonsEnabled = false;

  // ---- Controls, in creation order -----------------------------------------
  platform::Canvas* TopCanvas = nullptr;
  platform::PagePanel* Pages = nullptr;
  // The board pages' controls, by kind index (shell/pages/BoardPages.cpp).
  std::array<BoardControls, shell::kKindCount> Boards{};
  platform::EditField* edInstruct = nullptr;
  platform::Canvas* CanvasInstruct = nullptr;
  platform::StaticText* lblHeader = nullptr;
  std::array<platform::Canvas*, 4> SelectBtn{};
  platform::Timer* PuzzleTimer = nullptr;
  platform::Rectangle* RightRect = nullptr;
  platform::Rectangle* RectShow = nullptr;
  platform::StaticText* lblShowFilled = nullptr;
  std::array<platform::RadioButton*, 10> AllrbShow{};  // 1..9; 0 unused
  platform::PushButton* AllbnClear = nullptr;
  platform::EditField* AllEdTimer = nullptr;
  platform::BevelButton* AllbnPause = nullptr;
  platform::Rectangle* AllRect = nullptr;
  std::array<platform::BevelButton*, 2> AllbnMode{};
  std::array<platform::PushButton*, 6> AllbnPuzz{};
  platform::Canvas* CanvasSizer = nullptr;
  platform::Canvas* CanvasPoss = nullptr;
  platform::PushButton* AllbnSave = nullptr;
  platform::PushButton* AllbnLoad = nullptr;
  platform::StaticText* AllCompleted = nullptr;

  // ---- Page panel and window events -----------------------------------------
  void Pages_Open();
  void Pages_Change();
  void Event_Open() override;
  void Event_Activate() override;
  void Event_Resized() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  void AddMenuHandlers();
  void UpdatePages();

  // ---- Board pages -------------------------------------------------------------
  // Lays out the page of a kind (0..3) for its current puzzle; draws its board.
  // A page layout runs whole and alone: it handles no event on the way, so
  // no other layout (a resize's, say) ever runs inside it.
  void UpdateBoardPage(std::int32_t kind);
  void PaintBoard(std::int32_t kind, platform::Graphics& g);

  // ---- Instructions, left column, clock --------------------------------------
  bool CanvasInstruct_MouseDown(std::int32_t x, std::int32_t y);
  void CanvasInstruct_Paint(platform::Graphics& g);
  void SelectBtn_Paint(std::int32_t index, platform::Graphics& g);
  bool SelectBtn_MouseDown(std::int32_t index, std::int32_t x, std::int32_t y);
  void PuzzleTimer_Action();

  // ---- Right-hand column -------------------------------------------------------
  bool RectShow_MouseDown(std::int32_t x, std::int32_t y);
  bool lblShowFilled_MouseDown(std::int32_t x, std::int32_t y);
  void AllrbShow_Action(std::int32_t index);
  void AllbnClear_Action();
  bool AllEdTimer_MouseDown(std::int32_t x, std::int32_t y);
  void AllbnPause_Action();
  bool AllRect_KeyDown(const std::string& key);
  void AllbnMode_Action(std::int32_t index);
  void AllbnPuzz_Action(std::int32_t index);
  void CanvasPoss_Paint(platform::Graphics& g);
  bool CanvasPoss_MouseDown(std::int32_t x, std::int32_t y);
  void AllbnSave_Action();
  void AllbnLoad_Action();

  // ---- Methods ------------------------------------------------------------------
  void CheckResize();
  void ResizeTop();
  void SetTheFocus();
  void StartTimer();
  void StopTimer();
  void ChangeLayout();
  // A board page's first step of layout: its board shown in the Solve row,
  // the right-hand column laid out, and there either the possibilities list
  // (boards of sums) or the show-filled group, its buttons all on.
  void ShowBoardPage(platform::Canvas* board, bool possibilitiesList);
  // What a board of sums takes from the page to draw: the text sizes the
  // layout measured, the main text size, the page and key-field colours.
  play::SumBoardLook SumLook() const;
  // A board page's background picture made again for its board as laid out,
  // by `draw` with the page's look; a page that wants none, or a board of no
  // pixels, is left without one.
  void DrawBoardBack(BoardControls& page, bool wanted,
                     void (*draw)(platform::Graphics& g, int W, int H, const play::SumBoardLook& look));
  // A board page's "Resume Puzzle" button in its place, and the page's pause
  // applied: a paused page shows it with the clock stopped and the controls
  // off; any other hides it, asks for the clock and turns the controls on.
  void PlaceResumeAndPause(platform::PushButton* resume, bool paused);
  void DisableAll();
  void EnableAll();
  void ShowThisTime(std::int32_t seconds);
  void UpdateInstruct();
  void ShowHints();
  void ClickLeft(std::int32_t kind, std::int32_t y);
  void ClickAllbnPause();
  void ClickAllbnMode(std::int32_t index);
  void ClickAllbnResume();
  void ClickAllbnPuzz(std::int32_t index);
  void ClickAllbnSave();
  void ClickAllbnLoad();

  // ---- Menu commands -------------------------------------------------------------
  // Each File command acts as a click on row `row` of selector `kind`; every
  // handler reports the command handled.
  bool FileCommand(std::int32_t kind, std::int32_t row);
  // The dialog rows and the instructions of a kind's selector, as the File
  // menu's commands open them (nothing for an index of no kind).
  void CreateNew(std::int32_t kind);
  void PrintThis(std::int32_t kind);
  void PrintMult(std::int32_t kind);
  void ShowKindHints(std::int32_t kind);
  // The puzzle menu's commands by index (0..11; any other index does nothing).
  bool _mnPuzzleFn_Action(std::int32_t index);

 private:
  void CreateControls();
  // The four board pages' controls, made from their designs
  // (shell/pages/BoardPages.cpp).
  void CreateBoardPages();
  // Shows help topic t (while the instructions are shown).
  void ChooseTopic(std::int32_t topic);
  // What the play modules reach of this window.
  std::unique_ptr<play::Frame> frame_;
  bool inResize_ = false;
  // A page layout is running (UpdateBoardPage, UpdateInstruct).
  bool layingOut_ = false;
  // Marks a page layout while it lives, with the events held. One asked for
  // inside another would be a fault of the program: it is refused (Alone()
  // false), and debug builds stop there.
  class PageLayout {
   public:
    explicit PageLayout(wndMain& w) : w_(w), alone_(!w.layingOut_) {
      assert(alone_ && "a page layout inside another");
      w_.layingOut_ = true;
    }
    ~PageLayout() {
      if (alone_) w_.layingOut_ = false;
    }
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;
    bool Alone() const { return alone_; }

   private:
    wndMain& w_;
    bool alone_;
    platform::EventHold hold_;
  };
  // The size the window system gave at the last resize, and the size the
  // placement then asked for: a system that gives its size again instead of
  // the one asked for is not asked again.
  std::int32_t reportedWidth_ = -1, reportedHeight_ = -1;
  std::int32_t placedWidth_ = -1, placedHeight_ = -1;
};

namespace wndMainSeams {
// Called with the name of each step of the page panel's opening, in order
// (tests follow the start-up order with it); empty to stop.
void SetStartupProbe(std::function<void(const char*)> probe);
}  // namespace wndMainSeams
