#pragma once
// The shown texts of a list of digit sets, for comparing lists of
// combinations with what the possibilities list would draw.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "play/shared/SumCombinations.h"

inline std::vector<std::string> SetTexts(std::span<const play::DigitMask> sets) {
  std::vector<std::string> out;
  for (const play::DigitMask set : sets) out.push_back(play::SetText(set));
  return out;
}

// The set of the given digits.
inline play::DigitMask SetOf(std::initializer_list<int> digits) {
  play::DigitMask set = 0;
  for (const int d : digits) set = static_cast<play::DigitMask>(set | sums::DigitBit(d));
  return set;
}
