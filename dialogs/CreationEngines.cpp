#include "dialogs/CreationEngines.h"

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
TKakuroEngine& KakuroSlot() {
  static TKakuroEngine e = RealKakuroEngine();
  return e;
}
THexagonEngine& HexagonSlot() {
  static THexagonEngine e = RealHexagonEngine();
  return e;
}
}  // namespace

const TSudokuEngine& SudokuEngine() { return SudokuSlot(); }
const TFutoshikiEngine& FutoshikiEngine() { return FutoshikiSlot(); }
const TKakuroEngine& KakuroEngine() { return KakuroSlot(); }
const THexagonEngine& HexagonEngine() { return HexagonSlot(); }

namespace seams {
void SetSudokuEngine(TSudokuEngine e) { SudokuSlot() = std::move(e); }
void SetFutoshikiEngine(TFutoshikiEngine e) { FutoshikiSlot() = std::move(e); }
void SetKakuroEngine(TKakuroEngine e) { KakuroSlot() = std::move(e); }
void SetHexagonEngine(THexagonEngine e) { HexagonSlot() = std::move(e); }
void Reset() {
  SudokuSlot() = RealSudokuEngine();
  FutoshikiSlot() = RealFutoshikiEngine();
  KakuroSlot() = RealKakuroEngine();
  HexagonSlot() = RealHexagonEngine();
}
}  // namespace seams

}  // namespace CreationEngines
