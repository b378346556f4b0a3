#include "objects/shape_geometry.h"

#include <algorithm>
#include <utility>

namespace plexara {
namespace {

ShapeFigure Box(ShapeFigureKind kind, const ShapeBox& box, int corner = 0) {
  return ShapeFigure{kind, box.left, box.top, box.right, box.bottom, corner, {}};
}

ShapeFigure Points(ShapeFigureKind kind, std::vector<ShapePoint> points) {
  ShapeFigure figure;
  figure.kind = kind;
  figure.points = std::move(points);
  return figure;
}

ShapeStroke Stroke(ShapeInk ink, std::vector<ShapePoint> points) {
  return ShapeStroke{ink, kColorBlack, Points(ShapeFigureKind::Polyline, std::move(points))};
}

ShapeStroke Stroke(ColorRef fixed, std::vector<ShapePoint> points) {
  return ShapeStroke{ShapeInk::Fixed, fixed, Points(ShapeFigureKind::Polyline, std::move(points))};
}

ShapeStroke RoundStroke(ShapeInk ink, const ShapeBox& box, int corner) {
  return ShapeStroke{ink, kColorBlack, Box(ShapeFigureKind::RoundRect, box, corner)};
}

// The four fixed colours of the two-line 3-D borders, dark to light.
constexpr ColorRef kBorderDark = RgbColor(113, 111, 100);
constexpr ColorRef kBorderMid = RgbColor(172, 168, 153);
constexpr ColorRef kBorderLight = RgbColor(241, 239, 226);

}  // namespace

ShapeBox ShapeDrawingBox(int width, int height, int borderWidth) {
  const int inset = std::max(borderWidth, 0) / 2;
  return ShapeBox{inset, inset, width - inset, height - inset};
}

ShapeFigure ShapeOutline(int shape, int width, int height, int borderWidth, int parameter) {
  const ShapeBox box = ShapeDrawingBox(width, height, borderWidth);
  // Corners mix the drawing rectangle with plain client coordinates (the centre, the cuts
  // measured from the client edge), exactly as the outlines were designed.
  const int l = box.left, t = box.top, r = box.right, b = box.bottom;
  const int w = width, h = height, p = parameter;
  const int w2 = w / 2, h2 = h / 2, p2 = p / 2;
  auto polygon = [](std::vector<ShapePoint> corners) {
    return Points(ShapeFigureKind::Polygon, std::move(corners));
  };
  switch (shape) {
    case 0:
      return Box(ShapeFigureKind::Rectangle, box);
    case 1:
      return Box(ShapeFigureKind::RoundRect, box, p);
    case 2:
      return Box(ShapeFigureKind::Ellipse, box);
    case 3:
      return polygon({{w2, t}, {l, h2}, {w2, b}, {r, h2}});
    case 4:
      return polygon({{l, b}, {r, b}, {w2, t}});
    case 5:
      return polygon({{l, t}, {r, t}, {w2, b}});
    case 6:
      return polygon({{l, h2}, {r, b}, {r, t}});
    case 7:
      return polygon({{l, t}, {l, b}, {r, h2}});
    case 8:
      return polygon({{l, t}, {l, b}, {r, b}});
    case 9:
      return polygon({{l, t}, {l, b}, {r, t}});
    case 10:
      return polygon({{l, b}, {r, b}, {r, t}});
    case 11:
      return polygon({{l, t}, {r, b}, {r, t}});
    case 12:
      return polygon({{l, b}, {r, b}, {w - p2, t}, {p2, t}});
    case 13:
      return polygon({{l, b}, {r, b}, {w - p, t}, {l, t}});
    case 14:
      return polygon({{l, b}, {r, b}, {r, t}, {p, t}});
    case 15:
      return polygon({{l, t}, {p2, b}, {w - p2, b}, {r, t}});
    case 16:
      return polygon({{l, t}, {l, b}, {w - p, b}, {r, t}});
    case 17:
      return polygon({{l, t}, {p, b}, {r, b}, {r, t}});
    case 18:
      return polygon({{l, p2}, {l, h - p2}, {r, b}, {r, t}});
    case 19:
      return polygon({{l, p}, {l, b}, {r, b}, {r, t}});
    case 20:
      return polygon({{l, t}, {l, h - p}, {r, b}, {r, t}});
    case 21:
      return polygon({{l, t}, {l, b}, {r, h - p2}, {r, p2}});
    case 22:
      return polygon({{l, t}, {l, b}, {r, b}, {r, p}});
    case 23:
      return polygon({{l, t}, {l, b}, {r, h - p}, {r, t}});
    case 24:
      return polygon({{l, h2}, {p2, b}, {w - p2, b}, {r, h2}, {w - p2, t}, {p2, t}});
    case 25:
      return polygon({{l, p2}, {l, h - p2}, {w2, b}, {r, h - p2}, {r, p2}, {w2, t}});
    default:
      return {};
  }
}

namespace {

// The frame strokes (outlines 26..33) of one of the `t` nested copies that make a frame `t` pixels
// wide: copy `i` lies i pixels in from the outer edge of each band. A coordinate measured from
// the left or top grows with the copy, one measured from the right or bottom shrinks, so every
// one-pixel line of the design becomes a band of t pixels in the same place, scaled.
std::vector<ShapeStroke> FrameStrokeCopy(int shape, int w, int h, int parameter, int t, int i) {
  // Near the start: k design pixels in. Near the end: the pixel k design pixels before the edge,
  // or for the right and bottom of a box (one past its last pixel) the edge k pixels in.
  const auto s = [&](int k) { return k * t + i; };
  const auto x = [&](int k) { return w - k * t + (t - 1 - i); };
  const auto y = [&](int k) { return h - k * t + (t - 1 - i); };
  const auto boxX = [&](int k) { return w - k * t - i; };
  const auto boxY = [&](int k) { return h - k * t - i; };
  // The inner and outer rectangles of the etched frames, closed where they started.
  const std::vector<ShapePoint> inner{{s(1), s(1)}, {x(1), s(1)}, {x(1), y(1)}, {s(1), y(1)}, {s(1), s(1)}};
  const std::vector<ShapePoint> outer{{s(0), s(0)}, {x(2), s(0)}, {x(2), y(2)}, {s(0), y(2)}, {s(0), s(0)}};
  // The four strokes of the two-line borders: inner top-left, inner bottom-right, outer top-left,
  // outer bottom-right.
  const std::vector<ShapePoint> innerTopLeft{{x(3), s(1)}, {s(1), s(1)}, {s(1), y(2)}};
  const std::vector<ShapePoint> innerBottomRight{{s(1), y(2)}, {x(2), y(2)}, {x(2), s(0)}};
  const std::vector<ShapePoint> outerTopLeft{{x(2), s(0)}, {s(0), s(0)}, {s(0), y(1)}};
  const std::vector<ShapePoint> outerBottomRight{{s(0), y(1)}, {x(1), y(1)}, {x(1), s(-1)}};
  // The one-line boxes: top-left edge, then bottom-right edge.
  const std::vector<ShapePoint> boxTopLeft{{x(1), s(0)}, {s(0), s(0)}, {s(0), y(0)}};
  const std::vector<ShapePoint> boxBottomRight{{s(0), y(1)}, {x(1), y(1)}, {x(1), s(-1)}};
  const ShapeBox roundOuter{s(0), s(0), boxX(2), boxY(2)};
  const ShapeBox roundInner{s(1), s(1), boxX(1), boxY(1)};
  using enum ShapeInk;
  switch (shape) {
    case 26:
      return {Stroke(Highlight, inner), Stroke(Shadow, outer)};
    case 27:
      return {Stroke(Shadow, inner), Stroke(Highlight, outer)};
    case 28:
      return {Stroke(kBorderDark, innerTopLeft), Stroke(kBorderLight, innerBottomRight),
              Stroke(kBorderMid, outerTopLeft), Stroke(kColorWhite, outerBottomRight)};
    case 29:
      return {Stroke(kBorderLight, innerTopLeft), Stroke(kBorderDark, innerBottomRight),
              Stroke(kColorWhite, outerTopLeft), Stroke(kBorderMid, outerBottomRight)};
    case 30:
      return {Stroke(Shadow, boxTopLeft), Stroke(Highlight, boxBottomRight)};
    case 31:
      return {Stroke(Highlight, boxTopLeft), Stroke(Shadow, boxBottomRight)};
    case 32:
      return {RoundStroke(Shadow, roundOuter, parameter),
              RoundStroke(Highlight, roundInner, parameter)};
    case 33:
      return {RoundStroke(Shadow, roundInner, parameter),
              RoundStroke(Highlight, roundOuter, parameter)};
    default:
      return {};
  }
}

}  // namespace

std::vector<ShapeStroke> ShapeStrokes(int shape, int width, int height, int parameter, int unit) {
  const int w = width, h = height;
  switch (shape) {
    case 34:
      return {Stroke(ShapeInk::Border, {{0, h / 2}, {w, h / 2}})};
    case 35:
      return {Stroke(ShapeInk::Border, {{w / 2, 0}, {w / 2, h}})};
    case 36:
      return {Stroke(ShapeInk::Border, {{0, 0}, {w, h}})};
    case 37:
      return {Stroke(ShapeInk::Border, {{w, 0}, {0, h}})};
    default:
      break;
  }
  // Each stroke's copies follow one another, so where two strokes of a frame meet the later one
  // covers the earlier exactly as at one pixel.
  const int t = std::max(unit, 1);
  std::vector<std::vector<ShapeStroke>> copies;
  for (int i = 0; i < t; ++i) copies.push_back(FrameStrokeCopy(shape, w, h, parameter, t, i));
  std::vector<ShapeStroke> strokes;
  for (std::size_t stroke = 0; stroke < copies.front().size(); ++stroke) {
    for (const std::vector<ShapeStroke>& copy : copies) strokes.push_back(copy[stroke]);
  }
  return strokes;
}

}  // namespace plexara
