#include "support/TestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace testenv {
namespace {
std::string g_home;
}

void IsolateHome() {
  char tmpl[] = "/tmp/velmor-test-XXXXXX";
  char* dir = mkdtemp(tmpl);
  if (!dir) throw std::runtime_error("mkdtemp failed");
  g_home = dir;
  std::filesystem::create_directories(g_home + "/.config");
  setenv("HOME", g_home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (g_home + "/.config").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt's offscreen platform keeps its runtime files here.
  setenv("XDG_RUNTIME_DIR", g_home.c_str(), 1);
  // Leave the folder behind only when asked to, for debugging.
  if (!std::getenv("VELMOR_KEEP_TEST_HOME")) {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(g_home, ec);
    });
  }
}

const std::string& HomeDir() { return g_home; }

std::string MakeTempDir(const std::string& name) {
  std::string d = g_home + "/" + name;
  std::filesystem::create_directories(d);
  return d;
}
std::string ShotDir() {
  const char* env = std::getenv("VELMOR_SHOT_DIR");
  std::string d = (env && *env) ? std::string(env) : g_home + "/shots";
  std::filesystem::create_directories(d);
  return d;
}

}  // namespace testenv
