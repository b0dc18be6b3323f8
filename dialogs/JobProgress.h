#pragma once
// How the progress bar of a creation job moves.
#include <cstdint>

namespace GeneratorSettings {

// Progress of the single-puzzle job after `tries` attempts: two straight
// pieces meeting at half the bar after halfTries attempts, held at fullTries.
std::int32_t SingleProgress(std::int32_t tries, std::int32_t halfTries, std::int32_t fullTries);
// Progress of the print-multiple job during puzzle k (1-based): each puzzle
// owns fullTries of the bar; held at the bar's maximum.
std::int32_t MultiProgress(std::int32_t k, std::int32_t tries, std::int32_t fullTries,
                           std::int32_t maximum);

}  // namespace GeneratorSettings
