// A small automation helper for end-to-end tests under Wine: starts our executable, finds its
// windows by class and title, reads dialog texts, clicks, and saves screenshots for people to
// look at under build/artifacts/.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace plexara::testing_support {

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess(ChildProcess&& other) noexcept;
  ~ChildProcess();  // ends the process if it still runs

  // Starts exe with the arguments (already quoted as needed) in the exe's folder.
  static ChildProcess Start(const std::string& exe, const std::string& arguments = {});

  bool started() const { return process_ != nullptr; }
  DWORD id() const { return id_; }
  // Waits up to timeout for the process to end; true when it ended.
  bool WaitForExit(std::chrono::milliseconds timeout);
  DWORD ExitCode() const;

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

struct WindowInfo {
  HWND hwnd;
  DWORD processId;
  std::string className;
  std::string title;
};

// Visible or not, every top-level window.
std::vector<WindowInfo> TopLevelWindows();
// Top-level windows with that class (and title, when given); processId 0 means any process.
std::vector<WindowInfo> FindTopLevelWindows(const std::string& className, const std::string* title, DWORD processId = 0);
// Polls (pumping this thread's messages) until the predicate holds or the timeout passes.
bool WaitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout);
// Answers the next message box of this process that has `caption` by pressing `button`, from a
// thread of its own, since the box's modal loop holds the thread that shows it. Gives up after 20
// seconds; join the thread once the box is gone.
std::thread AnswerBox(const std::string& caption, int button);
// Mouse input as the user gives it, through the system's input queue: the pointer moves to the
// screen point with `flags` (0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP ...), and this thread's
// windows get a moment to take it.
void MouseAt(POINT screen, DWORD flags);
// A drag with the left button: pressed at `fromScreen`, moved past the platform's drag threshold,
// carried to `toScreen` by way of the midpoint, and let go there.
void DragWithMouse(POINT fromScreen, POINT toScreen);
// A window's text, whatever its length.
std::string WindowText(HWND window);
// The texts of a dialog's static controls, joined by line breaks (a message box's message).
std::string DialogText(HWND dialog);
// Copies a file, overwriting.
bool CopyFileTo(const std::string& from, const std::string& to);
// A fresh, empty folder under the system temp folder.
std::string MakeTempFolder(const std::string& prefix);
// Removes a folder and everything in it.
void RemoveTree(const std::string& folder);
// Where the build keeps its outputs (PLEXARA_BUILD_DIR, as a Windows path).
std::string BuildDir();
// The screen density the test prefix is meant to report (PLEXARA_EXPECTED_DPI; 96 when unset):
// the scale tests run once in each of the prefixes at 96, 144 and 192 DPI.
int ExpectedDpi();
// build/artifacts/ of the source tree, where screenshots are kept for people to look at.
std::string ArtifactsDir();
// Captures the screen rectangle of a window into a PNG under build/artifacts/<name>.png.
bool SaveWindowScreenshot(HWND hwnd, const std::string& name);

}  // namespace plexara::testing_support
