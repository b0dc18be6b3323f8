#pragma once
// The engine entries the creation jobs call, behind one indirection so that
// a test can put a failing, slow or scripted engine in their place. By
// default they are the Sudoku and Futoshiki engines themselves.
#include <functional>

#include "engines/latin/FutoshikiCreate.h"
#include "engines/latin/SudokuCreate.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/sudoku/SudokuBoard.h"

namespace CreationEngines {

struct TSudokuEngine {
  std::function<bool(int difficulty, SudokuCreate::TCreateGrid& work)> Create;
  std::function<bool(int difficulty, SudokuCreate::TCreateGrid& work)> Canned;
  std::function<bool(int difficulty, SudokuCreate::TCreateGrid& work, Sudoku::Board& play)> Solve;
};

struct TFutoshikiEngine {
  std::function<bool(int n, int difficulty, FutoshikiCreate::TCreateGrid& work)> Create;
  std::function<bool(int n, int difficulty, FutoshikiCreate::TCreateGrid& work)> Canned;
  std::function<bool(int n, int difficulty, FutoshikiCreate::TCreateGrid& work, Futoshiki::Board& play)>
      Solve;
};

// The engines in use.
const TSudokuEngine& SudokuEngine();
const TFutoshikiEngine& FutoshikiEngine();
// The real engines.
TSudokuEngine RealSudokuEngine();
TFutoshikiEngine RealFutoshikiEngine();

// One engine call as an attempt sees it: an entry that throws counts as a
// failed call, so a faulty attempt never ends the program.
template <class F, class... Args>
bool Call(const F& entry, Args&&... args) {
  if (!entry) return false;
  try {
    return entry(std::forward<Args>(args)...);
  } catch (...) {
    return false;
  }
}

namespace seams {
// Replaces the engines until Reset() (an empty entry counts as a failure).
void SetSudokuEngine(TSudokuEngine e);
void SetFutoshikiEngine(TFutoshikiEngine e);
void Reset();
}  // namespace seams

}  // namespace CreationEngines
