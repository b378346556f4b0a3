// Run in the prefixes at 96, 144 and 192 DPI: the design surface shows the working page as the
// player shows it on the same screen, and what the author drags, snaps and nudges stays in design
// pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>

#include "support/automation_win32.h"
#include "support/design_fixture_win32.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using namespace testing_support;

TEST(DesignSurfaceScale, ShowsThePageAsThePlayerDoesOnThisScreen) {
  const DisplayScale scale(ExpectedDpi());
  Designer designer;
  EXPECT_EQ(designer.page.scale(), scale);
  // On the screen at every scale, over the design area (whose picture is printed, not read from
  // the screen).
  PlayedTestPage played(10, 10);
  ASSERT_TRUE(played.shown());
  const auto& onScreen = played.onScreen;
  const auto designed = designer.Picture();
  ASSERT_EQ(designed->width(), onScreen->width());
  ASSERT_EQ(designed->height(), onScreen->height());
  // The outlines the surface draws around frameless objects are left out; everything else is the
  // same pixel.
  const auto marked = [&](int x, int y) {
    for (std::size_t i = 0; i < designer.page.Controls().size(); ++i) {
      const ObjectBounds b = designer.page.Controls()[i]->ScreenBounds();
      if (OnOutline(b, x, y)) return true;
    }
    return false;
  };
  int differing = 0;
  for (int y = 0; y < designed->height(); ++y)
    for (int x = 0; x < designed->width(); ++x)
      if (!marked(x, y)) differing += designed->At(x, y) != onScreen->At(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0);
  if (scale.dpi() == 192) SaveWindowScreenshot(designer.form.hwnd(), "design-window-192dpi");
}

TEST(DesignSurfaceScale, DragsSnapsAndNudgesInDesignPixels) {
  const DisplayScale scale(ExpectedDpi());
  Designer designer;
  designer.host.grid.snap = false;
  // The shape at 20,20: pressed at its design point 50,40 and dragged 16 by 24 screen pixels.
  const POINT from{scale.Px(50), scale.Px(40)};
  designer.Drag(from, POINT{from.x + 16, from.y + 24});
  const ObjectBounds moved = designer.Bounds(0);
  EXPECT_EQ(moved.left, 20 + scale.Design(from.x + 16) - 50);
  EXPECT_EQ(moved.top, 20 + scale.Design(from.y + 24) - 40);
  if (scale.dpi() == 192) {
    EXPECT_EQ(moved.left, 28);  // half the screen distance
    EXPECT_EQ(moved.top, 32);
  }
  EXPECT_EQ(moved.width, 100);
  EXPECT_EQ(moved.height, 60);
  // On the screen it stands where its design rectangle is at this scale.
  EXPECT_EQ(designer.page.Controls()[0]->ScreenBounds(), ScaledBounds(moved, scale));

  // With the grid on, the drag moves by whole design grid steps.
  designer.host.grid.snap = true;
  const POINT again{scale.Px(moved.left + 10), scale.Px(moved.top + 10)};
  designer.Drag(again, POINT{again.x + scale.Px(13), again.y + scale.Px(21)});
  EXPECT_EQ(designer.Bounds(0).left - moved.left, 8);
  EXPECT_EQ(designer.Bounds(0).top - moved.top, 16);

  // Ctrl+Right moves it one design pixel, whatever the screen.
  const int left = designer.Bounds(0).left;
  ASSERT_TRUE(designer.Object(0).selected);
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(designer.form.KeyCaptureWindow(), WM_KEYDOWN, VK_RIGHT, 0);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(designer.Bounds(0).left, left + 1);
}

}  // namespace
}  // namespace plexara
