// The real Plexara.exe at the prefix's density (96, 144 or 192 DPI): the property grid shows every
// name and value whole beside each other, the tool bar and palette icons are drawn at the scaled
// size, and What's New shows its text. Screenshots of the main window are kept per density.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "editor/editor_files_win32.h"
#include "editor/publish_dialog_win32.h"
#include "editor/editor_icons_win32.h"
#include "properties/action_dialogs_win32.h"
#include "properties/color_editor_win32.h"
#include "properties/color_palette.h"
#include "properties/property_cell_draw_win32.h"
#include "properties/property_rows.h"
#include "properties/shared_blocks.h"
#include "properties/value_edit_win32.h"
#include "sample/sample_project.h"
#include "storage/page_file.h"
#include "support/automation_win32.h"
#include "support/grid_replica_win32.h"
#include "support/modal_driver_win32.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using testing_support::ChildProcess;
using testing_support::WaitUntil;

std::string DpiName(const std::string& name) {
  return name + "-" + std::to_string(testing_support::ExpectedDpi()) + "dpi";
}

HWND VisibleWindow(DWORD process, const std::string& className, const std::string& caption) {
  for (const auto& window : testing_support::FindTopLevelWindows(className, &caption, process)) {
    if (IsWindowVisible(window.hwnd)) return window.hwnd;
  }
  return nullptr;
}

// The image size of a tool bar: its buttons are the images plus the bar's padding.
SIZE ToolBarImageSize(HWND bar) {
  const DWORD button = static_cast<DWORD>(SendMessageA(bar, TB_GETBUTTONSIZE, 0, 0));
  const DWORD padding = static_cast<DWORD>(SendMessageA(bar, TB_GETPADDING, 0, 0));
  return SIZE{LOWORD(button) - LOWORD(padding), HIWORD(button) - HIWORD(padding)};
}

TEST(EditorScale, GridIconsAndWhatsNewFollowTheDensity) {
  const int dpi = testing_support::ExpectedDpi();
  const std::string folder = testing_support::MakeTempFolder("plexara-editor-scale");
  ASSERT_FALSE(folder.empty());
  const std::string build = testing_support::BuildDir();
  const std::string editorPath = folder + "\\Plexara.exe";
  for (const char* file : {"Plexara.exe", "Default.ico", "Tips.rtf"}) {
    ASSERT_TRUE(testing_support::CopyFileTo(build + "\\" + file, folder + "\\" + file)) << file;
  }
  const std::string project = folder + "\\Disc";
  CreateDirectoryA(project.c_str(), nullptr);
  ASSERT_TRUE(sample::WriteSampleProject(project, sample::SampleForms::MainPageOnly));
  PageData page;
  ASSERT_TRUE(LoadPageFile(PageFilePath(project, sample::kMainPageName), page));
  // No version seen yet: What's New opens after start.
  const std::string ini = folder + "\\Plexara.ini";
  WritePrivateProfileStringA("START", "DefaultPath", project.c_str(), ini.c_str());

  ChildProcess editor = ChildProcess::Start(editorPath);
  HWND whatsNew = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (whatsNew = VisibleWindow(editor.id(), "#32770", "What's New?")) != nullptr; },
                        30s));
  // The rich text lives in the control, not in its window caption, so its length is asked for.
  HWND text = GetDlgItem(whatsNew, 101);
  auto textLength = [&] { return static_cast<int>(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0)); };
  EXPECT_TRUE(WaitUntil([&] { return textLength() > 200; }, 5s)) << "What's New holds " << textLength();
  RedrawWindow(whatsNew, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testing_support::SaveWindowScreenshot(whatsNew, DpiName("dialog-whats-new"));
  PostMessageA(whatsNew, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);

  const std::string title = "Plexara";
  HWND main = nullptr, grid = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    main = VisibleWindow(editor.id(), "TMainForm", title);
    grid = main ? FindWindowExA(main, nullptr, "TValueEdit", nullptr) : nullptr;
    return grid != nullptr && IsWindowVisible(grid) && VisibleWindow(editor.id(), "#32770", "What's New?") == nullptr;
  }, 30s));
  WaitUntil([] { return false; }, 500ms);  // the page's rows written
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testing_support::SaveWindowScreenshot(main, DpiName("editor-main-window"));

  {
    // The page's rows, as the grid shows them at start.
    const RowSheet sheet = BuildRowSheet(RowTarget{page});
    const testing_support::GridReplica replica(grid, sheet);
    const ValueEdit& shown = replica.grid();
    RECT client{};
    GetClientRect(grid, &client);
    SCOPED_TRACE("grid client width " + std::to_string(client.right));
    for (int row = 1; row < shown.RowCount(); ++row) {
      const RECT name = shown.CellRect(0, row), value = shown.CellRect(1, row);
      SCOPED_TRACE(shown.Key(row) + " = " + shown.Value(row));
      EXPECT_LE(kKeyIndent * dpi / 96 + replica.TextWidth(shown.Key(row)), name.right - name.left);
      EXPECT_LE(value.right, client.right) << "the value column runs out of view";
      if (sheet.rows[static_cast<std::size_t>(row - 1)].kind == RowKind::Number) {
        EXPECT_LE(replica.TextWidth(shown.Value(row)) + 4, std::min(value.right, client.right) - value.left);
      }
    }
  }

  HWND toolBar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
  HWND pager = FindWindowExA(main, nullptr, WC_PAGESCROLLERA, nullptr);
  HWND palette = pager ? FindWindowExA(pager, nullptr, TOOLBARCLASSNAMEA, nullptr) : nullptr;
  ASSERT_TRUE(toolBar && palette);
  const int icon = MulDiv(kToolBarIconDesignSize, dpi, 96);
  for (HWND bar : {toolBar, palette}) {
    const SIZE image = ToolBarImageSize(bar);
    EXPECT_EQ(image.cx, icon);
    EXPECT_EQ(image.cy, icon);
  }

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(editor.WaitForExit(20s));
  testing_support::RemoveTree(folder);
}

