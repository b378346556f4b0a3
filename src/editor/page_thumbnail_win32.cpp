#include "editor/page_thumbnail_win32.h"

#include <cstring>
#include <utility>

#include "editor/thumbnail_fit.h"
#include "platform/gdi_objects_win32.h"
#include "player/modal_page_win32.h"
#include "player/page_window_win32.h"
#include "storage/codecs/picture_codec.h"
#include "storage/file_io.h"

namespace plexara {
namespace {

// The pixels of a 32-bit top-down canvas, made opaque: GDI leaves the alpha bytes at zero, and a
// reader of the saved file must not take the picture for a see-through one.
Bitmap OpaqueCopy(const MemoryCanvas& canvas) {
  GdiFlush();
  Bitmap bitmap(canvas.width(), canvas.height());
  for (int y = 0; y < canvas.height(); ++y) {
    std::memcpy(bitmap.row(y), canvas.bits() + static_cast<std::size_t>(y) * canvas.stride(),
                static_cast<std::size_t>(canvas.width()) * sizeof(Bgra));
    Bgra* row = bitmap.row(y);
    for (int x = 0; x < canvas.width(); ++x) row[x].a = 255;
  }
  return bitmap;
}

}  // namespace

Bitmap RenderPageThumbnail(StartupContext& context, const PageData& page) {
  TAutoRunForm window(context);
  window.SetPreview(true);
  window.SetPage(page);
  // Never shown: the window only lends the page its controls and its painting.
  if (!window.CreatePageWindow(nullptr, false)) return {};
  const SIZE size = window.ContentSize();
  if (!PictureSizeAllowed(size.cx, size.cy)) return {};
  MemoryCanvas content(32);
  if (!content.Resize(size.cx, size.cy) || !window.RenderContent(content.dc())) return {};

  MemoryCanvas thumbnail(32);
  if (!thumbnail.Resize(kPageThumbnailWidth, kPageThumbnailHeight)) return {};
  HDC dc = thumbnail.dc();
  {
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kPageThumbnailFrame));
    SelectIn penIn(dc, pen.get());
    SelectIn brushIn(dc, GetStockObject(WHITE_BRUSH));
    const RECT all{0, 0, kPageThumbnailWidth, kPageThumbnailHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The outline runs along columns 0 and width - 2 and rows 0 and height - 2.
    Rectangle(dc, 0, 0, kPageThumbnailWidth - 1, kPageThumbnailHeight - 1);
  }
  const ThumbnailSize fitted =
      FitThumbnail(size.cx, size.cy, kPageThumbnailWidth - kPageThumbnailMargin,
                   kPageThumbnailHeight - kPageThumbnailMargin);
  const int left = (kPageThumbnailWidth - fitted.width) / 2;
  const int top = (kPageThumbnailHeight - fitted.height) / 2;
  // Averaging the pixels a scaled-down page covers keeps thin lines and small text readable.
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, left, top, fitted.width, fitted.height, content.dc(), 0, 0, size.cx, size.cy,
             SRCCOPY);
  return OpaqueCopy(thumbnail);
}

bool MakePageThumbnail(StartupContext& context, const std::string& templatePath,
                       const std::string& iconPath) {
  PageData page;
  if (!LoadPageFile(templatePath, page)) return false;
  const Bitmap thumbnail = RenderPageThumbnail(context, page);
  if (thumbnail.empty()) return false;
  return ReplaceFileContents(iconPath, EncodeBmp(thumbnail)).ok();
}

void ShowPagePreview(HWND owner, StartupContext& context, PageData page) {
  TAutoRunForm window(context);
  window.SetPreview(true);
  window.SetPage(std::move(page));
  if (!window.CreatePageWindow(owner, false)) return;
  RunModalPage(window, owner);
}

}  // namespace plexara
