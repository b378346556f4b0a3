// Pages the editor shows outside its design surface, each in a page window of its own with Preview
// set, so they look and run exactly as in the player: the modal preview of a page, and the
// thumbnails of the page template library (the page painted at its client size, fitted into a 128 x
// 96 white bitmap with a light grey frame).
#pragma once

#include <windows.h>

#include <string>

#include "storage/bitmap.h"
#include "storage/page_file.h"
#include "storage/startup_context.h"

namespace plexara {

// The frame drawn around every page thumbnail.
inline constexpr COLORREF kPageThumbnailFrame = RGB(224, 224, 224);

// The thumbnail of a page: 128 x 96; empty when its page window could not be made or painted.
Bitmap RenderPageThumbnail(StartupContext& context, const PageData& page);

// Reads a page template and writes its thumbnail to iconPath as a BMP file, replacing any there.
// False when the template did not load (the page codec has reported it) or nothing was written.
bool MakePageThumbnail(StartupContext& context, const std::string& templatePath,
                       const std::string& iconPath);

// Shows the page in a new preview window owned by owner (which takes no input meanwhile) until it
// closes, then discards the window.
void ShowPagePreview(HWND owner, StartupContext& context, PageData page);

}  // namespace plexara
