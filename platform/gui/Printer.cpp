#include "platform/gui/Printer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QtDebug>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/PrintModule.h"
#include "platform/gui/Window.h"

namespace platform {

namespace {
std::function<std::optional<std::string>()> g_printHandler;
std::vector<std::string> g_moduleFolders;
// The printer module once loaded; it stays loaded for the rest of the run.
const print::Entry* g_module = nullptr;

// Why the printer module could not be had: a sentence for the user for each
// folder looked in, and whether the module is simply not there as this
// program needs it (no file of its name, something other than a file in its
// place, or a module of another version) rather than there and refused by
// the loader (damaged, or a library it needs missing).
struct Refusal {
  QString why;
  bool missing = true;
};

// What a file that is not a regular file is, in words for the user.
QString KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  if (S_ISFIFO(mode)) return QStringLiteral("a pipe");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
  return QStringLiteral("something other than a file");
}

// The loader's own words for why it could not load `file`: the toolkit
// wraps them ("Cannot load library <file>: (<words>)"), and they start with
// the file's name, which the user's message gives already. A library the
// module needs and that is missing stays named in them.
QString LoaderWords(const QString& error, const QString& file) {
  QString words = error;
  const QString open = file + QStringLiteral(": (");
  const qsizetype at = words.indexOf(open);
  if (at >= 0 && words.endsWith(QLatin1Char(')'))) words = words.mid(at + open.size()).chopped(1);
  const QString own = file + QStringLiteral(": ");
  if (words.startsWith(own)) words = words.mid(own.size());
  return words;
}

// The printer module is looked for beside the program and nowhere else (a
// folder named when the program was built may since belong to anybody). It
// is loaded once and stays loaded; a module that cannot be loaded, or is of
// another version, is looked for again at the next print. `refusal` gets the
// reason for the user, a sentence for each folder.
const print::Entry* LoadModule(const std::vector<QString>& folders, Refusal& refusal) {
  const QString name = QStringLiteral(VELMOR_PRINT_MODULE_FILE);
  QString& why = refusal.why;
  QString reasons;
  for (const QString& folder : folders) {
    const QString file = folder + QLatin1Char('/') + name;
    if (!why.isEmpty()) why += QLatin1Char(' ');
    // The module's place holds something the system or the loader refuses:
    // their words say why, and the module is not simply missing.
    const auto refused = [&](const QString& words, const QString& reason) {
      why += QStringLiteral("The file %1 in the folder %2 could not be loaded as the printer module: %3.")
                 .arg(name, folder, words);
      reasons += QStringLiteral("\n  ") + reason;
      refusal.missing = false;
    };
    // Only a regular file (or a link to one) is handed to the loader, and
    // its kind is learnt before anything opens it: opening a pipe waits for
    // a writer that may never come, and a device may never end.
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) {
      const int error = errno;
      if (error == ENOENT || error == ENOTDIR) {
        why += QStringLiteral("The printer module %1 is not in the folder %2.").arg(name, folder);
        reasons += QStringLiteral("\n  %1: no such file").arg(file);
      } else {
        const QString words = QString::fromLocal8Bit(std::strerror(error));
        refused(words, QStringLiteral("%1: %2").arg(file, words));
      }
      continue;
    }
    if (!S_ISREG(st.st_mode)) {
      why += QStringLiteral("The printer module %1 is not in the folder %2: what has its name there is %3.")
                 .arg(name, folder, KindOf(st.st_mode));
      reasons += QStringLiteral("\n  %1: %2, not a regular file").arg(file, KindOf(st.st_mode));
      continue;
    }
    QLibrary lib(file);
    auto fn = reinterpret_cast<const print::Entry* (*)()>(lib.resolve(VELMOR_PRINT_ENTRY));
    const print::Entry* entry = fn ? fn() : nullptr;
    if (entry && entry->version == print::kVersion) return entry;
    if (entry) {
      why += QStringLiteral("The printer module %1 in the folder %2 is of another version than this program.")
                 .arg(name, folder);
      reasons += QStringLiteral("\n  %1: version %2, not %3").arg(file).arg(entry->version).arg(print::kVersion);
    } else {
      refused(LoaderWords(lib.errorString(), file), lib.errorString());
    }
    // A module refused is unloaded: were it kept, a right module put in its
    // place later would not be loaded, the system handing back the one it
    // already holds under that name.
    if (lib.isLoaded()) lib.unload();
  }
  qWarning().noquote() << "Printing is not available: the printer module could not be loaded:" << reasons;
  return nullptr;
}

