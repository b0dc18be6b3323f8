#pragma once
// Test seams that deliver input the way the window system does, so that the
// whole road is taken: shortcut matching, the focused field, resize events.
#include <functional>
#include <string>

namespace platform {

class Window;

namespace seams {

// Presses and releases a key combination written as a shortcut ("Ctrl+K",
// "Ctrl+Shift+Z", "5") in the window: the focused control sees it first as
// a possible shortcut override, then the window's shortcuts, then the key
// itself. The window is shown and activated first. False when the text names
// no key.
bool PressKeys(Window& window, const std::string& keys);

// Resizes the window's content area as the user dragging its frame would, so
// that the window gets its resize event.
void ResizeByUser(Window& window, int contentWidth, int contentHeight);
// The same new size as the window system reports it, queued: the window gets
// its resize event when events are next processed.
void QueueResizeByUser(Window& window, int contentWidth, int contentHeight);

// Queues a call as the window system queues an event: it runs when events
// are next processed (a Yield() that processes them, the event loop).
void QueueCall(std::function<void()> call);

}  // namespace seams
}  // namespace platform
