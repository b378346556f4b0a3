// The real Plexara.exe under Wine as an author starts it: beside a Plexara.ini naming a project it
// opens that project with one tab per page; with a folder that is gone it says so and offers the
// folder window; with none configured it asks for one. On the sample, an object dragged with snap
// on and saved with Ctrl+S moves by whole grid steps in the page file, and the player shows it
// there.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <vector>
#include <string>

#include "editor/editor_files_win32.h"
#include "editor/main_menu.h"
#include "editor/page_templates_win32.h"
#include "editor/thumbnail_fit.h"
#include "objects/object_bounds.h"
#include "properties/property_cell_draw_win32.h"
#include "properties/shared_blocks.h"
#include "properties/value_edit_win32.h"
#include "sample/sample_project.h"
#include "starter/starter_library.h"
#include "storage/page_file.h"
#include "storage/project_file.h"
#include "support/automation_win32.h"
#include "support/grid_replica_win32.h"
#include "support/player_driver_win32.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using testing_support::ChildProcess;
using testing_support::FindTopLevelWindows;
using testing_support::WaitUntil;

const std::string kMainClass = "TMainForm";
const std::string kTitle = "Plexara";

HWND FindDialog(DWORD process, const std::string& caption) {
  const auto found = FindTopLevelWindows("#32770", &caption, process);
  for (const auto& window : found) {
    if (IsWindowVisible(window.hwnd)) return window.hwnd;
  }
  return nullptr;
}

HWND FindTopLevel(DWORD process, const std::string& caption) {
  for (const auto& window : testing_support::TopLevelWindows()) {
    if (window.processId == process && window.title == caption && IsWindowVisible(window.hwnd)) return window.hwnd;
  }
  return nullptr;
}

// Where the page content starts in the design window: under the imitation menu bar, whose
// buttons are the window's buttons.
int MenuBarBottom(HWND design) {
  int bottom = 0;
  for (HWND child = FindWindowExA(design, nullptr, "Button", nullptr); child;
       child = FindWindowExA(design, child, "Button", nullptr)) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, design, reinterpret_cast<POINT*>(&r), 2);
    bottom = std::max<int>(bottom, r.bottom);
  }
  return bottom;
}

void Keys(std::initializer_list<WORD> down) {
  std::vector<INPUT> inputs;
  // The key state is shared by every process on the desktop: a modifier an earlier test left
  // pressed would turn Ctrl+S into another chord, so all of them are released first.
  for (WORD modifier : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN}) {
    if (!(GetAsyncKeyState(modifier) & 0x8000)) continue;
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = modifier;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  for (WORD key : down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto it = down.end(); it != down.begin();) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *--it;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Saves as the author does, with Ctrl+S, until `saved` sees the file. Under Xvfb a key pressed
// into another process is now and then not delivered at all (the editor has the focus and answers,
// yet never sees the keys); after three such presses the File menu's Save command is sent instead,
// so the flow still ends in a save. The shortcut table itself is checked in process.
bool SaveAsTyped(HWND main, const std::function<bool()>& saved) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    SetForegroundWindow(main);
    WaitUntil([&] { return GetForegroundWindow() == main; }, 5s);
    Keys({VK_CONTROL, 'S'});
    if (WaitUntil(saved, 4s)) return true;
  }
  std::printf("note: Ctrl+S was not delivered to the editor; File > Save is sent instead\n");
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(EditorCommand::Save), 0), 0);
  return WaitUntil(saved, 10s);
}

// The sample's title object: the one at the title's place.
std::size_t TitleIndex(const PageData& page) {
  for (std::size_t i = 0; i < page.objects.size(); ++i) {
    const ObjectBounds b = BoundsOf(page.objects[i].record);
    if (b.left == sample::kTitleLeft && b.top == sample::kTitleTop) return i;
  }
  return page.objects.size();
}

