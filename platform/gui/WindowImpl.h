#pragma once
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "platform/gui/Window.h"

namespace platform {

// The top-level widget: the menu bar above the content area.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(Window* w) : owner(w) {}
  Window* owner;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

struct Window::Impl {
  FrameWidget* frame = nullptr;  // owned (deleted in ~Window)
  QWidget* content = nullptr;
  QMenuBar* menuBar = nullptr;
  QEventLoop* loop = nullptr;
  // Set while a modal showing runs; ~Window marks it so that the showing
  // returns without touching the window again.
  bool* destroyed = nullptr;
  QSize known;  // content size last set by the program or reported
  bool closing = false;
  int MenuHeight() const;
  void Arrange();
};

}  // namespace platform
