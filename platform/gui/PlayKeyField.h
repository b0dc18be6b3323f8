#pragma once
// The key-entry field of a board: menu shortcuts (Ctrl+ combinations) pass
// through it to the menus instead of being taken by the field's own editing
// keys (undo, delete to the end of the line, ...).
#include <string>

namespace platform {

class EditField;

// Lets every key combination with Ctrl, Alt or Meta through the field to the
// window's shortcuts. Installing it twice does nothing more.
void PlayLetShortcutsThrough(EditField& field);

// Test seam: whether the field would take Ctrl + key itself (true) instead of
// letting the shortcut through.
bool PlayFieldTakesCtrlKey(EditField& field, char key);

}  // namespace platform
