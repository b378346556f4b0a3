#include "storage/display_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plexara {
namespace {

// n × num ÷ den, halves away from zero, in 64 bits so no length a record can hold overflows.
int RoundedRatio(std::int64_t n, std::int64_t num, std::int64_t den) {
  const std::int64_t product = n * num;
  const std::int64_t half = den / 2;
  const std::int64_t q = product >= 0 ? (product + half) / den : -((-product + half) / den);
  return static_cast<int>(std::clamp<std::int64_t>(q, INT32_MIN, INT32_MAX));
}

// One axis of a smooth resample: for each target position, the source positions and weights
// (fixed point, 1 << 14 in all) that make it.
struct Tap {
  int first = 0;
  std::vector<int> weights;
};

constexpr int kWeightOne = 1 << 14;

std::vector<Tap> AxisTaps(int from, int to) {
  std::vector<Tap> taps(static_cast<std::size_t>(to));
  const double ratio = static_cast<double>(from) / to;
  for (int t = 0; t < to; ++t) {
    Tap& tap = taps[static_cast<std::size_t>(t)];
    std::vector<double> w;
    if (ratio > 1.0) {
      // Shrinking: the source span [t × ratio, (t + 1) × ratio) averaged by how much of each pixel
      // it covers.
      const double start = t * ratio, end = (t + 1) * ratio;
      tap.first = static_cast<int>(std::floor(start));
      const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
      for (int s = tap.first; s <= last; ++s) {
        w.push_back(std::min<double>(end, s + 1) - std::max<double>(start, s));
      }
    } else {
      // Enlarging: the two source pixels whose centres lie either side of this pixel's centre.
      const double centre = std::clamp((t + 0.5) * ratio - 0.5, 0.0, static_cast<double>(from - 1));
      tap.first = std::min(static_cast<int>(std::floor(centre)), std::max(0, from - 2));
      const double f = centre - tap.first;
      w = from == 1 ? std::vector<double>{1.0} : std::vector<double>{1.0 - f, f};
    }
    double total = 0;
    for (double v : w) total += v;
    int given = 0;
    for (double v : w) {
      const int fixed = static_cast<int>(std::lround(v / total * kWeightOne));
      tap.weights.push_back(fixed);
      given += fixed;
    }
    // Rounding may leave the weights a little off one; the largest takes the difference, so a
    // flat colour stays exactly that colour.
    auto largest = std::max_element(tap.weights.begin(), tap.weights.end());
    *largest += kWeightOne - given;
  }
  return taps;
}

}  // namespace

int DisplayScale::Px(int design) const { return RoundedRatio(design, dpi_, kDesignDpi); }

int DisplayScale::Design(int screen) const { return RoundedRatio(screen, kDesignDpi, dpi_); }

int DisplayScale::FontPixels(int points) const {
  const int atDesign = std::abs(RoundedRatio(points, kDesignDpi, 72));
  return Px(atDesign);
}

Bitmap SmoothScaled(const Bitmap& source, int width, int height) {
  if (source.empty() || !PictureSizeAllowed(width, height)) return {};
  if (width == source.width() && height == source.height()) return source;
  const std::vector<Tap> columns = AxisTaps(source.width(), width);
  const std::vector<Tap> rows = AxisTaps(source.height(), height);
  // Columns first into a buffer of target width and source height, then rows; four channels kept
  // in fixed point between the passes.
  std::vector<std::uint32_t> across(static_cast<std::size_t>(width) * source.height() * 4);
  for (int y = 0; y < source.height(); ++y) {
    const Bgra* in = source.row(y);
    std::uint32_t* out = &across[static_cast<std::size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      const Tap& tap = columns[static_cast<std::size_t>(x)];
      std::uint32_t b = 0, g = 0, r = 0, a = 0;
      for (std::size_t i = 0; i < tap.weights.size(); ++i) {
        const Bgra& p = in[tap.first + static_cast<int>(i)];
        const auto w = static_cast<std::uint32_t>(tap.weights[i]);
        b += p.b * w;
        g += p.g * w;
        r += p.r * w;
        a += p.a * w;
      }
      out[x * 4 + 0] = b;
      out[x * 4 + 1] = g;
      out[x * 4 + 2] = r;
      out[x * 4 + 3] = a;
    }
  }
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    const Tap& tap = rows[static_cast<std::size_t>(y)];
    Bgra* out = result.row(y);
    for (int x = 0; x < width; ++x) {
      std::uint64_t sum[4] = {};
      for (std::size_t i = 0; i < tap.weights.size(); ++i) {
        const std::uint32_t* p = &across[(static_cast<std::size_t>(tap.first) + i) * width * 4 + x * 4];
        const auto w = static_cast<std::uint64_t>(tap.weights[i]);
        for (int c = 0; c < 4; ++c) sum[c] += p[c] * w;
      }
      constexpr std::uint64_t kOne = static_cast<std::uint64_t>(kWeightOne) * kWeightOne;
      auto channel = [&](int c) {
        return static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (sum[c] + kOne / 2) / kOne));
      };
      out[x] = Bgra{channel(0), channel(1), channel(2), channel(3)};
    }
  }
  return result;
}

}  // namespace plexara
