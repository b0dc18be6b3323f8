#pragma once
// The colours and the typeface of every board on screen.
#include "platform/gui/Graphics.h"

namespace play {

inline constexpr platform::Color kColGiven = 0xE51225;     // givens, red check outlines
inline constexpr platform::Color kColRight = 0x23F523;     // green check outlines
inline constexpr platform::Color kColShown = 0x4D58E3;     // a filled square holding the highlighted digit
inline constexpr platform::Color kColMarked = 0xF3F315;    // the cell of a pencil-marked digit
inline constexpr platform::Color kColPencil = 0x928C92;    // pencil digits and their dividing lines
inline constexpr platform::Color kColInk = 0x000000;       // entries, typed texts and lines
inline constexpr platform::Color kColBack = 0xF2F2F2;      // the main window's background
inline constexpr platform::Color kColKeyField = 0xFEFC6D;  // the key field's background
inline constexpr const char* kBoardFont = "Times New Roman";

}  // namespace play
