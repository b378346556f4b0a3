#include "properties/shell_folder_tree_win32.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "storage/ascii_case.h"

namespace plexara {
namespace {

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

std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 1)), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

// The last part of a path, without a trailing backslash.
std::string LastName(std::string path) {
  while (!path.empty() && path.back() == '\\') path.pop_back();
  const std::size_t cut = path.find_last_of('\\');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// COM for the shell's folder objects, for as long as the tree lives.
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

}  // namespace

class ShellFolderTree::Shell {
 public:
  explicit Shell(HWND tree) : tree_(tree) {
    IShellFolder* desktop = nullptr;
    if (SUCCEEDED(SHGetDesktopFolder(&desktop))) desktop_.reset(desktop);
    SHFILEINFOA info{};
    const auto images = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA("C:\\", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    TreeView_SetImageList(tree_, images, TVSIL_NORMAL);
  }

  bool Fill(const Root& root) {
    if (!desktop_) return false;
    leftOut_ = root.leftOut;
    ITEMIDLIST* list = nullptr;
    if (root.folder.empty()) {
      if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &list))) return false;
    } else {
      std::wstring wide = Wide(root.folder);
      if (FAILED(
              desktop_->ParseDisplayName(nullptr, nullptr, wide.data(), nullptr, &list, nullptr)))
        return false;
    }
    root_ = Insert(TVI_ROOT, Pidl(list), true, root.text);
    TreeView_Expand(tree_, root_, TVE_EXPAND);
    TreeView_SelectItem(tree_, root_);
    return true;
  }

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

  std::string SelectedPath() const {
    HTREEITEM selected = TreeView_GetSelection(tree_);
    return selected == nullptr ? std::string() : NodeOf(selected).path;
  }

  bool Notified(const NMHDR& header) {
    if (header.code == TVN_ITEMEXPANDINGA || header.code == TVN_ITEMEXPANDINGW) {
      const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
      if (change.action & TVE_EXPAND) Load(change.itemNew.hItem);
      return false;
    }
    return header.code == TVN_SELCHANGEDA || header.code == TVN_SELCHANGEDW;
  }

 private:
  struct Node {
    Pidl pidl;  // absolute, from the desktop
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

  static std::string PathOf(const ITEMIDLIST* pidl) {
    char path[MAX_PATH] = {};
    return SHGetPathFromIDListA(pidl, path) ? std::string(path) : std::string();
  }

  HTREEITEM Insert(HTREEITEM parent, Pidl pidl, bool hasChildren, std::string text = {}) {
    SHFILEINFOA info{};
    const auto* raw = reinterpret_cast<const char*>(pidl.get());
    SHGetFileInfoA(raw, 0, &info, sizeof(info),
                   SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    if (text.empty()) text = info.szDisplayName;
    SHFILEINFOA open{};
    SHGetFileInfoA(raw, 0, &open, sizeof(open),
                   SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON);
    auto node = std::make_unique<Node>();
    node->path = PathOf(pidl.get());
    node->pidl = std::move(pidl);
    nodes_.push_back(std::move(node));

    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = text.data();
    insert.item.lParam = static_cast<LPARAM>(nodes_.size() - 1);
    insert.item.cChildren = hasChildren ? 1 : 0;
    insert.item.iImage = info.iIcon;
    insert.item.iSelectedImage = open.iIcon;
    return TreeView_InsertItem(tree_, &insert);
  }

  // The node's folder object: the desktop itself for the desktop's node.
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
    int added = 0;
    for (Child& child : children) {
      Pidl absolute(ILCombine(node.pidl.get(), child.relative.get()));
      if (item == root_ && !leftOut_.empty() &&
          SameTextIgnoringCase(LastName(PathOf(absolute.get())), leftOut_)) {
        continue;
      }
      Insert(item, std::move(absolute), child.hasChildren);
      ++added;
    }
    if (added == 0) {
      TVITEMA data{};
      data.mask = TVIF_CHILDREN;
      data.hItem = item;
      data.cChildren = 0;
      TreeView_SetItem(tree_, &data);
    }
  }

  ComScope com_;
  HWND tree_;
  ComPtr<IShellFolder> desktop_;
  std::vector<std::unique_ptr<Node>> nodes_;
  HTREEITEM root_ = nullptr;
  std::string leftOut_;
};

ShellFolderTree::ShellFolderTree(HWND tree) : shell_(std::make_unique<Shell>(tree)) {}
ShellFolderTree::~ShellFolderTree() = default;

bool ShellFolderTree::Fill(const Root& root) { return shell_->Fill(root); }
void ShellFolderTree::Reveal(const std::string& path) { shell_->Reveal(path); }
std::string ShellFolderTree::SelectedPath() const { return shell_->SelectedPath(); }
bool ShellFolderTree::Notified(const NMHDR& header) { return shell_->Notified(header); }

}  // namespace plexara
