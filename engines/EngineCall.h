#pragma once
// One engine call as an attempt sees it: an empty entry, or one that throws,
// counts as a failed call, so a faulty attempt never ends the program.
#include <utility>

namespace engines {

template <class F, class... Args>
bool Call(const F& entry, Args&&... args) {
  if (!entry) return false;
  try {
    return entry(std::forward<Args>(args)...);
  } catch (...) {
    return false;
  }
}

}  // namespace engines
