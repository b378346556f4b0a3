#include "editor/thumbnail_fit.h"

#include <gtest/gtest.h>

namespace plexara {
namespace {

TEST(ThumbnailFit, KeepsProportionsAndRoundsHalvesToEven) {
  struct Case {
    int sw, sh, bw, bh, width, height;
  } const cases[] = {
      {100, 50, 123, 91, 100, 50},   // fits: kept
      {640, 480, 123, 91, 121, 91},  // both exceed, height decides: 91/480*640 = 121.33
      {800, 200, 123, 91, 123,
       31},  // both exceed, the height's width is too wide: 123/800*200 = 30.75
      {100, 182, 123, 91, 50, 91},  // only the height: 91/182*100 = 50
      {246, 90, 123, 91, 123, 45},  // only the width: 123/246*90 = 45
      {250, 5, 125, 91, 125, 2},    // 2.5 rounds to even 2
      {250, 7, 125, 91, 125, 4},    // 3.5 rounds to even 4
      {0, 0, 123, 91, 1, 1},        // empty sizes count as 1
      {5000, 1, 64, 48, 64, 1},     // a hairline never becomes 0 high
  };
  for (const Case& c : cases) {
    const ThumbnailSize size = FitThumbnail(c.sw, c.sh, c.bw, c.bh);
    EXPECT_EQ(size.width, c.width) << c.sw << "x" << c.sh;
    EXPECT_EQ(size.height, c.height) << c.sw << "x" << c.sh;
  }
}

}  // namespace
}  // namespace plexara
