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

// The version of Entry this program calls. A module whose entry has another
// version was built for another program (or an older build of this one) and
// is refused as a missing module is.
inline constexpr int kVersion = 2;

// The functions the module offers. A device it hands out is given back to
// `destroy` and to nothing else.
struct Entry {
  // kVersion of the program the module was built with; read before anything
  // else in the entry.
  int version;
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

// The module's one exported symbol. (Modules whose entry had no version
// exported "velmor_print_entry"; they are not found under this name.)
#define VELMOR_PRINT_ENTRY "velmor_print_module"
extern "C" Q_DECL_EXPORT const platform::print::Entry* velmor_print_module();
