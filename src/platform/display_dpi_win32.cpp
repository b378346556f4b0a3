#include "platform/display_dpi_win32.h"

namespace plexara::win32 {
namespace {

// The functions of later systems are looked up at run time, so the program still starts on
// systems without them.
template <typename Function>
Function Lookup(const char* module, const char* name) {
  HMODULE handle = GetModuleHandleA(module);
  if (!handle) handle = LoadLibraryA(module);
  return handle ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}

using SetContextFn = BOOL(WINAPI*)(HANDLE);
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using SetAwarenessFn = HRESULT(WINAPI*)(int);
using MetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using ParametersForDpiFn = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

int Checked(int dpi) { return dpi >= 24 && dpi <= 1920 ? dpi : kDesignDpi; }

}  // namespace

void EnablePerMonitorDpiAwareness() {
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 is (HANDLE)-4, version 1 is (HANDLE)-3.
  if (auto setContext = Lookup<SetContextFn>("user32.dll", "SetProcessDpiAwarenessContext")) {
    if (setContext(reinterpret_cast<HANDLE>(-4)) || setContext(reinterpret_cast<HANDLE>(-3))) return;
    if (GetLastError() == ERROR_ACCESS_DENIED) return;  // the manifest has set it already
  }
  if (auto setAwareness = Lookup<SetAwarenessFn>("shcore.dll", "SetProcessDpiAwareness")) {
    const HRESULT result = setAwareness(2);  // PROCESS_PER_MONITOR_DPI_AWARE
    if (SUCCEEDED(result) || result == E_ACCESSDENIED) return;
  }
  SetProcessDPIAware();
}

int SystemDpi() {
  if (auto forSystem = Lookup<GetDpiForSystemFn>("user32.dll", "GetDpiForSystem")) {
    return Checked(static_cast<int>(forSystem()));
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : kDesignDpi;
  if (screen) ReleaseDC(nullptr, screen);
  return Checked(dpi);
}

int WindowDpi(HWND window) {
  static const auto forWindow = Lookup<GetDpiForWindowFn>("user32.dll", "GetDpiForWindow");
  if (window && forWindow) {
    const UINT dpi = forWindow(window);
    if (dpi != 0) return Checked(static_cast<int>(dpi));
  }
  return SystemDpi();
}

int PointDpi(POINT screen) {
  static const auto forMonitor = Lookup<GetDpiForMonitorFn>("shcore.dll", "GetDpiForMonitor");
  if (forMonitor) {
    UINT x = 0, y = 0;
    // MDT_EFFECTIVE_DPI is 0.
    if (SUCCEEDED(forMonitor(MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST), 0, &x, &y)) && x != 0) {
      return Checked(static_cast<int>(x));
    }
  }
  return SystemDpi();
}

int MetricForDpi(int index, int dpi) {
  static const auto forDpi = Lookup<MetricsForDpiFn>("user32.dll", "GetSystemMetricsForDpi");
  if (forDpi) return forDpi(index, static_cast<UINT>(dpi));
  return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

RECT WindowRectForClient(const RECT& client, DWORD style, bool menu, DWORD exStyle, int dpi) {
  static const auto forDpi = Lookup<AdjustForDpiFn>("user32.dll", "AdjustWindowRectExForDpi");
  RECT r = client;
  if (forDpi) {
    forDpi(&r, style, menu ? TRUE : FALSE, exStyle, static_cast<UINT>(dpi));
  } else {
    AdjustWindowRectEx(&r, style, menu ? TRUE : FALSE, exStyle);
  }
  return r;
}

namespace {

// The non-client metrics at a density: asked for that density where the system can, else the
// system's own scaled from its density.
NONCLIENTMETRICSW MetricsForDpi(int dpi) {
  static const auto forDpi = Lookup<ParametersForDpiFn>("user32.dll", "SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, static_cast<UINT>(dpi))) {
    return metrics;
  }
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    const int system = SystemDpi();
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, system);
    metrics.lfMenuFont.lfHeight = MulDiv(metrics.lfMenuFont.lfHeight, dpi, system);
    return metrics;
  }
  for (LOGFONTW* font : {&metrics.lfMessageFont, &metrics.lfMenuFont}) {
    font->lfHeight = -MulDiv(9, dpi, 72);
    lstrcpyW(font->lfFaceName, L"Tahoma");
  }
  return metrics;
}

}  // namespace

LOGFONTW MessageFontForDpi(int dpi) { return MetricsForDpi(dpi).lfMessageFont; }

LOGFONTW MenuFontForDpi(int dpi) { return MetricsForDpi(dpi).lfMenuFont; }

void ApplySuggestedRect(HWND window, LPARAM suggested) {
  const RECT* r = reinterpret_cast<const RECT*>(suggested);
  if (!r) return;
  SetWindowPos(window, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace plexara::win32
