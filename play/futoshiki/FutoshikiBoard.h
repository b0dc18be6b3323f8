#pragma once
// The module state of Futoshiki play: the current board, selection, input
// mode, undo ring and print buffers. The records are in
// records/FutoshikiRecords.h; the size of the current puzzle is
// FutoshikiCreate::FutoshikiInfo's.
#include <cstdint>

#include "records/FutoshikiRecords.h"

namespace Futoshiki {

inline Board FutoshikiPuzzle;
inline records::Array<Board, 24> PrintFutoshikiPuzzle;
inline records::SlotArray<SaveBoard, Preferences::SaveSlots> SaveFutoshikiPuzzle;
inline records::SlotArray<Preferences::TSaveInfo, Preferences::SaveSlots> SaveInfo;
inline std::int32_t ThisSaveIdx = 0;
inline std::int32_t IdxSaveIdx = 0;
inline std::int32_t MinSaveIdx = 0;
inline std::int32_t MaxSaveIdx = 0;
inline std::int32_t SelectedRow = 0;  // SelectNone (-1) when nothing is selected
inline std::int32_t SelectedCol = 0;
inline bool KeyboardMode = false;
inline bool CheckMode = false;
inline bool FutPaused = false;
inline bool ThisInitClick = false;
inline std::int32_t FileSaveId = 0;
inline records::Array<std::int8_t, 11> NumFont;
inline records::Array<std::int8_t, 11> EdHeight;

}  // namespace Futoshiki
