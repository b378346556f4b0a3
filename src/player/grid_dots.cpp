#include "player/grid_dots.h"

namespace plexara {

void DrawGridDots(Bitmap& background, int gridX, int gridY, const DisplayScale& scale) {
  if (gridX < 1 || gridY < 1) return;
  const Bgra black{0, 0, 0, 255};
  for (int j = 0;; ++j) {
    const int y = scale.Px(j * gridY);
    if (y >= background.height()) break;
    for (int i = 0;; ++i) {
      const int x = scale.Px(i * gridX);
      if (x >= background.width()) break;
      background.at(x, y) = black;
    }
  }
}

}  // namespace plexara
