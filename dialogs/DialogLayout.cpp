#include "dialogs/DialogLayout.h"

#include "shell/wndMain.h"

namespace dialogs {

const CreateKindText& CreateText(std::int32_t screen) {
  static const CreateKindText kSudoku{{"", "", "", ""}, -1, "Create new Sudoku"};
  static const CreateKindText kKakuro{{"   8 x   8", " 10 x 10", " 10 x 12", " 12 x 14"}, 3, "Create new Kakuro"};
  static const CreateKindText kFutoshiki{{" 5 x 5", " 7 x 7", " 9 x 9", ""}, 2, "Create new Futoshiki"};
  static const CreateKindText kHexagon{{"   9 x   9", " 11 x 13", "", ""}, 1, "Create new Hexagon"};
  switch (screen) {
    case ScreenKakuro: return kKakuro;
    case ScreenFutoshiki: return kFutoshiki;
    case ScreenHexagon: return kHexagon;
    default: return kSudoku;
  }
}

const PrintMultKindText& PrintMultText(std::int32_t screen) {
  static const PrintMultKindText kSudoku{" 9 x 9 (6 per page)", nullptr, "Create/print Sudoku puzzles"};
  static const PrintMultKindText kKakuro{"  8 x   8 (6 per page)", "12 x 14 (2 per page)",
                                         "Create/print Kakuro puzzles"};
  static const PrintMultKindText kFutoshiki{"5 x 5 (6 per page)", "9 x 9 (2 per page)",
                                            "Create/print Futoshiki puzzles"};
  static const PrintMultKindText kHexagon{"  9 x   9 (6 per page)", "11 x 13 (2 per page)",
                                          "Create/print Hexagon puzzles"};
  switch (screen) {
    case ScreenKakuro: return kKakuro;
    case ScreenFutoshiki: return kFutoshiki;
    case ScreenHexagon: return kHexagon;
    default: return kSudoku;
  }
}

std::string PrintHeader(std::int32_t difficulty, const std::string& kindText) {
  return std::string(PrintCommon::DifficultyWord(difficulty)) + kindText + kAddressText;
}

void PlaceAsSheet(platform::Window& dialog) {
  if (!wndMain::Exists()) return;
  wndMain& m = wndMain::Instance();
  dialog.SetLeft(m.Left() + Trunc((m.Width() - dialog.Width()) / 2.0));
  dialog.SetTop(m.Top());
}

}  // namespace dialogs
