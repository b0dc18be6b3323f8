// A printer module whose entry has another version than the program's. A
// program that called it anyway would find the file it was asked to print to
// made, holding the words below, instead of a refused job.
#include <QFile>
#include <QString>

#include "platform/gui/PrintModule.h"

namespace {

QPagedPaintDevice* OpenPdf(const QString& path) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write("written by a printer module of another version\n");
  return nullptr;
}
QPagedPaintDevice* OpenDialog(QWidget*) { return nullptr; }
int Resolution(QPagedPaintDevice*) { return 72; }
void Abort(QPagedPaintDevice*) {}
bool Refused(QPagedPaintDevice*) { return false; }
void Destroy(QPagedPaintDevice*) {}

const platform::print::Entry kEntry{platform::print::kVersion + 1, OpenPdf, OpenDialog, Resolution,
                                    Abort, Refused, Destroy};

}  // namespace

extern "C" Q_DECL_EXPORT const platform::print::Entry* velmor_print_module() { return &kEntry; }
