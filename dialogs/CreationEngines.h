#pragma once
// The engine entries the creation jobs call, behind one indirection so that
// a test can put a failing, slow or scripted engine in their place. By
// default they are the engines themselves.
#include "engines/latin/FutoshikiEngine.h"
#include "engines/latin/SudokuEngine.h"
#include "engines/sums/HexagonEngine.h"
#include "engines/sums/KakuroEngine.h"

namespace CreationEngines {

using TSudokuEngine = SudokuCreate::TEngine;
using TFutoshikiEngine = FutoshikiCreate::TEngine;
using TKakuroEngine = KakuroCreate::TEngine;
using THexagonEngine = HexagonCreate::TEngine;

// The engines in use.
const TSudokuEngine& SudokuEngine();
const TFutoshikiEngine& FutoshikiEngine();
const TKakuroEngine& KakuroEngine();
const THexagonEngine& HexagonEngine();
// The real engines.
inline TSudokuEngine RealSudokuEngine() { return SudokuCreate::RealEngine(); }
inline TFutoshikiEngine RealFutoshikiEngine() { return FutoshikiCreate::RealEngine(); }
inline TKakuroEngine RealKakuroEngine() { return KakuroCreate::RealEngine(); }
inline THexagonEngine RealHexagonEngine() { return HexagonCreate::RealEngine(); }

namespace seams {
// Replaces the engines until Reset() (an empty entry counts as a failure).
void SetSudokuEngine(TSudokuEngine e);
void SetFutoshikiEngine(TFutoshikiEngine e);
void SetKakuroEngine(TKakuroEngine e);
void SetHexagonEngine(THexagonEngine e);
void Reset();
}  // namespace seams

}  // namespace CreationEngines
