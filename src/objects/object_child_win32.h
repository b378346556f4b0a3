// The child window of a windowed kind (Button, the form inputs, and every windowed kind still to
// come: lists, boxes, media players). This is where such a record becomes a window, so it is the
// one place its rectangle and font meet the monitor's scale: the window goes to the control's
// ScreenBounds() and gets the record's font at the control's scale. A new windowed kind makes its
// child here and so is drawn at the page's scale without scaling anything itself.
#pragma once

#include <windows.h>

#include <string>

#include "objects/object_control_win32.h"
#include "platform/gdi_objects_win32.h"

namespace plexara {

// What a kind asks of its child window; the place and size come from the control.
struct ObjectChildSpec {
  const char* className = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  const FontData* font = nullptr;  // none: the class's own font
};

// Creates the child window on `surface` at control.ScreenBounds() and sets `font` to the ObjectChildSpec's
// font at control.scale() (`font` belongs to the caller and must outlive the window). Null when
// the window cannot be created.
HWND CreateObjectChild(const ObjectControl& control, HWND surface, const ObjectChildSpec& spec,
                       GdiObject<HFONT>& font);

}  // namespace plexara