// The printer module, loaded at the first print that finds it; nullptr, with
// the reason in `refusal`, while it cannot be had.
const print::Entry* Module(Refusal& refusal) {
  if (!g_module) {
    std::vector<QString> folders;
    for (const std::string& f : g_moduleFolders) folders.push_back(ToQ(f));
    if (folders.empty()) folders.push_back(QCoreApplication::applicationDirPath());
    g_module = LoadModule(folders, refusal);
  }
  return g_module;
}

struct DeviceDeleter {
  const print::Entry* module = nullptr;
  void operator()(QPagedPaintDevice* d) const {
    if (d) module->destroy(d);
  }
};
using Device = std::unique_ptr<QPagedPaintDevice, DeviceDeleter>;
}  // namespace

struct Printer::Impl {
  const print::Entry* module = nullptr;
  // Null when no printer could be had: the job then draws nothing and fails.
  Device printer;
  QPainter painter;
  std::unique_ptr<Graphics> g;
  bool started = false;
  bool finished = false;
  bool ok = true;
  // Why printing is not available; empty when the module was loaded.
  QString unavailable;
  bool moduleMissing = false;
  // The first thing that went wrong, for the user.
  QString failure;

  Impl(const print::Entry* m, QPagedPaintDevice* d, Refusal refusal = {})
      : module(m),
        printer(d, DeviceDeleter{m}),
        unavailable(std::move(refusal.why)),
        moduleMissing(!unavailable.isEmpty() && refusal.missing) {
    failure = unavailable;
  }

  // The printable area inside the margins, in points; drawing starts at its
  // top-left corner.
  QSizeF PagePoints() const {
    if (!printer) return QSizeF(0, 0);
    QRectF r = printer->pageLayout().paintRectPoints();
    return r.size();
  }
  // Stops all further drawing; the job reports failure when it finishes.
  void Fail(const QString& why) {
    if (failure.isEmpty()) failure = why;
    ok = false;
    if (g) g->impl().external = nullptr;
  }
  void Begin() {
    if (started || finished) return;
    started = true;
    ok = printer && painter.begin(printer.get());
    if (!ok && failure.isEmpty()) failure = QStringLiteral("The printer could not be started.");
    if (ok) {
      double scale = module->resolution(printer.get()) / 72.0;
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
    if (!self->printer->newPage()) self->Fail(QStringLiteral("A new page could not be started."));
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
  if (!impl_->printer) return impl_->ok = false;
  // A job that failed on the way is withdrawn, not sent half drawn.
  if (!impl_->ok && impl_->painter.isActive()) impl_->module->abort(impl_->printer.get());
  const QString refused = QStringLiteral("The print system did not accept the job.");
  if (impl_->painter.isActive() && !impl_->painter.end()) impl_->Fail(refused);
  // The print system may turn the job down only as it is handed over.
  if (impl_->module->refused(impl_->printer.get())) impl_->Fail(refused);
  return impl_->ok;
}

bool Printer::Unavailable() const { return !impl_->unavailable.isEmpty(); }

bool Printer::ModuleMissing() const { return impl_->moduleMissing; }

std::string Printer::Failure() const { return impl_->failure.toStdString(); }

std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path) {
  Refusal refusal;
  const print::Entry* m = Module(refusal);
  return std::make_unique<Printer>(
      std::make_unique<Printer::Impl>(m, m ? m->openPdf(ToQ(path)) : nullptr, std::move(refusal)));
}

std::unique_ptr<Printer> OpenPrinterDialog(Window* parent) {
  Refusal refusal;
  const print::Entry* m = Module(refusal);
  // Without the module there is no dialog to show: the job fails at once.
  if (!m) return std::make_unique<Printer>(std::make_unique<Printer::Impl>(nullptr, nullptr, std::move(refusal)));
  if (g_printHandler) {
    std::optional<std::string> path = g_printHandler();
    if (!path) return nullptr;
    return std::make_unique<Printer>(std::make_unique<Printer::Impl>(m, m->openPdf(ToQ(*path))));
  }
  QPagedPaintDevice* device = m->openDialog(parent ? parent->Widget() : nullptr);
  if (!device) return nullptr;
  return std::make_unique<Printer>(std::make_unique<Printer::Impl>(m, device));
}

namespace seams {
void SetPrintDialogHandler(std::function<std::optional<std::string>()> h) { g_printHandler = std::move(h); }
void SetPrintModuleFolders(std::vector<std::string> folders) {
  g_moduleFolders = std::move(folders);
  g_module = nullptr;
}
}  // namespace seams

}  // namespace platform
