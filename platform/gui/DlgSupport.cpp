/*
 * Keeps Return and Escape from acting as the toolkit's dialog keys on one window: DlgKeyGuard
 * installs an application-wide KeyFilter for its lifetime, which swallows Return and Enter and
 * routes Escape to a handler. DlgSendKey lets tests send such keys to that window.
 */
#include "platform/gui/DlgSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Window.h"

namespace platform {

DlgRadioGroup::DlgRadioGroup(Window& owner, std::string name, int index)
    : Control(owner, std::move(name), index) {}

namespace {
class KeyFilter : public QObject {
 public:
  KeyFilter(QWidget* frame, std::function<void()> onEscape) : frame_(frame), onEscape_(std::move(onEscape)) {}

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    // The QPointer turns null once the window's widget is destroyed, so a filter that outlives it
    // ignores every event.
    if (!w || !frame_ || w->window() != frame_.data()) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    if (key != Qt::Key_Escape) return false;
    // Accepting the shortcut override consumes Escape before any shortcut sees it, so it comes
    // back as a plain key press.
    if (e->type() == QEvent::ShortcutOverride) {
      e->accept();
      return true;
    }
    // The handler may close (and the caller later delete) the window.
    if (onEscape_) {
      // Calls a copy, because closing the window may delete this guard and its filter, and the
      // stored function with them, while it runs.
      auto handler = onEscape_;
      Guarded([&] { handler(); });
    }
    return true;
  }

 private:
  QPointer<QWidget> frame_;
  std::function<void()> onEscape_;
};
}  // namespace

struct DlgKeyGuard::Impl {
  std::unique_ptr<KeyFilter> filter;
};

DlgKeyGuard::DlgKeyGuard(Window& window, std::function<void()> onEscape) : impl_(std::make_unique<Impl>()) {
  impl_->filter = std::make_unique<KeyFilter>(window.Widget(), std::move(onEscape));
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(impl_->filter.get());
}

DlgKeyGuard::~DlgKeyGuard() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(impl_->filter.get());
}

namespace seams {
bool DlgSendKey(Window& window, const std::string& key) {
  int code = 0;
  QString text = QString::fromStdString(key);
  if (key == EditField::kEscape) code = Qt::Key_Escape;
  else if (key == EditField::kReturn) code = Qt::Key_Return;
  else if (!text.isEmpty()) code = text.at(0).toUpper().unicode();
  // Falls back to the window's widget when nothing in it has focus.
  QWidget* target = window.Widget()->focusWidget();
  if (!target) target = window.Widget();
  QKeyEvent ev(QEvent::KeyPress, code, Qt::NoModifier, text);
  QApplication::sendEvent(target, &ev);
  return ev.isAccepted();
}
}  // namespace seams

}  // namespace platform
