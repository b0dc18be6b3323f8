#pragma once
// Kakuro's board sizes: 8 x 8, 10 x 10, 10 x 12 and 12 x 14 to create, 8 x 8
// (six to a page) and 12 x 14 (two to a page) to print. The boards count the
// clue row and column.
#include "records/BoardSizes.h"
#include "records/KakuroRecords.h"

namespace Kakuro {

inline constexpr records::SizeTable<4, 2> Sizes{
    .create = {{
        {"   8 x   8", {7, 7}, 0},
        {" 10 x 10", {9, 9}, 0},
        {" 10 x 12", {9, 11}, 1},
        {" 12 x 14", {11, 13}, 1},
    }},
    .print = {{
        {"  8 x   8 (6 per page)", {7, 7}},
        {"12 x 14 (2 per page)", {11, 13}},
    }},
};

static_assert(Sizes.Largest() == records::BoardSize{MaxLastRow, MaxLastCol});

}  // namespace Kakuro
