/*
 * Builds and reads the digit-combination table that the sum kinds share, and weighs one sum's sets
 * against the digits already entered. FillCombinationTable fills each entry once from
 * sums::DigitSets, sorted by ascending digits. FitSum takes an entry through CombinationsOf, keeps
 * at most kFitSlots sets, flags each set that holds every entered digit, and gathers the digits of
 * those sets. StoreFit copies the sets and flags into a play state's SetList and FitFlags, and
 * CandidatesOf turns them back into pencil marks.
 */
#include "play/shared/SumCombinations.h"

#include <algorithm>

namespace play {

namespace {

bool Holds(DigitMask set, int d) { return (set & sums::DigitBit(d)) != 0; }

// Whether set a comes before set b of the same size, their digits read
// ascending: the lowest digit in one of them only decides.
bool ComesBefore(DigitMask a, DigitMask b) {
  const unsigned differ = static_cast<unsigned>(a ^ b);
  // differ & (0 - differ) keeps the lowest differing bit, and a comes first when that bit is a's.
  // For {1,4} against {2,3}, the xor holds bits 1 to 4, and bit 1 belongs to a.
  return (differ & (0u - differ) & a) != 0;
}

}  // namespace

void FillCombinationTable(CombinationTable& table) {
  // Counts 0 and 1 are left empty, and only the totals each count can reach are written.
  for (int count = 2; count <= 9; ++count) {
    for (int total = sums::MinTotal(count); total <= sums::MaxTotal(count); ++total) {
      const auto sets = sums::DigitSets(count, total);
      std::vector<DigitMask> entry(sets.begin(), sets.end());
      std::sort(entry.begin(), entry.end(), ComesBefore);
      table[count][total] = std::move(entry);
    }
  }
}

std::span<const DigitMask> CombinationsOf(const CombinationTable& table, int count, int total) {
  // Any out-of-range pair gives an empty span rather than reading outside the grid;
  // table[0].Count() is the number of totals.
  if (count < 0 || count >= table.Count() || total < 0 || total >= table[0].Count()) return {};
  return table[count][total];
}

std::string SetText(DigitMask set) {
  std::string text;
  for (int d = 1; d <= 9; ++d) {
    if (!Holds(set, d)) continue;
    if (!text.empty()) text += ',';
    text += static_cast<char>('0' + d);
  }
  return text;
}

DigitSet CandidatesOf(std::span<const DigitMask> sets, std::span<const bool> fits, const DigitSet& entered) {
  DigitSet cand;
  for (std::size_t i = 0; i < sets.size() && i < fits.size(); ++i) {
    if (!fits[i]) continue;
    for (int d = 1; d <= 9; ++d)
      if (!entered[d] && Holds(sets[i], d)) cand[d] = true;
  }
  return cand;
}

DigitSet SumFit::Candidates() const { return CandidatesOf(sets, fits.v, entered); }

SumFit FitSum(const CombinationTable& table, int count, int total, const DigitSet& entered) {
  SumFit fit;
  const auto sets = CombinationsOf(table, count, total);
  // The copy is capped at kFitSlots so that every index i stays inside fits.
  fit.sets.assign(sets.begin(), sets.begin() + static_cast<long>(std::min<std::size_t>(sets.size(), kFitSlots)));
  fit.entered = entered;
  fit.entered[0] = false;
  DigitMask enteredMask = 0;
  for (int d = 1; d <= 9; ++d)
    if (entered[d]) enteredMask |= sums::DigitBit(d);
  for (std::size_t i = 0; i < fit.sets.size(); ++i) {
    // A set fits when no entered digit lies outside it. Entered {1} against set {2,3} fails, and
    // with nothing entered the mask is 0, so every set fits.
    const bool fits = (enteredMask & ~fit.sets[i]) == 0;
    fit.fits[static_cast<long>(i)] = fits;
    if (!fits) continue;
    for (int d = 1; d <= 9; ++d)
      if (Holds(fit.sets[i], d)) fit.usable[d] = true;
  }
  return fit;
}

void StoreFit(const SumFit& fit, SetList& sets, FitFlags& fits) {
  sets = fit.sets;
  // Flags past the new set count keep their old values.
  for (std::size_t i = 0; i < sets.size(); ++i) fits[static_cast<long>(i)] = fit.fits[static_cast<long>(i)];
}

std::string SumHeading(std::string_view prefix, int total, int count) {
  return std::string(prefix) + std::to_string(total) + " in " + std::to_string(count);
}

}  // namespace play
