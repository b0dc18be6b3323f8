/*
 * Implements the zero-run coding of the library texts and two random helpers built on the
 * program's generator.
 */
#include "engines/latin/LatinCommon.h"

#include <utility>

namespace LatinCommon {

std::uint16_t PossMask(const TPossArray& poss, int n) {
  std::uint16_t m = 0;
  for (int d = 1; d <= n; ++d) {
    if (poss.Get(d) == 1) m = std::uint16_t(m | (1u << d));
  }
  return m;
}

int RunLength(char c) {
  for (int k = 0; k < 15; ++k) {
    // Position k of kRunLetters stands for 16 - k zeros, so A (k = 0) is 16 and Q (k = 14) is 2;
    // RunLetter inverts this mapping.
    if (kRunLetters[k] == c) return 16 - k;
  }
  return 0;
}

char RunLetter(int n) {
  if (n < 2 || n > 16) return 0;
  return kRunLetters[16 - n];
}

std::string ExpandRuns(std::string_view text, bool anyCase) {
  std::string out;
  out.reserve(96);
  for (char ch : text) {
    char c = ch;
    // Only the lookup is made capital; a small letter that is not a run is pushed unchanged.
    if (anyCase && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    const int n = RunLength(c);
    if (n > 0) {
      out.append(std::size_t(n), '0');
      platform::Yield();
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

std::string CompressRuns(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '0') {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] == '0') ++j;
    int run = int(j - i);
    // Long runs are cut into pieces of 16, so a run of 33 gives A, A and then a single 0.
    while (run >= 2) {
      const int take = run > 16 ? 16 : run;
      out.push_back(RunLetter(take));
      run -= take;
    }
    if (run == 1) out.push_back('0');
    i = j;
  }
  return out;
}

int DrawStart(int last) { return engines::Rnd().InRange(1, last); }

void Shuffle(int* a, int n) {
  platform::Random& rnd = engines::Rnd();
  // Fisher–Yates: each slot, from the top down, swaps with a random slot at or below it.
  for (int i = n - 1; i > 0; --i) {
    const int j = rnd.InRange(0, i);
    std::swap(a[i], a[j]);
  }
}

}  // namespace LatinCommon
