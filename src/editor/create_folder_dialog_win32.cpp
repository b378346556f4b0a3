#include "editor/create_folder_dialog_win32.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "editor/project_lifecycle.h"
#include "platform/modal_dialog_win32.h"
#include "platform/shell_seam.h"
#include "player/action_shell.h"
#include "storage/packed_tree.h"

namespace plexara {
namespace {

enum : int { kLocationLabel = 101, kTree, kNameLabel, kName };

struct PidlFree {
  void operator()(ITEMIDLIST* pidl) const { CoTaskMemFree(pidl); }
};
using Pidl = std::unique_ptr<ITEMIDLIST, PidlFree>;

template <typename T>
struct ComRelease {
  void operator()(T* object) const { object->Release(); }
};
template <typename T>
using ComPtr = std::unique_ptr<T, ComRelease<T>>;

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 1)), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

// COM for the shell's folder objects, for as long as the dialog runs.
class ComScope {
 public:
  ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT result_;
};

// The shell's namespace from the desktop down, folders only: what lies in the file system or
// leads to it (My Computer, the drives). Each node keeps its absolute item list; children are read
// when a node is first opened.
class ShellFolderTree {
 public:
  explicit ShellFolderTree(HWND tree) : tree_(tree) {
    IShellFolder* desktop = nullptr;
    if (SUCCEEDED(SHGetDesktopFolder(&desktop))) desktop_.reset(desktop);
    SHFILEINFOA info{};
    const auto images = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA("C:\\", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    TreeView_SetImageList(tree_, images, TVSIL_NORMAL);
  }

  bool Fill() {
    ITEMIDLIST* root = nullptr;
    if (!desktop_ || FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &root)))
      return false;
    root_ = Insert(TVI_ROOT, Pidl(root), true);
    TreeView_Expand(tree_, root_, TVE_EXPAND);
    TreeView_SelectItem(tree_, root_);
    return true;
  }

  // Opens the way down to the folder and selects it; the deepest folder on the way stays selected
  // when the tree does not hold it.
  void Reveal(const std::string& path) {
    if (!desktop_ || root_ == nullptr || path.empty()) return;
    std::wstring wide = Wide(path);
    ITEMIDLIST* parsed = nullptr;
    if (FAILED(
            desktop_->ParseDisplayName(nullptr, nullptr, wide.data(), nullptr, &parsed, nullptr)))
      return;
    const Pidl target(parsed);
    HTREEITEM item = root_;
    while (!ILIsEqual(NodeOf(item).pidl.get(), target.get())) {
      Load(item);
      HTREEITEM next = nullptr;
      for (HTREEITEM child = TreeView_GetChild(tree_, item); child && !next;
           child = TreeView_GetNextSibling(tree_, child)) {
        const ITEMIDLIST* pidl = NodeOf(child).pidl.get();
        if (ILIsEqual(pidl, target.get()) || ILIsParent(pidl, target.get(), FALSE)) next = child;
      }
      if (next == nullptr) break;
      TreeView_Expand(tree_, item, TVE_EXPAND);
      item = next;
    }
    TreeView_SelectItem(tree_, item);
    TreeView_EnsureVisible(tree_, item);
  }

  // The file-system folder of the selected node; empty for a node that is none (My Computer).
  std::string SelectedPath() const {
    HTREEITEM selected = TreeView_GetSelection(tree_);
    return selected == nullptr ? std::string() : NodeOf(selected).path;
  }

  void Expanding(HTREEITEM item) { Load(item); }

 private:
  struct Node {
    Pidl pidl;
    std::string path;
    bool loaded = false;
  };

  const Node& NodeOf(HTREEITEM item) const {
    TVITEMA data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    TreeView_GetItem(tree_, &data);
    return *nodes_[static_cast<std::size_t>(data.lParam)];
  }
  Node& NodeOf(HTREEITEM item) { return const_cast<Node&>(std::as_const(*this).NodeOf(item)); }

  HTREEITEM Insert(HTREEITEM parent, Pidl pidl, bool hasChildren) {
    SHFILEINFOA info{};
    const auto* raw = reinterpret_cast<const char*>(pidl.get());
    SHGetFileInfoA(raw, 0, &info, sizeof(info),
                   SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    const int icon = info.iIcon;
    std::string text = info.szDisplayName;
    SHFILEINFOA open{};
    SHGetFileInfoA(raw, 0, &open, sizeof(open),
                   SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON);
    char path[MAX_PATH] = {};
    auto node = std::make_unique<Node>();
    if (SHGetPathFromIDListA(pidl.get(), path)) node->path = path;
    node->pidl = std::move(pidl);
    nodes_.push_back(std::move(node));

    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = text.data();
    insert.item.lParam = static_cast<LPARAM>(nodes_.size() - 1);
    insert.item.cChildren = hasChildren ? 1 : 0;
    insert.item.iImage = icon;
    insert.item.iSelectedImage = open.iIcon;
    return TreeView_InsertItem(tree_, &insert);
  }

  // The node's folder object: the desktop itself for the root.
  ComPtr<IShellFolder> Bind(const Node& node) const {
    if (node.pidl->mkid.cb == 0) {
      desktop_->AddRef();
      return ComPtr<IShellFolder>(desktop_.get());
    }
    IShellFolder* folder = nullptr;
    if (FAILED(desktop_->BindToObject(node.pidl.get(), nullptr, IID_IShellFolder,
                                      reinterpret_cast<void**>(&folder)))) {
      return nullptr;
    }
    return ComPtr<IShellFolder>(folder);
  }

  void Load(HTREEITEM item) {
    Node& node = NodeOf(item);
    if (node.loaded) return;
    node.loaded = true;
    struct Child {
      Pidl relative;
      bool hasChildren;
    };
    std::vector<Child> children;
    ComPtr<IShellFolder> folder = Bind(node);
    IEnumIDList* found = nullptr;
    if (folder && folder->EnumObjects(nullptr, SHCONTF_FOLDERS, &found) == S_OK &&
        found != nullptr) {
      const ComPtr<IEnumIDList> enumerator(found);
      ITEMIDLIST* relative = nullptr;
      while (enumerator->Next(1, &relative, nullptr) == S_OK) {
        Pidl owned(relative);
        SFGAOF attributes = SFGAO_FOLDER | SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR |
                            SFGAO_HASSUBFOLDER | SFGAO_STREAM;
        const ITEMIDLIST* list[] = {owned.get()};
        if (FAILED(folder->GetAttributesOf(1, list, &attributes))) continue;
        // Folders of the file system and what leads to them; archives that the shell shows as
        // folders are files.
        if ((attributes & SFGAO_FOLDER) == 0 || (attributes & SFGAO_STREAM) != 0 ||
            (attributes & (SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR)) == 0) {
          continue;
        }
        children.push_back({std::move(owned), (attributes & SFGAO_HASSUBFOLDER) != 0});
      }
    }
    IShellFolder* order = folder.get();
    std::sort(children.begin(), children.end(), [order](const Child& a, const Child& b) {
      return static_cast<short>(
                 HRESULT_CODE(order->CompareIDs(0, a.relative.get(), b.relative.get()))) < 0;
    });
    for (Child& child : children) {
      Insert(item, Pidl(ILCombine(node.pidl.get(), child.relative.get())), child.hasChildren);
    }
    if (children.empty()) {
      TVITEMA data{};
      data.mask = TVIF_CHILDREN;
      data.hItem = item;
      data.cChildren = 0;
      TreeView_SetItem(tree_, &data);
    }
  }

  HWND tree_;
  ComPtr<IShellFolder> desktop_;
  std::vector<std::unique_ptr<Node>> nodes_;
  HTREEITEM root_ = nullptr;
};

