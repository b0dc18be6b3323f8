#include "platform/gui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/gui/Application.h"
#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Picture.h"
#include "platform/gui/PictureImpl.h"
#include "platform/gui/WindowImpl.h"

namespace platform {

namespace {
std::function<void(Window&)> g_modalHook;
}

void FrameWidget::closeEvent(QCloseEvent* e) {
  // The program decides what closing means; the widget is only hidden.
  e->ignore();
  Guarded([this] { owner->RaiseClose(); });
}

void FrameWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Guarded([this] { owner->RaiseActivate(); });
  // A sheet asks for no minimise button, yet some window managers offer one
  // anyway and take the parent along, leaving nothing on screen to answer.
  // A sheet minimised that way comes straight back, with its parent.
  if (e->type() == QEvent::WindowStateChange && isMinimized() && owner->IsModal()) {
    QTimer::singleShot(0, this, [this] {
      if (!owner->IsModal()) return;
      if (QWidget* p = parentWidget()) {
        QWidget* top = p->window();
        top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
        top->show();
      }
      setWindowState(windowState() & ~Qt::WindowMinimized);
      show();
      raise();
      activateWindow();
    });
  }
}

void FrameWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Guarded([this] { owner->RaiseResized(); });
}

int Window::Impl::MenuHeight() const {
  if (!menuBar || menuBar->isHidden()) return 0;
  return menuBar->sizeHint().height();
}

void Window::Impl::Arrange() {
  int mh = MenuHeight();
  if (menuBar) menuBar->setGeometry(0, 0, frame->width(), mh);
  content->setGeometry(0, mh, frame->width(), std::max(0, frame->height() - mh));
}

Window::Window() : impl_(std::make_unique<Impl>()) {
  impl_->frame = new FrameWidget(this);
  impl_->frame->setAttribute(Qt::WA_DeleteOnClose, false);
  impl_->content = new QWidget(impl_->frame);
  impl_->content->setAutoFillBackground(true);
  SetBackColor(backColor_);
  impl_->frame->resize(300, 200);
  impl_->known = QSize(300, 200);
  impl_->Arrange();
}

Window::~Window() {
  if (impl_->destroyed) *impl_->destroyed = true;
  if (impl_->loop) impl_->loop->quit();
  if (menuBar_) {
    for (const auto& m : menuBar_->Menus()) m->Unbuild();
    menuBar_->ShownIn(this, false);
    menuBar_ = nullptr;
  }
  controls_.clear();
  // A window still shown within this one (a dialog, a message box) belongs
  // to whoever showed it, who deletes it when its showing ends; Qt must not
  // delete it with this frame. Taken out, a message box closes (its answer
  // is the default); a window of the program stays on screen until it is
  // closed as usual.
  const QObjectList children = impl_->frame->children();
  for (QObject* child : children) {
    auto* other = qobject_cast<QWidget*>(child);
    if (!other || !other->isWindow()) continue;
    const bool ours = dynamic_cast<FrameWidget*>(other) != nullptr;
    const bool shown = other->isVisible();
    other->setParent(nullptr, other->windowFlags());
    if (ours && shown) other->show();
  }
  delete impl_->frame;
}

void Window::Adopt(std::unique_ptr<Control> c) {
  controls_.push_back(std::move(c));
  Control* p = controls_.back().get();
  if (p->Widget()) p->Widget()->raise();
  p->ApplyShown();
}

Control* Window::Find(const std::string& name, int index) const {
  for (const auto& c : controls_)
    if (c->Name() == name && c->Index() == index) return c.get();
  return nullptr;
}

int Window::Left() const { return impl_->frame->geometry().x(); }
int Window::Top() const { return impl_->frame->geometry().y() + impl_->MenuHeight(); }
int Window::Width() const { return impl_->content->width(); }
int Window::Height() const { return impl_->content->height(); }

// The position is set by the same measure as it is read (the area inside the
// window frame), so that a window placed where it was read does not creep by
// the size of its frame.
void Window::SetLeft(int v) {
  QRect g = impl_->frame->geometry();
  g.moveLeft(v);
  impl_->frame->setGeometry(g);
}
void Window::SetTop(int v) {
  QRect g = impl_->frame->geometry();
  g.moveTop(v - impl_->MenuHeight());
  impl_->frame->setGeometry(g);
}

