// The editor's main window in this process on the sample project: start-up opens the configured
// folder with one tab per page, tab switches go through the temp folder (a modified page comes
// back from its temp copy where it was, an unmodified one is read again and centred), the Edit
// commands paste one grid step further each time, a save writes what was changed, and closing
// with changes and "No" leaves no temp copy behind.
#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "editor/edit_commands.h"
#include "editor/main_form_win32.h"
#include "editor/palette.h"
#include "platform/display_dpi_win32.h"
#include "platform/message_loop_win32.h"
#include "properties/page_rows.h"
#include "sample/sample_project.h"
#include "storage/page_file.h"
#include "storage/project_file.h"
#include "support/automation_win32.h"
#include "support/editor_session_win32.h"
#include "support/modal_driver_win32.h"
#include "support/player_driver_win32.h"
#include "support/recording_reporter.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using testing_support::AnswerBox;
using testing_support::WaitUntil;

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class EditorMainForm : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(editor_.form(), nullptr); }

  HWND Tabs() const {
    return FindWindowExA(editor_.form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr);
  }
  void SelectTab(int index) {
    TabCtrl_SetCurSel(Tabs(), index);
    editor_.form()->SwitchToPage();
  }
  RECT DesignWindowRect() const {
    RECT r{};
    GetWindowRect(editor_.form()->designWindow().hwnd(), &r);
    MapWindowPoints(nullptr, GetParent(editor_.form()->designWindow().hwnd()),
                    reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  // A key, with or without Ctrl, posted to `target` and taken by the editor's own message loop,
  // which runs until the queue has passed it on.
  void PressInMessageLoop(HWND target, WORD key, bool ctrl) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    testing_support::PostKey(target, key);
    PostQuitMessage(0);
    win32::RunMessageLoop(editor_.form()->hwnd(), editor_.form()->accelerators());
    state[VK_CONTROL] = 0;
    SetKeyboardState(state);
  }
  // A click on the middle of an object of the design surface.
  void ClickObject(std::size_t index) {
    const ObjectBounds b = BoundsOf(editor_.form()->workingPage()->page().objects[index].record);
    const POINT origin = editor_.form()->designWindow().contentOrigin();
    const LPARAM at =
        MAKELPARAM(origin.x + b.left + b.width / 2, origin.y + b.top + b.height / 2);
    SendMessageA(editor_.form()->designWindow().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(editor_.form()->designWindow().hwnd(), WM_LBUTTONUP, 0, at);
  }

  testing_support::EditorSession editor_{{}};
};

TEST_F(EditorMainForm, OpensTheConfiguredProjectAndSwitchesPagesThroughTheTempFolder) {
  const EditorDocument& document = editor_.form()->document();
  ASSERT_EQ(document.pages.size(), 2u);
  EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 2);
  EXPECT_EQ(document.currentPage, 0);
  EXPECT_FALSE(document.modified);
  ASSERT_NE(editor_.form()->workingPage(), nullptr);
  EXPECT_EQ(editor_.form()->workingPage()->page().pageName, sample::kMainPageName);
  testing_support::SaveWindowScreenshot(editor_.form()->hwnd(), "editor-sample-open");

  // Centred in the design area when read from the project folder.
  RECT area{};
  GetClientRect(GetParent(editor_.form()->designWindow().hwnd()), &area);
  const PageData& page = editor_.form()->workingPage()->page();
  EXPECT_EQ(page.left, std::max(0L, (area.right - page.width) / 2));
  EXPECT_EQ(page.top, std::max(0L, (area.bottom - page.height) / 2));

  // Select All and a Ctrl+Right step: the page is modified and its objects one pixel further.
  ASSERT_FALSE(page.objects.empty());
  const int firstLeft = BoundsOf(page.objects[0].record).left;
  editor_.Command(EditorCommand::SelectAll);
  HWND keys = editor_.form()->designWindow().KeyCaptureWindow();
  SetFocus(keys);
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_CONTROL] = 0x80;
  SetKeyboardState(state);
  SendMessageA(keys, WM_KEYDOWN, VK_RIGHT, 0);
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
  EXPECT_TRUE(document.modified);
  EXPECT_TRUE(document.pages[0].pageModified);
  ASSERT_EQ(BoundsOf(editor_.form()->workingPage()->page().objects[0].record).left, firstLeft + 1);

  // Away and back: the temp copy holds the modified page; it comes back as it was, not centred.
  const RECT before = DesignWindowRect();
  SelectTab(1);
  const std::string tempCopy = editor_.editorFolder() + "\\Temp\\" + sample::kMainPageName + ".pg";
  EXPECT_TRUE(FileExists(tempCopy));
  EXPECT_EQ(editor_.form()->workingPage()->page().pageName, sample::kSubPageName);

  // The unmodified sub page, moved in the area, is centred again when it comes back.
  SetWindowPos(editor_.form()->designWindow().hwnd(), nullptr, 3, 4, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  SelectTab(0);
  EXPECT_EQ(BoundsOf(editor_.form()->workingPage()->page().objects[0].record).left, firstLeft + 1);
  const RECT after = DesignWindowRect();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  SelectTab(1);
  const PageData& sub = editor_.form()->workingPage()->page();
  EXPECT_EQ(sub.left, std::max(0L, (area.right - sub.width) / 2));
  EXPECT_FALSE(document.pages[1].pageModified);

  // Saving writes the modified page from its temp copy and removes the copy.
  ASSERT_TRUE(editor_.form()->SaveProject(editor_.project()));
  EXPECT_FALSE(FileExists(tempCopy));
  PageData written;
  ASSERT_TRUE(LoadPageFile(PageFilePath(editor_.project(), sample::kMainPageName), written));
  EXPECT_EQ(BoundsOf(written.objects[0].record).left, firstLeft + 1);
  EXPECT_FALSE(document.modified);
}

