// The size a page or object picture takes inside a thumbnail box, keeping its proportions: a
// picture that fits is kept at its size, a larger one is scaled down until it fits. Page
// thumbnails use a box a little smaller than their bitmap, object thumbnails the whole bitmap.
#pragma once

#include <cstdint>

namespace plexara {

struct ThumbnailSize {
  std::int32_t width = 1;
  std::int32_t height = 1;
};

// The fitted size of a sourceWidth x sourceHeight picture in a boxWidth x boxHeight box. Every
// size counts as at least 1; scaled sides are rounded to the nearest integer, halves to even.
ThumbnailSize FitThumbnail(std::int32_t sourceWidth, std::int32_t sourceHeight,
                           std::int32_t boxWidth, std::int32_t boxHeight);

// Page thumbnails: a 128 x 96 bitmap whose picture is fitted into 123 x 91.
inline constexpr std::int32_t kPageThumbnailWidth = 128;
inline constexpr std::int32_t kPageThumbnailHeight = 96;
inline constexpr std::int32_t kPageThumbnailMargin = 5;
// Object thumbnails: 64 x 48, fitted into the whole bitmap.
inline constexpr std::int32_t kObjectThumbnailWidth = 64;
inline constexpr std::int32_t kObjectThumbnailHeight = 48;

}  // namespace plexara
