#include "platform/gui/Printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Window.h"

namespace platform {

namespace {
std::function<std::optional<std::string>()> g_printHandler;

// Pages are laid out inside half-inch margins, which every printer can reach;
// the user may still change them in the print dialog.
void SetPageMargins(QPrinter& printer) {
  printer.setFullPage(false);
  printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}
}  // namespace

struct Printer::Impl {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  std::unique_ptr<Graphics> g;
  bool started = false;
  bool finished = false;
  bool ok = true;

  // The printable area inside the margins, in points; drawing starts at its
  // top-left corner.
  QSizeF PagePoints() const {
    QRectF r = printer->pageLayout().paintRectPoints();
    return r.size();
  }
  // Stops all further drawing; the job reports failure when it finishes.
  void Fail() {
    ok = false;
    if (g) g->impl().external = nullptr;
  }
  void Begin() {
    if (started || finished) return;
    started = true;
    ok = painter.begin(printer.get());
    if (ok) {
      double scale = printer->resolution() / 72.0;
      painter.scale(scale, scale);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setRenderHint(QPainter::TextAntialiasing, true);
    }
  }
};

Printer::Printer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  auto gi = std::make_unique<Graphics::Impl>();
  Impl* self = impl_.get();
  self->Begin();
  gi->external = self->ok ? &self->painter : nullptr;
  gi->size = [self] {
    QSizeF s = self->PagePoints();
    return QSize(static_cast<int>(s.width()), static_cast<int>(s.height()));
  };
  gi->nextPage = [self] {
    if (!self->ok || self->finished) return;
    // A page that cannot be started fails the job: nothing more is drawn.
    if (!self->printer->newPage()) self->Fail();
  };
  impl_->g = std::make_unique<Graphics>(std::move(gi));
}

Printer::~Printer() { Finish(); }

int Printer::PageWidth() const { return static_cast<int>(impl_->PagePoints().width()); }
int Printer::PageHeight() const { return static_cast<int>(impl_->PagePoints().height()); }
Graphics& Printer::GetGraphics() { return *impl_->g; }
void Printer::NextPage() { impl_->g->NextPage(); }

bool Printer::Finish() {
  if (impl_->finished) return impl_->ok;
  impl_->finished = true;
  impl_->g->impl().external = nullptr;
  // A job that failed on the way is withdrawn, not sent half drawn.
  if (!impl_->ok && impl_->painter.isActive()) impl_->printer->abort();
  if (impl_->painter.isActive()) {
    bool ended = impl_->painter.end();
    impl_->ok = impl_->ok && ended;
  }
  // The print system may turn the job down only as it is handed over.
  QPrinter::PrinterState state = impl_->printer->printerState();
  if (state == QPrinter::Error || state == QPrinter::Aborted) impl_->ok = false;
  return impl_->ok;
}

std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path) {
  auto impl = std::make_unique<Printer::Impl>();
  impl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  impl->printer->setOutputFormat(QPrinter::PdfFormat);
  impl->printer->setOutputFileName(ToQ(path));
  impl->printer->setPageSize(QPageSize(QPageSize::A4));
  impl->printer->setPageOrientation(QPageLayout::Portrait);
  SetPageMargins(*impl->printer);
  return std::make_unique<Printer>(std::move(impl));
}

std::unique_ptr<Printer> OpenPrinterDialog(Window* parent) {
  if (g_printHandler) {
    std::optional<std::string> path = g_printHandler();
    if (!path) return nullptr;
    return OpenPdfPrinter(*path);
  }
  auto impl = std::make_unique<Printer::Impl>();
  impl->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  SetPageMargins(*impl->printer);
  QPrintDialog dialog(impl->printer.get(), parent ? parent->Widget() : nullptr);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<Printer>(std::move(impl));
}

namespace seams {
void SetPrintDialogHandler(std::function<std::optional<std::string>()> h) { g_printHandler = std::move(h); }
}  // namespace seams

}  // namespace platform
