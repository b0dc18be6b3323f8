#pragma once
// Helpers of the printed-page tests: a print run through the print-dialog
// seam into a PDF file, with every drawing operation recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/Printer.h"
#include "play/shared/PrintCommon.h"
#include "support/TestEnv.h"

namespace printtest {

using PrintCommon::DrawOp;

struct PrintRun {
  bool dialogShown = false;
  bool fileWritten = false;
  int pdfPages = 0;
  std::vector<DrawOp> ops;
};

// Number of page objects in a PDF file.
inline int CountPdfPages(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  const std::string key = "/Type /Page";
  for (std::size_t at = data.find(key); at != std::string::npos; at = data.find(key, at + 1))
    if (at + key.size() < data.size() && data[at + key.size()] != 's') ++pages;
  return pages;
}

// Runs print with the print dialog answered by a PDF file (or by Cancel).
inline PrintRun PrintToPdf(const std::function<void()>& print, bool cancel = false) {
  static int serial = 0;
  std::string path = testenv::MakeTempDir("print") + "/run" + std::to_string(++serial) + ".pdf";
  PrintRun run;
  platform::seams::SetPrintDialogHandler([&]() -> std::optional<std::string> {
    run.dialogShown = true;
    if (cancel) return std::nullopt;
    return path;
  });
  PrintCommon::seams::SetDrawLog(&run.ops);
  print();
  PrintCommon::seams::SetDrawLog(nullptr);
  platform::seams::SetPrintDialogHandler(nullptr);
  run.fileWritten = std::filesystem::exists(path);
  if (run.fileWritten) run.pdfPages = CountPdfPages(path);
  return run;
}

// The operations split at each new page.
inline std::vector<std::vector<DrawOp>> Sheets(const std::vector<DrawOp>& ops) {
  std::vector<std::vector<DrawOp>> sheets(1);
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::NextPage)
      sheets.emplace_back();
    else
      sheets.back().push_back(op);
  }
  return sheets;
}

inline std::vector<DrawOp> OfKind(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
  std::vector<DrawOp> out;
  std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), [&](const DrawOp& o) { return o.kind == kind; });
  return out;
}

inline std::vector<DrawOp> TextsOf(const std::vector<DrawOp>& ops, const std::string& text) {
  std::vector<DrawOp> out;
  std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
               [&](const DrawOp& o) { return o.kind == DrawOp::Text && o.text == text; });
  return out;
}

}  // namespace printtest
