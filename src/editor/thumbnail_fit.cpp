#include "editor/thumbnail_fit.h"

#include <algorithm>
#include <cmath>

namespace plexara {
namespace {

// factor / divisor x value, rounded to the nearest integer with halves to even, never below 1.
std::int32_t Scale(std::int32_t value, std::int32_t factor, std::int32_t divisor) {
  const double exact =
      static_cast<double>(factor) / static_cast<double>(divisor) * static_cast<double>(value);
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::nearbyint(exact)));
}

}  // namespace

ThumbnailSize FitThumbnail(std::int32_t sourceWidth, std::int32_t sourceHeight,
                           std::int32_t boxWidth, std::int32_t boxHeight) {
  const std::int32_t sw = std::max<std::int32_t>(1, sourceWidth);
  const std::int32_t sh = std::max<std::int32_t>(1, sourceHeight);
  const std::int32_t bw = std::max<std::int32_t>(1, boxWidth);
  const std::int32_t bh = std::max<std::int32_t>(1, boxHeight);
  const bool wide = sw > bw;
  const bool tall = sh > bh;
  if (!wide && !tall) return {sw, sh};
  if (tall) {
    // Height first; a picture that is then still too wide is fitted by its width instead.
    const ThumbnailSize byHeight{Scale(sw, bh, sh), bh};
    if (!wide || byHeight.width <= bw) return byHeight;
  }
  return {bw, Scale(sh, bw, sw)};
}

}  // namespace plexara
