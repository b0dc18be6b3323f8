#include "play/shared/KeyEntry.h"

namespace play {

bool IsEntryDigit(char c) { return c >= '1' && c <= '9'; }

KeyDecision ClassifyKey(std::string_view key, int caret, int length) {
  if (key.size() == 1) {
    const char k = key[0];
    if (k == kKeyTab) return {true, Move::Tab};
    if (k == kKeyUp) return {true, Move::Up};
    if (k == kKeyDown) return {true, Move::Down};
    if (k == kKeyLeft && caret == 0) return {true, Move::Left};
    if (k == kKeyRight && caret == length) return {true, Move::Right};
    if (IsEntryDigit(k)) return {false, Move::None};
    if (k == kKeyBackspace || k == kKeyDelete || k == kKeyLeft || k == kKeyRight) return {false, Move::None};
  }
  return {true, Move::None};
}

std::string EntryDigitsOf(std::string_view text, int room) {
  std::string out;
  for (char c : text) {
    if (static_cast<int>(out.size()) >= room) break;
    if (IsEntryDigit(c)) out.push_back(c);
  }
  return out;
}

std::int8_t NumericValueOf(std::string_view text) {
  // Leading blanks, an optional sign, then decimal digits; anything else ends
  // the number. The values that reach here are one digit long.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > 127) return 0;  // out of the square's range: treat as no number
  }
  return static_cast<std::int8_t>(negative ? -v : v);
}

}  // namespace play
