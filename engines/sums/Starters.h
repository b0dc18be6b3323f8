#pragma once
// The built-in starter Kakuro (8 x 8) and Hexagon (9 x 9) puzzles shown at
// the very first start.
//
// Starter texts: "/" then one entry per square in row-major order, each
// followed by "/". Kakuro: "W" + solution digit, or "B" + across total, down
// total, across length, down length separated by ",". Hexagon: "W" + digit,
// "N0" no cell, "G0" grey, or "B" + total "," ring size.
#include <cstdint>
#include <string_view>

#include "records/HexagonRecords.h"
#include "records/KakuroRecords.h"

namespace KakuroCreate {

std::string_view DemoText(std::int32_t index);

// Installs starter puzzle `index` (only 0 exists; any number gives it) into
// board for the size in KakuroCreate::KakuroInfo (the caller sets LastRow
// and LastCol to 7 first): every square of the used area is cleared, gets
// its colour and clue numbers or solution digit, and every white square its
// run heads. Writes the board only.
void GetDemo(std::int32_t index, Kakuro::Board& board);

}  // namespace KakuroCreate

namespace HexagonCreate {

std::string_view DemoText(std::int32_t index);

// Installs starter puzzle `index` (only 0 exists; any number gives it) into
// board for the size in HexagonCreate::HexagonInfo (the caller sets LastRow
// and LastCol to 9 first). Writes the board only.
void GetDemo(std::int32_t index, Hexagon::Board& board);

}  // namespace HexagonCreate
