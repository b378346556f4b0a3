#include "storage/display_scale.h"

#include <gtest/gtest.h>

namespace plexara {
namespace {

TEST(DisplayScale, LengthsRoundHalvesAwayFromZeroAndComeBack) {
  struct Case {
    int dpi, design, screen;
  };
  const Case cases[] = {{96, 37, 37},   {120, 1, 1},  {120, 2, 3},  {120, -2, -3}, {144, 1, 2},
                        {144, 3, 5},    {144, -3, -5}, {192, 16, 32}, {168, 7, 12}, {240, 5, 13}};
  for (const Case& c : cases) {
    const DisplayScale scale(c.dpi);
    EXPECT_EQ(scale.Px(c.design), c.screen) << c.dpi << " dpi, " << c.design;
  }
  // Every design length survives the trip to the screen and back at 100 % and above.
  for (int dpi : {96, 120, 144, 168, 192, 240, 288}) {
    const DisplayScale scale(dpi);
    for (int v = -300; v <= 3000; ++v) ASSERT_EQ(scale.Design(scale.Px(v)), v) << dpi << " dpi, " << v;
  }
  // A drag of 16 screen pixels is 8 design pixels at 200 %, 11 at 150 %.
  EXPECT_EQ(DisplayScale(192).Design(16), 8);
  EXPECT_EQ(DisplayScale(144).Design(16), 11);
  EXPECT_EQ(DisplayScale(144).Design(-16), -11);
}

TEST(DisplayScale, SpansThatTileKeepTiling) {
  for (int dpi : {120, 144, 168, 192}) {
    const DisplayScale scale(dpi);
    int screenEdge = scale.Px(3);
    for (int start = 3, length = 1; start < 400; start += length, length = length % 7 + 1) {
      EXPECT_EQ(scale.Px(start), screenEdge) << dpi << " dpi: a gap or an overlap at " << start;
      screenEdge += scale.Span(start, length);
    }
  }
}

TEST(DisplayScale, UnusableDensitiesAreTheDesignDensity) {
  for (int dpi : {0, -96, 5, 100000}) EXPECT_TRUE(DisplayScale(dpi).Identity()) << dpi;
  EXPECT_FALSE(DisplayScale(144).Identity());
}

TEST(DisplayScale, FontHeightIsTheDesignHeightScaled) {
  // 8 points are 11 pixels at 96 DPI (10.67 rounded), so 22 at 200 % and 17 at 150 % (16.5 up).
  EXPECT_EQ(DisplayScale().FontPixels(8), 11);
  EXPECT_EQ(DisplayScale(192).FontPixels(8), 22);
  EXPECT_EQ(DisplayScale(144).FontPixels(8), 17);
  EXPECT_EQ(DisplayScale(144).FontPixels(10), 20);
  EXPECT_EQ(DisplayScale(120).FontPixels(12), 20);
}

Bitmap Checker(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint8_t v = (x + y) % 2 ? 255 : 0;
      b.at(x, y) = Bgra{v, v, v, 255};
    }
  return b;
}

TEST(SmoothScaled, SameSizeIsExactAndFlatStaysFlat) {
  const Bitmap checker = Checker(5, 4);
  EXPECT_EQ(SmoothScaled(checker, 5, 4), checker);
  const Bitmap flat(7, 3, Bgra{10, 120, 250, 200});
  for (auto [w, h] : {std::pair{14, 6}, std::pair{3, 2}, std::pair{11, 5}, std::pair{1, 1}}) {
    const Bitmap scaled = SmoothScaled(flat, w, h);
    ASSERT_EQ(scaled.width(), w);
    ASSERT_EQ(scaled.height(), h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(scaled.at(x, y), (Bgra{10, 120, 250, 200})) << w << "x" << h;
  }
}

TEST(SmoothScaled, SmoothsInsteadOfRepeatingPixels) {
  // Enlarged, a black and white checker gains grey between its squares; halved, it averages to
  // grey everywhere.
  const Bitmap big = SmoothScaled(Checker(4, 4), 8, 8);
  bool grey = false;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) grey |= big.at(x, y).g > 40 && big.at(x, y).g < 215;
  EXPECT_TRUE(grey);
  const Bitmap small = SmoothScaled(Checker(8, 8), 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(small.at(x, y).g, 128, 1);
  EXPECT_TRUE(SmoothScaled(Checker(2, 2), 0, 5).empty());
  EXPECT_TRUE(SmoothScaled(Bitmap(), 3, 3).empty());
}

}  // namespace
}  // namespace plexara
