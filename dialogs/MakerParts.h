#pragma once
// What the kinds' puzzle makers (dialogs/<kind>/<Kind>Maker.cpp) share: a
// maker over an engine's plan that copies an accepted board into the print
// buffer, and the whole maker of a sum kind.
#include <cstdint>
#include <memory>
#include <utility>

#include "dialogs/PuzzleMaker.h"
#include "engines/Attempts.h"
#include "records/Records.h"

namespace dialogs {

// A maker over the engine's plan: an accepted board is copied rows and
// columns 0..lastRow, 0..lastCol into a print slot.
template <class Board>
PuzzleMaker MakerOf(engines::AttemptPlan plan, const std::shared_ptr<Board>& play,
                    records::Array<Board, 24>& printBuffer, int lastRow, int lastCol) {
  PuzzleMaker m;
  static_cast<engines::AttemptPlan&>(m) = std::move(plan);
  m.toPrintSlot = [play, &printBuffer, lastRow, lastCol](int slot) {
    engines::CopyBoard(*play, printBuffer[slot], lastRow, lastCol);
  };
  return m;
}

// A sum kind's maker (Kakuro, Hexagon): the engine's plan for the settings,
// an accepted board installed with the engine's header or copied into a
// print slot at the board's size.
template <class Settings, class Engine, class Info, class Board, class Install>
PuzzleMaker SumMaker(const Settings& s, std::int32_t diff, const Engine& engine, const Info& info,
                     records::Array<Board, 24>& printBuffer, Install install) {
  const auto play = std::make_shared<Board>();
  PuzzleMaker m = MakerOf(Plan(s, diff, engine, play), play, printBuffer, s.LastRow, s.LastCol);
  m.install = [play, info, install] { install(info, *play); };
  m.printLastRow = s.LastRow;
  m.printLastCol = s.LastCol;
  return m;
}

}  // namespace dialogs
