#pragma once
// The printer itself lives in a module of its own (libvelmor_print.so) that
// is loaded the first time something is printed, so that the print system's
// library is neither loaded nor set up while nobody prints. The module hands
// out the printer as the page device it is; everything else (the painter,
// the pages' drawing) stays in the program.
#include <QtGlobal>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace platform::print {

// The functions the module offers. A device it hands out is given back to
// `destroy` and to nothing else.
struct Entry {
  // A printer writing a PDF file of A4 portrait pages.
  QPagedPaintDevice* (*openPdf)(const QString& path);
  // Shows the print dialog; nullptr when it is cancelled.
  QPagedPaintDevice* (*openDialog)(QWidget* parent);
  // Dots per inch the pages are drawn in.
  int (*resolution)(QPagedPaintDevice* device);
  // Withdraws the job.
  void (*abort)(QPagedPaintDevice* device);
  // True when the print system turned the job down.
  bool (*refused)(QPagedPaintDevice* device);
  void (*destroy)(QPagedPaintDevice* device);
};

}  // namespace platform::print

// The module's one exported symbol.
#define VELMOR_PRINT_ENTRY "velmor_print_entry"
extern "C" Q_DECL_EXPORT const platform::print::Entry* velmor_print_entry();
