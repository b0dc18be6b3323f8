#pragma once
// The engine entries the creation jobs call, behind one indirection so that
// a test can put a failing, slow or scripted engine in their place. By
// default they are the engines themselves.
#include <functional>

#include "engines/latin/FutoshikiCreate.h"
#include "engines/latin/SudokuCreate.h"
#include "engines/sums/HexagonCreate.h"
#include "engines/sums/KakuroCreate.h"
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

// The three steps of a Kakuro or Hexagon attempt, each setting the error
// code (0: the step succeeded).
struct TKakuroEngine {
  std::function<void(KakuroCreate::TKakuroInfo info, KakuroCreate::TWorkGrid& work, std::int32_t& err)> Pattern;
  std::function<void(KakuroCreate::TKakuroInfo info, KakuroCreate::TWorkGrid& work, std::int32_t& err)> Fill;
  std::function<void(KakuroCreate::TKakuroInfo info, KakuroCreate::TWorkGrid& work, Kakuro::Board& play,
                     std::int32_t& err)>
      Solve;
};

struct THexagonEngine {
  std::function<void(HexagonCreate::THexagonInfo info, HexagonCreate::TCreateGrid& work, std::int32_t& err)> Pattern;
  std::function<void(HexagonCreate::THexagonInfo info, HexagonCreate::TCreateGrid& work, std::int32_t& err)> Fill;
  std::function<void(HexagonCreate::THexagonInfo info, HexagonCreate::TCreateGrid& work, Hexagon::Board& play,
                     std::int32_t& err)>
      Solve;
};

// The engines in use.
const TSudokuEngine& SudokuEngine();
const TFutoshikiEngine& FutoshikiEngine();
const TKakuroEngine& KakuroEngine();
const THexagonEngine& HexagonEngine();
// The real engines.
TSudokuEngine RealSudokuEngine();
TFutoshikiEngine RealFutoshikiEngine();
TKakuroEngine RealKakuroEngine();
THexagonEngine RealHexagonEngine();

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

// One step of a Kakuro or Hexagon attempt, run only while err is 0: an empty
// or throwing entry sets err to 1.
template <class F, class... Args>
void Step(const F& entry, std::int32_t& err, Args&&... args) {
  if (err != 0) return;
  if (!entry) {
    err = 1;
    return;
  }
  try {
    entry(std::forward<Args>(args)..., err);
  } catch (...) {
    err = 1;
  }
}

namespace seams {
// Replaces the engines until Reset() (an empty entry counts as a failure).
void SetSudokuEngine(TSudokuEngine e);
void SetFutoshikiEngine(TFutoshikiEngine e);
void SetKakuroEngine(TKakuroEngine e);
void SetHexagonEngine(THexagonEngine e);
void Reset();
}  // namespace seams

}  // namespace CreationEngines
