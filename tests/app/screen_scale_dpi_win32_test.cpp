// Run in the prefixes at 96, 144 and 192 DPI: the program sees the density its prefix reports, and
// the sample's main page on that screen is its design drawn at the screen's scale: the same
// rectangles times the scale, every text whole, the text drawn anew rather than enlarged, and the
// real player shows it so and routes the pointer to where its objects now are.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/display_dpi_win32.h"
#include "player/page_window_win32.h"
#include "sample/sample_project.h"
#include "storage/project_file.h"
#include "support/automation_win32.h"
#include "support/dib_canvas_win32.h"
#include "support/player_driver_win32.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using testing_support::DibCanvas;

TEST(ScreenScale, TheProgramSeesThePrefixDensity) {
  const int expected = testing_support::ExpectedDpi();
  EXPECT_EQ(win32::SystemDpi(), expected);
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(win32::WindowDpi(window), expected);
  DestroyWindow(window);
}

// The sample's main page as a page window of this process, at a scale.
struct ShownPage {
  StartupContext context;
  TAutoRunForm form{context};
  std::unique_ptr<DibCanvas> picture;

  ShownPage(const PageData& page, int dpi) {
    context.layeredWindows = false;
    form.SetPage(page);
    EXPECT_TRUE(form.CreatePageWindow(nullptr, false));
    form.SetDisplayScale(DisplayScale(dpi));
    if (dpi != win32::SystemDpi()) {
      // The frame and menu bar are the system's at the screen's density whatever the page's scale:
      // the window is given the content the page has at its own scale, as on such a screen.
      const PageFrameStyle frame = FrameStyleOf(page);
      const bool menu = !page.menuBar.empty();
      const RECT atScale = win32::WindowRectForClient(RECT{}, frame.style, menu, frame.exStyle, dpi);
      const SIZE content{page.width - (atScale.right - atScale.left), page.height - (atScale.bottom - atScale.top)};
      const RECT outer = win32::WindowRectForClient(RECT{0, 0, content.cx, content.cy}, frame.style, menu,
                                                    frame.exStyle, win32::SystemDpi());
      SetWindowPos(form.hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const SIZE size = form.ContentSize();
    picture = std::make_unique<DibCanvas>(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1), RGB(0, 0, 0));
    // The first paint lets the texts that size themselves take their size; the second shows them so.
    EXPECT_TRUE(form.RenderContent(picture->dc()));
    EXPECT_TRUE(form.RenderContent(picture->dc()));
  }
  ~ShownPage() { form.Destroy(); }
};

int Difference(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

// The box of the pixels inside `r` where `drawn` differs from `background`: the object's ink.
RECT InkBox(const DibCanvas& drawn, const DibCanvas& background, const ObjectBounds& r) {
  RECT box{r.left + r.width, r.top + r.height, r.left - 1, r.top - 1};
  for (int y = std::max(0, r.top); y < std::min(drawn.height(), r.top + r.height); ++y)
    for (int x = std::max(0, r.left); x < std::min(drawn.width(), r.left + r.width); ++x) {
      if (Difference(drawn.At(x, y), background.At(x, y)) < 90) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x);
      box.bottom = std::max<LONG>(box.bottom, y);
    }
  return box;
}

PageData SampleMainPage(const std::string& folder) {
  PageData page;
  EXPECT_TRUE(LoadPageFile(PageFilePath(folder, sample::kMainPageName), page));
  page.fadeIn = page.fadeOut = false;
  page.shadow = false;
  return page;
}

TEST(ScreenScale, SampleMainPageIsItsDesignAtTheScreenScale) {
  const int dpi = testing_support::ExpectedDpi();
  const DisplayScale scale(dpi);
  const std::string folder = testing_support::MakeTempFolder("plexara-scale");
  ASSERT_TRUE(sample::WriteSampleProject(folder, sample::SampleForms::MainPageOnly));
  const PageData page = SampleMainPage(folder);
  PageData empty = page;
  empty.objects.clear();

  ShownPage design(page, kDesignDpi), shown(page, dpi), designBack(empty, kDesignDpi), shownBack(empty, dpi);
  EXPECT_EQ(shown.form.scale().dpi(), dpi);
  // The window keeps the stored size at 96 DPI; on this screen its content is that content scaled
  // (the frame and menu bar are the system's own at this density).
  const SIZE size = shown.form.ContentSize();
  const SIZE stored = DesignWindowSize(page, size, scale);
  EXPECT_NEAR(stored.cx, page.width, 1);
  EXPECT_NEAR(stored.cy, page.height, 1);

  const auto designControls = design.form.Controls(), controls = shown.form.Controls();
  ASSERT_EQ(designControls.size(), controls.size());
  int checkedInk = 0;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ObjectBounds d = designControls[i]->ScreenBounds(), s = controls[i]->ScreenBounds();
    const std::string name = controls[i]->data().command.name;
    // Where the object is: its design rectangle times the scale, within a pixel.
    EXPECT_NEAR(s.left, scale.Px(d.left), 1) << name;
    EXPECT_NEAR(s.top, scale.Px(d.top), 1) << name;
    EXPECT_NEAR(s.width, scale.Px(d.width), 1) << name;
    EXPECT_NEAR(s.height, scale.Px(d.height), 1) << name;
    if (HWND child = controls[i]->Child()) {
      RECT r;
      GetWindowRect(child, &r);
      MapWindowPoints(HWND_DESKTOP, shown.form.surface().hwnd(), reinterpret_cast<POINT*>(&r), 2);
      EXPECT_EQ(r.left, s.left) << name;
      EXPECT_EQ(r.right - r.left, s.width) << name;
      continue;
    }
    if (!controls[i]->Visible()) continue;
    // What it draws is all there: its ink reaches as far, times the scale, as at 96 DPI, so no
    // caption or line is cut at the object's edge.
    const RECT inkDesign = InkBox(*design.picture, *designBack.picture, d);
    if (inkDesign.right < inkDesign.left) continue;
    const RECT ink = InkBox(*shown.picture, *shownBack.picture, s);
    const int slack = scale.Px(2) + 1;
    EXPECT_NEAR(ink.left - s.left, scale.Px(inkDesign.left - d.left), slack) << name;
    EXPECT_NEAR(ink.right - s.left, scale.Px(inkDesign.right - d.left), slack) << name;
    EXPECT_NEAR(ink.top - s.top, scale.Px(inkDesign.top - d.top), slack) << name;
    EXPECT_NEAR(ink.bottom - s.top, scale.Px(inkDesign.bottom - d.top), slack) << name;
    ++checkedInk;
  }
  EXPECT_GT(checkedInk, 5);

