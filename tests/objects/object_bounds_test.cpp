#include "objects/object_bounds.h"

#include <gtest/gtest.h>

namespace plexara {
namespace {

TEST(ScaledBounds, NeighboursKeepTouchingAndComeBackWhole) {
  // Two buttons side by side and a third below the first, as a page lays them out.
  const ObjectBounds a{13, 7, 75, 25}, b{88, 7, 75, 25}, c{13, 32, 75, 25};
  for (int dpi : {96, 120, 144, 168, 192}) {
    const DisplayScale scale(dpi);
    const ObjectBounds sa = ScaledBounds(a, scale), sb = ScaledBounds(b, scale), sc = ScaledBounds(c, scale);
    EXPECT_EQ(sa.left + sa.width, sb.left) << dpi;
    EXPECT_EQ(sa.top + sa.height, sc.top) << dpi;
    EXPECT_NEAR(sa.width, 75.0 * dpi / 96, 1.0) << dpi;
    EXPECT_EQ(DesignBounds(sa, scale), a) << dpi;
    EXPECT_EQ(DesignBounds(sb, scale), b) << dpi;
  }
  EXPECT_EQ(ScaledBounds(a, DisplayScale(192)), (ObjectBounds{26, 14, 150, 50}));
}

}  // namespace
}  // namespace plexara
