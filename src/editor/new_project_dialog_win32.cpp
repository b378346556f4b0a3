#include "editor/new_project_dialog_win32.h"

#include <commctrl.h>

#include <string>

#include "editor/create_folder_dialog_win32.h"
#include "editor/editor_icons_win32.h"
#include "editor/page_templates_win32.h"
#include "editor/project_lifecycle.h"
#include "platform/display_dpi_win32.h"
#include "platform/modal_dialog_win32.h"
#include "platform/shell_seam.h"
#include "player/action_shell.h"
#include "properties/folder_picker_win32.h"

namespace plexara {
namespace {

// Each row's controls are numbered from these bases plus the row's index.
enum : int {
  kRowIcon = 200,
  kKindBox = 210,
  kBlankBox = 220,
  kTemplateButton = 230,
  kTemplatePanel = 240,
  kSubPagesIcon = 250,
  kSubPagesBox,
  kNote,
  kFolderGroup,
  kFolderField,
  kSelectFolder,
  kCreateFolder,
};

constexpr int kRowCount = static_cast<int>(kNewProjectRows.size());
constexpr std::string_view kNewFolderName = "New Project";
constexpr char kSubPagesNote[] =
    "Note: You can press Add Page BUTTON to create sub pages (and other pages) after the project "
    "created.";
constexpr char kFolderGroupCaption[] =
    "CD-ROM Base folder (All the files and sub folders in it will be burned to CD)";

// The name a template is listed under: the last part of its path.
std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

class NewProjectDialog final : public win32::ModalDialog {
 public:
  NewProjectDialog(StartupContext& context, EditorFiles& files, NewProjectForm& form)
      : context_(context), files_(files), form_(form) {}

 private:
  bool OnInit() override {
    SetItemText(kFolderField, form_.folder);
    for (int row = 0; row < kRowCount; ++row) {
      const NewProjectRowState& state = form_.row(static_cast<std::size_t>(row));
      CheckDlgButton(hwnd(), kKindBox + row, state.included ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(hwnd(), kBlankBox + row, state.blank ? BST_CHECKED : BST_UNCHECKED);
      SetItemText(kTemplatePanel + row, FileNameOf(state.templatePath));
      if (!kNewProjectRows[static_cast<std::size_t>(row)].canBeLeftOut)
        EnableWindow(Item(kKindBox + row), FALSE);
      EnableRow(row);
    }
    EnableWindow(Item(kSubPagesBox), FALSE);
    return true;
  }

  void EnableRow(int row) const {
    const BOOL included = form_.row(static_cast<std::size_t>(row)).included ? TRUE : FALSE;
    EnableWindow(Item(kBlankBox + row), included);
    EnableWindow(Item(kTemplateButton + row), included);
  }

  bool Ticked(int id) const { return IsDlgButtonChecked(hwnd(), id) == BST_CHECKED; }

  bool OnCommand(int id, int code) override {
    if (id == IDOK) {
      Accept();
      return true;
    }
    if (code != BN_CLICKED) return false;
    if (id >= kKindBox && id < kKindBox + kRowCount) {
      form_.SetIncluded(static_cast<std::size_t>(id - kKindBox), Ticked(id));
      EnableRow(id - kKindBox);
    } else if (id >= kBlankBox && id < kBlankBox + kRowCount) {
      form_.SetBlank(static_cast<std::size_t>(id - kBlankBox), Ticked(id));
    } else if (id >= kTemplateButton && id < kTemplateButton + kRowCount) {
      SelectTemplate(id - kTemplateButton);
    } else if (id == kSelectFolder) {
      std::string folder(TrimmedText(ItemText(kFolderField)));
      if (PickDiscFolder(hwnd(), folder))
        SetItemText(kFolderField, WithoutTrailingBackslash(folder));
    } else if (id == kCreateFolder) {
      std::string location, name;
      if (ShowCreateFolderDialog(hwnd(), std::string(kNewFolderName), location, name)) {
        SetItemText(kFolderField, location + "\\" + name);
      }
    } else {
      return false;
    }
    return true;
  }

  void SelectTemplate(int row) {
    const auto index = static_cast<std::size_t>(row);
    std::string path =
        ChoosePageTemplate(hwnd(), context_, static_cast<int>(kNewProjectRows[index].kind));
    if (path.empty()) return;
    SetItemText(kTemplatePanel + row, FileNameOf(path));
    form_.ChooseTemplate(index, std::move(path));
    CheckDlgButton(hwnd(), kBlankBox + row, BST_UNCHECKED);
  }

  void Accept() {
    form_.folder = ItemText(kFolderField);
    const NewProjectCheck check = CheckNewProject(form_, files_);
    switch (check.outcome) {
      case NewProjectCheck::Outcome::Create:
        End(IDOK);
        break;
      case NewProjectCheck::Outcome::AskOverwrite:
        if (AskYesNo(CurrentMessageBoxes(), check.message, kNewProjectConfirmCaption,
                     MessageIcon::Question, hwnd())) {
          End(IDOK);
        }
        break;
      case NewProjectCheck::Outcome::Inform: {
        ShowInformationBox(CurrentMessageBoxes(), check.message, kNewProjectInformationCaption,
                           hwnd());
        const int focus = check.focus == NewProjectCheck::Focus::TemplateButton
                              ? kTemplateButton + static_cast<int>(check.row)
                              : kFolderField;
        SendMessageA(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(focus)), TRUE);
        break;
      }
    }
  }

