// The heap across many showings of the create dialog: what one showing
// leaves behind must not pile up, showing after showing.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/wndCreate.h"
#include "platform/gui/Application.h"
#include "platform/gui/Window.h"

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's run-time library: the bytes of the heap the
// program holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes of the heap in use.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Opens the create dialog, lets it be drawn whole, and cancels it, as the
// user would; returns the heap in use afterwards, once deferred deletions
// have run.
std::size_t ShowAndCancel() {
  platform::seams::SetModalHook([](platform::Window& w) {
    platform::Application::ProcessPendingEvents();
    w.Grab();
    w.Close();
  });
  wndCreate::ShowShared();
  platform::seams::SetModalHook(nullptr);
  platform::Application::ProcessPendingEvents();
  return HeapInUse();
}

TEST(DialogHeap, CreateDialogShowingsLeaveNothingBehind) {
  dlgtest::Main();
  // The first showings fill what every later showing reuses.
  for (int i = 0; i < 10; ++i) ShowAndCancel();
  std::vector<std::size_t> heap;
  for (int i = 0; i < 100; ++i) heap.push_back(ShowAndCancel());
  const auto perShowing = [&](int from, int to) {
    return (static_cast<double>(heap[std::size_t(to)]) - static_cast<double>(heap[std::size_t(from)])) / (to - from);
  };
  const double first = perShowing(0, 49), second = perShowing(50, 99);
  RecordProperty("bytes_per_showing_1_50", static_cast<int>(first));
  RecordProperty("bytes_per_showing_51_100", static_cast<int>(second));
  std::printf("heap per showing: %.0f bytes over showings 1-50, %.0f over 51-100\n", first, second);
  // The pictures the style drew of a showing's buttons came to some 20 kB a
  // showing; under half a kilobyte of the toolkit's own stays.
  EXPECT_LT(second, 2048.0);
}

}  // namespace
