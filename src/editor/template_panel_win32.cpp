#include "editor/template_panel_win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "editor/icon_painter_win32.h"
#include "editor/object_templates_win32.h"
#include "editor/thumbnail_fit.h"
#include "platform/file_system_win32.h"
#include "platform/display_dpi_win32.h"
#include "platform/gdi_objects_win32.h"
#include "platform/modal_dialog_win32.h"
#include "platform/wait_cursor_win32.h"

namespace plexara {
namespace {

constexpr int kTabsId = 0x5401;
constexpr int kListId = 0x5402;
constexpr int kGroupIconSize = 16;

HWND Child(const char* className, DWORD style, HWND parent, int id, DWORD exStyle = 0) {
  HWND child = CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleA(nullptr), nullptr);
  if (child) win32::SetMessageFont({child}, win32::WindowDpi(parent));
  return child;
}

// A top-down 32-bit DIB section holding the bitmap; the caller deletes it.
HBITMAP MakeDib(const Bitmap& bitmap) {
  const BITMAPINFO info = TopDownBitmapInfo(bitmap.width(), bitmap.height());
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib == nullptr || bits == nullptr) return dib;
  std::memcpy(bits, bitmap.data(),
              sizeof(Bgra) * static_cast<std::size_t>(bitmap.width()) * bitmap.height());
  return dib;
}

// A group: a folder with a button and a picture standing in it.
Bitmap DrawGroupIcon(int size) {
  IconPainter painter(size);
  painter.Polygon({{1, 3}, {6, 3}, {7.5, 4.5}, {15, 4.5}, {15, 14}, {1, 14}}, RGB(236, 196, 92),
                  RGB(156, 112, 28));
  painter.Rect(3, 7, 9, 11, RGB(220, 220, 220), RGB(80, 80, 80));
  painter.Rect(10, 6.5, 14, 12, RGB(120, 180, 240), RGB(40, 80, 160));
  return painter.Finish();
}

// The pointer while an item is carried: an arrow with the item's box at its
// foot.
HCURSOR MakeDragCursor(int size) {
  IconPainter painter(size);
  painter.Polygon({{0.5, 0.5}, {0.5, 11.5}, {3, 9}, {5, 13}, {6.6, 12.2}, {4.8, 8.4}, {8.2, 8.4}},
                  RGB(255, 255, 255), RGB(0, 0, 0));
  painter.Rect(7.5, 10.5, 15.5, 15.5, RGB(255, 255, 255), RGB(0, 0, 0));
  const Bitmap picture = painter.Finish();
  GdiObject<HBITMAP> color(MakeDib(picture));
  GdiObject<HBITMAP> mask(CreateBitmap(size, size, 1, 1, nullptr));
  if (!color || !mask) return nullptr;
  {
    MemoryDc dc;
    SelectIn selected(dc.get(), mask.get());
    PatBlt(dc.get(), 0, 0, size, size,
           BLACKNESS);  // the colour bitmap's alpha decides
  }
  ICONINFO info{};
  info.fIcon = FALSE;
  info.xHotspot = static_cast<DWORD>(size / 32 + 1);
  info.yHotspot = static_cast<DWORD>(size / 32 + 1);
  info.hbmMask = mask.get();
  info.hbmColor = color.get();
  return reinterpret_cast<HCURSOR>(CreateIconIndirect(&info));
}

bool FileExists(const std::string& path) { return win32::Win32FileSystem().FileExists(path); }

}  // namespace

TemplatePanel::~TemplatePanel() {
  Destroy();
  if (thumbnails_) ImageList_Destroy(thumbnails_);
  if (tabImages_) ImageList_Destroy(tabImages_);
  if (dragCursor_) DestroyCursor(dragCursor_);
}

bool TemplatePanel::Create(HWND parent, StartupContext& context, Events events) {
  context_ = &context;
  events_ = std::move(events);
  CreateArgs args;
  args.className = kTemplatePanelClass;
  args.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  args.parent = parent;
  args.x = args.y = 0;
  args.width = args.height = 10;
  if (!Window::Create(args)) return false;

  dpi_ = win32::WindowDpi(hwnd());
  tabs_ = Child(WC_TABCONTROLA, WS_CLIPSIBLINGS | TCS_FOCUSNEVER, hwnd(), kTabsId);
  list_ =
      Child(WC_LISTVIEWA,
            LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE | LVS_SHAREIMAGELISTS,
            hwnd(), kListId, WS_EX_CLIENTEDGE);
  if (!tabs_ || !list_) return false;
  ListView_SetExtendedListViewStyle(list_, LVS_EX_DOUBLEBUFFER);
  MakeImages();
  SetWindowPos(list_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  tip_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, hwnd(),
                         nullptr, GetModuleHandleA(nullptr), nullptr);
  if (tip_) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
    tool.hwnd = hwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(list_);
    tool.lpszText = const_cast<char*>(kTemplateListHint);
    SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
  return true;
}

