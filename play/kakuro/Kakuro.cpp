#include "play/kakuro/Kakuro.h"

namespace Kakuro {

void InitSave() {}
void IncSave() {}
void InitClick() {}
void ReClick() {}
void SetButtons() {}
void bnModeAction(std::int32_t) {}
void bnPuzzAction(std::int32_t) {}
void ClickCanvas(std::int32_t, std::int32_t) {}
std::int32_t CheckFilled() { return 3; }
void PrintPuzzle(std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, bool,
                 const std::string&) {}
void CanvasPossPaint(platform::Graphics&) {}

}  // namespace Kakuro
