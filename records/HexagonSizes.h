#pragma once
// Hexagon's board sizes: 9 x 9 and 11 x 13, both to create and to print (six
// and two to a page).
#include "records/BoardSizes.h"
#include "records/HexagonRecords.h"

namespace Hexagon {

inline constexpr records::SizeTable<2, 2> Sizes{
    .create = {{
        {"   9 x   9", {9, 9}, 0},
        {" 11 x 13", {11, 13}, 1},
    }},
    .print = {{
        {"  9 x   9 (6 per page)", {9, 9}},
        {"11 x 13 (2 per page)", {11, 13}},
    }},
};

static_assert(Sizes.Largest() == records::BoardSize{MaxLastRow, MaxLastCol});

}  // namespace Hexagon
