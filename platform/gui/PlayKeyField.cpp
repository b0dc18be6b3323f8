/*
 * An event filter refuses Qt's ShortcutOverride for keys held with Ctrl, Alt or Meta, so they
 * reach the window's shortcuts instead of the field's editing; a widget property marks a field
 * already filtered, and PlayFieldTakesCtrlKey sends a made-up override to see whether the field
 * still claims a key.
 */
#include "platform/gui/PlayKeyField.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include "platform/gui/Controls.h"

namespace platform {

namespace {

class ShortcutsThrough : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride) {
      const auto mods = static_cast<QKeyEvent*>(e)->modifiers();
      // Not accepting the override leaves the key to the shortcuts.
      if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        e->ignore();
        // Returning true keeps the event from the field, so nothing accepts it.
        return true;
      }
    }
    return QObject::eventFilter(watched, e);
  }
};

constexpr const char* kInstalled = "velmorShortcutsThrough";

}  // namespace

void PlayLetShortcutsThrough(EditField& field) {
  QWidget* w = field.Widget();
  if (!w || w->property(kInstalled).toBool()) return;
  w->installEventFilter(new ShortcutsThrough(w));
  w->setProperty(kInstalled, true);
}

bool PlayFieldTakesCtrlKey(EditField& field, char key) {
  QWidget* w = field.Widget();
  if (!w) return false;
  // Lower-case letters become Qt's upper-case key codes: 'k' gives 'K' (0x4B), with text 0x4B &
  // 0x1F = 0x0B.
  const int code = (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key;
  QKeyEvent e(QEvent::ShortcutOverride, code, Qt::ControlModifier, QString(QChar(code & 0x1F)));
  e.ignore();
  QApplication::sendEvent(w, &e);
  return e.isAccepted();
}

}  // namespace platform
