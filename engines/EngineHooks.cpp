#include "engines/EngineHooks.h"

namespace engines {
namespace {
platform::Random* g_rnd = nullptr;
std::function<void()> g_writer;
}  // namespace

platform::Random& Rnd() {
  static platform::Random fallback;
  return g_rnd ? *g_rnd : fallback;
}

void SetRnd(platform::Random* rnd) { g_rnd = rnd; }

void WriteSettings() {
  if (g_writer) g_writer();
}

void SetSettingsWriter(std::function<void()> writer) { g_writer = std::move(writer); }

}  // namespace engines
