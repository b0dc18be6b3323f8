#include "dialogs/DialogHost.h"

#include <cstdio>
#include <cstdlib>

namespace dialogs {

namespace {
DialogHost* g_host = nullptr;
}  // namespace

DialogHost* CurrentHost() { return g_host; }

void SetHost(DialogHost* host) { g_host = host; }

DialogHost& Host() {
  // Only the main window opens a dialog, and it hands the host in first.
  if (!g_host) {
    std::fputs("A dialog was used before the main window was made.\n", stderr);
    std::abort();
  }
  return *g_host;
}

bool MainExists() { return g_host && g_host->Exists(); }

}  // namespace dialogs
