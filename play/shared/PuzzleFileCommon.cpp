/*
 * Implements the parts of the puzzle files that are no templates: the text field of a square
 * record, the conversion between typed text and pencil marks, the suggested file names, and the
 * save and open dialogs with their messages. SaveWithDialog and ChooseAndRead catch whatever is
 * thrown inside them and turn it into a reason or a status, so the template callers only decode
 * and report.
 */
#include "play/shared/PuzzleFileCommon.h"

#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/Threads.h"
#include "platform/gui/Dialogs.h"
#include "play/shared/Messages.h"

namespace PuzzleFile {

void FileWriter::Text(const std::string& t) {
  // Checked before the cast, so a longer text throws rather than being cut into a signed length
  // byte.
  if (t.size() > std::size_t(kMaxText)) throw std::length_error("square text longer than 10 bytes");
  w_.WriteInt8(static_cast<std::int8_t>(t.size()));
  w_.Write(t);
}

void FileReader::Text(std::string& t) {
  const std::int8_t len = r_.ReadInt8();
  // A stored byte above 127 reads back negative and is refused like an overlong length.
  if (len < 0 || len > kMaxText) throw Refused();
  t = r_.Read(std::size_t(len));
}

std::string TextFromMarks(const std::array<std::int8_t, 9>& marks) {
  std::string t;
  for (int d = 1; d <= 9; ++d)
    if (marks[std::size_t(d - 1)] == 1) t += char('0' + d);
  return t;
}

std::array<std::int8_t, 9> MarksFromText(const std::string& text) {
  std::array<std::int8_t, 9> marks{};
  for (int d = 1; d <= 9; ++d)
    if (text.find(char('0' + d)) != std::string::npos) marks[std::size_t(d - 1)] = 1;
  return marks;
}

std::string SudokuFileName(int difficulty, std::int32_t fileSaveId) {
  std::string name;
  if (const char* w = records::DifficultyName(difficulty)) name = std::string("Sudoku_") + w + "_";
  return name + std::to_string(fileSaveId) + ".dat";
}

std::string FutoshikiFileName(int difficulty, int lastCol, std::int32_t fileSaveId) {
  std::string name;
  if (const char* w = records::DifficultyName(difficulty)) name = std::string("Futoshiki_") + w;
  // The grid size is lastCol + 1: lastCol 6 gives "_G7".
  return name + "_G" + std::to_string(lastCol + 1) + "_" + std::to_string(fileSaveId) + ".dat";
}

std::string RowsColsFileName(const char* kind, int difficulty, int rows, int cols, std::int32_t fileSaveId) {
  std::string name;
  if (const char* w = records::DifficultyName(difficulty)) name = std::string(kind) + "_" + w;
  return name + "_R" + std::to_string(rows) + "_C" + std::to_string(cols) + "_" + std::to_string(fileSaveId) + ".dat";
}

void ReportWriteFailure(const std::string& why) {
  // "Puzzle file has not been written", with ": why." when there is a reason.
  play::WarningMessage(kMsgWriteFailed, why.empty() ? std::string(kExplWriteFailed)
                                                    : std::string(kExplWriteFailed) + ": " + why + ".");
}

void SaveWithDialog(const std::string& proposedName, std::int32_t& fileSaveId,
                    const std::function<platform::Bytes()>& encode) {
  std::string why;
  try {
    platform::FolderItem f = platform::GetSaveFolderItem(proposedName);
    // A cancelled dialog returns quietly, before the number is raised.
    if (!f.IsValid()) return;
    // Raised before writing, so a failed write still uses up the number.
    ++fileSaveId;
    if (f.WriteReplacing(encode(), &why)) return;
  } catch (const std::exception& e) {
    why = e.what();
  } catch (...) {
    // Anything not a std::exception leaves the reason empty, and the message has no colon part.
    why.clear();
  }
  ReportWriteFailure(why);
}

bool ChooseAndRead(std::optional<platform::Bytes>& data, ReadStatus& status) {
  try {
    platform::FolderItem f = platform::GetOpenFolderItem();
    if (!f.IsValid()) return false;
    bool tooLarge = false;
    data = f.ReadAll(platform::kMostReadBytes, &tooLarge);
    // A null result with tooLarge set is a file refused from its size; any other null result
    // counts as damaged.
    if (!data) status = tooLarge ? ReadStatus::TooLarge : ReadStatus::Damaged;
  } catch (...) {
    data.reset();
    status = ReadStatus::Damaged;
  }
  // True even after a failure, so the caller reports the status rather than treating it as a
  // cancel.
  return true;
}

void ReportReadFailure(ReadStatus status) {
  // A refused square and a file too large share the wrong-magic message; Damaged and anything else
  // get the general one.
  const bool named =
      status == ReadStatus::WrongMagic || status == ReadStatus::Refused || status == ReadStatus::TooLarge;
  play::OKCancelMessage(named ? kMsgWrongMagic : kMsgReadFailed, kExplReadFailed, false);
}

}  // namespace PuzzleFile
