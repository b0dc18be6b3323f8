/*
 * Test seams that drive a Window through the same roads as real input. PressKeys parses a shortcut
 * text into one key, shows and activates the window, then sends a press and a release through Qt's
 * window-system entry point, so shortcut matching and the focused widget take part as for a real
 * key. ResizeByUser resizes the top widget at once and processes events. QueueResizeByUser resizes
 * the native window, so the resize arrives only through the event queue. QueueCall posts a
 * function to that same queue.
 */
#include "platform/gui/InputSeams.h"

#include <QApplication>
#include <QKeySequence>
#include <QWidget>
#include <QWindow>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Window.h"
#include "platform/gui/WindowImpl.h"

// Delivers a key event through the window system interface (exported by
// Qt GUI for test tools).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false,
                                    ushort count = 1);

namespace platform::seams {

bool PressKeys(Window& window, const std::string& keys) {
  QString text = ToQ(keys);
  // "Cmd+" is written as "Ctrl+" before parsing, as the menu code does for its shortcuts.
  text.replace("Cmd+", "Ctrl+");
  const QKeySequence seq(text, QKeySequence::PortableText);
  if (seq.isEmpty()) return false;
  QWidget* top = window.Widget();
  if (!top->isVisible()) top->show();
  top->activateWindow();
  QApplication::processEvents();
  QWindow* handle = top->windowHandle();
  if (!handle) return false;
  // Only the first combination of the sequence is pressed: "Ctrl+K, Ctrl+S" presses Ctrl+K alone.
  const QKeyCombination combo = seq[0];
  const int key = static_cast<int>(combo.key());
  const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
  QString typed;
  // Typed text goes only with printable ASCII keys and no Ctrl, Alt or Meta. Letter keys come as
  // upper-case codes, so "A" types "a" and "Shift+A" types "A"; "Ctrl+K" types nothing.
  if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && key >= 0x20 && key < 0x7F)
    typed = QChar(mods & Qt::ShiftModifier ? key : QChar(key).toLower().unicode());
  qt_handleKeyEvent(handle, QEvent::KeyPress, key, mods, typed);
  qt_handleKeyEvent(handle, QEvent::KeyRelease, key, mods, typed);
  QApplication::processEvents();
  return true;
}

void ResizeByUser(Window& window, int contentWidth, int contentHeight) {
  QWidget* top = window.Widget();
  // The gap between the window's Top() and the widget's own top is added to the height, so the
  // area below that gap ends up contentHeight tall.
  const int menu = window.Top() - top->geometry().y();
  top->resize(contentWidth, contentHeight + menu);
  QApplication::processEvents();
}

void QueueResizeByUser(Window& window, int contentWidth, int contentHeight) {
  QWidget* top = window.Widget();
  const int menu = window.Top() - top->geometry().y();
  // The system's window takes the size and reports it back through the
  // event queue; the widget hears of it only then.
  if (QWindow* handle = top->windowHandle()) handle->resize(contentWidth, contentHeight + menu);
}

void QueueCall(std::function<void()> call) {
  // A queued invocation on the application object never runs inline; it waits for the next event
  // processing.
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

}  // namespace platform::seams
