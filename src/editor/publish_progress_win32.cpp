#include "editor/publish_progress_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/modal_dialog_win32.h"

namespace plexara {
namespace {

enum : int { kActivity = 101, kFile, kBar };
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMs = 100;
constexpr UINT kWorkEndedMessage = WM_APP + 1;
constexpr int kBarRange = 1000;

class ProgressWindow final : public win32::ModalDialog {
 public:
  ProgressWindow(std::string activity, PublishProgress& progress,
                 const std::function<PublishOutcome()>& work)
      : activity_(std::move(activity)), progress_(progress), work_(work) {}
  ~ProgressWindow() override {
    if (worker_.joinable()) worker_.join();
  }

  bool started() const { return worker_.joinable(); }
  // The worker's result once it has returned. A window that ended some other way (the application
  // is quitting) stops the work first.
  PublishOutcome Finish() {
    if (!ended_) progress_.Cancel();
    worker_.join();
    return outcome_;
  }

 protected:
  bool OnInit() override {
    SetItemText(kActivity, activity_);
    SendMessageA(Item(kBar), PBM_SETRANGE32, 0, kBarRange);
    SetTimer(hwnd(), kRefreshTimer, kRefreshMs, nullptr);
    HWND window = hwnd();
    worker_ = std::thread([this, window] {
      outcome_ = work_();
      ended_ = true;
      PostMessageA(window, kWorkEndedMessage, 0, 0);
    });
    return true;
  }

  bool OnCommand(int id, int) override {
    if (id != IDCANCEL) return id == IDOK;  // Enter never ends the window
    progress_.Cancel();
    EnableWindow(Item(IDCANCEL), FALSE);
    SetItemText(kActivity, "Cancelling...");
    return true;
  }

  bool OnMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) override {
    if ((message == WM_TIMER && wParam == kRefreshTimer) || message == kWorkEndedMessage) {
      Refresh();
      if (ended_) {
        KillTimer(hwnd(), kRefreshTimer);
        End(IDOK);
      }
      result = TRUE;
      return true;
    }
    return false;
  }

 private:
  void Refresh() {
    const PublishProgress::State state = progress_.Read();
    if (state.file != shownFile_) {
      shownFile_ = state.file;
      SetItemText(kFile, shownFile_);
    }
    const std::uint64_t done = std::min(state.done, state.total);
    const int position = state.total == 0 ? 0 : static_cast<int>(done * kBarRange / state.total);
    SendMessageA(Item(kBar), PBM_SETPOS, static_cast<WPARAM>(position), 0);
  }

  std::string activity_;
  PublishProgress& progress_;
  const std::function<PublishOutcome()>& work_;
  std::thread worker_;
  std::atomic<bool> ended_{false};
  PublishOutcome outcome_;
  std::string shownFile_;
};

win32::DialogTemplate Layout() {
  win32::DialogTemplate layout(kPublishProgressCaption, 260, 74);
  layout.Add("STATIC", "", kActivity, 8, 8, 244, 9, SS_LEFT | SS_NOPREFIX);
  layout.Add("STATIC", "", kFile, 8, 20, 244, 9, SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS);
  layout.Add(PROGRESS_CLASSA, "", kBar, 8, 33, 244, 10, 0);
  layout.Add("BUTTON", "Cancel", IDCANCEL, 202, 52, 50, 14, BS_PUSHBUTTON | WS_TABSTOP);
  return layout;
}

}  // namespace

PublishOutcome RunWithProgressWindow(HWND owner, const std::string& activity,
                                     PublishProgress& progress,
                                     const std::function<PublishOutcome()>& work) {
  ProgressWindow window(activity, progress, work);
  window.Run(owner, Layout());
  // Without the window the work still runs, on this thread.
  if (!window.started()) return work();
  return window.Finish();
}

}  // namespace plexara