class CreateFolderDialog final : public win32::ModalDialog {
 public:
  CreateFolderDialog(std::string initialName, std::string initialLocation)
      : name_(std::move(initialName)), location_(std::move(initialLocation)) {}
  const std::string& location() const { return location_; }
  const std::string& name() const { return name_; }

 protected:
  bool OnInit() override {
    tree_ = std::make_unique<ShellFolderTree>(Item(kTree));
    tree_->Fill();
    tree_->Reveal(location_);
    SendMessageA(Item(kName), EM_LIMITTEXT, MAX_PATH, 0);
    SetItemText(kName, name_);
    UpdateOk();
    // The tree first, so the folder the new one goes into shows as selected.
    SetFocus(Item(kTree));
    return false;
  }

  LRESULT OnNotify(const NMHDR& header) override {
    if (header.idFrom != kTree) return 0;
    if (header.code == TVN_ITEMEXPANDINGA || header.code == TVN_ITEMEXPANDINGW) {
      const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
      if (change.action & TVE_EXPAND) tree_->Expanding(change.itemNew.hItem);
    } else if (header.code == TVN_SELCHANGEDA || header.code == TVN_SELCHANGEDW) {
      UpdateOk();
    }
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
    const std::string base = WithoutTrailingBackslash(location);
    const std::string path = base + "\\" + name;
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
      ShowInformationBox(CurrentMessageBoxes(), "The folder already exists.", "Information",
                         hwnd());
      return true;
    }
    // A name must make one folder right inside the location, never a path that leads elsewhere.
    if (!IsSafePackedName(name) || !CreateDirectoryA(path.c_str(), nullptr)) {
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
  const ComScope com;
  CreateFolderDialog dialog(initialName, location);
  if (dialog.Run(owner, Layout()) != IDOK) return false;
  location = dialog.location();
  name = dialog.name();
  return true;
}

}  // namespace plexara
