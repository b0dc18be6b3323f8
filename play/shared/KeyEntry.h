#pragma once
// The key-entry field of every board: which keys it takes, which it swallows
// and which move the selection.
#include <cstdint>
#include <string>
#include <string_view>

namespace play {

// Key codes as the field's key event delivers them (one-character strings).
inline constexpr char kKeyBackspace = 8;
inline constexpr char kKeyTab = 9;
inline constexpr char kKeyLeft = 28;
inline constexpr char kKeyRight = 29;
inline constexpr char kKeyUp = 30;
inline constexpr char kKeyDown = 31;
inline constexpr char kKeyDelete = 127;

// The most characters the field holds while shown on a board.
inline constexpr int kKeyFieldLimit = 9;

enum class Move { None, Tab, Up, Down, Left, Right };

struct KeyDecision {
  bool consume;  // true: the field ignores the key
  Move move;     // the selection move the key asks for, Move::None for none
};

// Decides one key. caret is the caret position, length the number of
// characters in the field. Tab and Up/Down always move; Left moves only with
// the caret at the start, Right only with the caret at the end, otherwise they
// move the caret. Digits 1-9, Backspace and Delete reach the field; every
// other key ("0", letters, blanks, Return) is swallowed.
KeyDecision ClassifyKey(std::string_view key, int caret, int length);

// True for the characters "1" to "9".
bool IsEntryDigit(char c);

// What a paste or a drop may bring into the field: only the digits 1-9 of
// text are kept, in order, and no more than room of them.
std::string EntryDigitsOf(std::string_view text, int room = kKeyFieldLimit);

// The numeric value of a typed text, truncated to an integer; a text that
// holds no number gives 0 (as a one-character text that is not a digit does).
std::int8_t NumericValueOf(std::string_view text);

}  // namespace play
