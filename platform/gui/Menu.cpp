/*
 * Keeps a tree of menu items under a menu bar and builds it into Qt menus and actions for one
 * window. Each item holds its own enabled flag. An enabling pass switches on the auto-enabled
 * items, lets the window adjust any of them, then copies the flags that changed onto the Qt
 * actions. The pass runs before a menu opens, before a chosen item acts, and each time the event
 * loop is about to wait. Unbuild only forgets the Qt objects; it does not delete them.
 */
#include "platform/gui/Menu.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/Application.h"
#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Window.h"

namespace platform {

namespace {
QKeySequence ToKeys(const std::string& s) {
  QString q = ToQ(s);
  q.replace("Cmd+", "Ctrl+");
  return QKeySequence(q, QKeySequence::PortableText);
}

}  // namespace

MenuItem::MenuItem(std::string name, std::string caption, std::string shortcut)
    : name_(std::move(name)), caption_(std::move(caption)), shortcut_(std::move(shortcut)) {}

MenuItem::~MenuItem() = default;

// A submenu's caption is its QMenu title; a leaf's caption is its action text.
void MenuItem::SetCaption(const std::string& c) {
  caption_ = c;
  if (menu_) menu_->setTitle(ToQ(c));
  else if (action_) action_->setText(ToQ(c));
}

void MenuItem::SetEnabled(bool e) {
  // The action follows at the end of the enabling pass (SyncEnabled), so that
  // an item switched off and on again within one pass never flickers.
  enabled_ = e;
}

// Only leaf actions whose state differs are touched; submenu actions and separators are skipped,
// and the recursion reaches nested menus.
void MenuItem::SyncEnabled() {
  for (const auto& c : children_) {
    if (c->action_ && !c->menu_ && !c->IsSeparator() && c->action_->isEnabled() != c->enabled_)
      c->action_->setEnabled(c->enabled_);
    c->SyncEnabled();
  }
}

MenuItem* MenuItem::Append(std::unique_ptr<MenuItem> child) {
  children_.push_back(std::move(child));
  return children_.back().get();
}

MenuItem* MenuItem::Append(const std::string& name, const std::string& caption, const std::string& shortcut) {
  return Append(std::make_unique<MenuItem>(name, caption, shortcut));
}

// Depth-first, this item first: with duplicate names the earliest in child order is returned.
MenuItem* MenuItem::Find(const std::string& name) {
  if (name_ == name) return this;
  for (const auto& c : children_)
    if (MenuItem* m = c->Find(name)) return m;
  return nullptr;
}

// Both the name and the index must match, which tells apart items that share a name.
MenuItem* MenuItem::Find(const std::string& name, int index) {
  if (name_ == name && index_ == index) return this;
  for (const auto& c : children_)
    if (MenuItem* m = c->Find(name, index)) return m;
  return nullptr;
}

// Returns false for a disabled item or one with no Action; otherwise it returns the Action's own
// result.
bool MenuItem::Choose() {
  if (!enabled_ || !Action) return false;
  return Action();
}

// Sets the direct children only, whether or not their state changed.
void MenuItem::BeforeShow() {
  for (const auto& c : children_)
    if (c->action_ && !c->menu_) c->action_->setEnabled(c->enabled_);
}

// An item given a bar, or one with children, becomes a menu. A separator becomes a separator
// action. Any other item becomes a plain action whose shortcut fires only while its window is
// active.
void MenuItem::Build(QMenuBar* bar, QMenu* parent, Window* w) {
  if (bar || !children_.empty()) {
    menu_ = bar ? bar->addMenu(ToQ(caption_)) : parent->addMenu(ToQ(caption_));
    action_ = menu_->menuAction();
    // Every separator of the table is drawn, one that opens a menu too.
    menu_->setSeparatorsCollapsible(false);
    QObject::connect(menu_, &QMenu::aboutToShow, [w] {
      Guarded([w] {
        if (w->GetMenuBar()) w->GetMenuBar()->RunEnabling(w);
      });
    });
    // The bar holds exactly one action just after its first menu is added, so the wait hook is
    // connected once per bar. Giving the bar as context drops the hook when the bar is destroyed.
    if (bar && bar->actions().size() == 1) {
      // Once per menu bar: the enabling pass also runs whenever the event loop
      // has handled what was pending, so that the states are current when the
      // next key press looks for a shortcut.
      if (auto* d = QAbstractEventDispatcher::instance()) {
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, bar, [w] {
          Guarded([w] {
            if (w->IsOpen() && w->GetMenuBar()) w->GetMenuBar()->RunEnabling(w);
          });
        });
      }
    }
    for (const auto& c : children_) c->Build(nullptr, menu_, w);
    return;
  }
  if (IsSeparator()) {
    action_ = parent->addSeparator();
    return;
  }
  action_ = parent->addAction(ToQ(caption_));
  if (!shortcut_.empty()) {
    action_->setShortcut(ToKeys(shortcut_));
    action_->setShortcutContext(Qt::WindowShortcut);
  }
  MenuItem* self = this;
  // The pass runs before Choose, so the item acts on its current state; a disabled item then does
  // nothing.
  QObject::connect(action_, &QAction::triggered, [self, w] {
    Guarded([self, w] {
      if (w->GetMenuBar()) w->GetMenuBar()->RunEnabling(w);
      self->Choose();
    });
  });
}

void MenuItem::Unbuild() {
  action_ = nullptr;
  menu_ = nullptr;
  for (const auto& c : children_) c->Unbuild();
}

MenuBar::MenuBar() = default;

// Detaches itself from the window showing it and from the application, so neither keeps a pointer
// to a destroyed bar.
MenuBar::~MenuBar() {
  if (shownBy_) shownBy_->SetMenuBar(nullptr);
  if (Application* app = Application::Instance(); app && app->GetMenuBar() == this) app->SetMenuBar(nullptr);
}

// A hide reported by a window other than the current one leaves shownBy_ as it is.
void MenuBar::ShownIn(Window* w, bool shown) {
  if (shown)
    shownBy_ = w;
  else if (shownBy_ == w)
    shownBy_ = nullptr;
}

MenuItem* MenuBar::Append(std::unique_ptr<MenuItem> menu) {
  menus_.push_back(std::move(menu));
  return menus_.back().get();
}

MenuItem* MenuBar::Append(const std::string& name, const std::string& caption) {
  return Append(std::make_unique<MenuItem>(name, caption));
}

MenuItem* MenuBar::Find(const std::string& name) {
  for (const auto& m : menus_)
    if (MenuItem* f = m->Find(name)) return f;
  return nullptr;
}

MenuItem* MenuBar::Find(const std::string& name, int index) {
  for (const auto& m : menus_)
    if (MenuItem* f = m->Find(name, index)) return f;
  return nullptr;
}

namespace {
// Auto-enabled items are switched on before the window's handler runs; all other items keep their
// last flag.
void AutoEnable(MenuItem* m) {
  for (const auto& c : m->Children()) {
    if (c->AutoEnable() && !c->IsSeparator()) c->SetEnabled(true);
    AutoEnable(c.get());
  }
}
}  // namespace

// Order matters: switch on the auto items, let the window change them, then sync once. An item
// turned off and on again within the pass never reaches its action as off.
void MenuBar::RunEnabling(Window* w) {
  for (const auto& m : menus_) AutoEnable(m.get());
  if (w) w->Event_EnableMenuItems();
  for (const auto& m : menus_) m->SyncEnabled();
}

}  // namespace platform
