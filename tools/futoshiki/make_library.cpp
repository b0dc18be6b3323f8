// Makes the built-in Futoshiki libraries with the program's own generator and
// writes them as engines/latin/FutoshikiLibrary.inc.
//
// Every entry is accepted by the solver at its size and difficulty, checked
// unique by the backtracking counter of the tests, and round-trips through the text form.
//
// Build (from the repository root):
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMOR_TESTS=OFF
//   cmake --build build-rel --target make_futoshiki_library
// Run:
//   build-rel/make_futoshiki_library engines/latin/FutoshikiLibrary.inc [seed]
//   build-rel/make_futoshiki_library --stats N difficulty count [seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/latin/FutoshikiEngine.h"
#include "tools/futoshiki/FutoshikiCounter.h"

namespace {

using namespace FutoshikiCreate;

// Copies the generated grid into the counter's board. A cell that is not Fixed is given as 0, and
// both arrow fields are copied for every cell, fixed or not. The result is whatever Counter::Count
// reports for that board.
long CountSolutions(int n, const TCreateGrid& g) {
  futcount::Board b;
  b.n = n;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      b.given[r][c] = g[r][c].Fixed ? g[r][c].Value : 0;
      b.across[r][c] = g[r][c].AcrossArrow;
      b.down[r][c] = g[r][c].DownArrow;
    }
  return futcount::Counter::Count(b);
}

// Returns false when the generator or the solver rejects the puzzle. It ends the process instead
// of returning when the text fails to round-trip (exit 2) or does not have exactly one solution
// (exit 3). On true, grid holds the puzzle and text holds its library form.
bool Make(int n, int diff, const TInputs& in, TCreateGrid& grid, std::string& text) {
  if (!CreateFutoshiki(n, diff, in, grid)) return false;
  text = EncodeLibraryText(n, grid);
  TCreateGrid check{};
  // check is decoded from the text rather than copied from grid, so the comparison below tests
  // encoding and decoding together, over all four fields of every cell.
  DecodeLibraryText(text, n, check);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto &a = grid[r][c], &b = check[r][c];
      if (a.Fixed != b.Fixed || a.Value != b.Value || a.AcrossArrow != b.AcrossArrow || a.DownArrow != b.DownArrow) {
        std::fprintf(stderr, "round trip failed: %s\n", text.c_str());
        std::exit(2);
      }
    }
  Futoshiki::Board play{};
  if (!SolveFutoshiki(n, in, check, play)) return false;
  // The text is decoded again before counting, so the counter sees the puzzle exactly as the text
  // gives it, whatever the solver call left in check.
  DecodeLibraryText(text, n, check);
  if (CountSolutions(n, check) != 1) {
    std::fprintf(stderr, "not unique: %s\n", text.c_str());
    std::exit(3);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Stats mode needs at least four arguments after the program name; the seed defaults to 1 when
  // the fifth is absent.
  if (argc >= 5 && std::string(argv[1]) == "--stats") {
    int n = std::atoi(argv[2]), diff = std::atoi(argv[3]), count = std::atoi(argv[4]);
    static platform::Random rnd(argc >= 6 ? std::strtoull(argv[5], nullptr, 10) : 1);
    engines::SetRnd(&rnd);
    const TInputs in = InputsOf(GeneratorSettings::ForFutoshiki(n, diff));
    TCreateGrid grid{};
    int ok = 0, tries = 0;
    auto t0 = std::chrono::steady_clock::now();
    std::string text;
    while (ok < count) {
      // tries counts every attempt, rejected ones included, so tries minus ok is the number of
      // rejections.
      ++tries;
      if (Make(n, diff, in, grid, text)) ++ok;
    }
    // The time spans all tries, not only accepted ones; for example, 100 ms for 4 accepted puzzles
    // prints 25.00 ms per accepted.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("N=%d diff=%d: %d accepted of %d tries, %.2f ms per accepted\n", n, diff, ok, tries, ms / ok);
    // The loop stops right after an acceptance, so text holds the last accepted puzzle.
    std::printf("example: %s\n", text.c_str());
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_library OUT.inc [seed] | --stats N difficulty count [seed]\n");
    return 1;
  }
  static platform::Random rnd(argc >= 3 ? std::strtoull(argv[2], nullptr, 10) : 20261212);
  engines::SetRnd(&rnd);
  struct Lib {
    const char* name;
    int n, diff;
  } libs[] = {{"kFutE7Texts", 7, 0}, {"kFutE9Texts", 9, 0}, {"kFutH5Texts", 5, 2}, {"kFutH7Texts", 7, 2}, {"kFutH9Texts", 9, 2}};
  std::ofstream out(argv[1]);
  out << "// Library texts, made by tools/futoshiki/make_library: 500 entries each.\n";
  for (const Lib& lib : libs) {
    const TInputs in = InputsOf(GeneratorSettings::ForFutoshiki(lib.n, lib.diff));
    std::set<std::string> seen;
    std::vector<std::string> texts;
    TCreateGrid grid{};
    std::string text;
    // A text is kept only when Make accepts it and it is new to this library's seen set, so each
    // array gets 500 distinct texts, matching the header written above.
    while (texts.size() < 500) {
      if (Make(lib.n, lib.diff, in, grid, text) && seen.insert(text).second) texts.push_back(text);
    }
    out << "const char* const " << lib.name << "[] = {\n";
    // Texts go between quotes as they are, with no escaping.
    for (const std::string& t : texts) out << "    \"" << t << "\",\n";
    out << "};\n";
    std::fprintf(stderr, "%s done\n", lib.name);
  }
  return 0;
}
