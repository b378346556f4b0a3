#include "player/wait_window_win32.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/display_dpi_win32.h"
#include "platform/window_win32.h"
#include "player/action_shell.h"
#include "storage/startup_context.h"

namespace plexara {
namespace {

constexpr UINT_PTR kRunTimer = 1;
constexpr UINT kRunTimerMs = 10;
constexpr int kTextLeft = 80;
constexpr int kTextTop = 8;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;

class TWaitForm final : public win32::Window {
 public:
  TWaitForm(std::string_view operation, std::string_view file, std::string_view parameters,
            int showCommand, std::string_view folder)
      : operation_(operation),
        file_(file),
        parameters_(parameters),
        folder_(folder),
        showCommand_(showCommand) {}
  ~TWaitForm() override {
    Destroy();
    if (font_) DeleteObject(font_);
  }

  bool Open() {
    // Sized for the monitor it opens on (the middle of the main screen), in design pixels at that
    // monitor's scale; it follows a move to another monitor.
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    dpi_ = win32::PointDpi(POINT{screen.cx / 2, screen.cy / 2});
    const SIZE size = OuterSize();
    CreateArgs args;
    args.className = kWaitWindowClass;
    args.title = std::string(kWaitWindowText);
    args.style = WS_POPUP;
    // Not topmost: the program it waits for must be able to come in front of it.
    args.exStyle = kExStyle | (Context().layeredWindows ? WS_EX_LAYERED : 0);
    args.x = (screen.cx - size.cx) / 2;
    args.y = (screen.cy - size.cy) / 2;
    args.width = size.cx;
    args.height = size.cy;
    if (!Create(args)) return false;
    if (Context().layeredWindows)
      SetLayeredWindowAttributes(hwnd(), 0, kWaitWindowOpacity, LWA_ALPHA);
    if (const int dpi = win32::WindowDpi(hwnd()); dpi != dpi_) {
      dpi_ = dpi;
      const SIZE scaled = OuterSize();
      SetWindowPos(hwnd(), nullptr, (screen.cx - scaled.cx) / 2, (screen.cy - scaled.cy) / 2,
                   scaled.cx, scaled.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    MakeFont();
    return true;
  }

  // Shows the window and handles messages until it is gone; the run starts from its timer, so
  // the window is painted before the wait begins.
  void ShowModal() {
    ShowWindow(hwnd(), SW_SHOWNORMAL);
    UpdateWindow(hwnd());
    SetTimer(hwnd(), kRunTimer, kRunTimerMs, nullptr);
    MSG msg;
    while (IsWindow(hwnd())) {
      const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
      if (got <= 0) {
        // The application is ending: leave the quit for the loop that owns it.
        if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

  // The windows this one keeps disabled while it is shown.
  void DisableOthers(std::vector<HWND> windows) {
    disabled_ = std::move(windows);
    for (HWND window : disabled_) EnableWindow(window, FALSE);
  }
  void EnableOthers() {
    for (HWND window : disabled_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    disabled_.clear();
  }

  std::uint8_t done() const { return done_; }
  const WaitingRunResult& status() const { return status_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_TIMER:
        if (wParam == kRunTimer) Run();
        return 0;
      case WM_DPICHANGED:
        dpi_ = HIWORD(wParam);
        MakeFont();
        win32::ApplySuggestedRect(hwnd(), lParam);
        InvalidateRect(hwnd(), nullptr, TRUE);
        return 0;
      case WM_CLOSE:
        // Only the finished run closes the window; the user cannot end the wait.
        if (done_) {
          // Enabled again before the window goes, so activation returns to the menu.
          EnableOthers();
          DestroyWindow(hwnd());
        }
        return 0;
      default:
        return Window::HandleMessage(message, wParam, lParam);
    }
  }

  void Paint(HDC dc, const RECT& client) override {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ old = font_ ? SelectObject(dc, font_) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const DisplayScale scale(dpi_);
    TextOutA(dc, scale.Px(kTextLeft), scale.Px(kTextTop), kWaitWindowText.data(),
             static_cast<int>(kWaitWindowText.size()));
    if (old) SelectObject(dc, old);
  }

 private:
  SIZE OuterSize() const {
    const DisplayScale scale(dpi_);
    const RECT client{0, 0, scale.Px(kWaitWindowWidth), scale.Px(kWaitWindowHeight)};
    const RECT frame = win32::WindowRectForClient(client, WS_POPUP, false, kExStyle, dpi_);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
  }

  // The system's message font at the window's scale, in bold.
  void MakeFont() {
    LOGFONTW font = win32::MessageFontForDpi(dpi_);
    font.lfWeight = FW_BOLD;
    if (font_) DeleteObject(font_);
    font_ = CreateFontIndirectW(&font);
  }

  void Run() {
    KillTimer(hwnd(), kRunTimer);
    if (done_) return;
    status_ = RunShellWaiting(operation_, file_, parameters_, showCommand_, /*waitForIdle=*/true,
                              /*waitForExit=*/true, folder_);
    done_ = 1;
    PostMessageA(hwnd(), WM_CLOSE, 0, 0);
  }

  std::string operation_;
  std::string file_;
  std::string parameters_;
  std::string folder_;
  int showCommand_;
  HFONT font_ = nullptr;
  int dpi_ = kDesignDpi;
  std::uint8_t done_ = 0;
  WaitingRunResult status_;
  std::vector<HWND> disabled_;
};

// The enabled, visible top-level windows of this thread, which a modal window disables.
BOOL CALLBACK CollectEnabled(HWND hwnd, LPARAM windows) {
  if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(hwnd);
  return TRUE;
}

}  // namespace

std::uint8_t RunWithWaitWindow(std::string_view operation, std::string_view file,
                               std::string_view parameters, WaitingRunResult& status,
                               int showCommand, std::string_view folder) {
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled));
  TWaitForm form(operation, file, parameters, showCommand, folder);
  if (!form.Open()) {
    // Without the window the program still runs, and the wait still happens.
    status = RunShellWaiting(operation, file, parameters, showCommand, true, true, folder);
    return 1;
  }
  HWND active = GetActiveWindow();
  form.DisableOthers(std::move(disabled));
  form.ShowModal();
  form.EnableOthers();  // when the loop ended without the window closing itself
  if (active && IsWindow(active)) SetActiveWindow(active);
  status = form.status();
  return form.done();
}

}  // namespace plexara