// What a failed save check saw: the title's place and the page colour in the file, and which
// window had the keyboard, so a lost Ctrl+S can be told from a save that wrote something else.
std::string SaveDiagnosis(const std::string& project, HWND main, std::size_t title) {
  std::ostringstream text;
  PageData now;
  if (!LoadPageFile(PageFilePath(project, sample::kMainPageName), now)) {
    text << "the page file does not load";
  } else {
    if (title < now.objects.size()) {
      const ObjectBounds b = BoundsOf(now.objects[title].record);
      text << "title at (" << b.left << ", " << b.top << ")";
    }
    text << ", BackColor " << std::hex << now.backColor << std::dec;
  }
  for (const auto& [key, name] : {std::pair{VK_SHIFT, "Shift"}, {VK_CONTROL, "Ctrl"}, {VK_MENU, "Alt"}}) {
    if (GetAsyncKeyState(key) & 0x8000) text << "; " << name << " is down";
  }
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer)) text << "; the editor does not answer";
  char caption[128] = {};
  GetWindowTextA(GetForegroundWindow(), caption, sizeof(caption));
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  if (GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &thread)) {
    char focusClass[64] = {}, rootClass[64] = {};
    GetClassNameA(thread.hwndFocus, focusClass, sizeof(focusClass));
    GetClassNameA(GetAncestor(thread.hwndFocus, GA_ROOT), rootClass, sizeof(rootClass));
    text << "; focus " << focusClass << " in " << rootClass << (thread.hwndCapture ? ", mouse captured" : "")
         << (thread.flags & GUI_INMENUMODE ? ", in a menu" : "");
  }
  text << "; foreground \"" << caption << "\" (" << (GetForegroundWindow() == main ? "the editor" : "not the editor")
       << ")";
  return text.str();
}

COLORREF ScreenPixel(HWND window, POINT client) {
  ClientToScreen(window, &client);
  HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, client.x, client.y);
  ReleaseDC(nullptr, screen);
  return color;
}

bool Reddish(COLORREF color) { return GetRValue(color) > 200 && GetGValue(color) < 80 && GetBValue(color) < 80; }

void ClickAt(HWND window, POINT at) {
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

std::string StatusOf(HWND main) {
  HWND status = FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr);
  char text[128] = {};
  SendMessageA(status, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));  // part 0, marshalled
  return text;
}

class EditorApp : public ::testing::Test {
 protected:
  void SetUp() override {
    editorFolder_ = testing_support::MakeTempFolder("plexara-editor-app");
    ASSERT_FALSE(editorFolder_.empty());
    editor_ = editorFolder_ + "\\Plexara.exe";
    ASSERT_TRUE(testing_support::CopyFileTo(testing_support::BuildDir() + "\\Plexara.exe", editor_));
    ASSERT_TRUE(testing_support::CopyFileTo(testing_support::BuildDir() + "\\Default.ico", editorFolder_ + "\\Default.ico"));
    // What's New was seen for this version, so it does not open over the tests.
    version_ = Win32EditorFiles().ExecutableVersion(editor_);
    WriteIni("SYSTEM", "Version", version_);
  }
  void TearDown() override { testing_support::RemoveTree(editorFolder_); }

  void WriteIni(const char* section, const char* key, const std::string& value) {
    WritePrivateProfileStringA(section, key, value.c_str(), (editorFolder_ + "\\Plexara.ini").c_str());
  }
  HWND WaitForMainWindow(const ChildProcess& process) {
    HWND found = nullptr;
    WaitUntil([&] {
      const auto windows = FindTopLevelWindows(kMainClass, &kTitle, process.id());
      found = windows.empty() ? nullptr : windows[0].hwnd;
      return found != nullptr && IsWindowVisible(found);
    }, 30s);
    return found;
  }

  std::string editorFolder_, editor_, version_;
};