void TemplatePanel::MakeImages() {
  if (tabImages_) ImageList_Destroy(tabImages_);
  const int icon = Px(kGroupIconSize);
  tabImages_ = ImageList_Create(icon, icon, ILC_COLOR32, 1, 0);
  if (tabImages_) {
    GdiObject<HBITMAP> picture(MakeDib(DrawGroupIcon(icon)));
    ImageList_Add(tabImages_, picture.get(), nullptr);
  }
  TabCtrl_SetImageList(tabs_, tabImages_);
  // Shared: the panel destroys the list itself, after the control. The thumbnails are kept at
  // their 96-DPI size on disc and shown at the monitor's.
  HIMAGELIST old = thumbnails_;
  thumbnails_ = ImageList_Create(Px(kObjectThumbnailWidth), Px(kObjectThumbnailHeight), ILC_COLOR32, 8, 8);
  ListView_SetImageList(list_, thumbnails_, LVSIL_NORMAL);
  if (old) ImageList_Destroy(old);
  if (dragCursor_) DestroyCursor(dragCursor_);
  dragCursor_ = MakeDragCursor(win32::MetricForDpi(SM_CXCURSOR, dpi_));
}

void TemplatePanel::SetDpi(int dpi) {
  dpi_ = dpi;
  win32::SetMessageFont({tabs_, list_}, dpi_);
  MakeImages();
  LayOut();
  FillList();
}

void TemplatePanel::LoadGroups(const std::string& root) {
  root_ = root;
  TabCtrl_DeleteAllItems(tabs_);
  groups_ = ObjectTemplateGroups(root);
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<char*>(groups_[i].c_str());
    item.iImage = 0;
    TabCtrl_InsertItem(tabs_, static_cast<int>(i), &item);
  }
  if (!groups_.empty()) TabCtrl_SetCurSel(tabs_, 0);
  FillList();
}

void TemplatePanel::AddGroup(const std::string& name) {
  const int index = static_cast<int>(groups_.size());
  groups_.push_back(name);
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = const_cast<char*>(name.c_str());
  item.iImage = 0;
  TabCtrl_InsertItem(tabs_, index, &item);
  TabCtrl_SetCurSel(tabs_, index);
  FillList();
}

void TemplatePanel::RemoveSelectedGroup() {
  const int index = TabCtrl_GetCurSel(tabs_);
  if (index < 0 || index >= static_cast<int>(groups_.size())) return;
  TabCtrl_DeleteItem(tabs_, index);
  groups_.erase(groups_.begin() + index);
  if (!groups_.empty())
    TabCtrl_SetCurSel(tabs_, std::min(index, static_cast<int>(groups_.size()) - 1));
  FillList();
}

void TemplatePanel::RemoveItem(int index) { ListView_DeleteItem(list_, index); }

int TemplatePanel::GroupCount() const { return static_cast<int>(groups_.size()); }

std::string TemplatePanel::SelectedGroup() const {
  const int index = TabCtrl_GetCurSel(tabs_);
  return index >= 0 && index < static_cast<int>(groups_.size())
             ? groups_[static_cast<std::size_t>(index)]
             : std::string();
}

std::string TemplatePanel::GroupFolder() const {
  const std::string group = SelectedGroup();
  return group.empty() ? std::string() : root_ + "\\" + group;
}

int TemplatePanel::ItemCount() const { return ListView_GetItemCount(list_); }

std::string TemplatePanel::ItemCaption(int index) const {
  char text[MAX_PATH + 1] = {};
  ListView_GetItemText(list_, index, 0, text, static_cast<int>(sizeof(text)));
  return text;
}

int TemplatePanel::SelectedItem() const { return ListView_GetNextItem(list_, -1, LVNI_SELECTED); }

