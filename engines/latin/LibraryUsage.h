#pragma once
// The usage flags of the built-in Sudoku and Futoshiki libraries, owned by
// the engines that give the library puzzles out. The settings module stores
// them in the settings file and reads them back.
#include "records/LibraryRecords.h"

namespace LatinCommon {

inline records::TLibraryUsage LibraryUsage;

}  // namespace LatinCommon
