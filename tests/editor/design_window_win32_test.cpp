// The design window under Wine, on a real working page with drawn and windowed objects: its
// picture against the player's, creating, selecting, moving, the rubber band, Ctrl toggling, the
// keyboard, the grid, and the window's own moves and resizes.
#include "editor/design_window_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <map>
#include <memory>

#include "editor/edit_commands.h"
#include "objects/new_object.h"
#include "player/page_window_win32.h"
#include "storage/shape_record.h"
#include "support/automation_win32.h"
#include "support/design_fixture_win32.h"
#include "support/dib_canvas_win32.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using testing_support::DibCanvas;
using testing_support::WaitUntil;
using namespace testing_support;

TEST(DesignWindow, ShowsThePageAsThePlayerDoesOutsideTheMarks) {
  Designer designer;
  PlayedTestPage played(840, 560);
  ASSERT_TRUE(played.shown());
  const auto& onScreen = played.onScreen;
  const auto designed = designer.Picture();
  ASSERT_EQ(designed->width(), onScreen->width());
  ASSERT_EQ(designed->height(), onScreen->height());
  const ObjectBounds shape = designer.Bounds(0), label = designer.Bounds(1),
                     button = designer.Bounds(2);
  int differing = 0;
  for (int y = 0; y < designed->height(); ++y) {
    for (int x = 0; x < designed->width(); ++x) {
      if (OnOutline(shape, x, y) || OnOutline(label, x, y)) continue;
      differing += designed->At(x, y) != onScreen->At(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  // The windowed objects are in the picture: the surface alone paints only the background there.
  RECT client;
  GetClientRect(designer.page.surface().hwnd(), &client);
  DibCanvas surfaceOnly(client.right, client.bottom, RGB(255, 0, 255));
  designer.page.surface().PaintAll(surfaceOnly.dc(), client);
  int buttonPixels = 0;
  for (int y = button.top; y < button.top + button.height; ++y)
    for (int x = button.left; x < button.left + button.width; ++x)
      buttonPixels += designed->At(x, y) != surfaceOnly.At(x, y) ? 1 : 0;
  EXPECT_GT(buttonPixels, button.width * button.height / 2);
  // The dotted outlines are there, in grey XOR over the page.
  EXPECT_NE(designed->At(shape.left + shape.width, shape.top + 10),
            onScreen->At(shape.left + shape.width, shape.top + 10));
  // The imitation menu bar carries the page's menu captions.
  ASSERT_EQ(designer.form.menuButtons().size(), 2u);
  char caption[16] = {};
  GetWindowTextA(designer.form.menuButtons()[1], caption, sizeof(caption));
  EXPECT_STREQ(caption, "Help");
}

TEST(DesignWindow, GridDotsInTheEditorOnly) {
  Designer designer;
  // (328, 264): empty page, on the grid for 8 and for 4.
  const auto before = designer.Picture();
  EXPECT_NE(before->At(328, 264), RGB(0, 0, 0));
  designer.page.SetDesignGrid(true, 8, 8);
  designer.form.RefreshDesignSurface();
  const auto dotted = designer.Picture();
  EXPECT_EQ(dotted->At(328, 264), RGB(0, 0, 0));
  EXPECT_EQ(dotted->At(0, 0), RGB(0, 0, 0));
  EXPECT_NE(dotted->At(329, 264), RGB(0, 0, 0));
  EXPECT_NE(dotted->At(324, 264), RGB(0, 0, 0));
  // Under the objects: none shows through the shape.
  EXPECT_EQ(dotted->At(40, 40), kShapeFill);

  // A player page asked for a grid paints none.
  StartupContext context;
  context.layeredWindows = false;
  TAutoRunForm player{context};
  player.SetPage(TestPage());
  ASSERT_TRUE(player.CreatePageWindow(nullptr, false));
  player.SetDesignGrid(true, 8, 8);
  RECT client;
  GetClientRect(player.surface().hwnd(), &client);
  DibCanvas canvas(client.right, client.bottom, RGB(255, 0, 255));
  player.surface().PaintAll(canvas.dc(), client);
  EXPECT_NE(canvas.At(328, 264), RGB(0, 0, 0));
}

TEST(DesignWindow, CreatesTheToolsKindAtTheSnappedPressPoint) {
  Designer designer;
  designer.host.kind = 19;  // Shape
  designer.Mouse(WM_LBUTTONDOWN, 37, 93, MK_LBUTTON);
  designer.Mouse(WM_LBUTTONUP, 37, 93);
  EXPECT_EQ(designer.host.created, 1);
  EXPECT_EQ(designer.host.selectionRefreshes, 0) << "the release of a creating press does nothing";
  // Drawn objects come before the windowed ones: the new Shape follows the Label.
  ASSERT_EQ(designer.page.page().objects.size(), 5u);
  EXPECT_EQ(designer.Object(2).command.name, "Shape2");
  EXPECT_EQ(designer.Bounds(2).left, 40);
  EXPECT_EQ(designer.Bounds(2).top, 96);
  EXPECT_EQ(designer.Selection(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_GT(designer.host.modified, 0);

  // A kind without a control of its own yet is placed, moved and saved all the same.
  designer.host.kind = 20;  // ListBox
  designer.Mouse(WM_LBUTTONDOWN, 240, 200, MK_LBUTTON);
  designer.Mouse(WM_LBUTTONUP, 240, 200);
  ASSERT_EQ(designer.page.page().objects.size(), 6u);
  EXPECT_EQ(designer.Object(5).command.name, "ListBox1");
  designer.Drag({250, 210}, {266, 210});
  EXPECT_EQ(designer.Bounds(5).left, 256);
  MemoryOutStream out;
  ASSERT_TRUE(WritePage(out, designer.page.page()));
  MemoryInStream in(out.bytes());
  PageData read;
  ASSERT_TRUE(ReadPage(in, read));
  EXPECT_EQ(BoundsOf(read.objects[5].record), designer.Bounds(5));
}

TEST(DesignWindow, OverlappingWindowedObjectsStackInListOrder) {
  // FIRST is created before SECOND, overlapping it: SECOND shows on top and a click there selects
  // it; Bring to Front and Send to Back change which one that is.
  Designer designer;
  designer.host.kind = 14;  // Edit
  designer.Mouse(WM_LBUTTONDOWN, 200, 200, MK_LBUTTON);
  designer.Mouse(WM_LBUTTONUP, 200, 200);
  designer.host.kind = 14;
  designer.Mouse(WM_LBUTTONDOWN, 216, 208, MK_LBUTTON);
  designer.Mouse(WM_LBUTTONUP, 216, 208);
  const std::map<std::string, COLORREF> colours = {{"Edit2", RGB(220, 0, 0)}, {"Edit3", RGB(0, 0, 220)}};
  for (std::size_t i = 0; i < designer.page.page().objects.size(); ++i) {
    const auto colour = colours.find(designer.Object(i).command.name);
    if (colour == colours.end()) continue;
    const COLORREF c = colour->second;
    std::get<EditRecord>(designer.Object(i).record).color = RgbColor(GetRValue(c), GetGValue(c), GetBValue(c));
    designer.page.ObjectRecordChanged(i);
  }
  const POINT overlap{240, 218};
  const auto onTop = [&] {
    designer.form.RefreshDesignSurface();
    const COLORREF shown = designer.Picture()->At(overlap.x, overlap.y);
    designer.Mouse(WM_LBUTTONDOWN, overlap.x, overlap.y, MK_LBUTTON);
    designer.Mouse(WM_LBUTTONUP, overlap.x, overlap.y);
    std::string selected;
    for (const ObjectData& object : designer.page.page().objects)
      if (object.selected) selected += object.command.name;
    for (const auto& [name, colour] : colours) {
      if (colour == shown) return name + " shown, " + selected + " selected";
    }
    return std::string("neither shown, ") + selected + " selected";
  };
  EXPECT_EQ(onTop(), "Edit3 shown, Edit3 selected");
  const auto select = [&](const char* name) {
    for (ObjectData& object : designer.page.page().objects) object.selected = object.command.name == name;
  };
  select("Edit2");
  ASSERT_TRUE(BringToFront(designer.page.page()));
  designer.page.ObjectsChanged();
  EXPECT_EQ(onTop(), "Edit2 shown, Edit2 selected");
  ASSERT_TRUE(SendToBack(designer.page.page()));
  designer.page.ObjectsChanged();
  EXPECT_EQ(onTop(), "Edit3 shown, Edit3 selected");
}

TEST(DesignWindow, SelectsAndMovesBySnappedGridSteps) {
  Designer designer;
  designer.Mouse(WM_LBUTTONDOWN, 50, 50, MK_LBUTTON);
  designer.Mouse(WM_MOUSEMOVE, 57, 50, MK_LBUTTON);
  EXPECT_EQ(designer.Bounds(0).left, 20) << "7 pixels are less than a grid step";
  designer.Mouse(WM_MOUSEMOVE, 65, 53, MK_LBUTTON);
  designer.Mouse(WM_LBUTTONUP, 65, 53);
  EXPECT_EQ(designer.Bounds(0), (ObjectBounds{28, 20, 100, 60}));
  EXPECT_EQ(designer.Selection(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(designer.host.selectionRefreshes, 1);
  // The handles show where they are, and the pointer tells move from resize.
  designer.Mouse(WM_MOUSEMOVE, 60, 40);
  EXPECT_EQ(designer.form.pointerShape(), PointerShape::Move);
  designer.Mouse(WM_MOUSEMOVE, 128, 80);
  EXPECT_EQ(designer.form.pointerShape(), PointerShape::SizeNwse);
  const auto picture = designer.Picture();
  EXPECT_EQ(picture->At(128, 80), RGB(128, 128, 128));

  // A windowed object's child window goes where its record says.
  designer.Drag({60, 160}, {76, 176});
  EXPECT_EQ(designer.Bounds(2).left, 36);
  HWND child = designer.page.Controls()[2]->Child();
  ASSERT_NE(child, nullptr);
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(HWND_DESKTOP, designer.page.surface().hwnd(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 36);
  EXPECT_EQ(r.top, 166);

  // Dragged beyond the left edge: back at 0 after the refresh.
  designer.Drag({40, 40}, {0, 40});
  EXPECT_EQ(designer.Bounds(0).left, 0);
}

TEST(DesignWindow, RubberBandAndCtrlToggling) {
  Designer designer;
  designer.Drag({5, 5}, {160, 30});  // meets the Shape and the Label
  EXPECT_EQ(designer.Selection(), (std::vector<bool>{true, true, false, false}));
  designer.Mouse(WM_LBUTTONDOWN, 160, 30, MK_LBUTTON | MK_CONTROL);
  designer.Mouse(WM_LBUTTONUP, 160, 30, MK_CONTROL);
  EXPECT_EQ(designer.Selection(), (std::vector<bool>{true, false, false, false}));
  designer.Mouse(WM_LBUTTONDOWN, 300, 100, MK_LBUTTON | MK_CONTROL);
  designer.Mouse(WM_LBUTTONUP, 300, 100, MK_CONTROL);
  EXPECT_EQ(designer.Selection(), (std::vector<bool>{true, false, false, false}));
  // A Ctrl band toggles what it meets: the Shape goes, the Button and the Edit come.
  designer.Drag({10, 140}, {160, 160}, MK_CONTROL);
  EXPECT_EQ(designer.Selection(), (std::vector<bool>{false, false, true, true}));
  EXPECT_TRUE(designer.form.pointer().band().empty());

  // Drawn in XOR while it is dragged, the band leaves nothing on the screen after the release.
  UpdateWindow(designer.form.hwnd());
  ASSERT_TRUE(WaitUntil([&] { return ScreenDifferences(designer) == 0; }, 5s));
  designer.Mouse(WM_LBUTTONDOWN, 300, 60, MK_LBUTTON);
  designer.Mouse(WM_MOUSEMOVE, 330, 90, MK_LBUTTON);
  designer.Mouse(WM_MOUSEMOVE, 360, 120, MK_LBUTTON);
  // The screen shows what was drawn once the system has passed it on.
  EXPECT_TRUE(WaitUntil([&] { return ScreenDifferences(designer) > 60; }, 5s));
  designer.Mouse(WM_LBUTTONUP, 360, 120);
  EXPECT_TRUE(WaitUntil([&] { return ScreenDifferences(designer) == 0; }, 5s));
}

TEST(DesignWindow, LosingThePointerMidPressEndsThePress) {
  Designer designer;
  // A drag taken away by a window that takes the capture: what moved stays, nothing moves after.
  designer.Mouse(WM_LBUTTONDOWN, 50, 50, MK_LBUTTON);
  ASSERT_EQ(GetCapture(), designer.form.hwnd());
  designer.Mouse(WM_MOUSEMOVE, 66, 50, MK_LBUTTON);
  ASSERT_EQ(designer.Bounds(0).left, 36);
  HWND other = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  SetCapture(other);
  EXPECT_EQ(designer.form.pointer().mode(), PressMode::Idle);
  EXPECT_EQ(designer.host.selectionRefreshes, 1) << "the panel shows where the drag left it";
  designer.Mouse(WM_MOUSEMOVE, 90, 70, MK_LBUTTON);
  designer.Mouse(WM_LBUTTONUP, 90, 70);
  EXPECT_EQ(designer.Bounds(0), (ObjectBounds{36, 20, 100, 60}));
  EXPECT_EQ(designer.Selection(), (std::vector<bool>{true, false, false, false}));
  ReleaseCapture();
  DestroyWindow(other);

  // A rubber band ended by the system's cancel: nothing of it stays on the screen.
  UpdateWindow(designer.form.hwnd());
  ASSERT_TRUE(WaitUntil([&] { return ScreenDifferences(designer) == 0; }, 5s));
  designer.Mouse(WM_LBUTTONDOWN, 300, 60, MK_LBUTTON);
  designer.Mouse(WM_MOUSEMOVE, 330, 90, MK_LBUTTON);
  designer.Mouse(WM_MOUSEMOVE, 360, 120, MK_LBUTTON);
  ASSERT_TRUE(WaitUntil([&] { return ScreenDifferences(designer) > 60; }, 5s));
  SendMessageA(designer.form.hwnd(), WM_CANCELMODE, 0, 0);
  EXPECT_EQ(designer.form.pointer().mode(), PressMode::Idle);
  EXPECT_TRUE(designer.form.pointer().band().empty());
  EXPECT_NE(GetCapture(), designer.form.hwnd());
  EXPECT_TRUE(WaitUntil([&] { return ScreenDifferences(designer) == 0; }, 5s));
  designer.Mouse(WM_MOUSEMOVE, 10, 10, MK_LBUTTON);
  designer.Mouse(WM_LBUTTONUP, 10, 10);
  EXPECT_EQ(designer.Selection(), (std::vector<bool>{true, false, false, false}));
}

TEST(DesignWindow, KeyboardMovesResizesAndDeletes) {
  Designer designer;
  designer.Object(0).selected = true;
  HWND keys = designer.form.KeyCaptureWindow();
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_CONTROL] = 0x80;
  SetKeyboardState(state);
  SendMessageA(keys, WM_KEYDOWN, VK_RIGHT, 0);
  SendMessageA(keys, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(designer.Bounds(0), (ObjectBounds{21, 19, 100, 60}));
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
  SendMessageA(keys, WM_KEYUP, VK_CONTROL, 0);
  EXPECT_EQ(designer.host.propertyRefreshes, 1);
  state[VK_SHIFT] = 0x80;
  SetKeyboardState(state);
  SendMessageA(keys, WM_KEYDOWN, VK_DOWN, 0);
  for (int i = 0; i < 120; ++i) SendMessageA(keys, WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(designer.Bounds(0), (ObjectBounds{21, 19, 1, 61}));
  state[VK_SHIFT] = 0;
  SetKeyboardState(state);
  SendMessageA(keys, WM_KEYDOWN, VK_RIGHT, 0);  // no modifier: nothing
  EXPECT_EQ(designer.Bounds(0).left, 21);
  SendMessageA(keys, WM_CHAR, 'a', 0);
  EXPECT_EQ(GetWindowTextLengthA(keys), 0);
  SendMessageA(keys, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(designer.host.deletes, 1);
}

TEST(DesignWindow, TheWindowsOwnMovesAndResizes) {
  Designer designer;
  SendMessageA(designer.form.hwnd(), WM_CLOSE, 0, 0);
  SendMessageA(designer.form.hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsWindow(designer.form.hwnd()));
  EXPECT_FALSE(IsIconic(designer.form.hwnd()));
  RECT r;
  GetWindowRect(designer.form.hwnd(), &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  EXPECT_EQ(width, 420);
  SetWindowPos(designer.form.hwnd(), nullptr, 60, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(designer.page.page().left, 60);
  EXPECT_EQ(designer.page.page().top, 70);
  EXPECT_EQ(designer.host.modified, 0) << "a move alone changes nothing in the project";
  const SIZE before = designer.page.ContentSize();
  SetWindowPos(designer.form.hwnd(), nullptr, 0, 0, width + 40, height + 24,
               SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(designer.page.page().width, width + 40);
  EXPECT_EQ(designer.page.page().height, height + 24);
  EXPECT_EQ(designer.page.ContentSize().cx, before.cx + 40);
  EXPECT_EQ(designer.page.ContentSize().cy, before.cy + 24);
  EXPECT_EQ(designer.host.modified, 1);
  EXPECT_EQ(designer.Picture()->width(), before.cx + 40);

  designer.Object(1).selected = true;
  designer.form.RefreshDesignSurface();
  testing_support::SaveWindowScreenshot(designer.form.hwnd(), "design-window");
}

}  // namespace
}  // namespace plexara

namespace plexara {
namespace {

TEST(DesignArea, ShadowBlendedBehindTheDesignWindowAndClipped) {
  PageData page;
  page.shadowXOff = 8;
  page.shadowYOff = 6;
  page.shadowAlpha = 80;
  page.shadowColor = kColorBlack;
  DibCanvas canvas(200, 120, RGB(255, 0, 255));
  const RECT area{0, 0, 200, 120};
  PaintDesignAreaBackground(canvas.dc(), area, page, RECT{20, 10, 200, 118}, POINT{0, 4},
                            RGB(100, 200, 255));
  const COLORREF blended = RGB(69, 137, 175);  // 175/255 of each channel, rounded
  EXPECT_EQ(canvas.At(27, 11), RGB(100, 200, 255));
  EXPECT_EQ(canvas.At(28, 12), blended);
  EXPECT_EQ(canvas.At(199, 119), blended);  // reaches past the area: clipped to it
  EXPECT_EQ(canvas.BoundsOf(blended).left, 28);
  page.shadow = false;
  PaintDesignAreaBackground(canvas.dc(), area, page, RECT{20, 10, 180, 110}, POINT{0, 0},
                            RGB(100, 200, 255));
  EXPECT_EQ(canvas.Count(RGB(100, 200, 255)), 200 * 120);
}

}  // namespace
}  // namespace plexara
