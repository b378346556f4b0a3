// An author's first menu, end to end in the real editor: a new project in an empty folder, a sub
// page from a page template, a button dropped from the template panel and linked to the sub page
// in the property grid, Save and Test in the player, and a single executable that plays the same
// menu on its own.
#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "editor/main_form_win32.h"
#include "objects/object_bounds.h"
#include "platform/shell_seam.h"
#include "platform/shell_win32.h"
#include "player/page_window_win32.h"
#include "starter/starter_library.h"
#include "support/automation_win32.h"
#include "support/editor_session_win32.h"
#include "support/modal_driver_win32.h"
#include "support/player_driver_win32.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using testing_support::ControlWithText;
using testing_support::FindThreadWindow;
using testing_support::ModalDriver;
using testing_support::PostClick;
using testing_support::WaitUntil;

constexpr char kMainPage[] = "Main Page";
constexpr char kSubPage[] = "Sub Page";

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The visible page window of another process with that title, and that process.
HWND FindPlayerPage(const std::string& title, DWORD& processId) {
  for (const testing_support::WindowInfo& window :
       testing_support::FindTopLevelWindows(kPageWindowClass, &title)) {
    if (window.processId != GetCurrentProcessId() && IsWindowVisible(window.hwnd)) {
      processId = window.processId;
      return window.hwnd;
    }
  }
  return nullptr;
}

// Clicks the button on the main page and expects the sub page, then closes both.
void ClickThroughToTheSubPage(DWORD processId, HWND main, POINT button) {
  testing_support::ClickOnPage(main, button.x, button.y);
  HWND sub = testing_support::WaitForPage(processId, kSubPage, 20s);
  ASSERT_NE(sub, nullptr) << "the button did not open the sub page";
  testing_support::SaveWindowScreenshot(sub, "journey-player-sub-page");
  PostMessageA(sub, WM_CLOSE, 0, 0);
  ASSERT_TRUE(testing_support::WaitForGone(sub, 20s));
  PostMessageA(main, WM_CLOSE, 0, 0);
}

// Ends a player this test did not start itself.
void EndProcess(DWORD processId) {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId);
  if (process == nullptr) return;
  if (WaitForSingleObject(process, 20000) != WAIT_OBJECT_0) TerminateProcess(process, 1);
  CloseHandle(process);
}

class NewMenuJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EditorSession::Options options;
    options.prefix = "plexara-journey";
    // The editor ships its starter library beside itself.
    options.prepare = [](const std::string& editorFolder) {
      ASSERT_TRUE(starter::WriteStarterLibrary(editorFolder));
    };
    session_ = std::make_unique<testing_support::EditorSession>(std::move(options));
    ASSERT_NE(session_->form(), nullptr);
    disc_ = session_->editorFolder() + "\\NewDisc";
    ASSERT_TRUE(CreateDirectoryA(disc_.c_str(), nullptr));
    previousShell_ = SetShell(&shell_);
  }
  void TearDown() override {
    SetShell(previousShell_);
    session_.reset();
  }

  TMainForm& Form() { return *session_->form(); }
  PageData& Page() { return Form().workingPage()->page(); }
  void Command(EditorCommand command) { session_->Command(command); }
  HWND Tabs() { return FindWindowExA(Form().hwnd(), nullptr, WC_TABCONTROLA, nullptr); }
  void SelectTab(int index) {
    TabCtrl_SetCurSel(Tabs(), index);
    Form().SwitchToPage();
  }
  int RowOf(const std::string& key) {
    ValueEdit& grid = Form().propertyGrid();
    for (int row = 1; row < grid.RowCount(); ++row)
      if (grid.Key(row) == key) return row;
    ADD_FAILURE() << "no row " << key;
    return 1;
  }
  void ChooseObject(std::size_t index) {
    HWND selector = FindWindowExA(Form().hwnd(), nullptr, WC_COMBOBOXA, nullptr);
    SendMessageA(selector, CB_SETCURSEL, index + 1, 0);
    SendMessageA(Form().hwnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(selector), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(selector));
  }
  // Where a page point of the design surface is on the screen.
  POINT ScreenOf(POINT page) {
    const POINT origin = Form().designWindow().contentOrigin();
    POINT screen{origin.x + page.x, origin.y + page.y};
    ClientToScreen(Form().designWindow().hwnd(), &screen);
    return screen;
  }

  std::unique_ptr<testing_support::EditorSession> session_;
  std::string disc_;
  win32::Win32Shell shell_;
  Shell* previousShell_ = nullptr;
};

