/*
 * Suggests a Hexagon save-file name through the shared rows-and-columns naming helper.
 */
#include "play/hexagon/HexagonFile.h"

namespace Hexagon {

std::string FileName(int difficulty, int lastRow, int lastCol, std::int32_t fileSaveId) {
  return PuzzleFile::RowsColsFileName("Hexagon", difficulty, lastRow, lastCol, fileSaveId);
}

}  // namespace Hexagon