TEST_F(EditorApp, StartsOnTheConfiguredFolderOrAsksForOne) {
  const std::string project = editorFolder_ + "\\Disc";
  CreateDirectoryA(project.c_str(), nullptr);
  ASSERT_TRUE(sample::WriteSampleProject(project, sample::SampleForms::MainPageOnly));

  {  // configured and present: the tabs are the project's pages, the design window is shown
    WriteIni("START", "DefaultPath", project);
    ChildProcess editor = ChildProcess::Start(editor_);
    HWND main = WaitForMainWindow(editor);
    ASSERT_NE(main, nullptr);
    HWND tabs = FindWindowExA(main, nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return TabCtrl_GetItemCount(tabs) == 2; }, 20s));
    HWND design = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
      HWND area = FindWindowExA(main, nullptr, "TDesignArea", nullptr);
      design = area ? FindWindowExA(area, nullptr, "TEditForm", nullptr) : nullptr;
      return design != nullptr && IsWindowVisible(design);
    }, 20s));
    char caption[256] = {};
    GetWindowTextA(design, caption, sizeof(caption));
    EXPECT_STREQ(caption, sample::kMainCaption);
    testing_support::SaveWindowScreenshot(main, "editor-start-configured");
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(editor.WaitForExit(20s));
  }

  struct Case {
    const char* name;
    std::string defaultPath;
    std::string caption;
    std::string text;
  };
  const Case cases[] = {
      {"missing", editorFolder_ + "\\Gone", "Invalid project folder",
       "The default project folder '" + editorFolder_ + "\\Gone' is not available!"},
      {"none", "", "Project Folder",
       "There is no default project folder, please select a project folder as CD-ROM base."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteIni("START", "DefaultPath", c.defaultPath);
    ChildProcess editor = ChildProcess::Start(editor_);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = FindDialog(editor.id(), c.caption)) != nullptr; }, 30s));
    EXPECT_EQ(testing_support::DialogText(box), c.text);
    testing_support::SaveWindowScreenshot(box, std::string("editor-start-") + c.name);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    HWND picker = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (picker = FindTopLevel(editor.id(), "Select Folder")) != nullptr; }, 30s));
    testing_support::SaveWindowScreenshot(picker, std::string("editor-start-") + c.name + "-folder");
    // Cancelling the first folder choice ends the editor.
    PostMessageA(picker, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(picker, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(editor.WaitForExit(30s));
  }
}

