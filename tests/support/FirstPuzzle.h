#pragma once
// Attempts with one generator until one gives a puzzle (at most 300).
#include <optional>

namespace testenv {

template <class Create>
auto FirstPuzzle(Create create) -> decltype(create()) {
  for (int a = 0; a < 300; ++a)
    if (auto p = create()) return p;
  return std::nullopt;
}

}  // namespace testenv
