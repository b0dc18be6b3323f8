#include "platform/core/Threads.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace platform {
namespace {
int g_depth = 0;
QElapsedTimer g_last;
long g_processed = 0;
}  // namespace

void RunWorker(const std::function<void()>& body) {
  struct Depth {
    Depth() {
      if (g_depth++ == 0) g_last.start();
    }
    ~Depth() { --g_depth; }
  } depth;
  body();
}

bool InWorker() { return g_depth > 0; }

void Yield() {
  if (g_depth == 0) return;
  if (g_last.isValid() && g_last.elapsed() < 15) return;
  g_last.start();
  ++g_processed;
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

long YieldProcessCount() { return g_processed; }

}  // namespace platform
