#pragma once
// The module state of Kakuro play: the current board, selection, input mode,
// undo ring, print buffer and the combination lists. The records are in
// records/KakuroRecords.h; the size of the current puzzle is
// KakuroCreate::KakuroInfo's.
#include <cstdint>
#include <string>
#include <vector>

#include "play/shared/SumCombinations.h"
#include "records/KakuroRecords.h"

namespace Kakuro {

inline Board KakuroPuzzle;
inline records::Array<Board, 24> PrintKakuroPuzzle;
inline records::SlotArray<SaveBoard, Preferences::SaveSlots> SaveKakuroPuzzle;
inline records::SlotArray<Preferences::TSaveInfo, Preferences::SaveSlots> SaveInfo;

inline std::int32_t SelectedRow = 0;  // SelectNone (-1) when nothing is selected
inline std::int32_t SelectedCol = 0;
inline bool SelectedAcross = false;
inline bool KakPaused = false;
inline bool KeyboardMode = false;
inline bool CheckMode = false;
inline bool ThisInitClick = false;
inline std::int32_t FileSaveId = 0;
inline std::int32_t ThisSaveIdx = 0;
inline std::int32_t IdxSaveIdx = 0;
inline std::int32_t MinSaveIdx = 0;
inline std::int32_t MaxSaveIdx = 0;
inline records::Array<std::int8_t, 11> NumFont;
inline records::Array<std::int8_t, 11> EdHeight;

// Combination table by run length and total, its sets as digit masks;
// shared with Hexagon play.
using play::Poss;
inline records::Array<bool, 10> LArray;
inline records::Array<bool, 10> PossArr;
// Combinations of the selected across / down run, and which still fit.
inline std::vector<play::DigitMask> PossStrsA(21);
inline std::vector<play::DigitMask> PossStrsD(21);
inline records::Array<bool, 21> UsePossStrsA;
inline records::Array<bool, 21> UsePossStrsD;
inline std::string HeaderA;
inline std::string HeaderD;

}  // namespace Kakuro
