#pragma once
// The Futoshiki puzzle file "ZEPFut": save the current puzzle to a file the
// user names, load a puzzle from a file the user picks.
#include "play/futoshiki/FutoshikiValidate.h"
#include "play/shared/PuzzleFileCommon.h"
#include "records/FutoshikiSizes.h"

namespace Futoshiki {

// The file: "ZEPFut", a header with the size bytes, N x N squares whose
// prefix is the given flag, the solution digit and the two signs.
struct FileLayout {
  using Square = PuzzleFile::FileSquare;
  static constexpr const char* kMagic = "ZEPFut";
  static constexpr bool kSizes = true;
  template <class F, class... S>
  static void Fields(F&& f, S&... s) {
    f(s.Fixed...);
    f(s.Solution...);
    f(s.AcrossArrow...);
    f(s.DownArrow...);
  }
  template <class Header>
  static bool HeaderOk(const Header& h) { return Futoshiki::HeaderOk(h); }
  template <class Sq, class Header>
  static bool SquareOk(const Sq& s, int row, int col, const Header& h) {
    return Futoshiki::SquareOk(s, row, col, h.LastRow, h.LastCol);
  }
};

// Makes texts and marks agree on the live board (rows and columns in use),
// shows the save dialog and, when a name is confirmed, raises State.FileSaveId and
// writes the file through a temporary file. Reports its own failures.
void WriteToFile();

// Shows the open dialog and installs the puzzle of the chosen file into
// FutoshikiCreate::FutoshikiInfo (size included) and the top-left N x N part
// of State.Puzzle. True when a puzzle was installed; false when cancelled,
// refused or unreadable (board and header untouched). Reports its own
// failures.
bool ReadFromFile();

// The current header and the board in use as a file carries them.
PuzzleFile::FilePuzzle ToFilePuzzle();

}  // namespace Futoshiki

namespace PuzzleFile {

// The bytes of a Futoshiki file, and a Futoshiki file decoded (see Encode,
// Decode).
platform::Bytes EncodeFutoshiki(const FilePuzzle& p);
ReadStatus DecodeFutoshiki(const platform::Bytes& data, FilePuzzle& out);

}  // namespace PuzzleFile
