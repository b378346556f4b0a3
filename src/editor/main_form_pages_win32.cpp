// The page commands of the main window: Add Page (blank, from a template or a copy of the current
// page), Delete Page, Load From Template, Preview Page and the page template manager. New and
// changed pages reach the project folder only at the next save; until then they live in their temp
// copies like every other modified page.
#include "editor/main_form_win32.h"
// After the windows.h that the main window's header brings in.
#include <commctrl.h>

#include <string>
#include <utility>

#include "editor/editor_icons_win32.h"
#include "editor/new_page_dialog_win32.h"
#include "editor/page_creation.h"
#include "editor/page_references.h"
#include "editor/page_templates_win32.h"
#include "editor/page_thumbnail_win32.h"
#include "editor/project_lifecycle.h"
#include "platform/shell_seam.h"
#include "player/cursor_table_win32.h"
#include "storage/byte_stream.h"
#include "storage/page_file.h"

namespace plexara {
namespace {

// The page as the page codec writes and reads it: what a copy of a live page holds (names kept,
// editor-only state such as the selection dropped). False when either step failed; the codec has
// reported it.
bool CopyThroughCodec(const PageData& source, PageData& copy) {
  MemoryOutStream out;
  if (!WritePage(out, source)) return false;
  MemoryInStream in(out.bytes());
  return ReadPage(in, copy);
}

}  // namespace

void TMainForm::AddPage() {
  if (!workingPage_ || !CommitPendingEdit()) return;
  const std::optional<NewPageChoice> choice = ShowNewPageDialog(hwnd(), document_.pages);
  if (!choice) return;
  PageData page;  // a blank page has the page window's defaults
  switch (choice->source) {
    case NewPageSource::Blank:
      break;
    case NewPageSource::Template: {
      const std::string path = ChoosePageTemplate(hwnd(), context_, choice->kind);
      // A template that does not load adds nothing rather than a page half read.
      if (path.empty() || !LoadPageTemplate(path, page)) return;
      break;
    }
    case NewPageSource::Duplicate:
      if (!CopyThroughCodec(workingPage_->page(), page)) return;
      break;
  }
  const std::string name = NewPageName(document_.pages, PageKindName(choice->kind));
  const SIZE area = DesignAreaSize();
  if (!AppendNewPage(document_, std::move(page), choice->kind, name, area.cx, area.cy,
                     context_.exeFolder))
    return;
  const int index = static_cast<int>(document_.pages.size()) - 1;
  TCITEMA tab{};
  tab.mask = TCIF_TEXT | TCIF_IMAGE;
  tab.pszText = const_cast<char*>(name.c_str());
  tab.iImage = choice->kind < kPageKindIconCount ? choice->kind : -1;
  switching_ = true;
  TabCtrl_InsertItem(tabs_, index, &tab);
  TabCtrl_SetCurSel(tabs_, index);
  switching_ = false;
  SwitchToPage();
  MarkModified(true);
}

void TMainForm::DeletePage() {
  if (!workingPage_ || !CommitPendingEdit()) return;
  const int index = TabCtrl_GetCurSel(tabs_);
  if (index < 0 || static_cast<std::size_t>(index) >= document_.pages.size()) return;
  const TAutoFormInfo entry = document_.pages[static_cast<std::size_t>(index)];
  if (entry.kind == static_cast<std::uint8_t>(PageKind::MainPage)) {
    ShowInformationBox(CurrentMessageBoxes(), "Main page can not be deleted.", "Information",
                       hwnd());
    return;
  }
  if (!AskYesNo(CurrentMessageBoxes(), "Delete \"" + entry.name + "\" page. Continue? ", "Confirm",
                MessageIcon::Information, hwnd())) {
    return;
  }
  MarkModified(true);
  // The working page holds the page going away: the switch below must not park it again.
  document_.currentPage = -1;
  MovePageToDeleted(document_, static_cast<std::size_t>(index));
  DeleteFileA(TempCopyPath(context_.exeFolder, entry.name).c_str());
  switching_ = true;
  TabCtrl_DeleteItem(tabs_, index);
  const int count = TabCtrl_GetItemCount(tabs_);
  if (count > 0) TabCtrl_SetCurSel(tabs_, index < count ? index : 0);
  switching_ = false;
  if (document_.pages.empty()) {
    // Only a project without a Main Page can lose its last page; nothing is left to show.
    designWindow_.SetWorkingPage(nullptr);
    ShowWindow(designWindow_.hwnd(), SW_HIDE);
    workingPage_.reset();
    RebuildObjectSelector();
    return;
  }
  SwitchToPage();
}

void TMainForm::LoadPageFromTemplate() {
  if (!workingPage_ || !CommitPendingEdit()) return;
  const PageData& current = workingPage_->page();
  const std::uint8_t kind = current.pageKind;
  const std::string name = current.pageName;
  const std::string caption = current.caption;
  const std::string path = ChoosePageTemplate(hwnd(), context_, kind);
  if (path.empty()) return;
  PageData page;
  // A template that does not load leaves the page as it was.
  if (!LoadPageTemplate(path, page)) return;
  page.pageKind = kind;
  page.pageName = name;
  page.caption = caption;
  const SIZE area = DesignAreaSize();
  page.left = CentredOffset(area.cx, page.width);
  page.top = CentredOffset(area.cy, page.height);
  workingPage_->SetPage(std::move(page));
  MarkModified(true);
  // Parks the new content in the temp copy and loads it from there, window and surface anew.
  // When the copy cannot be written the new content stays on screen, modified, as it is.
  if (!SwitchToPage()) PresentWorkingPage();
}

void TMainForm::SetTabCaption(int index, const std::string& text) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(text.c_str());
  TabCtrl_SetItem(tabs_, index, &item);
  // The tab control narrows the tab but leaves the end of a longer caption on the strip: the strip
  // (not the page area, which the design area covers) is painted again.
  RECT strip{};
  GetClientRect(tabs_, &strip);
  RECT display = strip;
  TabCtrl_AdjustRect(tabs_, FALSE, &display);
  strip.bottom = display.top;
  InvalidateRect(tabs_, &strip, TRUE);
}

