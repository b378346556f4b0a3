#include "starter/starter_pictures.h"

#include <algorithm>
#include <cmath>

namespace plexara::starter {
namespace {

std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// a + (b - a) * t per channel, alpha included.
Bgra Mix(Bgra a, Bgra b, double t) {
  return Bgra{Channel(a.b + (b.b - a.b) * t), Channel(a.g + (b.g - a.g) * t),
              Channel(a.r + (b.r - a.r) * t), Channel(a.a + (b.a - a.a) * t)};
}

Bgra Shade(Bgra colour, int delta) {
  return Bgra{Channel(colour.b + delta), Channel(colour.g + delta), Channel(colour.r + delta),
              colour.a};
}

// A small linear congruential generator: the same noise on every platform and every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  // -range .. range
  int Next(int range) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(2 * range + 1)) - range;
  }

 private:
  std::uint32_t state_;
};

// How much of the pixel (x, y) lies inside a rounded rectangle of the given size, 0..1, from the
// distance of the pixel centre to the corner circle (a one-pixel soft edge).
double RoundedCoverage(int x, int y, int width, int height, int radius) {
  const double px = x + 0.5, py = y + 0.5;
  const double cx =
      std::clamp(px, static_cast<double>(radius), static_cast<double>(width - radius));
  const double cy =
      std::clamp(py, static_cast<double>(radius), static_cast<double>(height - radius));
  const double distance = std::hypot(px - cx, py - cy);
  return std::clamp(radius - distance + 0.5, 0.0, 1.0);
}

}  // namespace

Picture ButtonFace(int width, int height, Bgra top, Bgra bottom, Bgra border, int radius) {
  Bitmap bitmap(width, height, Bgra{0, 0, 0, 0});
  const Bgra white = Rgb(255, 255, 255);
  for (int y = 0; y < height; ++y) {
    const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
    Bgra fill = Mix(top, bottom, t);
    // The gloss: the upper half is lifted towards white, most at the top edge.
    if (y < height / 2)
      fill = Mix(fill, white, 0.45 * (1.0 - static_cast<double>(y) / (height / 2)));
    for (int x = 0; x < width; ++x) {
      const double outer = RoundedCoverage(x, y, width, height, radius);
      if (outer <= 0.0) continue;
      // One pixel in from the outline the face starts; the ring between is the border.
      const double inner =
          x == 0 || y == 0 ? 0.0 : RoundedCoverage(x - 1, y - 1, width - 2, height - 2, radius - 1);
      Bgra colour = Mix(border, fill, inner);
      colour.a = Channel(255 * outer);
      bitmap.at(x, y) = colour;
    }
  }
  return Picture::FromBitmap(bitmap);
}

Picture GradientStrip(int width, int height, Bgra top, Bgra bottom) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    const Bgra colour = Mix(top, bottom, height > 1 ? static_cast<double>(y) / (height - 1) : 0.0);
    std::fill(bitmap.row(y), bitmap.row(y) + width, colour);
  }
  return Picture::FromBitmap(bitmap);
}

Picture CheckerTile(int cell, int repeat, Bgra light, Bgra dark) {
  const int side = 2 * cell * repeat;
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) bitmap.at(x, y) = (x / cell + y / cell) % 2 ? dark : light;
  }
  return Picture::FromBitmap(bitmap);
}

Picture StripeTile(int period, int repeat, Bgra background, Bgra stripe) {
  // Diagonal stripes half a period wide; a square of whole periods repeats seamlessly because the
  // stripe phase (x + y) mod period is the same on opposite edges. Both edges of each stripe are
  // softened to half coverage.
  const int side = period * repeat, half = period / 2;
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int phase = (x + y) % period;
      double cover = phase < half ? 1.0 : 0.0;
      if (phase == 0 || phase == half) cover = 0.5;
      bitmap.at(x, y) = Mix(background, stripe, cover);
    }
  }
  return Picture::FromBitmap(bitmap);
}

Picture DotTile(int cell, int radius, int repeat, Bgra background, Bgra dot) {
  const int side = cell * repeat;
  Bitmap bitmap(side, side);
  const double half = cell / 2.0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Position within the cell, measured from the centre; the nearest corner is half a cell
      // away on both axes, so the distance to the nearer of the two dot centres decides.
      const double dx = std::abs(std::fmod(x + 0.5, cell) - half);
      const double dy = std::abs(std::fmod(y + 0.5, cell) - half);
      const double distance = std::min(std::hypot(dx, dy), std::hypot(half - dx, half - dy));
      bitmap.at(x, y) = Mix(background, dot, std::clamp(radius - distance + 0.5, 0.0, 1.0));
    }
  }
  return Picture::FromBitmap(bitmap);
}

Picture GridTile(int cell, int subdivisions, Bgra background, Bgra major, Bgra minor) {
  Bitmap bitmap(cell, cell, background);
  const int step = std::max(1, cell / std::max(1, subdivisions));
  for (int i = 0; i < cell; ++i) {
    for (int j = step; j < cell; j += step) {
      bitmap.at(i, j) = minor;
      bitmap.at(j, i) = minor;
    }
  }
  // The major lines on the tile's first row and column meet their neighbours' at every seam.
  for (int i = 0; i < cell; ++i) {
    bitmap.at(i, 0) = major;
    bitmap.at(0, i) = major;
  }
  return Picture::FromBitmap(bitmap);
}

Picture BrushedMetalTile(int width, int height, Bgra base) {
  // Horizontal brush strokes: each row keeps its own shade across the whole width, so the tile has
  // no seam from side to side, and rows differ at random, so none from top to bottom.
  Bitmap bitmap(width, height);
  Noise noise(0x5eed1234u);
  for (int y = 0; y < height; ++y) {
    const int rowShade = noise.Next(10);
    for (int x = 0; x < width; ++x) bitmap.at(x, y) = Shade(base, rowShade + noise.Next(3));
  }
  return Picture::FromBitmap(bitmap);
}

Picture PaperTile(int size, Bgra base) {
  Bitmap bitmap(size, size);
  Noise noise(0x0badf00du);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) bitmap.at(x, y) = Shade(base, noise.Next(6));
  }
  return Picture::FromBitmap(bitmap);
}

}  // namespace plexara::starter