// The dialogs at the density, kept as screenshots to look at; the colour palette, a picture of
// its own, grows with the dialog around it.
TEST(EditorScale, DialogsAtTheDensity) {
  const int dpi = testing_support::ExpectedDpi();
  using testing_support::ModalDriver;
  using testing_support::PaintNow;
  ColorRef color = RgbColor(255, 0, 0);
  int paletteWidth = 0;
  {
    ModalDriver driver("Color Editor", {
        [&](HWND dialog) { PaintNow(dialog); },
        [&](HWND dialog) {
          RECT palette{};
          GetClientRect(GetDlgItem(dialog, 201), &palette);
          paletteWidth = palette.right;
          testing_support::SaveWindowScreenshot(dialog, DpiName("dialog-color-editor"));
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        },
    });
    EditColor(nullptr, color);
    EXPECT_TRUE(driver.finished());
  }
  const int drawn = ColorPalette().picture().width();
  EXPECT_NEAR(paletteWidth, MulDiv(drawn, dpi, 96), 1) << "the palette is drawn " << drawn << " wide";
  {
    ActionDialogContext context;
    GroupedAction action{.actionKind = kActionVisitWebsite, .parameters = "https://plexara.example/"};
    ModalDriver driver("Action Editor", {
        [&](HWND dialog) { PaintNow(dialog); },
        [&](HWND dialog) {
          testing_support::SaveWindowScreenshot(dialog, DpiName("dialog-action-editor"));
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        },
    });
    EditAction(nullptr, context, action);
    EXPECT_TRUE(driver.finished());
  }
  {
    ModalDriver driver(kPublishDialogCaption, {
        [&](HWND dialog) { PaintNow(dialog); },
        [&](HWND dialog) {
          testing_support::SaveWindowScreenshot(dialog, DpiName("dialog-publish"));
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        },
    });
    ShowPublishDialog(nullptr, true, [](HWND, PublishChoice) { return true; });
    EXPECT_TRUE(driver.finished());
  }
}

}  // namespace
}  // namespace plexara
