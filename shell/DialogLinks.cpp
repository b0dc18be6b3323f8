/*
 * Adapts the shell's kind registry, main window and settings to the two interfaces the dialogs are
 * written against. Each KindForDialogs holds one registry Kind by reference and forwards every
 * query and action to it. DialogKinds builds the four wrappers once, and DialogKindAt hands out
 * pointers into that lasting array. MainHost forwards each host call to wndMain::Instance() or to
 * Preferences, and HandHostToDialogs registers one lasting MainHost with the dialogs. The
 * reference-returning members let a dialog write the window's and the settings' fields directly.
 */
#include "shell/DialogLinks.h"

#include <array>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogKind.h"
#include "shell/Kinds.h"
#include "shell/Preferences.h"
#include "shell/wndMain.h"

namespace shell {

namespace {

// A kind's registry entry, read by the dialogs.
class KindForDialogs final : public dialogs::DialogKind {
 public:
  // Only a reference is kept, so the Kind must outlive the wrapper; the wrappers live until the
  // program ends.
  explicit KindForDialogs(const Kind& kind) : k_(kind) {}

  std::int32_t index() const override { return k_.index; }
  std::int32_t difficulty() const override { return k_.difficulty(); }
  const dialogs::CreateTexts& createTexts() const override { return k_.createTexts; }
  const dialogs::PrintMultTexts& printMultTexts() const override { return k_.printMultTexts; }
  std::int32_t createSize() const override { return k_.createSize(); }
  std::int32_t printMultSize() const override { return k_.printMultSize(); }
  dialogs::PuzzleMaker maker(const dialogs::JobChoice& choice) const override { return k_.maker(choice); }
  // A kind counts as having the possibilities list exactly when it has a possPaint painter.
  // ComputeRightColumn uses the same test to place that list instead of the show-filled group.
  bool possList() const override { return k_.possPaint != nullptr; }
  void InitSave() const override { k_.ops->InitSave(); }
  // The page laid out for the new board, which then gets its starting
  // selection as a loaded puzzle does (on Kakuro and Hexagon in mouse mode
  // its first total, with its run marked).
  void Update() const override {
    wndMain::Instance().UpdateBoardPage(k_.index);
    // InitClick runs after the page is laid out, so the starting selection is set on the new
    // layout.
    k_.ops->InitClick();
  }
  platform::Canvas* canvas() const override { return wndMain::Instance().Boards[k_.index].canvas; }
  bool boardFilled() const override { return k_.boardFilled(); }
  bool checkForPrint() const override { return k_.checkForPrint(); }
  PrintCommon::PrintOutcome printCurrent(bool answers, bool partial, const std::string& header) const override {
    return k_.printCurrent(answers, partial, header);
  }
  const char* printKindText() const override { return k_.printKindText; }
  PrintCommon::PrintOutcome printBuffer(std::int32_t lastRow, std::int32_t lastCol, std::int32_t count,
                                        std::int32_t perPage, bool answers, const std::string& header) const override {
    return k_.printBuffer(lastRow, lastCol, count, perPage, answers, header);
  }
  const char* printMultKindText() const override { return k_.printMultKindText; }

 private:
  const Kind& k_;
};

// The array is made on the first call, so AllKinds must be filled by then. KindForDialogs has no
// default constructor, so the four initialisers must match kKindCount exactly or the array does
// not compile.
const std::array<KindForDialogs, kKindCount>& DialogKinds() {
  static const std::array<KindForDialogs, kKindCount> kinds{
      KindForDialogs(*AllKinds()[0]), KindForDialogs(*AllKinds()[1]), KindForDialogs(*AllKinds()[2]),
      KindForDialogs(*AllKinds()[3])};
  return kinds;
}

// The main window and the settings, read and written by the dialogs.
class MainHost final : public dialogs::DialogHost {
 public:
  bool Exists() override { return wndMain::Exists(); }
  platform::Window& MainWindow() override { return wndMain::Instance(); }

  std::int32_t ThisScreen() override { return wndMain::Instance().ThisScreen; }
  // The screen maps to a registry kind, and its index then picks the wrapper. A screen that shows
  // no kind gives nullptr.
  const dialogs::DialogKind* KindOfScreen(std::int32_t screen) override {
    const Kind* k = shell::KindOfScreen(screen);
    return k ? DialogKindAt(k->index) : nullptr;
  }
  const dialogs::DialogKind* KindAt(std::int32_t index) override { return DialogKindAt(index); }

  // These return references into the window, so a dialog's assignment changes the window's own
  // field, not a copy.
  std::int32_t& nToCreate() override { return wndMain::Instance().nToCreate; }
  std::int32_t& nPerPage() override { return wndMain::Instance().nPerPage; }
  std::int32_t& nPrintRows() override { return wndMain::Instance().nPrintRows; }
  std::int32_t& nPrintCols() override { return wndMain::Instance().nPrintCols; }
  bool& CreateCanceled() override { return wndMain::Instance().CreateCanceled; }
  std::int32_t& ShowNo() override { return wndMain::Instance().ShowNo; }
  std::int32_t& ThisBtnIdx() override { return wndMain::Instance().ThisBtnIdx; }

  platform::Canvas* CanvasSizer() override { return wndMain::Instance().CanvasSizer; }
  platform::EditField* AllEdTimer() override { return wndMain::Instance().AllEdTimer; }
  platform::PagePanel* Pages() override { return wndMain::Instance().Pages; }
  platform::Canvas* SelectBtn(std::int32_t index) override {
    return wndMain::Instance().SelectBtn[std::size_t(index)];
  }
  void StartTimer() override { wndMain::Instance().StartTimer(); }
  void StopTimer() override { wndMain::Instance().StopTimer(); }
  void SetTheFocus() override { wndMain::Instance().SetTheFocus(); }

  // The font is only read, by value. The print settings below are returned by reference, so a
  // dialog's choice stays in Preferences.
  std::int32_t MainFont() override { return Preferences::MainFont; }
  std::int32_t& nPrintPages() override { return Preferences::nPrintPages; }
  bool& PrintAnswers() override { return Preferences::PrintAnswers; }
  bool& PrintPartial() override { return Preferences::PrintPartial; }
};

}  // namespace

const dialogs::DialogKind* DialogKindAt(std::int32_t index) {
  // The range is tested before the size_t conversion, so a negative index gives nullptr instead of
  // wrapping.
  return index >= 0 && index < kKindCount ? &DialogKinds()[std::size_t(index)] : nullptr;
}

void HandHostToDialogs() {
  // Because the host is a function-local static, the pointer given to the dialogs stays valid
  // until the program ends.
  static MainHost host;
  dialogs::SetHost(&host);
}

}  // namespace shell
