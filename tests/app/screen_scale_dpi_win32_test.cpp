// Run in the prefixes at 96, 144 and 192 DPI: the program sees the density its prefix reports.
#include <gtest/gtest.h>

#include "platform/display_dpi_win32.h"
#include "support/automation_win32.h"

namespace plexara {
namespace {

TEST(ScreenScale, TheProgramSeesThePrefixDensity) {
  const int expected = testing_support::ExpectedDpi();
  EXPECT_EQ(win32::SystemDpi(), expected);
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(win32::WindowDpi(window), expected);
  DestroyWindow(window);
}

}  // namespace
}  // namespace plexara
