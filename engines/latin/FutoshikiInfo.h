#pragma once
// Header of the current Futoshiki. The board size N is LastRow + 1.
#include "records/FutoshikiRecords.h"

namespace FutoshikiCreate {

inline TFutoshikiInfo FutoshikiInfo;

}  // namespace FutoshikiCreate
