#include "objects/object_bounds.h"

#include <variant>

namespace plexara {

ObjectBounds BoundsOf(const KindRecord& record) {
  return std::visit([](const auto& r) { return ObjectBounds{r.left, r.top, r.width, r.height}; }, record);
}

void SetBounds(KindRecord& record, const ObjectBounds& bounds) {
  std::visit(
      [&](auto& r) {
        r.left = bounds.left;
        r.top = bounds.top;
        r.width = bounds.width;
        r.height = bounds.height;
      },
      record);
}

ObjectBounds ScaledBounds(const ObjectBounds& design, const DisplayScale& scale) {
  if (scale.Identity()) return design;
  return ObjectBounds{scale.Px(design.left), scale.Px(design.top), scale.Span(design.left, design.width),
                      scale.Span(design.top, design.height)};
}

ObjectBounds DesignBounds(const ObjectBounds& screen, const DisplayScale& scale) {
  if (scale.Identity()) return screen;
  const int left = scale.Design(screen.left), top = scale.Design(screen.top);
  return ObjectBounds{left, top, scale.Design(screen.left + screen.width) - left,
                      scale.Design(screen.top + screen.height) - top};
}

}  // namespace plexara