void Window::SetWidth(int v) {
  v = std::clamp(v, minW_, std::max(minW_, maxW_));
  impl_->known = QSize(v, Height());
  impl_->frame->resize(v, impl_->frame->height());
  impl_->Arrange();
}

void Window::SetHeight(int v) {
  v = std::clamp(v, minH_, std::max(minH_, maxH_));
  impl_->known = QSize(Width(), v);
  impl_->frame->resize(impl_->frame->width(), v + impl_->MenuHeight());
  impl_->Arrange();
}

void Window::SetMinSize(int w, int h) {
  minW_ = w;
  minH_ = h;
  impl_->frame->setMinimumSize(w, h + impl_->MenuHeight());
}

void Window::SetMaxSize(int w, int h) {
  maxW_ = w;
  maxH_ = h;
  impl_->frame->setMaximumSize(w, h + impl_->MenuHeight());
}

std::string Window::Title() const { return FromQ(impl_->frame->windowTitle()); }
void Window::SetTitle(const std::string& t) { impl_->frame->setWindowTitle(ToQ(t)); }

void Window::SetBackColor(Color c) {
  backColor_ = c;
  QPalette pal = impl_->content->palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  impl_->content->setPalette(pal);
}

void Window::SetMenuBar(MenuBar* bar) {
  if (menuBar_) {
    for (const auto& m : menuBar_->Menus()) m->Unbuild();
    menuBar_->ShownIn(this, false);
  }
  menuBar_ = nullptr;
  // After the application has gone (static objects at exit) the widgets are
  // gone with it: the window only forgets the bar.
  if (!QCoreApplication::instance()) return;
  // A bar is shown by one window at a time: its items know one set of
  // widgets only.
  if (bar)
    if (Window* other = bar->ShownBy()) other->SetMenuBar(nullptr);
  menuBar_ = bar;
  if (bar) bar->ShownIn(this, true);
  int w = Width(), h = Height();
  delete impl_->menuBar;
  impl_->menuBar = nullptr;
  if (bar && !bar->Menus().empty()) {
    impl_->menuBar = new QMenuBar(impl_->frame);
    impl_->menuBar->setNativeMenuBar(false);
    for (const auto& m : bar->Menus()) m->Build(impl_->menuBar, nullptr, this);
    impl_->menuBar->show();
  }
  // The content area keeps its size; the frame grows by the bar.
  impl_->frame->setMinimumSize(minW_, minH_ + impl_->MenuHeight());
  impl_->frame->setMaximumSize(maxW_, maxH_ + impl_->MenuHeight());
  impl_->frame->resize(w, h + impl_->MenuHeight());
  impl_->Arrange();
}

bool Window::ChooseMenuItem(const std::string& name) {
  if (!menuBar_) return false;
  MenuItem* item = menuBar_->Find(name);
  if (!item) return false;
  menuBar_->RunEnabling(this);
  return item->Choose();
}

void Window::Open() {
  if (opened_) return;
  opened_ = true;
  for (const auto& c : controls_)
    if (c->Open) c->Open();
  Event_Open();
  if (impl_->closing) return;
  Show();
}

void Window::Show() {
  impl_->frame->show();
  // The offscreen platform (tests) stacks nothing and activates on show.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    impl_->frame->raise();
    impl_->frame->activateWindow();
  }
}

void Window::Hide() { impl_->frame->hide(); }
bool Window::IsVisible() const { return impl_->frame->isVisible(); }

void Window::SetInputEnabled(bool on) { impl_->frame->setEnabled(on); }

bool Window::InputEnabled() const { return impl_->frame->isEnabled(); }

void Window::Close() { RaiseClose(); }

void Window::RaiseClose() {
  if (impl_->closing) return;
  impl_->closing = true;
  Event_Close();
  impl_->frame->hide();
  if (impl_->loop) impl_->loop->quit();
}

