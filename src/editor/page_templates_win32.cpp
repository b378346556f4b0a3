#include "editor/page_templates_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/page_template_categories.h"
#include "editor/page_thumbnail_win32.h"
#include "editor/template_names.h"
#include "editor/thumbnail_fit.h"
#include "platform/file_system_win32.h"
#include "platform/gdi_objects_win32.h"
#include "platform/display_dpi_win32.h"
#include "platform/modal_dialog_win32.h"
#include "platform/picture_draw_win32.h"
#include "platform/shell_seam.h"
#include "platform/wait_cursor_win32.h"
#include "storage/file_names.h"
#include "storage/picture.h"

namespace plexara {
namespace {

// One tab per category folder, in tab order.
enum : int { kTabs = 101, kList, kCountPanel, kCaptionPanel, kAdd, kRename, kDelete, kPreview };
// What the dialog's default is while a caption is edited: no control has this id, so Enter never
// reaches OK then.
constexpr int kNoDefault = 0x7FF0;

enum class Mode { Select, Manage };

std::string Join(const std::string& folder, std::string_view name) {
  return folder + "\\" + std::string(name);
}

bool PathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FolderExists(const std::string& path) { return win32::Win32FileSystem().FolderExists(path); }

// Creates the folder and whatever of its parents is missing.
bool MakeFolders(const std::string& folder) {
  if (folder.empty() || FolderExists(folder)) return true;
  const std::size_t slash = folder.find_last_of("\\/");
  if (slash != std::string::npos && slash > 0 && folder[slash - 1] != ':')
    MakeFolders(folder.substr(0, slash));
  return CreateDirectoryA(folder.c_str(), nullptr) != FALSE || FolderExists(folder);
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The templates of a category: every file of its folder (the Icons folder is not one), by name.
std::vector<std::string> TemplateNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(Join(folder, "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      names.emplace_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

// A thumbnail file as the list shows it: exactly 128 x 96, whatever size the file had.
Bitmap ThumbnailFromFile(const std::string& iconPath) {
  const Result<Picture> picture = Picture::LoadFromFile(iconPath);
  if (!picture.ok()) return {};
  const DecodedPicture& decoded = picture.value().decoded();
  if (decoded.frames.empty() || decoded.frames[0].bitmap.empty()) return {};
  const Bitmap& bitmap = decoded.frames[0].bitmap;
  if (bitmap.width() == kPageThumbnailWidth && bitmap.height() == kPageThumbnailHeight)
    return bitmap;
  MemoryCanvas canvas(32);
  if (!canvas.Resize(kPageThumbnailWidth, kPageThumbnailHeight)) return {};
  DrawBitmap(canvas.dc(), bitmap, RECT{0, 0, kPageThumbnailWidth, kPageThumbnailHeight},
             BitmapBlend::Opaque);
  GdiFlush();
  Bitmap scaled(kPageThumbnailWidth, kPageThumbnailHeight);
  for (int y = 0; y < kPageThumbnailHeight; ++y)
    std::memcpy(scaled.row(y), canvas.bits() + static_cast<std::size_t>(y) * canvas.stride(),
                static_cast<std::size_t>(kPageThumbnailWidth) * sizeof(Bgra));
  return scaled;
}

class PageTemplateDialog final : public win32::ModalDialog {
 public:
  PageTemplateDialog(StartupContext& context, Mode mode, int firstTab, const PageData* currentPage)
      : context_(context), mode_(mode), firstTab_(firstTab), currentPage_(currentPage) {}
  ~PageTemplateDialog() override {
    if (images_ != nullptr) ImageList_Destroy(images_);
  }
  const std::string& chosen() const { return chosen_; }

 private:
  HWND List() const { return Item(kList); }
  std::string Category() const {
    const int tab = std::max(0, TabCtrl_GetCurSel(Item(kTabs)));
    return std::string(
        kPageTemplateCategories[static_cast<std::size_t>(tab) % kPageTemplateCategories.size()]
            .folder);
  }
  std::string CategoryFolder() const {
    return Join(PageTemplateRoot(context_.exeFolder), Category());
  }
  int Selected() const { return ListView_GetNextItem(List(), -1, LVNI_SELECTED); }
  std::string ItemCaption(int index) const {
    char text[MAX_PATH] = {};
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    SendMessageA(List(), LVM_GETITEMTEXTA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    return text;
  }

  bool OnInit() override {
    HWND tabs = Item(kTabs);
    for (std::size_t i = 0; i < kPageTemplateCategories.size(); ++i) {
      const std::string caption(kPageTemplateCategories[i].folder);
      TCITEMA tab{};
      tab.mask = TCIF_TEXT;
      tab.pszText = const_cast<char*>(caption.c_str());
      SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&tab));
    }
    TabCtrl_SetCurSel(tabs, firstTab_);
    // Thumbnails are made at 96 DPI and shown at the monitor's density.
    scale_ = win32::WindowScale(hwnd());
    images_ = ImageList_Create(scale_.Px(kPageThumbnailWidth), scale_.Px(kPageThumbnailHeight), ILC_COLOR24, 8, 8);
    ListView_SetImageList(List(), images_, LVSIL_NORMAL);
    ListView_SetIconSpacing(List(), scale_.Px(kPageThumbnailWidth + 24), scale_.Px(kPageThumbnailHeight + 40));
    PlaceList();
    if (mode_ == Mode::Manage) AddHint(Item(kAdd), "Add Current Page To Template");
    Fill();
    return true;
  }

  // The one list lies over the display area of whichever tab is chosen.
  void PlaceList() {
    HWND tabs = Item(kTabs);
    RECT area{};
    GetWindowRect(tabs, &area);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    InflateRect(&area, -2, -2);
    SetWindowPos(List(), HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, 0);
  }

  void AddHint(HWND control, const char* text) {
    HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (tip == nullptr) return;
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<char*>(text);
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }

  // The list refilled from the chosen tab's folder; a template without a thumbnail gets one now.
  void Fill() {
    WaitCursor wait;
    HWND list = List();
    ListView_DeleteAllItems(list);
    ImageList_RemoveAll(images_);
    const std::string folder = CategoryFolder();
    const std::string icons = Join(folder, "Icons");
    const std::vector<std::string> names = TemplateNames(folder);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string iconPath = Join(icons, names[i]);
      if (!PathExists(iconPath)) {
        MakeFolders(icons);
        MakePageThumbnail(context_, Join(folder, names[i]), iconPath);
      }
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_IMAGE;
      item.iItem = static_cast<int>(i);
      item.pszText = const_cast<char*>(names[i].c_str());
      item.iImage = AddImage(ThumbnailFromFile(iconPath));
      SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    SetItemText(kCountPanel, std::to_string(names.size()));
    SetItemText(kCaptionPanel, Category());
    FollowSelection();
  }

  int AddImage(const Bitmap& drawn) {
    if (drawn.empty()) return I_IMAGENONE;
    const Bitmap thumbnail =
        scale_.Identity() ? drawn : SmoothScaled(drawn, scale_.Px(drawn.width()), scale_.Px(drawn.height()));
    const BITMAPINFO info = TopDownBitmapInfo(thumbnail.width(), thumbnail.height());
    void* bits = nullptr;
    GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) return I_IMAGENONE;
    std::memcpy(bits, thumbnail.data(),
                static_cast<std::size_t>(thumbnail.width()) * thumbnail.height() * sizeof(Bgra));
    const int index = ImageList_Add(images_, bitmap.get(), nullptr);
    return index < 0 ? I_IMAGENONE : index;
  }

  void FollowSelection() const {
    const bool selected = Selected() >= 0;
    for (const int id : {kPreview, kRename, kDelete}) {
      if (HWND button = Item(id)) EnableWindow(button, selected);
    }
    if (mode_ == Mode::Select) EnableWindow(Item(IDOK), selected);
  }

  void Accept() {
    const int index = Selected();
    if (index < 0) return;
    chosen_ = Join(CategoryFolder(), ItemCaption(index));
    End(IDOK);
  }

  void AddCurrentPage() {
    if (currentPage_ == nullptr) return;
    if (!AskYesNo(CurrentMessageBoxes(), "Add current page as a template, continue?", "Confirm",
                  MessageIcon::Question, hwnd())) {
      return;
    }
    const std::string folder = CategoryFolder();
    MakeFolders(folder);
    const std::string name = FirstFreeNumberedName(
        "", [&](const std::string& candidate) { return PathExists(Join(folder, candidate)); });
    if (!SavePageFile(Join(folder, name), *currentPage_)) return;
    // Made now rather than when the list is filled: a thumbnail left behind by a template of the
    // same name that was removed by hand would otherwise stand for this one.
    const std::string icons = Join(folder, "Icons");
    MakeFolders(icons);
    MakePageThumbnail(context_, Join(folder, name), Join(icons, name));
    Fill();
  }

  void DeleteSelected() {
    const int index = Selected();
    if (index < 0) return;
    if (!AskYesNo(CurrentMessageBoxes(), "Delete selected item, continue?", "Confirm",
                  MessageIcon::Question, hwnd()))
      return;
    const std::string folder = CategoryFolder();
    const std::string name = ItemCaption(index);
    DeleteFileA(Join(folder, name).c_str());
    DeleteFileA(Join(Join(folder, "Icons"), name).c_str());
    Fill();
  }

  void PreviewSelected() {
    const int index = Selected();
    if (index < 0) return;
    PageData page;
    if (!LoadPageFile(Join(CategoryFolder(), ItemCaption(index)), page)) return;
    ShowPagePreview(hwnd(), context_, std::move(page));
  }

  void StartRename() {
    const int index = Selected();
    if (index < 0) return;
    SetFocus(List());
    SendMessageA(List(), LVM_EDITLABELA, static_cast<WPARAM>(index), 0);
  }

  // The template file and its thumbnail take the caption typed; false keeps the old caption.
  bool Rename(int index, const std::string& newName) {
    const std::string oldName = ItemCaption(index);
    if (newName == oldName) return false;
    const std::string folder = CategoryFolder();
    // A caption that is no plain file name would move the template out of its category, or name
    // a file the platform refuses or changes.
    if (const std::optional<std::string> refusal = FileNameRefusal(newName, "template name")) {
      ShowInformationBox(CurrentMessageBoxes(), *refusal, "Information", hwnd());
      return false;
    }
    if (!MoveFileA(Join(folder, oldName).c_str(), Join(folder, newName).c_str())) {
      CurrentMessageBoxes().Show(
          {"Rename failed.", "Error", MessageButtons::Ok, MessageIcon::Error, hwnd()});
      return false;
    }
    const std::string icons = Join(folder, "Icons");
    DeleteFileA(Join(icons, newName).c_str());
    MoveFileA(Join(icons, oldName).c_str(), Join(icons, newName).c_str());
    return true;
  }

  void EditingCaption(bool editing) {
    editing_ = editing;
    SendMessageA(hwnd(), DM_SETDEFID, editing ? kNoDefault : IDOK, 0);
  }

  bool OnCommand(int id, int) override {
    switch (id) {
      case IDOK:
        if (editing_) {
          SetFocus(List());  // ends the caption edit, which keeps what was typed
        } else if (mode_ == Mode::Select) {
          Accept();
        } else {
          End(IDOK);
        }
        return true;
      case kNoDefault:
        return true;
      case kAdd:
        AddCurrentPage();
        return true;
      case kRename:
        StartRename();
        return true;
      case kDelete:
        DeleteSelected();
        return true;
      case kPreview:
        PreviewSelected();
        return true;
      default:
        return false;
    }
  }

  LRESULT OnNotify(const NMHDR& header) override {
    if (header.idFrom == kTabs && header.code == TCN_SELCHANGE) {
      Fill();
      return 0;
    }
    if (header.idFrom != kList) return 0;
    switch (header.code) {
      case LVN_ITEMCHANGED:
        FollowSelection();
        return 0;
      case NM_DBLCLK:
        if (mode_ == Mode::Select) Accept();
        return 0;
      case LVN_BEGINLABELEDITA:
      case LVN_BEGINLABELEDITW:
        if (mode_ != Mode::Manage) return TRUE;
        EditingCaption(true);
        return FALSE;
      case LVN_ENDLABELEDITA: {
        EditingCaption(false);
        const auto& info = reinterpret_cast<const NMLVDISPINFOA&>(header);
        if (info.item.pszText == nullptr) return FALSE;
        return Rename(info.item.iItem, info.item.pszText) ? TRUE : FALSE;
      }
      case LVN_ENDLABELEDITW: {
        EditingCaption(false);
        const auto& info = reinterpret_cast<const NMLVDISPINFOW&>(header);
        if (info.item.pszText == nullptr) return FALSE;
        char text[MAX_PATH] = {};
        WideCharToMultiByte(CP_ACP, 0, info.item.pszText, -1, text, MAX_PATH, nullptr, nullptr);
        return Rename(info.item.iItem, text) ? TRUE : FALSE;
      }
      default:
        return 0;
    }
  }

  StartupContext& context_;
  Mode mode_;
  int firstTab_;
  const PageData* currentPage_;
  HIMAGELIST images_ = nullptr;
  DisplayScale scale_;
  bool editing_ = false;
  std::string chosen_;
};

win32::DialogTemplate Layout(Mode mode) {
  constexpr int kWidth = 400, kTabsHeight = 190, kRowTop = 7 + kTabsHeight + 6,
                kHeight = kRowTop + 14 + 7;
  constexpr int kButtonWidth = 50, kGap = 4;
  win32::DialogTemplate layout("Page Templates", kWidth, kHeight);
  layout.Add(WC_TABCONTROLA, "", kTabs, 7, 7, kWidth - 14, kTabsHeight,
             WS_TABSTOP | WS_CLIPSIBLINGS);
  const DWORD listStyle = LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE |
                          LVS_SHAREIMAGELISTS | WS_BORDER | WS_TABSTOP |
                          (mode == Mode::Manage ? LVS_EDITLABELS : 0);
  layout.Add(WC_LISTVIEWA, "", kList, 11, 22, kWidth - 22, kTabsHeight - 19, listStyle);
  layout.Add("STATIC", "", kCountPanel, 7, kRowTop + 1, 30, 12,
             SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN);
  layout.Add("STATIC", "", kCaptionPanel, 40, kRowTop + 1, 80, 12,
             SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN | SS_ENDELLIPSIS);
  struct Button {
    const char* text;
    int id;
  };
  std::vector<Button> buttons;
  if (mode == Mode::Manage) buttons = {{"&Add", kAdd}, {"&Rename", kRename}, {"&Delete", kDelete}};
  buttons.push_back({"&Preview...", kPreview});
  buttons.push_back({"&OK", IDOK});
  if (mode == Mode::Select) buttons.push_back({"&Cancel", IDCANCEL});
  int x = kWidth - 7 - static_cast<int>(buttons.size()) * (kButtonWidth + kGap) + kGap;
  for (const Button& button : buttons) {
    const DWORD style = WS_TABSTOP | (button.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    layout.Add("BUTTON", button.text, button.id, x, kRowTop, kButtonWidth, 14, style);
    x += kButtonWidth + kGap;
  }
  return layout;
}

}  // namespace

std::string ChoosePageTemplate(HWND owner, StartupContext& context, int pageKind) {
  PageTemplateDialog dialog(context, Mode::Select, static_cast<int>(PageTemplateTab(pageKind)),
                            nullptr);
  if (dialog.Run(owner, Layout(Mode::Select)) != IDOK) return {};
  return dialog.chosen();
}

void ShowPageTemplateManager(HWND owner, StartupContext& context, const PageData& currentPage) {
  PageTemplateDialog dialog(context, Mode::Manage, 0, &currentPage);
  dialog.Run(owner, Layout(Mode::Manage));
}

void GeneratePageThumbnails(StartupContext& context, const std::string& categoryFolder) {
  const std::vector<std::string> names = TemplateNames(categoryFolder);
  if (names.empty()) return;
  const std::string icons = Join(categoryFolder, "Icons");
  MakeFolders(icons);
  for (const std::string& name : names)
    MakePageThumbnail(context, Join(categoryFolder, name), Join(icons, name));
}

std::string PageTemplateRoot(const std::string& editorFolder) {
  return editorFolder + "\\Templates\\Pages";
}

}  // namespace plexara
