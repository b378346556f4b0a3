// The editor's design window on a real working page, for the tests that drive it: a recording host,
// a page with drawn and windowed objects and a menu bar, and the picture the window shows. Shared by
// the design window tests and the scale tests, which run it on screens of other densities.
#pragma once

#include <windows.h>

#include <chrono>
#include <memory>
#include <vector>

#include "editor/design_window_win32.h"
#include "objects/new_object.h"
#include "player/page_window_win32.h"
#include "storage/shape_record.h"
#include "support/automation_win32.h"
#include "support/dib_canvas_win32.h"

namespace plexara::testing_support {

inline constexpr COLORREF kShapeFill = RGB(200, 40, 40);

struct RecordingHost final : DesignHost {
  int kind = -1;
  GridSettings grid;
  int modified = 0, selectionRefreshes = 0, created = 0, deletes = 0, propertyRefreshes = 0,
      areaRepaints = 0;
  bool CommitPendingEdit() override { return true; }
  void MarkModified(bool on) override { modified += on ? 1 : 0; }
  void SelectionRefresh() override { ++selectionRefreshes; }
  void ObjectCreated() override {
    ++created;
    kind = -1;
  }
  int CreationKind() const override { return kind; }
  void DeleteSelection() override { ++deletes; }
  void ShowSurfaceMenu(POINT) override {}
  void PropertiesRefresh() override { ++propertyRefreshes; }
  void DesignAreaChanged() override { ++areaRepaints; }
  POINT DesignScroll() const override { return POINT{0, 0}; }
  GridSettings Grid() const override { return grid; }
};

// Shape 20,20 100x60; Label 150,20; Button 20,150; Edit 150,150; a menu bar of two items.
inline PageData TestPage() {
  PageData page;
  page.caption = "Designed";
  page.position = 0;
  page.left = 30;
  page.top = 30;
  page.width = 420;
  page.height = 320;
  page.fadeIn = page.fadeOut = false;
  page.shadow = true;
  const std::pair<int, POINT> placed[] = {
      {19, {20, 20}}, {3, {150, 20}}, {0, {20, 150}}, {14, {150, 150}}};
  for (const auto& [kind, at] : placed)
    page.objects.push_back(NewPageObject(page, kind, at.x, at.y));
  auto& shape = std::get<ShapeRecord>(page.objects[0].record);
  shape.width = 100;
  shape.height = 60;
  shape.fillColor = RgbColor(200, 40, 40);
  MenuItemData file;
  file.caption = "File";
  MenuItemData exit;
  exit.caption = "Exit";
  file.items.push_back(exit);
  MenuItemData help;
  help.caption = "Help";
  help.items.push_back(exit);
  page.menuBar = {file, help};
  return page;
}

// The main window's design area with the working page and the design window on it.
struct Designer {
  StartupContext context;
  RecordingHost host;
  HWND area = nullptr;
  TAutoRunForm page{context};
  TEditForm form;

