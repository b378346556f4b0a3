// The editor's design grid as the page paints it: a black dot at every grid point of the page
// background, drawn after the colour, gradient and picture so that every object lies over it.
#pragma once

#include "storage/bitmap.h"
#include "storage/display_scale.h"

namespace plexara {

// Dots at (i * gridX, j * gridY) for i = 0 .. width div gridX and j = 0 .. height div gridY, in
// design pixels, each put where that design point is on the screen at `scale` (one screen pixel
// a dot); points on or past the far edges fall outside the bitmap and are left out. Grid steps
// below 1 draw nothing.
void DrawGridDots(Bitmap& background, int gridX, int gridY, const DisplayScale& scale = {});

}  // namespace plexara
