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

 private:
  std::unique_ptr<Impl> impl_;
};

// Shows the print dialog; nullptr when cancelled.
std::unique_ptr<Printer> OpenPrinterDialog(Window* parent = nullptr);
// A printer writing a PDF file of A4 pages.
std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path);

namespace seams {
// While set, the print dialog asks the handler instead of the user: a path
// gives a PDF printer writing there, nullopt counts as Cancel.
void SetPrintDialogHandler(std::function<std::optional<std::string>()> h);
// While not empty, the printer module is looked for in these folders only,
// and looked up afresh at each print.
void SetPrintModuleFolders(std::vector<std::string> folders);
}  // namespace seams

}  // namespace platform
