#pragma once
// Printing: the print dialog hands back a printer whose pages are drawn
// through the same Graphics as the screen, in printer points.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/Graphics.h"

namespace platform {

class Window;

class Printer {
 public:
  struct Impl;
  explicit Printer(std::unique_ptr<Impl> impl);
  ~Printer();  // finishes the document
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Page size in points.
  int PageWidth() const;
  int PageHeight() const;
  // The drawing context of the current page.
  Graphics& GetGraphics();
  // Starts a new page.
  void NextPage();
  // Ends the document; true when it was written. Later drawing is ignored.
  bool Finish();
  // True when the job cannot run because printing is not available at all:
  // the printer module is missing beside the program (or something other
  // than a file has its name there), cannot be loaded, or is of another
  // version. Such a job prints nothing and fails.
  bool Unavailable() const;
  // True when the job is unavailable because this program's printer module
  // is not beside it: no file of its name, something other than a file in
  // its place, or a module of another version. False for a module file that
  // is there but that the loader refuses (damaged, or a library it needs
  // missing), and for every job that is available.
  bool ModuleMissing() const;
  // Why the job failed (or, for a job that is unavailable, will fail), in
  // words for the user: a sentence naming the printer module's folder (with
  // the loader's reason when the loader refused the module), or what the
  // print system did. Empty while nothing has gone wrong.
  std::string Failure() const;

 private:
  std::unique_ptr<Impl> impl_;
};

// Shows the print dialog; nullptr when cancelled. Without a usable printer
// module there is no dialog to show: the printer handed back is Unavailable().
std::unique_ptr<Printer> OpenPrinterDialog(Window* parent = nullptr);
// A printer writing a PDF file of A4 pages.
std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path);

namespace seams {
// While set, the print dialog asks the handler instead of the user: a path
// gives a PDF printer writing there, nullopt counts as Cancel. As the dialog
// itself, the handler is not asked while printing is not available.
void SetPrintDialogHandler(std::function<std::optional<std::string>()> h);
// While not empty, the printer module is looked for in these folders only,
// instead of the program's own folder. Setting them forgets the module found
// before (it stays loaded); the next print looks for it in the new folders,
// as the program looks for it in its own.
void SetPrintModuleFolders(std::vector<std::string> folders);
}  // namespace seams

}  // namespace platform
