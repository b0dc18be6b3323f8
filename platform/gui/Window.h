#pragma once
// Windows. A window's geometry is that of its content area on the screen
// (below the menu bar). Its events are virtual methods; controls are made
// with Create<T>(...) and found by name (and index for control arrays).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Controls.h"

class QWidget;

namespace platform {

class MenuBar;

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes a control of this window; the window owns it. Controls made later
  // lie above earlier ones.
  template <class T, class... Args>
  T* Create(Args&&... args) {
    auto c = std::unique_ptr<T>(new T(*this, std::forward<Args>(args)...));
    T* p = c.get();
    Adopt(std::move(c));
    return p;
  }
  // The control of that name (and index for a member of a control array);
  // nullptr when there is none.
  Control* Find(const std::string& name, int index = -1) const;
  template <class T>
  T* FindAs(const std::string& name, int index = -1) const {
    return dynamic_cast<T*>(Find(name, index));
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Content area on the screen.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  int MinWidth() const { return minW_; }
  int MinHeight() const { return minH_; }
  int MaxWidth() const { return maxW_; }
  int MaxHeight() const { return maxH_; }
  void SetMinSize(int w, int h);
  void SetMaxSize(int w, int h);

  std::string Title() const;
  void SetTitle(const std::string& t);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  // The menu bar shown at the top of the window (not owned).
  // Setting the same bar again rebuilds the shown menus from it.
  void SetMenuBar(MenuBar* bar);
  MenuBar* GetMenuBar() const { return menuBar_; }
  // Chooses a menu item as the user would: the menu enabling runs first,
  // then the item's handler if it is enabled. True when a handler handled it.
  bool ChooseMenuItem(const std::string& name);

  // Raises the controls' open events (in creation order), then the
  // window's, then shows the window.
  void Open();
  bool IsOpen() const { return opened_; }
  void Show();
  void Hide();
  bool IsVisible() const;
  // Closes the window as its close box does: Event_Close, then hidden (and
  // a modal loop ends).
  void Close();
  // Opens the window modally within parent, as a sheet with a close box
  // only (no minimise or maximise button), and returns when it has closed.
  void ShowModalWithin(Window& parent);
  bool IsModal() const { return modal_; }
  // Whether the window takes the user's input: mouse, keys, menus and their
  // shortcuts. A window that takes none still shows and repaints.
  void SetInputEnabled(bool on);
  bool InputEnabled() const;
  // Repaints the whole window.
  void Refresh();

  // Events.
  virtual void Event_Open() {}
  virtual void Event_Activate() {}
  virtual void Event_Resized() {}
  virtual void Event_Close() {}
  // Raised before a menu of the window's menu bar opens and before a
  // keyboard shortcut is handled.
  virtual void Event_EnableMenuItems() {}

  // Test seams: raise the activate event as the system would; press the
  // close box; draw the window's content (below the menu bar) into a
  // picture; draw the window as the user sees it inside its frame, the menu
  // bar above the content, into a picture.
  void SimulateActivate();
  void SimulateCloseBox();
  std::unique_ptr<Picture> Grab();
  std::unique_ptr<Picture> GrabWithMenuBar();

  QWidget* Widget() const;
  QWidget* Content() const;
  // Used by controls and the platform.
  void UpdateShown();
  void RaiseActivate();
  void RaiseClose();
  void RaiseResized();
  struct Impl;

 private:
  void Adopt(std::unique_ptr<Control> c);
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<Control>> controls_;
  MenuBar* menuBar_ = nullptr;
  Color backColor_ = 0xF2F2F2;
  int minW_ = 0, minH_ = 0, maxW_ = 32000, maxH_ = 32000;
  bool opened_ = false;
  bool modal_ = false;
};

// The available area of the first screen (without the system's bars).
struct ScreenArea {
  int left = 0, top = 0, width = 0, height = 0;
};
ScreenArea ScreenAvailable();

// What the first screen shows now (for screenshots).
std::unique_ptr<Picture> GrabScreen();

namespace seams {
// Replaces the available screen area (width 0: the real one again).
void SetScreenAvailable(const ScreenArea& area);
// While set, a window shown modally is handed to the hook as soon as it is
// open; when the hook closes it, no modal loop runs (tests drive dialogs
// this way).
void SetModalHook(std::function<void(Window&)> hook);
}  // namespace seams

}  // namespace platform
