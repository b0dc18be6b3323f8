#include "dialogs/CreationEngines.h"

#include "engines/latin/SudokuLibrary.h"

namespace CreationEngines {

namespace {
TSudokuEngine& SudokuSlot() {
  static TSudokuEngine e = RealSudokuEngine();
  return e;
}
TFutoshikiEngine& FutoshikiSlot() {
  static TFutoshikiEngine e = RealFutoshikiEngine();
  return e;
}
}  // namespace

TSudokuEngine RealSudokuEngine() {
  return {&SudokuCreate::CreateSudoku, &SudokuCreate::GetCannedSudoku, &SudokuCreate::SolveSudoku};
}

TFutoshikiEngine RealFutoshikiEngine() {
  return {&FutoshikiCreate::CreateFutoshiki, &FutoshikiCreate::GetCannedFutoshiki,
          &FutoshikiCreate::SolveFutoshiki};
}

const TSudokuEngine& SudokuEngine() { return SudokuSlot(); }
const TFutoshikiEngine& FutoshikiEngine() { return FutoshikiSlot(); }

namespace seams {
void SetSudokuEngine(TSudokuEngine e) { SudokuSlot() = std::move(e); }
void SetFutoshikiEngine(TFutoshikiEngine e) { FutoshikiSlot() = std::move(e); }
void Reset() {
  SudokuSlot() = RealSudokuEngine();
  FutoshikiSlot() = RealFutoshikiEngine();
}
}  // namespace seams

}  // namespace CreationEngines