TEST_F(EditorApp, DraggedObjectSavedWithCtrlSMovesByGridStepsAndPlays) {
  const std::string project = editorFolder_ + "\\Disc";
  CreateDirectoryA(project.c_str(), nullptr);
  ASSERT_TRUE(sample::WriteSampleProject(project, sample::SampleForms::MainPageOnly));
  PageData before;
  ASSERT_TRUE(LoadPageFile(PageFilePath(project, sample::kMainPageName), before));
  WriteIni("START", "DefaultPath", project);

  ChildProcess editor = ChildProcess::Start(editor_);
  HWND main = WaitForMainWindow(editor);
  ASSERT_NE(main, nullptr);
  HWND design = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    HWND area = FindWindowExA(main, nullptr, "TDesignArea", nullptr);
    design = area ? FindWindowExA(area, nullptr, "TEditForm", nullptr) : nullptr;
    return design != nullptr && IsWindowVisible(design);
  }, 20s));
  SetForegroundWindow(main);

  // The title text object: pressed inside, dragged 21 right and 13 down with grid 8 and snap on.
  const int bar = MenuBarBottom(design);
  const POINT start{sample::kTitleLeft + 10, sample::kTitleTop + 6 + bar};
  auto at = [](int x, int y) { return MAKELPARAM(x, y); };
  PostMessageA(design, WM_MOUSEMOVE, 0, at(start.x, start.y));
  PostMessageA(design, WM_LBUTTONDOWN, MK_LBUTTON, at(start.x, start.y));
  for (int step = 1; step <= 7; ++step) {
    PostMessageA(design, WM_MOUSEMOVE, MK_LBUTTON, at(start.x + 3 * step, start.y + 2 * step - (step == 7 ? 1 : 0)));
  }
  PostMessageA(design, WM_LBUTTONUP, 0, at(start.x + 21, start.y + 13));
  // The editor has taken the drag once the title shows its new place in the status text.
  ASSERT_TRUE(WaitUntil([&] {
    HWND status = FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr);
    char text[128] = {};
    SendMessageA(status, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));  // part 0, marshalled
    return std::string(text).rfind("Object Properties", 0) == 0;
  }, 10s));
  testing_support::SaveWindowScreenshot(main, "editor-dragged");
  // The saved page: only the pressed object moved, by 16 right and 8 down.
  auto saved = [&] {
    PageData now;
    if (!LoadPageFile(PageFilePath(project, sample::kMainPageName), now) || now.objects.size() != before.objects.size()) {
      return false;
    }
    for (std::size_t i = 0; i < now.objects.size(); ++i) {
      const ObjectBounds a = BoundsOf(before.objects[i].record), b = BoundsOf(now.objects[i].record);
      if (a.left == sample::kTitleLeft && a.top == sample::kTitleTop) {
        if (b.left != a.left + 16 || b.top != a.top + 8) return false;
      } else if (a.left != b.left || a.top != b.top) {
        return false;
      }
    }
    return true;
  };
  const bool written = SaveAsTyped(main, saved);
  ASSERT_TRUE(written) << "the page file does not show the title moved by (16, 8); "
                       << SaveDiagnosis(project, main, TitleIndex(before));
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(editor.WaitForExit(20s));

  // The save put the player beside the project; it shows the page as designed.
  ASSERT_TRUE(GetFileAttributesA((project + "\\autorun.exe").c_str()) != INVALID_FILE_ATTRIBUTES);
  ChildProcess player = ChildProcess::Start(project + "\\autorun.exe");
  const std::string caption = sample::kMainCaption;
  HWND page = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    const auto pages = FindTopLevelWindows("TAutoRunForm", &caption, player.id());
    page = pages.empty() ? nullptr : pages[0].hwnd;
    return page != nullptr && IsWindowVisible(page);
  }, 30s));
  WaitUntil([&] {  // the fade-in
    BYTE alpha = 0;
    DWORD flags = 0;
    return !GetLayeredWindowAttributes(page, nullptr, &alpha, &flags) || alpha == 255;
  }, 10s);
  testing_support::SaveWindowScreenshot(page, "editor-saved-page-in-player");
  PostMessageA(page, WM_CLOSE, 0, 0);
  player.WaitForExit(20s);
}

