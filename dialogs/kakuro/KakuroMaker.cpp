/*
 * Builds the Kakuro maker: the normalized difficulty and the chosen board's last column give the
 * generator settings, from which SumMaker makes the plan, the install and the print size.
 */
#include "dialogs/kakuro/KakuroMaker.h"

#include "dialogs/CreationEngines.h"
#include "dialogs/MakerParts.h"
#include "engines/sums/KakuroEngine.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroInstall.h"
#include "records/KakuroSizes.h"

namespace dialogs {

PuzzleMaker KakuroMaker(const JobChoice& choice) {
  const std::int32_t diff = GeneratorSettings::NormalDifficulty(choice.difficulty);
  // Only the last column is read from the chosen board.
  const int lastCol = Kakuro::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastCol;
  const GeneratorSettings::TKakuroSettings s = GeneratorSettings::ForKakuro(lastCol, diff);
  return SumMaker(s, diff, CreationEngines::Slot<KakuroCreate::RealEngine>(), KakuroCreate::JobInfo(s, diff),
                  Kakuro::State.PrintPuzzle, Kakuro::InstallCreated);
}

}  // namespace dialogs
