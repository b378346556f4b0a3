// How design pixels become screen pixels on a monitor of another scale, and back.
//
// Records keep design pixels: a page is designed at 96 dots per inch, and every left, top, width,
// height, border and offset in a file is a pixel at that density. Where a record becomes a live
// control (a window, a child, a drawn control, a font) the length is multiplied by the monitor's
// dots per inch over 96; where a position on the screen goes back into a record it is divided
// again. Nothing else in the program scales, so a new kind only has to take its numbers through
// here at those two places.
#pragma once

#include <cstdint>

#include "storage/bitmap.h"

namespace plexara {

inline constexpr int kDesignDpi = 96;

class DisplayScale {
 public:
  constexpr DisplayScale() = default;
  // Densities outside what any monitor reports (nothing, a negative value, a garbled setting) are
  // taken as the design density.
  explicit DisplayScale(int dpi) : dpi_(dpi >= 24 && dpi <= 1920 ? dpi : kDesignDpi) {}

  int dpi() const { return dpi_; }
  bool Identity() const { return dpi_ == kDesignDpi; }
  double Factor() const { return static_cast<double>(dpi_) / kDesignDpi; }

  // A design coordinate or length on the screen: v × dpi ÷ 96, halves away from zero. The same
  // rounding for every edge, so two objects that touch in design pixels touch on the screen.
  int Px(int design) const;
  // The screen length of a span from `start` to `start + length`: its two edges scaled, so a row
  // of spans that tile in design pixels tiles on the screen, without gaps or overlaps.
  int Span(int start, int length) const { return Px(start + length) - Px(start); }
  // A screen coordinate or distance in design pixels: v × 96 ÷ dpi, halves away from zero.
  // Design(Px(v)) == v for every v at every scale of 100 % or more.
  int Design(int screen) const;
  // The character height in screen pixels of a font of `points`: the pixel height it has at 96
  // dots per inch, times the scale. Positive; GDI wants it negated.
  int FontPixels(int points) const;

  friend bool operator==(const DisplayScale&, const DisplayScale&) = default;

 private:
  int dpi_ = kDesignDpi;
};

// A picture drawn at another size with smoothing: each target pixel is the area-weighted average
// of the source pixels it covers (shrinking) or the bilinear mix of its four nearest (enlarging),
// alpha included. A picture of the same size comes back as an exact copy. Empty when either size
// is not allowed.
Bitmap SmoothScaled(const Bitmap& source, int width, int height);

}  // namespace plexara
