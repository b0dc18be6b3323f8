/*
 * Builds the Hexagon maker: the normalized difficulty and the chosen board's last row give the
 * generator settings, which SumMaker turns into a plan, an install and a print size.
 */
#include "dialogs/hexagon/HexagonMaker.h"

#include "dialogs/CreationEngines.h"
#include "dialogs/MakerParts.h"
#include "engines/sums/HexagonEngine.h"
#include "play/hexagon/HexagonBoard.h"
#include "play/hexagon/HexagonInstall.h"
#include "records/HexagonSizes.h"

namespace dialogs {

PuzzleMaker HexagonMaker(const JobChoice& choice) {
  const std::int32_t diff = GeneratorSettings::NormalDifficulty(choice.difficulty);
  // Only the last row sizes a Hexagon board.
  const int lastRow = Hexagon::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastRow;
  const GeneratorSettings::THexagonSettings s = GeneratorSettings::ForHexagon(lastRow, diff);
  return SumMaker(s, diff, CreationEngines::Slot<HexagonCreate::RealEngine>(), HexagonCreate::JobInfo(s, diff),
                  Hexagon::State.PrintPuzzle, Hexagon::InstallCreated);
}

}  // namespace dialogs
