#pragma once
// Header of the current Hexagon puzzle.
#include "records/HexagonRecords.h"

namespace HexagonCreate {

inline THexagonInfo HexagonInfo;

}  // namespace HexagonCreate