int TMainForm::RenameReferencesToPage(const std::string& oldName, const std::string& newName) {
  int count = RenamePageReferences(workingPage_->page(), oldName, newName);
  count += RenameTabSheetEntries(document_.settings.tabSheetList, oldName, newName);
  const SIZE area = DesignAreaSize();
  for (std::size_t i = 0; i < document_.pages.size(); ++i) {
    if (static_cast<int>(i) == document_.currentPage) continue;
    TAutoFormInfo& entry = document_.pages[i];
    // Where a tab change would read the page from: its temp copy, else its file in the project.
    const std::string path = entry.pageModified ? TempCopyPath(context_.exeFolder, entry.name)
                                                : PageFilePath(document_.projectFolder, entry.name);
    PageData page;
    if (!LoadPageFile(path, page)) continue;  // the codec has reported it
    const int found = RenamePageReferences(page, oldName, newName);
    if (found == 0) continue;
    if (!entry.pageModified) {
      // As a tab change centres a page read from the project folder.
      page.left = CentredOffset(area.cx, page.width);
      page.top = CentredOffset(area.cy, page.height);
    }
    // The change waits in the temp copy for the next save, like any other edit of the page.
    if (!SavePageFile(TempCopyPath(context_.exeFolder, entry.name), page)) continue;
    entry.pageModified = true;
    count += found;
  }
  return count;
}

void TMainForm::PreviewPage() {
  if (!workingPage_ || !CommitPendingEdit()) return;
  PageData page;
  if (!CopyThroughCodec(workingPage_->page(), page)) return;
  page.pageName = workingPage_->page().pageName;
  if (page.pageKind == static_cast<std::uint8_t>(PageKind::ScreenBackground)) {
    // As the player shows it: the whole screen, without a frame.
    page.borderStyle = 0;
    page.windowState = 2;
  }
  // Cursor files are loaded again, so the preview shows them as they are now.
  ClearCursorTable();
  ShowPagePreview(hwnd(), context_, std::move(page));
}

void TMainForm::ManagePageTemplates() {
  if (!workingPage_ || !CommitPendingEdit()) return;
  ShowPageTemplateManager(hwnd(), context_, workingPage_->page());
}

}  // namespace plexara
