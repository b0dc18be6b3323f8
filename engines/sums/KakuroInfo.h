#pragma once
// Header of the current Kakuro.
#include "records/KakuroRecords.h"

namespace KakuroCreate {

inline TKakuroInfo KakuroInfo;

}  // namespace KakuroCreate
