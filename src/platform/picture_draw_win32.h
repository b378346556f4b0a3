// Drawing decoded pictures and program-made bitmaps onto a device context: at their natural size
// or stretched, opaque, alpha-blended, or with one colour left out. Used by every object and page
// that shows a picture.
//
// A picture that carries alpha (icons, most PNGs, GIFs with a transparent colour, 32-bit bitmaps
// with an alpha channel) is always blended: painting its see-through pixels would show whatever
// colour they happen to hold. "Transparent" matters for fully opaque pictures: the colour of the
// bottom-left pixel is then left unpainted, as is conventional for bitmaps; a metafile leaves out
// the white it was played onto.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "storage/bitmap.h"
#include "storage/display_scale.h"
#include "storage/picture.h"

namespace plexara {

struct PictureDrawOptions {
  bool transparent = false;
  std::size_t frame = 0;  // frame of an animated picture, counted modulo the frame count
};

// Draws the picture with its top-left corner at (x, y) in its natural size. False when there is
// nothing to draw (empty picture) or GDI could not draw it.
bool DrawPicture(HDC dc, const Picture& picture, int x, int y, const PictureDrawOptions& options = {});
// Draws the picture stretched to fill `target`; nothing for an empty target.
bool DrawPictureStretched(HDC dc, const Picture& picture, const RECT& target,
                          const PictureDrawOptions& options = {});

// A control's pictures drawn at its scale: a picture's natural size is in design pixels, so on a
// monitor of another scale it is drawn that many times larger or smaller. Raster pictures are
// resampled smoothly (never pixel-doubled) once and the result is kept for the next paint, until
// another picture or frame is asked for; metafiles are played at the scaled size; at scale 1
// everything goes straight to DrawPicture, pixel for pixel. One of these per picture a control
// shows at the same time, so they do not take turns resampling.
class ScaledPictureDrawer {
 public:
  // The size the picture takes on the screen at `scale`.
  static SIZE ScreenSize(const Picture& picture, const DisplayScale& scale);
  // Draws the picture at its screen size with its top-left corner at (x, y).
  bool Draw(HDC dc, const Picture& picture, int x, int y, const DisplayScale& scale,
            const PictureDrawOptions& options = {});
  // Draws the picture stretched to fill `target`, smoothly on a scaled page (at scale 1 exactly
  // as DrawPictureStretched, so a page at the design density looks as it always has).
  bool DrawStretched(HDC dc, const Picture& picture, const RECT& target, const DisplayScale& scale,
                     const PictureDrawOptions& options = {});

 private:
  // The smoothed frames of the picture last drawn; empty entries are not made yet. The picture is
  // held, so its decoded frames (compared by address) cannot be freed and their address reused.
  struct Frame {
    Bitmap bitmap;
    bool blended = false;  // carries alpha
  };
  bool DrawAtSize(HDC dc, const Picture& picture, const RECT& target, const PictureDrawOptions& options);

  Picture source_;
  SIZE size_{};
  bool transparent_ = false;
  std::vector<Frame> frames_;
};

// How a bitmap's pixels meet what the DC already shows.
enum class BitmapBlend : std::uint8_t {
  Opaque,    // every pixel painted, alpha ignored
  Alpha,     // blended by its straight (not premultiplied) alpha
  ColorKey,  // pixels of the key colour (alpha ignored) left out, the rest painted
};

// Draws the bitmap stretched to `target` (its own size for a plain copy).
bool DrawBitmap(HDC dc, const Bitmap& bitmap, const RECT& target, BitmapBlend blend, Bgra key = {});

// True when any pixel is not fully opaque.
bool HasAlpha(const Bitmap& bitmap);

}  // namespace plexara
