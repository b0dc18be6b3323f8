/*
 * Builds the Futoshiki maker from the engine in the creation slot, a plan for an n by n board, and
 * lambdas that install the result as the current puzzle or copy it into the print buffer.
 */
#include "dialogs/futoshiki/FutoshikiMaker.h"

#include <memory>

#include "dialogs/CreationEngines.h"
#include "dialogs/MakerParts.h"
#include "engines/latin/FutoshikiEngine.h"
#include "engines/latin/FutoshikiInfo.h"
#include "play/futoshiki/FutoshikiBoard.h"
#include "play/shared/MakeCurrent.h"
#include "records/FutoshikiSizes.h"

namespace dialogs {

PuzzleMaker FutoshikiMaker(const JobChoice& choice) {
  const auto& engine = CreationEngines::Slot<FutoshikiCreate::RealEngine>();
  const std::int32_t diff = choice.difficulty;
  // The side comes from the chosen board's last column, so a last column of 5 gives n = 6, and
  // rows and columns 0..5 for the header and the print copy.
  const int n = Futoshiki::Sizes.ChosenBoard(choice.sizeIndex, choice.multiple).lastCol + 1;
  const auto play = std::make_shared<Futoshiki::Board>();
  PuzzleMaker m =
      MakerOf(FutoshikiCreate::Plan(n, diff, choice.multiple, engine, play), play,
              Futoshiki::State.PrintPuzzle, n - 1, n - 1);
  m.install = [play, n, diff] {
    FutoshikiCreate::TFutoshikiInfo info{};
    info.Difficulty = static_cast<std::int8_t>(diff);
    info.LastRow = static_cast<std::int8_t>(n - 1);
    info.LastCol = static_cast<std::int8_t>(n - 1);
    play::MakeCurrent(info, FutoshikiCreate::FutoshikiInfo, *play, Futoshiki::State);
  };
  m.printLastRow = n - 1;
  m.printLastCol = n - 1;
  return m;
}

}  // namespace dialogs