  bool OnMessage(UINT message, WPARAM, LPARAM lParam, INT_PTR& result) override {
    if (message != WM_DRAWITEM) return false;
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    int kind = 0;
    if (item.CtlID >= kRowIcon && item.CtlID < static_cast<UINT>(kRowIcon + kRowCount)) {
      kind = static_cast<int>(kNewProjectRows[item.CtlID - kRowIcon].kind);
    } else if (item.CtlID == kSubPagesIcon) {
      kind = static_cast<int>(PageKind::SubPage);
    } else {
      return false;
    }
    // The tab's icon for the kind, centred in its cell.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const int size = MulDiv(kSmallIconDesignSize, win32::WindowDpi(hwnd()), kDesignDpi);
    const int x = (item.rcItem.left + item.rcItem.right - size) / 2;
    const int y = (item.rcItem.top + item.rcItem.bottom - size) / 2;
    ImageList_Draw(PageKindImages(size), kind, item.hDC, x, y, ILD_TRANSPARENT);
    result = TRUE;
    return true;
  }

  StartupContext& context_;
  EditorFiles& files_;
  NewProjectForm& form_;
};

// Dialog units: the rows, the note on sub pages, the folder group, then OK and Cancel.
win32::DialogTemplate Layout() {
  constexpr int kMargin = 7, kRowPitch = 18, kRight = 340;
  win32::DialogTemplate layout(std::string(kNewProjectCaption), kRight + kMargin, 219);
  const auto icon = [&](int id, int top) {
    layout.Add("STATIC", "", id, kMargin, top, 12, 12, SS_OWNERDRAW);
  };
  for (int row = 0; row < kRowCount; ++row) {
    const int top = kMargin + row * kRowPitch;
    const std::string caption(
        PageKindName(static_cast<int>(kNewProjectRows[static_cast<std::size_t>(row)].kind)));
    icon(kRowIcon + row, top + 1);
    layout.Add("BUTTON", caption, kKindBox + row, 23, top + 2, 80, 10,
               BS_AUTOCHECKBOX | WS_TABSTOP);
    layout.Add("BUTTON", "Blank Page", kBlankBox + row, 108, top + 2, 54, 10,
               BS_AUTOCHECKBOX | WS_TABSTOP);
    layout.Add("BUTTON", "Select Template...", kTemplateButton + row, 166, top, 72, 14,
               BS_PUSHBUTTON | WS_TABSTOP);
    layout.Add("STATIC", "", kTemplatePanel + row, 243, top, kRight - 243, 14,
               SS_LEFT | SS_CENTERIMAGE | SS_ENDELLIPSIS | SS_SUNKEN);
  }
  const int noteTop = kMargin + kRowCount * kRowPitch;
  icon(kSubPagesIcon, noteTop + 1);
  layout.Add("BUTTON", "Sub Pages", kSubPagesBox, 23, noteTop + 2, 80, 10, BS_AUTOCHECKBOX);
  layout.Add("STATIC", kSubPagesNote, kNote, 108, noteTop + 1, kRight - 108, 18, SS_LEFT);
  const int groupTop = noteTop + 26;
  layout.Add("BUTTON", kFolderGroupCaption, kFolderGroup, kMargin, groupTop, kRight - kMargin, 50,
             BS_GROUPBOX);
  layout.Add("EDIT", "", kFolderField, kMargin + 8, groupTop + 13, kRight - kMargin - 16, 13,
             WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL);
  layout.Add("BUTTON", "Select Folder...", kSelectFolder, kMargin + 8, groupTop + 31, 72, 14,
             BS_PUSHBUTTON | WS_TABSTOP);
  layout.Add("BUTTON", "Create New Folder...", kCreateFolder, kMargin + 86, groupTop + 31, 80, 14,
             BS_PUSHBUTTON | WS_TABSTOP);
  layout.AddOkCancel(kRight, groupTop + 57, 50, 14);
  return layout;
}

}  // namespace

bool RunNewProjectDialog(HWND owner, StartupContext& context, EditorFiles& files,
                         NewProjectForm& form) {
  NewProjectForm edited = form;
  NewProjectDialog dialog(context, files, edited);
  if (dialog.Run(owner, Layout()) != IDOK) return false;
  form = std::move(edited);
  return true;
}

}  // namespace plexara
