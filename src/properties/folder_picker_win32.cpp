#include "properties/folder_picker_win32.h"

#include <memory>

#include "platform/file_system_win32.h"
#include "platform/modal_dialog_win32.h"
#include "properties/relative_to_disc.h"
#include "properties/shell_folder_tree_win32.h"
#include "storage/ascii_case.h"

namespace plexara {
namespace {

enum : int { kLabel = 101, kTree };

constexpr std::string_view kSourceFolder = "AutoRunSource";

std::string Join(const std::string& folder, const std::string& name) {
  return !folder.empty() && folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

// A bare drive gets its backslash; any other trailing backslash goes.
std::string NormalFolder(std::string path) {
  if (path.size() == 2 && path[1] == ':') return path + "\\";
  while (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

bool FolderExists(const std::string& path) { return win32::Win32FileSystem().FolderExists(path); }

struct PickerSetup {
  std::string label;
  std::string discFolder;  // empty: the tree is rooted at the desktop
  std::string current;     // absolute, normal; empty for none
};

class FolderPickerDialog final : public win32::ModalDialog {
 public:
  explicit FolderPickerDialog(const PickerSetup& setup) : setup_(setup) {}
  const std::string& chosen() const { return chosen_; }

 protected:
  bool OnInit() override {
    SetItemText(kLabel, setup_.label);
    tree_ = std::make_unique<ShellFolderTree>(Item(kTree));
    ShellFolderTree::Root root;
    if (!setup_.discFolder.empty()) {
      // The disc folder's own source folder is the editor's business, never a place for content.
      root = {setup_.discFolder, "CD-ROM base - [" + setup_.discFolder + "]",
              std::string(kSourceFolder)};
    }
    tree_->Fill(root);
    tree_->Reveal(setup_.current);
    UpdateOk();
    SetFocus(Item(kTree));
    return false;
  }

  LRESULT OnNotify(const NMHDR& header) override {
    if (header.idFrom == kTree && tree_ && tree_->Notified(header)) UpdateOk();
    return 0;
  }

  bool OnCommand(int id, int) override {
    if (id != IDOK) return false;
    const std::string path = tree_->SelectedPath();
    if (path.empty() || !FolderExists(path)) return true;
    if (!setup_.discFolder.empty()) {
      if (SameTextIgnoringCase(RelativeToDisc(setup_.discFolder, path),
                               "\\" + std::string(kSourceFolder))) {
        MessageBoxA(
            hwnd(),
            "You can not select the \"AutoRunSource\" folder, it includes auto run source files.",
            "Information", MB_OK | MB_ICONINFORMATION);
        return true;
      }
    }
    chosen_ = path;
    End(IDOK);
    return true;
  }

 private:
  void UpdateOk() const {
    const std::string path = tree_ ? tree_->SelectedPath() : std::string();
    EnableWindow(Item(IDOK), !path.empty() && FolderExists(path));
  }

  const PickerSetup& setup_;
  std::unique_ptr<ShellFolderTree> tree_;
  std::string chosen_;
};

win32::DialogTemplate Layout() {
  win32::DialogTemplate layout("Select Folder", 230, 236);
  layout.Add("STATIC", "", kLabel, 8, 7, 214, 10, SS_LEFT | SS_NOPREFIX);
  layout.Add(
      WC_TREEVIEWA, "", kTree, 8, 20, 214, 188,
      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP);
  layout.Add("BUTTON", "&OK", IDOK, 116, 216, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP);
  layout.Add("BUTTON", "Cancel", IDCANCEL, 172, 216, 50, 14, BS_PUSHBUTTON | WS_TABSTOP);
  return layout;
}

std::string RunPicker(HWND owner, const PickerSetup& setup) {
  FolderPickerDialog dialog(setup);
  return dialog.Run(owner, Layout()) == IDOK ? dialog.chosen() : std::string();
}

}  // namespace

bool PickDiscFolder(HWND owner, std::string& folder) {
  const std::string current = folder.empty() ? std::string() : NormalFolder(folder);
  const std::string chosen = RunPicker(owner, {"Select CD-ROM base folder", "", current});
  if (chosen.empty()) return false;
  folder = chosen;
  return true;
}

bool PickFolder(HWND owner, const std::string& discFolder, const std::string& label,
                std::string& value) {
  std::string current;
  if (!value.empty()) {
    const std::string full = NormalFolder(
        value == "\\" ? discFolder : Join(discFolder, value.substr(value[0] == '\\' ? 1 : 0)));
    if (FolderExists(full) && !RelativeToDisc(discFolder, full).empty()) current = full;
  }
  const std::string chosen =
      RunPicker(owner, {label.empty() ? "Select folder:" : label, discFolder, current});
  if (chosen.empty()) return false;
  const std::string relative = RelativeToDisc(discFolder, chosen);
  if (relative.empty() || relative == value) return false;
  value = relative;
  return true;
}

bool PickFolderIntoField(HWND dialog, int field, const std::string& discFolder) {
  std::string value = win32::ControlText(GetDlgItem(dialog, field));
  if (!PickFolder(dialog, discFolder, "", value)) return false;
  SetDlgItemTextA(dialog, field, value.c_str());
  return true;
}

}  // namespace plexara