// The grid as an author uses it: the object clicked on the surface shows its rows, a Left typed
// into the grid moves it, the page's BackColor chosen in the colour editor repaints the surface,
// and after Ctrl+S the player shows both.
TEST_F(EditorApp, GridEditsReachTheSurfaceTheFileAndThePlayer) {
  const std::string project = editorFolder_ + "\\Disc";
  CreateDirectoryA(project.c_str(), nullptr);
  ASSERT_TRUE(sample::WriteSampleProject(project, sample::SampleForms::MainPageOnly));
  PageData before;
  ASSERT_TRUE(LoadPageFile(PageFilePath(project, sample::kMainPageName), before));
  const std::size_t title = TitleIndex(before);
  ASSERT_LT(title, before.objects.size());
  WriteIni("START", "DefaultPath", project);

  ChildProcess editor = ChildProcess::Start(editor_);
  HWND main = WaitForMainWindow(editor);
  ASSERT_NE(main, nullptr);
  HWND design = nullptr, grid = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    HWND area = FindWindowExA(main, nullptr, "TDesignArea", nullptr);
    design = area ? FindWindowExA(area, nullptr, "TEditForm", nullptr) : nullptr;
    grid = FindWindowExA(main, nullptr, "TValueEdit", nullptr);
    return design && grid && IsWindowVisible(design) && IsWindowVisible(grid);
  }, 20s));
  const int bar = MenuBarBottom(design);

  // The title object, clicked: the grid shows its rows.
  ClickAt(design, POINT{sample::kTitleLeft + 10, sample::kTitleTop + 6 + bar});
  ASSERT_TRUE(WaitUntil([&] { return StatusOf(main).rfind("Object Properties", 0) == 0; }, 10s));
  const RowSheet objectSheet = BuildRowSheet(RowTarget{before, &before.objects[title]});
  const int leftRow = objectSheet.positionBlockRow;
  {
    const testing_support::GridReplica layout(grid, objectSheet);
    ClickAt(grid, layout.ValueAt(leftRow));
  }
  HWND cell = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    cell = FindWindowExA(grid, nullptr, "Edit", nullptr);
    return cell && IsWindowVisible(cell);
  }, 5s));
  SendMessageA(cell, EM_SETSEL, 0, -1);
  for (const char c : std::string("40")) PostMessageA(cell, WM_CHAR, static_cast<WPARAM>(c), 1);
  PostMessageA(cell, WM_KEYDOWN, VK_RETURN, 1);
  testing_support::SaveWindowScreenshot(main, "editor-grid-left-typed");

  // The page: clicked on the background, its BackColor chosen in the colour editor.
  const POINT background{5, bar + 5};
  const COLORREF old = ScreenPixel(design, background);
  ClickAt(design, background);
  ASSERT_TRUE(WaitUntil([&] { return StatusOf(main) == "Main Page Properties"; }, 10s));
  {
    const RowSheet pageSheet = BuildRowSheet(RowTarget{before});
    const testing_support::GridReplica layout(grid, pageSheet);
    const int backColorRow = 7;
    ClickAt(grid, layout.ValueAt(backColorRow));
    WaitUntil([] { return false; }, 300ms);
    ClickAt(grid, layout.ButtonAt(backColorRow));
  }
  HWND colors = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (colors = FindDialog(editor.id(), "Color Editor")) != nullptr; }, 10s));
  HWND list = GetDlgItem(colors, 202);
  SendMessageA(list, LB_SETCURSEL, 9, 0);  // "Red"
  SendMessageA(colors, WM_COMMAND, MAKEWPARAM(202, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  testing_support::SaveWindowScreenshot(colors, "editor-color-editor");
  PostMessageA(colors, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  ASSERT_TRUE(WaitUntil([&] { return Reddish(ScreenPixel(design, background)); }, 10s))
      << std::hex << old << " -> " << ScreenPixel(design, background);
  testing_support::SaveWindowScreenshot(main, "editor-grid-back-color");

  auto saved = [&] {
    PageData now;
    return LoadPageFile(PageFilePath(project, sample::kMainPageName), now) && now.objects.size() > title &&
           BoundsOf(now.objects[title].record).left == 40 && now.backColor == RgbColor(255, 0, 0);
  };
  const bool written = SaveAsTyped(main, saved);
  ASSERT_TRUE(written) << "the page file does not hold the new Left and BackColor; "
                       << SaveDiagnosis(project, main, title);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(editor.WaitForExit(20s));

  ChildProcess player = ChildProcess::Start(project + "\\autorun.exe");
  const std::string caption = sample::kMainCaption;
  HWND page = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    const auto pages = FindTopLevelWindows("TAutoRunForm", &caption, player.id());
    page = pages.empty() ? nullptr : pages[0].hwnd;
    return page != nullptr && IsWindowVisible(page);
  }, 30s));
  EXPECT_TRUE(WaitUntil([&] { return Reddish(ScreenPixel(page, POINT{5, 5})); }, 10s));
  testing_support::SaveWindowScreenshot(page, "editor-grid-edits-in-player");
  PostMessageA(page, WM_CLOSE, 0, 0);
  player.WaitForExit(20s);
}

