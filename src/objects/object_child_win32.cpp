#include "objects/object_child_win32.h"

#include <algorithm>

namespace plexara {

HWND CreateObjectChild(const ObjectControl& control, HWND surface, const ObjectChildSpec& spec,
                       GdiObject<HFONT>& font) {
  const ObjectBounds bounds = control.ScreenBounds();
  HWND child = CreateWindowExA(spec.exStyle, spec.className, spec.text.c_str(), spec.style,
                               bounds.left, bounds.top, std::max(bounds.width, 0),
                               std::max(bounds.height, 0), surface, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  if (child == nullptr) return nullptr;
  if (spec.font != nullptr) {
    font.Reset(CreateFontOf(*spec.font, control.scale()));
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  }
  return child;
}

}  // namespace plexara
