// The printer module: the only code that uses the print system's library.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/gui/PrintModule.h"

namespace {

// Pages are laid out inside half-inch margins, which every printer can reach;
// the user may still change them in the print dialog.
void SetPageMargins(QPrinter& printer) {
  printer.setFullPage(false);
  printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

QPrinter* AsPrinter(QPagedPaintDevice* device) { return static_cast<QPrinter*>(device); }

QPagedPaintDevice* OpenPdf(const QString& path) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  SetPageMargins(*printer);
  return printer;
}

QPagedPaintDevice* OpenDialog(QWidget* parent) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  SetPageMargins(*printer);
  QPrintDialog dialog(printer, parent);
  if (dialog.exec() != QDialog::Accepted) {
    delete printer;
    return nullptr;
  }
  return printer;
}

int Resolution(QPagedPaintDevice* device) { return AsPrinter(device)->resolution(); }
void Abort(QPagedPaintDevice* device) { AsPrinter(device)->abort(); }
bool Refused(QPagedPaintDevice* device) {
  const QPrinter::PrinterState state = AsPrinter(device)->printerState();
  return state == QPrinter::Error || state == QPrinter::Aborted;
}
void Destroy(QPagedPaintDevice* device) { delete AsPrinter(device); }

const platform::print::Entry kEntry{platform::print::kVersion, OpenPdf, OpenDialog, Resolution, Abort, Refused, Destroy};

}  // namespace

extern "C" Q_DECL_EXPORT const platform::print::Entry* velmor_print_module() { return &kEntry; }