TEST_F(NewMenuJourney, ANewMenuBuiltFromTemplatesPlaysInTheTestRunAndAsASingleExecutable) {
  // New Project on an empty folder, with only the Main Page.
  {
    ModalDriver wizard("New Project", {[&](HWND dialog) {
                                         PostClick(ControlWithText(dialog, "Splash Screen"));
                                         PostClick(ControlWithText(dialog, "Screen Background"));
                                         SetWindowTextA(
                                             FindWindowExA(dialog, nullptr, "Edit", nullptr),
                                             disc_.c_str());
                                       },
                                       [](HWND dialog) { PostClick(GetDlgItem(dialog, IDOK)); }});
    Command(EditorCommand::NewProject);
    ASSERT_TRUE(wizard.finished());
  }
  ASSERT_EQ(Form().document().projectFolder, disc_);
  ASSERT_EQ(Form().document().pages.size(), 1u);

  // Add Page: a Sub Page from the "Blue Gradient" page template.
  {
    std::unique_ptr<ModalDriver> chooser;
    ModalDriver newPage(
        "New Page", {[&](HWND dialog) {
          PostClick(ControlWithText(dialog, "Select From Templates"));
          chooser = std::make_unique<ModalDriver>(
              "Page Templates", std::vector<ModalDriver::Step>{[](HWND templates) {
                HWND list = FindWindowExA(templates, nullptr, WC_LISTVIEWA, nullptr);
                LVFINDINFOA find{};
                find.flags = LVFI_STRING;
                find.psz = "Blue Gradient";
                const int item = ListView_FindItem(list, -1, &find);
                ListView_SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED,
                                      LVIS_SELECTED | LVIS_FOCUSED);
                testing_support::SaveWindowScreenshot(templates, "journey-page-templates");
                PostClick(GetDlgItem(templates, IDOK));
              }});
          PostClick(GetDlgItem(dialog, IDOK));
        }});
    Command(EditorCommand::AddPage);
    ASSERT_TRUE(newPage.finished());
    ASSERT_TRUE(chooser && chooser->finished());
  }
  ASSERT_EQ(Form().document().pages.size(), 2u);
  EXPECT_EQ(Page().pageName, kSubPage);
  EXPECT_FALSE(Page().objects.empty()) << "the template's objects came with it";

  // On the Main Page, a "Blue Button" dragged from the template panel.
  SelectTab(0);
  ASSERT_EQ(Page().pageName, kMainPage);
  HWND panel = FindWindowExA(Form().hwnd(), nullptr, "TTemplatePanel", nullptr);
  ASSERT_NE(panel, nullptr);
  HWND groups = FindWindowExA(panel, nullptr, WC_TABCONTROLA, nullptr);
  HWND list = FindWindowExA(panel, nullptr, WC_LISTVIEWA, nullptr);
  for (int i = 0; i < TabCtrl_GetItemCount(groups); ++i) {
    if (testing_support::TabText(groups, i) != "Buttons") continue;
    RECT r{};
    TabCtrl_GetItemRect(groups, i, &r);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageA(groups, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(groups, WM_LBUTTONUP, 0, at);
    ASSERT_TRUE(WaitUntil([&] { return TabCtrl_GetCurSel(groups) == i; }, 5s));
  }
  LVFINDINFOA find{};
  find.flags = LVFI_STRING;
  find.psz = "Blue Button";
  const int item = ListView_FindItem(list, -1, &find);
  ASSERT_GE(item, 0) << "the Buttons group lists the Blue Button";
  RECT itemRect{};
  ListView_GetItemRect(list, item, &itemRect, LVIR_ICON);
  POINT from{(itemRect.left + itemRect.right) / 2, (itemRect.top + itemRect.bottom) / 2};
  ClientToScreen(list, &from);
  const POINT drop{120, 160};
  SetForegroundWindow(Form().hwnd());
  testing_support::DragWithMouse(from, ScreenOf(drop));
  std::size_t button = Page().objects.size();
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (std::size_t i = 0; i < Page().objects.size(); ++i)
          if (Page().objects[i].command.name == "ImageButton1") button = i;
        return button < Page().objects.size();
      },
      10s))
      << "the template did not land on the page";
  const ObjectBounds bounds = BoundsOf(Page().objects[button].record);
  EXPECT_EQ(bounds.left, drop.x);
  EXPECT_EQ(bounds.top, drop.y);

  // Linked to the sub page in the grid.
  ChooseObject(button);
  ValueEdit& grid = Form().propertyGrid();
  grid.SetValue(RowOf("ClickAction"), "Show Sub Page");
  grid.SetValue(RowOf("PageName"), kSubPage);
  EXPECT_EQ(Page().objects[button].command.actionTarget, kSubPage);
  testing_support::PaintNow(Form().hwnd());
  testing_support::SaveWindowScreenshot(Form().hwnd(), "journey-editor");

  // Save and Test: the player of the saved project shows the main page, the button opens the sub
  // page.
  Command(EditorCommand::SaveAndTest);
  EXPECT_FALSE(Form().document().modified);
  EXPECT_TRUE(Exists(disc_ + "\\autorun.exe"));
  DWORD tested = 0;
  HWND main = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (main = FindPlayerPage(kMainPage, tested)) != nullptr; }, 30s))
      << "Save and Test started no player";
  testing_support::SaveWindowScreenshot(main, "journey-player-main-page");
  const POINT centre{bounds.left + bounds.width / 2, bounds.top + bounds.height / 2};
  ClickThroughToTheSubPage(tested, main, centre);
  EndProcess(tested);

  // Save and Publish as a single executable, which plays alone in an empty folder.
  const std::string output = session_->editorFolder() + "\\menu.exe";
  {
    std::unique_ptr<ModalDriver> save;
    ModalDriver publish(
        "Save and Publish Project", {[&](HWND dialog) {
          EXPECT_EQ(IsDlgButtonChecked(dialog, GetDlgCtrlID(ControlWithText(
                                                   dialog, "Create a Single Executable File"))),
                    BST_CHECKED);
          save = std::make_unique<ModalDriver>(
              "Save As", std::vector<ModalDriver::Step>{[&](HWND saveAs) {
                testing_support::ChooseInFileDialog(saveAs, output);
              }});
          PostClick(GetDlgItem(dialog, IDOK));
        }});
    Command(EditorCommand::SaveAndPublish);
    ASSERT_TRUE(publish.finished());
  }
  ASSERT_TRUE(Exists(output));
  const std::string alone = testing_support::MakeTempFolder("plexara-alone");
  ASSERT_TRUE(testing_support::CopyFileTo(output, alone + "\\menu.exe"));
  {
    testing_support::ChildProcess player =
        testing_support::ChildProcess::Start(alone + "\\menu.exe");
    ASSERT_TRUE(player.started());
    HWND published = testing_support::WaitForPage(player.id(), kMainPage, 30s);
    ASSERT_NE(published, nullptr) << "the single executable did not play";
    ClickThroughToTheSubPage(player.id(), published, centre);
    EXPECT_TRUE(player.WaitForExit(20s));
  }
  testing_support::RemoveTree(alone);
}

}  // namespace
}  // namespace plexara
