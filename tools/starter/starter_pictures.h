// The pictures the starter library carries, drawn by code: glossy faces for image buttons and
// seamless background tiles (gradient strips, checks, stripes, dots, grids, metal and paper).
// Everything is deterministic, so two builds write the same bytes.
#pragma once

#include <cstdint>

#include "storage/bitmap.h"
#include "storage/picture.h"

namespace plexara::starter {

inline constexpr Bgra Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Bgra{blue, green, red, 255};
}

// A rounded button face: a vertical gradient from top to bottom with a soft gloss over its upper
// half and a one-pixel border; the corners outside the rounding are transparent.
Picture ButtonFace(int width, int height, Bgra top, Bgra bottom, Bgra border, int radius);

// A width x height strip running from top to bottom colour; tiled side by side it covers a page.
Picture GradientStrip(int width, int height, Bgra top, Bgra bottom);

// Seamless tiles: each repeats without a visible edge when laid side by side. The small patterns
// hold their motif `repeat` times across and down, so they still read as a pattern when a preview
// stretches one tile over its box.
Picture CheckerTile(int cell, int repeat, Bgra light, Bgra dark);
Picture StripeTile(int period, int repeat, Bgra background, Bgra stripe);
// Dots at the cell's centre and corners: a staggered pattern.
Picture DotTile(int cell, int radius, int repeat, Bgra background, Bgra dot);
Picture GridTile(int cell, int subdivisions, Bgra background, Bgra major, Bgra minor);
Picture BrushedMetalTile(int width, int height, Bgra base);
Picture PaperTile(int size, Bgra base);

}  // namespace plexara::starter