  // The title label is rendered at the scale, not enlarged from its 96-DPI picture: set beside
  // that picture stretched to its size, many of its pixels differ.
  if (dpi != kDesignDpi) {
    std::size_t index = controls.size();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const ObjectBounds d = designControls[i]->ScreenBounds();
      if (d.left == sample::kTitleLeft && d.top == sample::kTitleTop) index = i;
    }
    ASSERT_LT(index, controls.size());
    const ObjectBounds d = designControls[index]->ScreenBounds(), s = controls[index]->ScreenBounds();
    DibCanvas stretched(s.width, s.height, RGB(0, 0, 0));
    SetStretchBltMode(stretched.dc(), COLORONCOLOR);
    StretchBlt(stretched.dc(), 0, 0, s.width, s.height, design.picture->dc(), d.left, d.top, d.width, d.height, SRCCOPY);
    // Along the letters' edges, where a stretch repeats pixels and a new rendering does not.
    int edges = 0, differing = 0;
    for (int y = 0; y + 1 < s.height; ++y)
      for (int x = 0; x + 1 < s.width; ++x) {
        const COLORREF here = stretched.At(x, y);
        if (Difference(here, stretched.At(x + 1, y)) < 90 && Difference(here, stretched.At(x, y + 1)) < 90) continue;
        ++edges;
        if (Difference(shown.picture->At(s.left + x, s.top + y), here) > 60) ++differing;
      }
    ASSERT_GT(edges, 100);
    EXPECT_GT(differing * 4, edges) << differing << " of " << edges
                                    << " edge pixels differ from the stretched 96-DPI label";
  }
  testing_support::RemoveTree(folder);
}

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

COLORREF ScreenPixel(POINT p) {
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

TEST(ScreenScale, PlayerShowsTheSampleAtTheScreenScale) {
  const int dpi = testing_support::ExpectedDpi();
  const DisplayScale scale(dpi);
  const std::string folder = testing_support::MakeTempFolder("plexara-scale-player");
  ASSERT_TRUE(sample::WriteSampleProject(folder, sample::SampleForms::MainPageOnly));
  ASSERT_TRUE(testing_support::CopyFileTo(testing_support::BuildDir() + "\\Plexara.exe", folder + "\\autorun.exe"));
  testing_support::ChildProcess player = testing_support::ChildProcess::Start(folder + "\\autorun.exe");
  ASSERT_TRUE(player.started());
  const std::string caption = sample::kMainCaption;
  std::vector<testing_support::WindowInfo> pages;
  ASSERT_TRUE(testing_support::WaitUntil([&] {
    pages = testing_support::FindTopLevelWindows(kPageWindowClass, &caption, player.id());
    return !pages.empty();
  }, 30s));
  HWND page = pages[0].hwnd;
  RECT client;
  // Found as soon as it exists: the client is read once the page shows (its menu bar in place).
  ASSERT_TRUE(testing_support::WaitUntil([&] { return IsWindowVisible(page) != FALSE; }, 10s));
  GetClientRect(page, &client);
  {
    // The same client as a page window of this process at this density: the page's design size
    // with the content scaled.
    ShownPage here(SampleMainPage(folder), dpi);
    RECT expected;
    GetClientRect(here.form.hwnd(), &expected);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
  }
  const auto at = [&](int designX, int designY) {
    POINT p{scale.Px(designX), scale.Px(designY)};
    ClientToScreen(page, &p);
    return p;
  };
  ASSERT_TRUE(testing_support::WaitUntil([&] {
    POINT bottom{scale.Px(300), client.bottom - 5};
    ClientToScreen(page, &bottom);
    return Brightness(ScreenPixel(at(300, 5))) < Brightness(ScreenPixel(bottom));
  }, 10s));
  // The "Install" button lights up under the pointer where its design place is on this screen.
  const POINT button = at(60 + 20, 140 + 10);
  const COLORREF normal = ScreenPixel(button);
  SetCursorPos(button.x, button.y);
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dwFlags = MOUSEEVENTF_MOVE;
  SendInput(1, &move, sizeof(move));
  EXPECT_TRUE(testing_support::WaitUntil([&] { return Brightness(ScreenPixel(button)) > Brightness(normal) + 60; }, 5s))
      << "no pointer-over picture at the scaled place";
  SetCursorPos(0, 0);
  testing_support::SaveWindowScreenshot(page, "player-main-page-" + std::to_string(dpi) + "dpi");
  PostMessageA(page, WM_CLOSE, 0, 0);
  EXPECT_TRUE(player.WaitForExit(30s));
  testing_support::RemoveTree(folder);
}

}  // namespace
}  // namespace plexara
