#include "play/shared/SumCombinations.h"

#include <algorithm>

#include "engines/sums/SumRules.h"

namespace play {

namespace {

// A digit set as its digits ascending, joined by ",".
std::string SetText(sums::Mask set) {
  std::string text;
  for (int d = 1; d <= 9; ++d) {
    if (!(set & sums::DigitBit(d))) continue;
    if (!text.empty()) text += ',';
    text += static_cast<char>('0' + d);
  }
  return text;
}

}  // namespace

void FillCombinationTable(CombinationTable& table) {
  for (int count = 2; count <= 9; ++count) {
    for (int total = sums::MinTotal(count); total <= sums::MaxTotal(count); ++total) {
      // Texts of equal length with their commas in the same places sort as
      // their digit sequences do.
      std::vector<std::string> sets;
      for (const sums::Mask set : sums::DigitSets(count, total)) sets.push_back(SetText(set));
      std::sort(sets.begin(), sets.end());
      std::string entry;
      for (const std::string& set : sets) entry += (entry.empty() ? "" : "/") + set;
      table[count][total] = entry;
    }
  }
}

const std::string& CombinationsOf(const CombinationTable& table, int count, int total) {
  static const std::string kNone;
  if (count < 0 || count >= table.Count() || total < 0 || total >= table[0].Count()) return kNone;
  return table[count][total];
}

std::vector<std::string> SplitCombinations(std::string_view entry) {
  std::vector<std::string> sets;
  if (entry.empty()) return sets;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = entry.find('/', start);
    sets.emplace_back(entry.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return sets;
    start = slash + 1;
  }
}

bool HoldsDigit(std::string_view set, int d) {
  return d >= 1 && d <= 9 && set.find(static_cast<char>('0' + d)) != std::string_view::npos;
}

DigitSet CandidatesOf(std::span<const std::string> sets, std::span<const bool> fits, const DigitSet& entered) {
  DigitSet cand;
  for (std::size_t i = 0; i < sets.size() && i < fits.size(); ++i) {
    if (!fits[i]) continue;
    for (int d = 1; d <= 9; ++d)
      if (!entered[d] && HoldsDigit(sets[i], d)) cand[d] = true;
  }
  return cand;
}

DigitSet SumFit::Candidates() const { return CandidatesOf(sets, fits.v, entered); }

SumFit FitSum(const CombinationTable& table, int count, int total, const DigitSet& entered) {
  SumFit fit;
  fit.sets = SplitCombinations(CombinationsOf(table, count, total));
  if (fit.sets.size() > static_cast<std::size_t>(kFitSlots)) fit.sets.resize(kFitSlots);
  fit.entered = entered;
  fit.entered[0] = false;
  for (std::size_t i = 0; i < fit.sets.size(); ++i) {
    bool fits = true;
    for (int d = 1; d <= 9; ++d)
      if (entered[d] && !HoldsDigit(fit.sets[i], d)) fits = false;
    fit.fits[static_cast<long>(i)] = fits;
    if (!fits) continue;
    for (int d = 1; d <= 9; ++d)
      if (HoldsDigit(fit.sets[i], d)) fit.usable[d] = true;
  }
  return fit;
}

void StoreFit(const SumFit& fit, std::vector<std::string>& sets, FitFlags& fits) {
  sets = fit.sets;
  for (std::size_t i = 0; i < sets.size(); ++i) fits[static_cast<long>(i)] = fit.fits[static_cast<long>(i)];
}

std::string SumHeading(std::string_view prefix, int total, int count) {
  return std::string(prefix) + std::to_string(total) + " in " + std::to_string(count);
}

}  // namespace play
