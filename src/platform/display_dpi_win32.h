// The monitor's scale as the system reports it, for the windows that follow it. The process is
// per-monitor aware (version 2 where the system has it): every window asks for the density of
// the monitor it is on and scales itself; WM_DPICHANGED says when it moved to another. On systems
// older than that the whole desktop has one density, which these functions then report.
#pragma once

#include <windows.h>

#include "storage/display_scale.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_DPICHANGED_AFTERPARENT
#define WM_DPICHANGED_AFTERPARENT 0x02E3
#endif

namespace plexara::win32 {

// Asks for per-monitor awareness (version 2, else version 1, else system awareness) when the
// manifest has not already settled it. Call once, before the first window.
void EnablePerMonitorDpiAwareness();
// The density of the desktop as a whole (the primary monitor's at start-up).
int SystemDpi();
// The density of the monitor a window is on; the system density where the system cannot say.
int WindowDpi(HWND window);
// The density of the monitor holding a point of the virtual screen.
int PointDpi(POINT screen);
inline DisplayScale WindowScale(HWND window) { return DisplayScale(WindowDpi(window)); }
// A system metric (SM_CXVSCROLL, SM_CYCAPTION, ...) at a density.
int MetricForDpi(int index, int dpi);
// The outer size of a window whose client area is `client`, at a density.
RECT WindowRectForClient(const RECT& client, DWORD style, bool menu, DWORD exStyle, int dpi);
// The system's message font (the one message boxes use) and menu font at a density.
LOGFONTW MessageFontForDpi(int dpi);
LOGFONTW MenuFontForDpi(int dpi);
// Moves and sizes a window to the rectangle WM_DPICHANGED suggests (lParam).
void ApplySuggestedRect(HWND window, LPARAM suggested);

}  // namespace plexara::win32
