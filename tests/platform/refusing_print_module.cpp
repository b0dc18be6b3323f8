// A printer module of this program's version whose print system turns every
// job down as it is handed over: its printer draws its pages as any other,
// and once the painter has ended the job's state is Error. Its folder holds
// nothing else.
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QString>

#include "platform/gui/PrintModule.h"

namespace {

QPdfWriter* AsWriter(QPagedPaintDevice* device) { return static_cast<QPdfWriter*>(device); }

QPagedPaintDevice* OpenPdf(const QString& path) {
  auto* writer = new QPdfWriter(path);
  writer->setPageSize(QPageSize(QPageSize::A4));
  return writer;
}
QPagedPaintDevice* OpenDialog(QWidget*) { return nullptr; }
int Resolution(QPagedPaintDevice* device) { return AsWriter(device)->resolution(); }
void Abort(QPagedPaintDevice*) {}
// Asked while the painter is still drawing, the job is not refused yet: the
// refusal comes at the hand-over only.
bool Refused(QPagedPaintDevice* device) { return !device->paintingActive(); }
void Destroy(QPagedPaintDevice* device) { delete AsWriter(device); }

const platform::print::Entry kEntry{platform::print::kVersion, OpenPdf, OpenDialog, Resolution,
                                    Abort, Refused, Destroy};

}  // namespace

extern "C" Q_DECL_EXPORT const platform::print::Entry* velmor_print_module() { return &kEntry; }
