#include "editor/object_templates_win32.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "editor/thumbnail_fit.h"
#include "objects/object_bounds.h"
#include "platform/gdi_objects_win32.h"
#include "platform/picture_draw_win32.h"
#include "player/page_window_win32.h"
#include "storage/codecs/picture_codec.h"
#include "storage/file_io.h"
#include "storage/picture.h"

namespace plexara {
namespace {

// Names as the author reads them in a folder listing: letter case aside, then
// byte order so the order never depends on how the file system happens to list
// them.
bool NameBefore(const std::string& a, const std::string& b) {
  const auto lower = [](const std::string& text) {
    std::string result = text;
    for (char& c : result) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
  };
  const std::string la = lower(a), lb = lower(b);
  return la != lb ? la < lb : a < b;
}

std::vector<std::string> ListFolder(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (isFolder == folders) names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}

void FillWhite(HDC dc, int width, int height) {
  const RECT whole{0, 0, width, height};
  FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// The pixels of a 32-bit canvas as an opaque bitmap (GDI leaves the fourth byte
// undefined).
Bitmap CanvasPixels(const MemoryCanvas& canvas) {
  GdiFlush();
  Bitmap bitmap(canvas.width(), canvas.height());
  for (int y = 0; y < canvas.height(); ++y) {
    std::memcpy(bitmap.row(y), canvas.bits() + canvas.stride() * static_cast<std::size_t>(y),
                sizeof(Bgra) * static_cast<std::size_t>(canvas.width()));
    for (int x = 0; x < canvas.width(); ++x) bitmap.at(x, y).a = 255;
  }
  return bitmap;
}

// The borderless white page the control is made on: nothing of its own shows
// around the control.
PageData ScratchPage(ObjectData object, int width, int height) {
  PageData page;
  page.borderStyle = 0;
  page.borderIcons = 0;
  page.position = 0;
  page.backColor = kColorWhite;
  page.gradientStyle = 0;
  page.shadow = false;
  page.fadeIn = false;
  page.fadeOut = false;
  page.width = width;
  page.height = height;
  page.objects.push_back(std::move(object));
  return page;
}

}  // namespace

std::string ObjectTemplateRoot(const std::string& editorFolder) {
  return editorFolder + "\\Templates\\Objects";
}

std::vector<std::string> ObjectTemplateGroups(const std::string& root) {
  return ListFolder(root, true);
}

std::vector<std::string> ObjectTemplateNames(const std::string& groupFolder) {
  return ListFolder(groupFolder, false);
}

std::string ObjectThumbnailPath(const std::string& groupFolder, const std::string& name) {
  return groupFolder + "\\Icons\\" + name;
}

Bitmap RenderObjectThumbnail(StartupContext& context, ObjectData object) {
  ObjectBounds bounds = BoundsOf(object.record);
  bounds.left = 0;
  bounds.top = 0;
  SetBounds(object.record, bounds);
  object.selected = false;
  // Design mode shows the control whatever its Visible field says.
  TAutoRunForm scratch(context);
  scratch.SetDesignMode(true);
  scratch.SetPage(
      ScratchPage(std::move(object), std::max(bounds.width, 1), std::max(bounds.height, 1)));
  if (!scratch.CreatePageWindow(nullptr, false)) return {};
  const std::vector<ObjectControl*> controls = scratch.Controls();
  if (controls.empty()) return {};
  // A control that sizes itself may have come out at another size than its
  // record said.
  const ObjectBounds shown = controls.front()->Bounds();
  const int width = std::max(shown.width, 1), height = std::max(shown.height, 1);
  if (!PictureSizeAllowed(width, height)) return {};
  if (width != scratch.page().width || height != scratch.page().height) {
    scratch.page().width = width;
    scratch.page().height = height;
    scratch.ApplyPageBounds();
  }
  const SIZE content = scratch.ContentSize();
  MemoryCanvas picture(32);
  if (!picture.Resize(std::max<int>(content.cx, width), std::max<int>(content.cy, height)))
    return {};
  FillWhite(picture.dc(), picture.width(), picture.height());
  if (!scratch.RenderContent(picture.dc())) return {};

  MemoryCanvas thumbnail(32);
  if (!thumbnail.Resize(kObjectThumbnailWidth, kObjectThumbnailHeight)) return {};
  FillWhite(thumbnail.dc(), kObjectThumbnailWidth, kObjectThumbnailHeight);
  const ThumbnailSize fitted =
      FitThumbnail(width, height, kObjectThumbnailWidth, kObjectThumbnailHeight);
  SetStretchBltMode(thumbnail.dc(), HALFTONE);
  SetBrushOrgEx(thumbnail.dc(), 0, 0, nullptr);
  StretchBlt(thumbnail.dc(), (kObjectThumbnailWidth - fitted.width) / 2,
             (kObjectThumbnailHeight - fitted.height) / 2, fitted.width, fitted.height,
             picture.dc(), 0, 0, width, height, SRCCOPY);
  return CanvasPixels(thumbnail);
}

Bitmap MakeObjectThumbnail(StartupContext& context, const std::string& groupFolder,
                           const std::string& name) {
  ObjectData object;
  if (!LoadObjectFile(groupFolder + "\\" + name, object)) return {};
  Bitmap thumbnail = RenderObjectThumbnail(context, std::move(object));
  if (thumbnail.empty()) return {};
  CreateDirectoryA((groupFolder + "\\Icons").c_str(), nullptr);
  // A thumbnail that cannot be written is made again the next time the group is
  // shown.
  (void)ReplaceFileContents(ObjectThumbnailPath(groupFolder, name), EncodeBmp(thumbnail));
  return thumbnail;
}

Bitmap LoadObjectThumbnail(const std::string& path) {
  Result<Picture> picture = Picture::LoadFromFile(path);
  if (!picture.ok() || picture.value().empty()) return {};
  MemoryCanvas canvas(32);
  if (!canvas.Resize(kObjectThumbnailWidth, kObjectThumbnailHeight)) return {};
  FillWhite(canvas.dc(), kObjectThumbnailWidth, kObjectThumbnailHeight);
  const RECT whole{0, 0, kObjectThumbnailWidth, kObjectThumbnailHeight};
  if (!DrawPictureStretched(canvas.dc(), picture.value(), whole)) return {};
  return CanvasPixels(canvas);
}

void GenerateObjectThumbnails(StartupContext& context, const std::string& groupFolder) {
  for (const std::string& name : ObjectTemplateNames(groupFolder))
    MakeObjectThumbnail(context, groupFolder, name);
}

}  // namespace plexara