// What scripts/demo shows: the whole sample open, the Main page chosen with Ctrl+Tab, its picture
// being resized by its bottom-right handle.
TEST_F(EditorApp, DemoShowsTheSampleWithAnObjectBeingResized) {
  const std::string project = editorFolder_ + "\\Disc";
  CreateDirectoryA(project.c_str(), nullptr);
  ASSERT_TRUE(sample::WriteSampleProject(project, sample::SampleForms::Included));
  PageData mainPage;
  ASSERT_TRUE(LoadPageFile(PageFilePath(project, sample::kMainPageName), mainPage));
  // The picture: its bounds are what the file says (a text object may size itself to its text).
  ObjectBounds title{};
  for (const ObjectData& object : mainPage.objects) {
    if (object.kind() == static_cast<std::uint8_t>(ObjectKind::Image)) title = BoundsOf(object.record);
  }
  ASSERT_GT(title.width, 0);
  WriteIni("START", "DefaultPath", project);
  // The editor as installed, with its template library (the panel draws the thumbnails).
  ASSERT_TRUE(starter::WriteStarterLibrary(editorFolder_));

  ChildProcess editor = ChildProcess::Start(editor_);
  HWND main = WaitForMainWindow(editor);
  ASSERT_NE(main, nullptr);
  HWND area = nullptr, design = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    area = FindWindowExA(main, nullptr, "TDesignArea", nullptr);
    design = area ? FindWindowExA(area, nullptr, "TEditForm", nullptr) : nullptr;
    return design != nullptr && IsWindowVisible(design);
  }, 20s));
  SetForegroundWindow(main);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main; }, 10s));
  auto caption = [&] {
    char text[256] = {};
    GetWindowTextA(design, text, sizeof(text));
    return std::string(text);
  };
  // Each Ctrl+Tab shows the next page's caption on the design window.
  for (int tab = 0; tab < 8 && caption() != sample::kMainCaption; ++tab) {
    const std::string before = caption();
    Keys({VK_CONTROL, VK_TAB});
    ASSERT_TRUE(WaitUntil([&] { return caption() != before && IsWindowVisible(design); }, 10s));
  }
  ASSERT_EQ(caption(), sample::kMainCaption);
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testing_support::SaveWindowScreenshot(main, "demo-editor-main-page");

  const int bar = MenuBarBottom(design);
  auto at = [&](int x, int y) { return MAKELPARAM(x, y + bar); };
  // A click selects the picture; a press on its bottom-right handle and a move resize it.
  PostMessageA(design, WM_LBUTTONDOWN, MK_LBUTTON, at(title.left + 10, title.top + 10));
  PostMessageA(design, WM_LBUTTONUP, 0, at(title.left + 10, title.top + 10));
  const int handleX = title.left + title.width, handleY = title.top + title.height;
  PostMessageA(design, WM_MOUSEMOVE, 0, at(handleX, handleY));
  PostMessageA(design, WM_LBUTTONDOWN, MK_LBUTTON, at(handleX, handleY));
  PostMessageA(design, WM_MOUSEMOVE, MK_LBUTTON, at(handleX + 40, handleY + 24));
  ASSERT_TRUE(WaitUntil([&] {  // the editor has taken the drag: the project is modified on close
    char text[128] = {};
    SendMessageA(FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr), WM_GETTEXT, sizeof(text),
                 reinterpret_cast<LPARAM>(text));
    return std::string(text).rfind("Object Properties", 0) == 0;
  }, 10s));
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testing_support::SaveWindowScreenshot(main, "demo-editor-resizing");
  PostMessageA(design, WM_LBUTTONUP, 0, at(handleX + 40, handleY + 24));

  // Closing asks to save the change; No leaves the project as it was written.
  PostMessageA(main, WM_CLOSE, 0, 0);
  HWND confirm = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (confirm = FindDialog(editor.id(), "Confirm")) != nullptr; }, 20s));
  EXPECT_EQ(testing_support::DialogText(confirm), "Save changes to file?");
  PostMessageA(confirm, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
  EXPECT_TRUE(editor.WaitForExit(20s));
  PageData kept;
  ASSERT_TRUE(LoadPageFile(PageFilePath(project, sample::kMainPageName), kept));
  for (std::size_t i = 0; i < kept.objects.size(); ++i) {
    EXPECT_EQ(BoundsOf(kept.objects[i].record).width, BoundsOf(mainPage.objects[i].record).width);
  }
}

