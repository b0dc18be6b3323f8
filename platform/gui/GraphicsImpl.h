#pragma once
// Inside the platform: how a Graphics reaches its Qt painter.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/Graphics.h"

namespace platform {

struct Graphics::Impl {
  // Draws into an image, beginning a painter of its own when needed.
  QImage* image = nullptr;
  // Or through a painter that someone else owns (a paint event, a printer).
  QPainter* external = nullptr;
  std::unique_ptr<QPainter> own;
  std::function<QSize()> size;
  std::function<void()> nextPage;

  Color fore = kBlack;
  std::string font;
  double textSize = 0;
  bool bold = false, italic = false, underline = false;
  int penW = 1, penH = 1;
  std::vector<DrawCall>* recorder = nullptr;

  // Appends a call with the colour, pen and text size in force.
  void Record(DrawCall call);

  // The painter to draw with; nullptr when there is nothing to draw on.
  QPainter* P();
  // Ends the image painter (so the image can be read or drawn).
  void End();
  QFont Font() const;
  void CopyTextStateFrom(const Impl& o);
};

// Runs a handler of the program where Qt calls it (an event override, a
// signal): an exception it throws never unwinds through Qt's frames but goes
// to the unhandled-exception handling, and the event counts as handled.
template <class F>
void Guarded(F&& f) noexcept {
  try {
    f();
  } catch (...) {
    Application::ReportCurrentException();
  }
}
// The same for a handler with a result; fallback when it threw.
template <class R, class F>
R Guarded(R fallback, F&& f) noexcept {
  try {
    return f();
  } catch (...) {
    Application::ReportCurrentException();
    return fallback;
  }
}

QString ToQ(const std::string& s);
std::string FromQ(const QString& s);
QColor ToQColor(Color c);

}  // namespace platform
