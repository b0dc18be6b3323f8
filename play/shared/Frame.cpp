/*
 * Keeps the one frame pointer, which stays null until SetFrame passes one in.
 */
#include "play/shared/Frame.h"

namespace play {

namespace {
Frame* g_frame = nullptr;
}  // namespace

Frame* CurrentFrame() { return g_frame; }
void SetFrame(Frame* frame) { g_frame = frame; }

}  // namespace play
