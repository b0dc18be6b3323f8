#include "dialogs/kakuro/KakuroMaker.h"

#include <utility>

#include "dialogs/CreationEngines.h"
#include "dialogs/MakerParts.h"
#include "play/kakuro/KakuroBoard.h"
#include "play/kakuro/KakuroInstall.h"
#include "records/KakuroSizes.h"

namespace dialogs {

PuzzleMaker KakuroMaker(const JobChoice& choice) {
  const std::int32_t diff = GeneratorSettings::NormalDifficulty(choice.difficulty);
  const int lastCol = Kakuro::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastCol;
  const GeneratorSettings::TKakuroSettings s = GeneratorSettings::ForKakuro(lastCol, diff);
  return SumMaker(s, diff, CreationEngines::Slot<KakuroCreate::RealEngine>(), KakuroCreate::JobInfo(s, diff), Kakuro::State.PrintPuzzle,
                  Kakuro::InstallCreated);
}

void seams::SetKakuroEngine(KakuroCreate::TEngine engine) {
  CreationEngines::seams::Set<KakuroCreate::RealEngine>(std::move(engine));
}

}  // namespace dialogs
