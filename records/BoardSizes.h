#pragma once
// The board sizes a kind offers, as the create and the print-multiple dialogs
// show them: each size button's caption and the board it stands for, and
// which button shows the size of the current puzzle. Each kind has one table
// (records/<Kind>Sizes.h) that the kind registry, the puzzle makers, the
// generator settings and the file checks all read.
#include <array>
#include <cstddef>
#include <cstdint>

namespace records {

// A board by the last row and column index of its installed header.
struct BoardSize {
  std::int32_t lastRow;
  std::int32_t lastCol;
  constexpr bool operator==(const BoardSize&) const = default;
};

// A size button of the create dialog: its caption, its board, and the
// print-multiple button that is on when the current puzzle has that board.
struct CreateSizeButton {
  const char* caption;
  BoardSize board;
  int printButton;
};

// A size button of the print-multiple dialog: its caption and its board.
struct PrintSizeButton {
  const char* caption;
  BoardSize board;
};

// A kind's size buttons: NCreate in the create dialog (none for a kind of one
// size), NPrint (one or two) in the print-multiple dialog.
template <std::size_t NCreate, std::size_t NPrint>
struct SizeTable {
  static_assert(NPrint >= 1, "the print-multiple dialog shows at least one size button");
  static constexpr int kCreateCount = static_cast<int>(NCreate);
  static constexpr int kPrintCount = static_cast<int>(NPrint);

  std::array<CreateSizeButton, NCreate> create;
  std::array<PrintSizeButton, NPrint> print;

  // The board of a create button; any index but 0 .. the last button's reads
  // as the last button.
  constexpr BoardSize CreateBoard(int button) const
    requires(NCreate > 0)
  {
    return create[static_cast<std::size_t>(Clamped(button, kCreateCount))].board;
  }
  // The same for a print-multiple button.
  constexpr BoardSize PrintBoard(int button) const {
    return print[static_cast<std::size_t>(Clamped(button, kPrintCount))].board;
  }
  // The board of the button a job was started with, in the print-multiple
  // dialog (multiple) or in the create dialog.
  constexpr BoardSize ChosenBoard(int button, bool multiple) const
    requires(NCreate > 0)
  {
    return multiple ? PrintBoard(button) : CreateBoard(button);
  }

  // The create button of a board of that last column (last row) index; a
  // board no button names reads as the last button's; -1 for a kind with no
  // create buttons.
  constexpr int CreateButtonOfCol(int lastCol) const {
    for (int i = 0; i < kCreateCount; ++i)
      if (create[static_cast<std::size_t>(i)].board.lastCol == lastCol) return i;
    return kCreateCount - 1;
  }
  constexpr int CreateButtonOfRow(int lastRow) const {
    for (int i = 0; i < kCreateCount; ++i)
      if (create[static_cast<std::size_t>(i)].board.lastRow == lastRow) return i;
    return kCreateCount - 1;
  }
  // The print-multiple button that shows a current board of that last column
  // index: the one its create button names; the first for a kind with no
  // create buttons.
  constexpr int PrintButtonOfCol(int lastCol) const {
    const int c = CreateButtonOfCol(lastCol);
    return c < 0 ? 0 : create[static_cast<std::size_t>(c)].printButton;
  }

  // Whether a create button stands for exactly this board.
  constexpr bool Offers(BoardSize board) const {
    for (const CreateSizeButton& b : create)
      if (b.board == board) return true;
    return false;
  }

  // The largest last row and column index of any button.
  constexpr BoardSize Largest() const {
    BoardSize m{0, 0};
    for (const CreateSizeButton& b : create) m = Larger(m, b.board);
    for (const PrintSizeButton& b : print) m = Larger(m, b.board);
    return m;
  }

 private:
  static constexpr int Clamped(int button, int count) { return button >= 0 && button < count ? button : count - 1; }
  static constexpr BoardSize Larger(BoardSize a, BoardSize b) {
    return {a.lastRow > b.lastRow ? a.lastRow : b.lastRow, a.lastCol > b.lastCol ? a.lastCol : b.lastCol};
  }
};

}  // namespace records