// Tools > Page Template..., a template chosen, Preview: from its first frame on, the screen shows
// the previewed page with its shadow directly beneath it, never the shadow over the page.
TEST_F(EditorApp, TemplatePreviewShowsThePageAboveItsShadow) {
  const std::string project = editorFolder_ + "\\Disc";
  CreateDirectoryA(project.c_str(), nullptr);
  ASSERT_TRUE(sample::WriteSampleProject(project, sample::SampleForms::MainPageOnly));
  WriteIni("START", "DefaultPath", project);
  PageData page;  // with the black shadow a new page has
  page.caption = "Previewed Template";
  page.width = 400;
  page.height = 300;
  page.backColor = RgbColor(0, 160, 0);
  page.gradientStyle = 0;
  const std::string normal = PageTemplateRoot(editorFolder_) + "\\Normal";
  for (const std::string& folder : {editorFolder_ + "\\Templates", PageTemplateRoot(editorFolder_), normal})
    CreateDirectoryA(folder.c_str(), nullptr);
  ASSERT_TRUE(SavePageFile(normal + "\\Green", page));

  ChildProcess editor = ChildProcess::Start(editor_);
  HWND main = WaitForMainWindow(editor);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitUntil([&] {  // the project is open
    HWND area = FindWindowExA(main, nullptr, "TDesignArea", nullptr);
    HWND design = area ? FindWindowExA(area, nullptr, "TEditForm", nullptr) : nullptr;
    return design != nullptr && IsWindowVisible(design);
  }, 20s));
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(EditorCommand::PageTemplate), 0), 0);
  HWND manager = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (manager = FindDialog(editor.id(), "Page Templates")) != nullptr; }, 20s));
  HWND list = FindWindowExA(manager, nullptr, WC_LISTVIEWA, nullptr);
  HWND preview = testing_support::ControlWithText(manager, "&Preview...");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(preview, nullptr);
  // The only template is the first icon, at the list's top left.
  ClickAt(list, POINT{kPageThumbnailWidth / 2 + 12, kPageThumbnailHeight / 2 + 4});
  ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(preview) != FALSE; }, 10s));
  testing_support::ClickControl(preview);

  // Until the page is on the screen its centre shows the list below; from its first frame on it is
  // the page's colour, and once its shadow shows, the shadow is next below the page.
  HWND shown = nullptr;
  bool painted = false;
  std::vector<std::string> faults;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < 1500ms) {
    if (!shown) shown = FindTopLevel(editor.id(), page.caption);
    if (!shown) continue;
    RECT client{};
    GetClientRect(shown, &client);
    const COLORREF centre = ScreenPixel(shown, POINT{client.right / 2, client.bottom / 2});
    painted = painted || centre == RGB(0, 160, 0);
    HWND next = GetWindow(shown, GW_HWNDNEXT);
    char below[64] = {};
    GetClassNameA(next, below, sizeof(below));
    HWND shadow = FindWindowA("TAutoRunShadow", nullptr);
    if (painted && (centre != RGB(0, 160, 0) || (shadow && IsWindowVisible(shadow) && next != shadow))) {
      std::ostringstream seen;
      seen << "at " << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()
           << " ms the centre was " << std::hex << centre << std::dec << " and " << below << " below the page";
      faults.push_back(seen.str());
    }
    Sleep(5);
  }
  ASSERT_NE(shown, nullptr);
  testing_support::SaveWindowScreenshot(shown, "page_template_preview_editor");
  EXPECT_TRUE(painted);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faulty looks, the first " << faults.front();
  PostMessageA(shown, WM_KEYDOWN, VK_ESCAPE, 0);  // any key closes a preview
  ASSERT_TRUE(testing_support::WaitForGone(shown, 10s));
  PostMessageA(manager, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(manager); }, 10s));
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(editor.WaitForExit(20s));
}

}  // namespace
}  // namespace plexara