  Designer() {
    context.layeredWindows = false;
    context.editorMode = true;
    area = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 800, 560,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    page.SetDesignMode(true);
    page.SetPage(TestPage());
    EXPECT_TRUE(page.CreatePageWindow(area, false));
    EXPECT_TRUE(form.Create(area, host));
    form.SetWorkingPage(&page);
    form.CopyPageAppearance(GetSystemMetrics(SM_CYMENU));
    ShowWindow(form.hwnd(), SW_SHOWNA);
    form.RefreshDesignSurface();
  }
  ~Designer() {
    form.Destroy();
    page.Destroy();
    DestroyWindow(area);
  }
  ObjectData& Object(std::size_t i) { return page.page().objects[i]; }
  ObjectBounds Bounds(std::size_t i) { return BoundsOf(Object(i).record); }
  std::vector<bool> Selection() {
    std::vector<bool> s;
    for (const ObjectData& o : page.page().objects) s.push_back(o.selected);
    return s;
  }
  // A mouse message at a point of the page content.
  void Mouse(UINT message, int x, int y, WPARAM keys = 0) {
    const POINT origin = form.contentOrigin();
    SendMessageA(form.hwnd(), message, keys, MAKELPARAM(x + origin.x, y + origin.y));
  }
  void Drag(POINT from, POINT to, WPARAM keys = 0) {
    Mouse(WM_LBUTTONDOWN, from.x, from.y, keys | MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, to.x, to.y, keys | MK_LBUTTON);
    Mouse(WM_LBUTTONUP, to.x, to.y, keys);
  }
  // The page content as the design window shows it.
  std::unique_ptr<DibCanvas> Picture() {
    const SIZE size = page.ContentSize();
    RECT client;
    GetClientRect(form.hwnd(), &client);
    DibCanvas whole(client.right, client.bottom, RGB(255, 0, 255));
    SendMessageA(form.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(whole.dc()), PRF_CLIENT);
    auto content = std::make_unique<DibCanvas>(size.cx, size.cy, RGB(255, 0, 255));
    BitBlt(content->dc(), 0, 0, size.cx, size.cy, whole.dc(), form.contentOrigin().x,
           form.contentOrigin().y, SRCCOPY);
    return content;
  }
};

// The screen pixels of a window's client area.
inline std::unique_ptr<DibCanvas> ScreenOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT at{0, 0};
  ClientToScreen(window, &at);
  auto canvas = std::make_unique<DibCanvas>(client.right, client.bottom, RGB(255, 0, 255));
  HDC screen = GetDC(nullptr);
  BitBlt(canvas->dc(), 0, 0, client.right, client.bottom, screen, at.x, at.y, SRCCOPY);
  ReleaseDC(nullptr, screen);
  return canvas;
}

// Pixels of the page content that differ between the screen and the design window's picture.
inline int ScreenDifferences(Designer& designer) {
  const auto picture = designer.Picture();
  const auto screen = ScreenOf(designer.form.hwnd());
  const POINT origin = designer.form.contentOrigin();
  int differing = 0;
  for (int y = 0; y < picture->height(); ++y)
    for (int x = 0; x < picture->width(); ++x)
      differing += picture->At(x, y) != screen->At(x + origin.x, y + origin.y) ? 1 : 0;
  return differing;
}

inline bool OnOutline(const ObjectBounds& b, int x, int y) {
  const bool inside =
      x >= b.left - 1 && x <= b.left + b.width && y >= b.top - 1 && y <= b.top + b.height;
  return inside &&
         (x == b.left - 1 || x == b.left + b.width || y == b.top - 1 || y == b.top + b.height);
}

// The test page played as the player plays it, at (left, top) of the screen in design pixels, at
// rest: shown, painted and with the focus on its surface (a focused edit draws another border, and
// the design picture shows the page at rest). `onScreen` is what its surface shows.
struct PlayedTestPage {
  StartupContext context;
  TAutoRunForm player{context};
  std::unique_ptr<DibCanvas> onScreen;

  PlayedTestPage(int left, int top) {
    using namespace std::chrono_literals;
    context.layeredWindows = false;
    PageData page = TestPage();
    page.left = left;
    page.top = top;
    player.SetPage(page);
    if (!player.CreatePageWindow(nullptr, false)) return;
    player.ShowPage();
    HWND surface = player.surface().hwnd();
    // The window of another process may still hold the foreground, and with it the focus.
    SetForegroundWindow(player.hwnd());
    WaitUntil([&] { return GetForegroundWindow() == player.hwnd(); }, 2s);
    SetFocus(surface);
    const DisplayScale& scale = player.scale();
    WaitUntil([&] { return ScreenOf(surface)->At(scale.Px(70), scale.Px(50)) == kShapeFill; }, 5s);
    WaitUntil([&] { return GetFocus() == surface; }, 2s);
    onScreen = ScreenOf(surface);
  }
  ~PlayedTestPage() { player.Destroy(); }
  bool shown() const { return onScreen && onScreen->At(player.scale().Px(70), player.scale().Px(50)) == kShapeFill; }
};

}  // namespace plexara::testing_support
