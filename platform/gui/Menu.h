#pragma once
// Menus: a menu bar of menus of items, found by name (and index, for items
// that share a name). An item with the caption "-" is a separator; every
// separator is drawn, one that opens a menu too. Shortcuts
// are written "Cmd+K" or "Cmd+Shift+Z" (Cmd is Ctrl here).
//
// A command item can be chosen, by the mouse or by its shortcut, only while
// it is enabled. The enabled states are computed by the menu-enabling pass
// (MenuBar::RunEnabling): before a menu opens, before a command runs, and
// each time the event loop has handled what was pending, so a shortcut always
// meets the states that its menu would show. Two items may share a shortcut
// as long as at most one of them is enabled at a time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class MenuItem {
 public:
  MenuItem(std::string name, std::string caption, std::string shortcut = "");
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  const std::string& Shortcut() const { return shortcut_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // An auto-enabled item is enabled before each menu-enabling event.
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool a) { autoEnable_ = a; }
  bool IsSeparator() const { return caption_ == "-"; }
  // Index among the items that share this item's name; -1 for none.
  int Index() const { return index_; }
  void SetIndex(int i) { index_ = i; }

  // Appends a child item (the item becomes a menu); returns it.
  MenuItem* Append(std::unique_ptr<MenuItem> child);
  MenuItem* Append(const std::string& name, const std::string& caption,
                   const std::string& shortcut = "");
  const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }
  // This item or a descendant of that name; nullptr when none.
  MenuItem* Find(const std::string& name);
  // This item or a descendant of that name and index; nullptr when none.
  MenuItem* Find(const std::string& name, int index);

  // Handler; returns true when it handled the command.
  std::function<bool()> Action;
  // Runs the item as a choice of the user would (when enabled).
  bool Choose();

  QAction* qaction() const { return action_; }
  QMenu* qmenu() const { return menu_; }
  void Build(QMenuBar* bar, QMenu* parent, class Window* w);
  // Forgets the widgets of a menu bar that is going away.
  void Unbuild();
  void BeforeShow();
  // Gives the item's action (and its children's) the enabled state of the
  // items; changes nothing that is already right.
  void SyncEnabled();

 private:
  std::string name_, caption_, shortcut_;
  bool enabled_ = true;
  bool autoEnable_ = true;
  int index_ = -1;
  std::vector<std::unique_ptr<MenuItem>> children_;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
};

class MenuBar {
 public:
  MenuBar();
  ~MenuBar();
  MenuItem* Append(std::unique_ptr<MenuItem> menu);
  MenuItem* Append(const std::string& name, const std::string& caption);
  const std::vector<std::unique_ptr<MenuItem>>& Menus() const { return menus_; }
  MenuItem* Find(const std::string& name);
  MenuItem* Find(const std::string& name, int index);
  // Auto-enabled items enabled, then the window's menu-enabling event, then
  // the actions follow the items' states.
  void RunEnabling(class Window* w);

  // The window that shows the bar now; nullptr for none. A bar that goes
  // away takes itself out of that window (and out of the application).
  class Window* ShownBy() const { return shownBy_; }
  void ShownIn(class Window* w, bool shown);  // used by the window

 private:
  std::vector<std::unique_ptr<MenuItem>> menus_;
  class Window* shownBy_ = nullptr;
};

}  // namespace platform
