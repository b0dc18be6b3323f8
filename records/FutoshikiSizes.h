#pragma once
// Futoshiki's board sizes: squares of 5, 7 and 9 to create, 5 (six to a page)
// and 9 (two to a page) to print.
#include "records/BoardSizes.h"
#include "records/FutoshikiRecords.h"

namespace Futoshiki {

inline constexpr records::SizeTable<3, 2> Sizes{
    .create = {{
        {" 5 x 5", {4, 4}, 0},
        {" 7 x 7", {6, 6}, 1},
        {" 9 x 9", {8, 8}, 1},
    }},
    .print = {{
        {"5 x 5 (6 per page)", {4, 4}},
        {"9 x 9 (2 per page)", {8, 8}},
    }},
};

static_assert(Sizes.Largest() == records::BoardSize{LastIdx, LastIdx});

}  // namespace Futoshiki
