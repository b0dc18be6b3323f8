/*
 * Defines Hexagon's PrintPuzzle with a body that ignores every argument and does nothing.
 */
#include "play/hexagon/Hexagon.h"

namespace Hexagon {

void PrintPuzzle(std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, bool,
                 const std::string&) {}

}  // namespace Hexagon
