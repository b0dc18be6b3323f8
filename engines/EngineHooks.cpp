/*
 * Keeps the engines' hooks as file-local state: a generator pointer, a test draw script and the
 * settings writer, each looked up at call time.
 */
#include "engines/EngineHooks.h"

namespace engines {
namespace {
platform::Random* g_rnd = nullptr;
std::function<void()> g_writer;
std::function<int(int, int)> g_script;
}  // namespace

platform::Random& Rnd() {
  static platform::Random fallback;
  return g_rnd ? *g_rnd : fallback;
}

void SetRnd(platform::Random* rnd) { g_rnd = rnd; }

// The saved pointer is put back on destruction, so nested scopes unwind in order, and restoring
// null returns Rnd() to its fallback.
UseRnd::UseRnd(platform::Random& rnd) : before_(g_rnd) { g_rnd = &rnd; }
UseRnd::~UseRnd() { g_rnd = before_; }

int Draw(int lo, int hi) { return g_script ? g_script(lo, hi) : Rnd().InRange(lo, hi); }

void SetDrawScript(std::function<int(int lo, int hi)> script) { g_script = std::move(script); }

void WriteSettings() {
  if (g_writer) g_writer();
}

void SetSettingsWriter(std::function<void()> writer) { g_writer = std::move(writer); }

}  // namespace engines
