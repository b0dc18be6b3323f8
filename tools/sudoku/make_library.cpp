// Writes the built-in Sudoku libraries (engines/latin/SudokuLibrary.inc):
// 500 Easy and 500 Hard puzzles made by the engine's own generator, each
// accepted by SolveSudoku at its difficulty, written in the library text
// format. Deterministic: the same engine gives the same file.
//
// Build and run from the repository root:
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMOR_TESTS=OFF
//   cmake --build build-rel --target make_sudoku_library
//   build-rel/make_sudoku_library engines/latin/SudokuLibrary.inc
//
// Run it again whenever the reduction changes.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engines/EngineHooks.h"
#include "engines/latin/LatinCommon.h"
#include "engines/latin/SudokuEngine.h"

namespace {

constexpr int kCount = 500;

std::vector<std::string> MakeLibrary(int difficulty, int minToFill) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  while (int(out.size()) < kCount) {
    SudokuCreate::TCreateGrid grid;
    if (!SudokuCreate::CreateSudoku(difficulty, {minToFill}, grid)) continue;
    std::string digits;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        digits.push_back(grid[r][c].Fixed ? char('0' + grid[r][c].Value) : '0');
      }
    }
    SudokuCreate::TCreateGrid judged = grid;
    Sudoku::Board play;
    if (!SudokuCreate::SolveSudoku(difficulty, judged, play)) continue;
    if (!seen.insert(digits).second) continue;
    out.push_back(LatinCommon::CompressRuns(digits));
  }
  return out;
}

void WriteArray(std::FILE* f, const char* name, const std::vector<std::string>& texts) {
  std::fprintf(f, "const char* const %s[%d] = {\n", name, kCount);
  for (const std::string& t : texts) std::fprintf(f, "    \"%s\",\n", t.c_str());
  std::fprintf(f, "};\n");
}

}  // namespace

int main(int argc, char** argv) {
  platform::Random rnd(20261212);
  engines::SetRnd(&rnd);
  const std::vector<std::string> easy = MakeLibrary(0, 32);
  const std::vector<std::string> hard = MakeLibrary(2, 22);
  std::FILE* f = argc > 1 ? std::fopen(argv[1], "w") : stdout;
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(f,
               "// The built-in Sudoku libraries, written by tools/sudoku/make_library.cpp.\n"
               "// Do not edit by hand: run the tool again instead.\n");
  WriteArray(f, "kSudEasyTexts", easy);
  WriteArray(f, "kSudHardTexts", hard);
  if (f != stdout) std::fclose(f);
  return 0;
}
