#pragma once
// The engine entries the creation jobs call, behind one indirection so that
// a test can put a failing, slow or scripted engine in their place. Each kind's
// maker keeps its engine in a slot of its own, named by the engine's real
// entries; by default a slot holds the real engine.
#include <utility>

namespace CreationEngines {

namespace detail {
// Remembers how to put a slot back to its real engine.
void OnReset(void (*reset)());
}  // namespace detail

// The engine in use of the kind whose real entries Real() gives.
template <auto Real>
decltype(Real())& Slot() {
  static decltype(Real()) engine = [] {
    detail::OnReset([] { Slot<Real>() = Real(); });
    return Real();
  }();
  return engine;
}

namespace seams {
// Replaces the engine of the slot Real until Reset() (an empty entry counts as
// a failure).
template <auto Real>
void Set(decltype(Real()) engine) {
  Slot<Real>() = std::move(engine);
}
// Puts every slot back to its real engine.
void Reset();
}  // namespace seams

}  // namespace CreationEngines