// A click on another tab while the page's temp copy cannot be written (a folder stands in its
// place): the page stays on screen with its objects and its tab, and one box tells why.
TEST_F(EditorMainForm, ATabClickThatCannotKeepThePageLeavesItOnScreen) {
  testing_support::ScopedRecording recording;
  const auto clickTab = [this](int index) {
    RECT tab{};
    TabCtrl_GetItemRect(Tabs(), index, &tab);
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    SendMessageA(Tabs(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(Tabs(), WM_LBUTTONUP, 0, at);
  };
  const EditorDocument& document = editor_.form()->document();
  PageData& page = editor_.form()->workingPage()->page();
  const std::size_t objects = page.objects.size();
  ASSERT_GT(objects, 0u);
  page.caption = "Changed";
  editor_.form()->MarkModified(true);
  const std::string tempCopy = editor_.editorFolder() + "\\Temp\\" + sample::kMainPageName + ".pg";
  ASSERT_TRUE(CreateDirectoryA(tempCopy.c_str(), nullptr));

  clickTab(1);
  EXPECT_EQ(document.currentPage, 0);
  EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 0);
  ASSERT_NE(editor_.form()->workingPage(), nullptr);
  EXPECT_EQ(editor_.form()->workingPage()->page().pageName, sample::kMainPageName);
  EXPECT_EQ(editor_.form()->workingPage()->page().objects.size(), objects);
  EXPECT_TRUE(document.pages[0].pageModified);
  EXPECT_TRUE(IsWindowVisible(editor_.form()->designWindow().hwnd()));
  ASSERT_EQ(testing_support::Recorder().boxes.size(), 1u);
  EXPECT_NE(testing_support::Recorder().boxes[0].text.find(tempCopy), std::string::npos)
      << testing_support::Recorder().boxes[0].text;

  // Once the copy can be written, the same click goes to the other page and back again.
  ASSERT_TRUE(RemoveDirectoryA(tempCopy.c_str()));
  clickTab(1);
  EXPECT_EQ(document.currentPage, 1);
  clickTab(0);
  EXPECT_EQ(editor_.form()->workingPage()->page().caption, "Changed");
  EXPECT_EQ(editor_.form()->workingPage()->page().objects.size(), objects);
  EXPECT_EQ(testing_support::Recorder().boxes.size(), 1u);
}

// Open on the folder of the open project, confirmed with OK as the picker offers it, opens the
// project again from its files: a change made outside the editor since shows.
TEST_F(EditorMainForm, OpenOnTheOpenProjectsOwnFolderOpensItAgain) {
  const std::string pageFile = PageFilePath(editor_.project(), sample::kMainPageName);
  PageData onDisc;
  ASSERT_TRUE(LoadPageFile(pageFile, onDisc));
  onDisc.caption = "Changed outside";
  ASSERT_TRUE(SavePageFile(pageFile, onDisc));

  testing_support::ModalDriver picker(
      "Select Folder", {[](HWND dialog) {
        testing_support::PostClick(GetDlgItem(dialog, IDOK));  // the folder it opened on
      }});
  editor_.Command(EditorCommand::Open);
  EXPECT_TRUE(picker.finished());
  EXPECT_EQ(editor_.form()->document().projectFolder, editor_.project());
  ASSERT_NE(editor_.form()->workingPage(), nullptr);
  EXPECT_EQ(editor_.form()->workingPage()->page().caption, "Changed outside");
  EXPECT_FALSE(editor_.form()->document().modified);
}

TEST_F(EditorMainForm, PastesOneGridStepFurtherEachTime) {
  PageData& page = editor_.form()->workingPage()->page();
  const std::size_t count = page.objects.size();
  ASSERT_GT(count, 0u);
  const ObjectBounds original = BoundsOf(page.objects[0].record);
  page.objects[0].selected = true;
  editor_.Command(EditorCommand::Copy);
  editor_.Command(EditorCommand::Paste);
  editor_.Command(EditorCommand::Paste);
  const PageData& after = editor_.form()->workingPage()->page();
  ASSERT_EQ(after.objects.size(), count + 2);
  std::vector<ObjectBounds> pasted;
  for (const ObjectData& object : after.objects) {
    if (object.command.name == page.objects[0].command.name)
      pasted.push_back(BoundsOf(object.record));
  }
  ASSERT_EQ(pasted.size(), 3u);  // pasted objects keep their names
  std::sort(pasted.begin(), pasted.end(),
            [](const ObjectBounds& a, const ObjectBounds& b) { return a.left < b.left; });
  EXPECT_EQ(pasted[1].left, original.left + 8);
  EXPECT_EQ(pasted[1].top, original.top + 8);
  EXPECT_EQ(pasted[2].left, original.left + 16);
  EXPECT_TRUE(editor_.form()->document().modified);
}

// The surface's own key field is no text field: the shortcuts of the menus reach it through the
// message loop, while the grid's cell editor keeps Ctrl+V for its text.
TEST_F(EditorMainForm, EditShortcutsWorkWhileTheSurfaceHasTheFocus) {
  const PageData& page = editor_.form()->workingPage()->page();
  const std::size_t count = page.objects.size();
  ASSERT_GT(count, 0u);
  ClickObject(0);
  HWND surfaceKeys = editor_.form()->designWindow().KeyCaptureWindow();
  ASSERT_EQ(GetFocus(), surfaceKeys);
  ASSERT_EQ(SelectedCount(page), 1u);

  PressInMessageLoop(GetFocus(), 'C', true);
  PressInMessageLoop(GetFocus(), 'V', true);
  EXPECT_EQ(page.objects.size(), count + 1) << "Ctrl+C, Ctrl+V";
  PressInMessageLoop(GetFocus(), 'D', true);
  EXPECT_EQ(page.objects.size(), count + 2) << "Ctrl+D";
  PressInMessageLoop(GetFocus(), VK_DELETE, false);
  EXPECT_EQ(page.objects.size(), count + 1) << "Del";
  ClickObject(0);
  PressInMessageLoop(GetFocus(), VK_DELETE, true);
  EXPECT_EQ(page.objects.size(), count) << "Ctrl+Del";
  EXPECT_EQ(GetFocus(), surfaceKeys);

  ClickObject(0);
  PressInMessageLoop(GetFocus(), 'C', true);
  PressInMessageLoop(editor_.form()->propertyGrid().Editor(), 'V', true);
  EXPECT_EQ(page.objects.size(), count) << "Ctrl+V in a text field pastes no object";
}

// The page keeps its place in the unscrolled area: scrolling moves only the window, and frames
// mirrored again while scrolled put it back where the scroll puts the page.
TEST_F(EditorMainForm, FrameChangesWhileScrolledLeaveThePageWhereItIs) {
  HWND design = editor_.form()->designWindow().hwnd();
  HWND area = GetParent(design);
  const PageData& page = editor_.form()->workingPage()->page();
  // Far to the right and down, so that the area has somewhere to scroll, whatever the screen.
  RECT areaClient;
  GetClientRect(area, &areaClient);
  const int farLeft = std::max<int>(700, areaClient.right - 100), farTop = std::max<int>(600, areaClient.bottom - 100);
  SetWindowPos(design, nullptr, farLeft, farTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ASSERT_EQ(page.left, farLeft);
  for (UINT bar : {WM_HSCROLL, WM_VSCROLL}) {
    SendMessageA(area, bar, SB_LINEDOWN, 0);
    SendMessageA(area, bar, SB_LINEDOWN, 0);
  }
  const RECT scrolled = DesignWindowRect();
  ASSERT_LT(scrolled.left, farLeft);
  ASSERT_LT(scrolled.top, farTop);
  EXPECT_EQ(page.left, farLeft);
  EXPECT_EQ(page.top, farTop);

  ValueEdit& grid = editor_.form()->propertyGrid();
  int borderRow = 0;
  for (int row = 1; row < grid.RowCount(); ++row)
    if (grid.Key(row) == "BorderStyle") borderRow = row;
  ASSERT_GT(borderRow, 0);
  const std::string original = grid.Value(borderRow);
  for (std::string_view style : BorderStyleChoices()) {
    if (style != original) {
      grid.SetValue(borderRow, std::string(style));
      break;
    }
  }
  grid.SetValue(borderRow, original);
  EXPECT_EQ(page.left, farLeft);
  EXPECT_EQ(page.top, farTop);
  const RECT after = DesignWindowRect();
  EXPECT_EQ(after.left, scrolled.left);
  EXPECT_EQ(after.top, scrolled.top);
}

// The group list's box for a group: a control with the group's name inside the group list.
HWND GroupBox(HWND form, const std::string& group) {
  HWND list = testing_support::ControlOfClass(form, "TGroupList");
  return list != nullptr ? testing_support::ControlWithText(list, group) : nullptr;
}

TEST_F(EditorMainForm, AnUntickedGroupStaysHiddenWhateverChangesTheObjectList) {
  TMainForm& form = *editor_.form();
  PageData& page = form.workingPage()->page();
  ASSERT_GE(page.objects.size(), 4u);
  page.objects[0].command.groupName = "Extras";
  page.objects[1].command.groupName = "Extras";
  const std::string other = page.objects[2].command.name;
  const auto selectOnly = [&](const std::string& name) {
    for (ObjectData& object : form.workingPage()->page().objects) object.selected = object.command.name == name;
  };
  // A deletion rebuilds the group list: one box for the group, ticked.
  selectOnly(page.objects.back().command.name);
  editor_.Command(EditorCommand::Delete);
  HWND box = GroupBox(form.hwnd(), "Extras");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  const auto untick = [&](bool ticked) {
    SendMessageA(box, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageA(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), BN_CLICKED),
                 reinterpret_cast<LPARAM>(box));
  };
  const auto shownInGroup = [&] {
    std::vector<bool> shown;
    for (ObjectControl* control : form.workingPage()->Controls()) {
      if (control->data().command.groupName == "Extras") shown.push_back(control->Visible());
    }
    return shown;
  };
  untick(false);
  EXPECT_EQ(shownInGroup(), (std::vector<bool>{false, false}));

  selectOnly(other);
  editor_.Command(EditorCommand::BringToFront);
  EXPECT_EQ(shownInGroup(), (std::vector<bool>{false, false})) << "after a re-order";
  selectOnly(other);
  editor_.Command(EditorCommand::Duplicate);
  EXPECT_EQ(shownInGroup(), (std::vector<bool>{false, false})) << "after a paste";
  // A Label made with its palette tool (the command its tool-bar button sends), pressed on the
  // design surface.
  const std::size_t before = form.workingPage()->page().objects.size();
  SendMessageA(form.hwnd(), WM_COMMAND, 0x6000 + PaletteSlotOfKind(3), 0);
  HWND surface = form.designWindow().hwnd();
  const POINT at{form.designWindow().contentOrigin().x + 10, form.designWindow().contentOrigin().y + 10};
  SendMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(surface, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  ASSERT_EQ(form.workingPage()->page().objects.size(), before + 1);
  EXPECT_EQ(shownInGroup(), (std::vector<bool>{false, false})) << "after a new object";
  selectOnly(other);
  editor_.Command(EditorCommand::Delete);
  EXPECT_EQ(shownInGroup(), (std::vector<bool>{false, false})) << "after a deletion";
  box = GroupBox(form.hwnd(), "Extras");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // Ticked again, the group shows; the records' Visible flags were never touched.
  untick(true);
  EXPECT_EQ(shownInGroup(), (std::vector<bool>{true, true}));
  for (const ObjectData& object : form.workingPage()->page().objects) EXPECT_TRUE(object.command.visible);
}

TEST_F(EditorMainForm, ClosingWithChangesAndNoLeavesNoTempCopies) {
  editor_.Command(EditorCommand::SelectAll);
  editor_.Command(EditorCommand::Delete);
  ASSERT_TRUE(editor_.form()->document().modified);
  SelectTab(1);  // the deleted-from page now lives in its temp copy
  const std::string tempCopy = editor_.editorFolder() + "\\Temp\\" + sample::kMainPageName + ".pg";
  ASSERT_TRUE(FileExists(tempCopy));
  std::thread answer = AnswerBox("Confirm", IDNO);
  SendMessageA(editor_.form()->hwnd(), WM_CLOSE, 0, 0);
  answer.join();
  EXPECT_FALSE(IsWindow(editor_.form()->hwnd()));
  EXPECT_FALSE(FileExists(tempCopy));
  PageData kept;
  ASSERT_TRUE(LoadPageFile(PageFilePath(editor_.project(), sample::kMainPageName), kept));
  EXPECT_FALSE(kept.objects.empty());  // the project folder keeps the last saved state
}

// Moved to a monitor of twice the scale: the tool bars, the page tabs and the property grid are
// drawn again at it, and back.
TEST_F(EditorMainForm, FollowsAMoveToAMonitorOfAnotherScale) {
  HWND form = editor_.form()->hwnd();
  const auto iconSizes = [&] {
    std::vector<int> sizes;
    for (HWND bar = FindWindowExA(form, nullptr, TOOLBARCLASSNAMEA, nullptr); bar != nullptr;
         bar = FindWindowExA(form, bar, TOOLBARCLASSNAMEA, nullptr)) {
      int cx = 0, cy = 0;
      ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETIMAGELIST, 0, 0)), &cx, &cy);
      sizes.push_back(cy);
    }
    int cx = 0, cy = 0;
    ImageList_GetIconSize(TabCtrl_GetImageList(Tabs()), &cx, &cy);
    sizes.push_back(cy);
    return sizes;
  };
  const std::vector<int> before = iconSizes();
  ASSERT_GE(before.size(), 2u);
  for (int dpi : {192, 96}) {
    RECT suggested;
    GetWindowRect(form, &suggested);
    SendMessageA(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(editor_.form()->propertyGrid().dpi(), dpi);
    const std::vector<int> now = iconSizes();
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], MulDiv(before[i], dpi, 96)) << i;
  }
}

TEST_F(EditorMainForm, CtrlSThroughTheShortcutTableSaves) {
  editor_.Command(EditorCommand::SelectAll);
  editor_.Command(EditorCommand::Delete);
  ASSERT_TRUE(editor_.form()->document().modified);
  // The key as the message loop sees it: Ctrl down in the thread's key state, S to the window.
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_CONTROL] = 0x80;
  SetKeyboardState(state);
  MSG key{editor_.form()->hwnd(), WM_KEYDOWN, 'S', 1, 0, {}};
  const bool translated =
      TranslateAcceleratorA(editor_.form()->hwnd(), editor_.form()->accelerators(), &key) != 0;
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
  EXPECT_TRUE(translated);
  EXPECT_FALSE(editor_.form()->document().modified);
  PageData written;
  ASSERT_TRUE(LoadPageFile(PageFilePath(editor_.project(), sample::kMainPageName), written));
  EXPECT_TRUE(written.objects.empty());
}

}  // namespace
}  // namespace plexara