void TemplatePanel::FillList() {
  if (filling_) {
    refill_ = true;
    return;
  }
  filling_ = true;
  do {
    refill_ = false;
    FillOnce();
  } while (refill_);
  filling_ = false;
}

void TemplatePanel::FillOnce() {
  WaitCursor wait;
  SendMessageA(list_, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list_);
  ImageList_RemoveAll(thumbnails_);
  LayOut();
  const std::string folder = GroupFolder();
  if (!folder.empty()) {
    for (const std::string& name : ObjectTemplateNames(folder)) {
      // An existing thumbnail is trusted as it is; only a missing one is made.
      const std::string thumbnailPath = ObjectThumbnailPath(folder, name);
      const Bitmap thumbnail = FileExists(thumbnailPath)
                                   ? LoadObjectThumbnail(thumbnailPath)
                                   : MakeObjectThumbnail(*context_, folder, name);
      int image = I_IMAGENONE;
      if (!thumbnail.empty()) {
        GdiObject<HBITMAP> dib(MakeDib(dpi_ == kDesignDpi ? thumbnail
                                                          : SmoothScaled(thumbnail, Px(thumbnail.width()),
                                                                         Px(thumbnail.height()))));
        if (dib) image = ImageList_Add(thumbnails_, dib.get(), nullptr);
      }
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_IMAGE;
      item.iItem = ListView_GetItemCount(list_);
      item.pszText = const_cast<char*>(name.c_str());
      item.iImage = image < 0 ? I_IMAGENONE : image;
      ListView_InsertItem(list_, &item);
      if (refill_) break;  // the tab changed meanwhile
    }
  }
  SendMessageA(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
}

void TemplatePanel::LayOut() {
  RECT client;
  GetClientRect(hwnd(), &client);
  MoveWindow(tabs_, 0, 0, client.right, client.bottom, TRUE);
  // The one list sits on whichever tab is selected.
  RECT page = client;
  TabCtrl_AdjustRect(tabs_, FALSE, &page);
  MoveWindow(list_, page.left, page.top, std::max<int>(0, page.right - page.left),
             std::max<int>(0, page.bottom - page.top), TRUE);
}

void TemplatePanel::BeginDrag(int item) {
  if (item < 0 || item >= ItemCount()) return;
  ListView_SetItemState(list_, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  dragItem_ = item;
  SetCapture(hwnd());
  SetCursor(LoadCursor(nullptr, IDC_NO));
}

void TemplatePanel::DragTo(POINT client) {
  POINT screen = client;
  ClientToScreen(hwnd(), &screen);
  const bool accepted = events_.overTarget && events_.overTarget(screen);
  SetCursor(accepted && dragCursor_ ? dragCursor_ : LoadCursor(nullptr, IDC_NO));
}

void TemplatePanel::EndDrag(POINT client) {
  const int item = std::exchange(dragItem_, -1);
  if (GetCapture() == hwnd()) ReleaseCapture();
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  POINT screen = client;
  ClientToScreen(hwnd(), &screen);
  if (item < 0 || !events_.overTarget || !events_.overTarget(screen)) return;
  if (events_.dropped) events_.dropped(item, screen);
}

LRESULT TemplatePanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.hwndFrom == tabs_ && header.code == TCN_SELCHANGE) {
        FillList();
        return 0;
      }
      if (header.hwndFrom == list_ &&
          (header.code == LVN_BEGINDRAG || header.code == LVN_BEGINRDRAG)) {
        // Only the left button carries an item to the page.
        if (header.code == LVN_BEGINDRAG)
          BeginDrag(reinterpret_cast<const NMLISTVIEW*>(lParam)->iItem);
        return 0;
      }
      break;
    }
    case WM_MOUSEMOVE:
      if (dragging()) DragTo(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONUP:
      if (dragging()) EndDrag(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_CAPTURECHANGED:
      // Anything taking the mouse away (another window, a menu, Alt+Tab) ends the
      // drag unreleased.
      if (reinterpret_cast<HWND>(lParam) != hwnd()) dragItem_ = -1;
      return 0;
    case WM_CANCELMODE:
      if (dragging()) {
        dragItem_ = -1;
        ReleaseCapture();
      }
      return 0;
    default:
      break;
  }
  return Window::HandleMessage(message, wParam, lParam);
}

void TemplatePanel::Paint(HDC dc, const RECT& client) {
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace plexara
