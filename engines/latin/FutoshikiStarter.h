#pragma once
// The built-in starter Futoshiki (5 x 5) shown at the very first start.
#include <cstdint>
#include <string_view>

#include "records/FutoshikiRecords.h"

namespace FutoshikiCreate {

// The starter text of the given number: per square in row-major order an
// optional "F" (a given), the solution digit, the sign towards the right
// neighbour and the sign towards the square below (">", "<", else none).
std::string_view DemoText(std::int32_t index);

// Installs starter puzzle `index` (only 0 exists; any number gives it) into
// board. The rows wrap at LastCol of FutoshikiCreate::FutoshikiInfo, which
// the caller sets to 4 first. Writes the board only.
void GetDemo(std::int32_t index, Futoshiki::Board& board);

}  // namespace FutoshikiCreate
