// The one application message loop: dialog navigation for modeless dialogs and accelerators come
// through here as the windows that need them arrive.
#pragma once

#include <windows.h>

namespace plexara::win32 {

// Runs until WM_QUIT; returns its exit code. Keys for `window` or any window inside it go through
// `accelerators` first when a table is given, except the editing keys of a text field.
int RunMessageLoop(HWND window = nullptr, HACCEL accelerators = nullptr);

// An edit control that only catches the keyboard for a window with no text of its own (it owns
// the focus and its text is thrown away) is no text field: with the mark set, every shortcut
// reaches the accelerators from inside it. Take the mark off before the window goes.
void SetKeyCatcher(HWND edit, bool on);

}  // namespace plexara::win32
