#include "editor/create_folder_dialog_win32.h"

#include <memory>
#include <optional>
#include <utility>

#include "editor/project_lifecycle.h"
#include "platform/file_system_win32.h"
#include "platform/modal_dialog_win32.h"
#include "platform/shell_seam.h"
#include "player/action_shell.h"
#include "properties/shell_folder_tree_win32.h"
#include "storage/file_names.h"

namespace plexara {
namespace {

enum : int { kLocationLabel = 101, kTree, kNameLabel, kName };

bool IsFolder(const std::string& path) { return win32::Win32FileSystem().FolderExists(path); }

class CreateFolderDialog final : public win32::ModalDialog {
 public:
  CreateFolderDialog(std::string initialName, std::string initialLocation)
      : name_(std::move(initialName)), location_(std::move(initialLocation)) {}
  const std::string& location() const { return location_; }
  const std::string& name() const { return name_; }

 protected:
  bool OnInit() override {
    tree_ = std::make_unique<ShellFolderTree>(Item(kTree));
    tree_->Fill({});
    tree_->Reveal(location_);
    SendMessageA(Item(kName), EM_LIMITTEXT, MAX_PATH, 0);
    SetItemText(kName, name_);
    UpdateOk();
    // The tree first, so the folder the new one goes into shows as selected.
    SetFocus(Item(kTree));
    return false;
  }

  LRESULT OnNotify(const NMHDR& header) override {
    if (header.idFrom == kTree && tree_ && tree_->Notified(header)) UpdateOk();
    return 0;
  }

  bool OnCommand(int id, int code) override {
    if (id == kName && code == EN_CHANGE) {
      UpdateOk();
      return true;
    }
    if (id != IDOK) return false;
    const std::string location = tree_->SelectedPath();
    const std::string name(TrimmedText(ItemText(kName)));
    if (name.empty() || !IsFolder(location)) return true;
    // A name must make one folder right inside the location, never a path that leads elsewhere
    // or a name the platform refuses or changes.
    if (const std::optional<std::string> refusal = FileNameRefusal(name, "folder name")) {
      ShowInformationBox(CurrentMessageBoxes(), *refusal, "Information", hwnd());
      SetFocus(Item(kName));
      return true;
    }
    const std::string base = WithoutTrailingBackslash(location);
    const std::string path = base + "\\" + name;
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
      ShowInformationBox(CurrentMessageBoxes(), "The folder already exists.", "Information",
                         hwnd());
      return true;
    }
    if (!CreateDirectoryA(path.c_str(), nullptr)) {
      CurrentMessageBoxes().Show(
          {"An error occurred.", "Error", MessageButtons::Ok, MessageIcon::Error, hwnd()});
      return true;
    }
    location_ = base;
    name_ = name;
    End(IDOK);
    return true;
  }

 private:
  void UpdateOk() const {
    const bool named = !TrimmedText(ItemText(kName)).empty();
    EnableWindow(Item(IDOK), named && tree_ && IsFolder(tree_->SelectedPath()));
  }

  std::string name_;
  std::string location_;
  std::unique_ptr<ShellFolderTree> tree_;
};

win32::DialogTemplate Layout() {
  win32::DialogTemplate layout(kCreateFolderCaption, 230, 246);
  layout.Add("STATIC", "Folder Location", kLocationLabel, 8, 7, 214, 9, SS_LEFT | SS_NOPREFIX);
  layout.Add(
      WC_TREEVIEWA, "", kTree, 8, 18, 214, 180,
      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP);
  layout.Add("STATIC", "Folder Name: ", kNameLabel, 8, 208, 50, 9, SS_LEFT | SS_NOPREFIX);
  layout.Add("EDIT", "", kName, 60, 206, 162, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
  layout.AddOkCancel(222, 226, 50, 14);
  return layout;
}

}  // namespace

bool ShowCreateFolderDialog(HWND owner, const std::string& initialName, std::string& location,
                            std::string& name) {
  CreateFolderDialog dialog(initialName, location);
  if (dialog.Run(owner, Layout()) != IDOK) return false;
  location = dialog.location();
  name = dialog.name();
  return true;
}

}  // namespace plexara
