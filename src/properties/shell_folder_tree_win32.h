// The shell's folder tree in a tree-view control, shared by the folder pickers and the "Create
// New Folder" dialog: folders only, those of the file system and those that lead to them (My
// Computer, the drives), with the shell's names and icons. Each node keeps its place in the
// shell's namespace and its file-system folder; a node's children are read when it is first
// opened, so a large disk costs nothing until the author goes there.
#pragma once

#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>

#include <memory>
#include <string>

namespace plexara {

class ShellFolderTree {
 public:
  struct Root {
    std::string folder;   // a file-system folder; empty for the desktop
    std::string text;     // the root node's text; empty for the shell's own name
    std::string leftOut;  // a folder name (any letter case) never shown right below the root
  };

  // Takes over the tree-view control: its image list becomes the system's small icons.
  explicit ShellFolderTree(HWND tree);
  ~ShellFolderTree();
  ShellFolderTree(const ShellFolderTree&) = delete;
  ShellFolderTree& operator=(const ShellFolderTree&) = delete;

  // Shows the root, opened and selected. False when the shell cannot give it (a folder that does
  // not exist); the tree stays empty then.
  bool Fill(const Root& root);
  // Opens the way down to the folder and selects it; the deepest folder on the way stays selected
  // when the tree does not hold it.
  void Reveal(const std::string& path);
  // The file-system folder of the selected node; empty for none, or for a node that is no folder
  // of the file system (My Computer).
  std::string SelectedPath() const;
  // Takes the control's notifications: a node opened for the first time reads its children. True
  // when the selection changed.
  bool Notified(const NMHDR& header);

 private:
  class Shell;
  std::unique_ptr<Shell> shell_;
};

}  // namespace plexara