void Window::RaiseActivate() {
  if (!opened_ || impl_->closing) return;
  Event_Activate();
}

void Window::RaiseResized() {
  impl_->Arrange();
  QSize now(Width(), Height());
  // Sizes that the program set itself raise no event; only a size that the
  // window system or the user gave does.
  if (now == impl_->known) return;
  impl_->known = now;
  Event_Resized();
}

void Window::ShowModalWithin(Window& parent) {
  // One modal showing at a time: a second request while it runs is ignored.
  if (modal_ || &parent == this) return;
  bool destroyed = false;
  // Ends the showing however it ends (closed, an exception from a handler
  // called directly, the window deleted meanwhile): the window is hidden and
  // taken out of its parent again, so that either can be deleted first.
  struct Showing {
    Window* w;
    bool* destroyed;
    ~Showing() {
      if (*destroyed) return;
      w->impl_->destroyed = nullptr;
      w->impl_->loop = nullptr;
      QWidget* frame = w->impl_->frame;
      frame->hide();
      if (frame->parentWidget()) frame->setParent(nullptr, frame->windowFlags());
      w->modal_ = false;
      // The style keeps what it drew of the window's buttons in a shared
      // cache of pictures, filed under the window's own palette; a dialog
      // made afresh for every showing never finds them again, and the cache
      // would grow by some 20 kB a showing up to its limit. They go with the
      // showing; the main window's are drawn again at its next repaint.
      QPixmapCache::clear();
    }
  } showing{this, &destroyed};
  impl_->destroyed = &destroyed;
  modal_ = true;
  // A sheet of its parent: a title and a close box, no minimise or maximise
  // button (minimising a sheet would take its parent along and leave nothing
  // on screen to answer). The hints are given in full, so that the system
  // adds no buttons of its own.
  impl_->frame->setParent(parent.Widget(),
                          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  impl_->frame->setWindowModality(Qt::WindowModal);
  Open();
  if (destroyed) return;
  if (g_modalHook && !impl_->closing) g_modalHook(*this);
  if (destroyed || impl_->closing) return;
  QEventLoop loop;
  impl_->loop = &loop;
  loop.exec(QEventLoop::DialogExec);
}

void Window::Refresh() { impl_->frame->update(); impl_->content->update(); }

void Window::SimulateActivate() { RaiseActivate(); }

void Window::SimulateCloseBox() { impl_->frame->close(); }

std::unique_ptr<Picture> Window::Grab() {
  auto pic = std::make_unique<Picture>(Width(), Height());
  QPainter p(&pic->impl().image);
  impl_->content->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return pic;
}

std::unique_ptr<Picture> Window::GrabWithMenuBar() {
  auto pic = std::make_unique<Picture>(impl_->frame->width(), impl_->frame->height());
  QPainter p(&pic->impl().image);
  impl_->frame->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return pic;
}

QWidget* Window::Widget() const { return impl_->frame; }
QWidget* Window::Content() const { return impl_->content; }

void Window::UpdateShown() {
  for (const auto& c : controls_) c->ApplyShown();
}

namespace {
bool g_screenSet = false;
ScreenArea g_screen;
}  // namespace

ScreenArea ScreenAvailable() {
  if (g_screenSet) return g_screen;
  ScreenArea a;
  const auto screens = QGuiApplication::screens();
  if (!screens.isEmpty()) {
    QRect r = screens.first()->availableGeometry();
    a = ScreenArea{r.x(), r.y(), r.width(), r.height()};
  }
  return a;
}

std::unique_ptr<Picture> GrabScreen() {
  const auto screens = QGuiApplication::screens();
  if (screens.isEmpty()) return nullptr;
  QImage shot = screens.first()->grabWindow(0).toImage();
  auto pic = std::make_unique<Picture>(shot.width(), shot.height());
  pic->impl().image = shot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return pic;
}

namespace seams {
void SetModalHook(std::function<void(Window&)> hook) { g_modalHook = std::move(hook); }

void SetScreenAvailable(const ScreenArea& area) {
  g_screenSet = area.width > 0;
  g_screen = area;
}
}  // namespace seams

}  // namespace platform
