// The "Create New Folder" dialog: a tree of the shell's folders under the desktop and the name of
// the folder to create in the chosen one. It creates the folder itself and stays open on a name
// that exists or a folder that cannot be made.
#pragma once

#include <windows.h>

#include <string>

namespace plexara {

inline constexpr char kCreateFolderCaption[] = "Create New Folder";

// True when the folder <location>\<name> was created: location without a trailing backslash,
// name trimmed. initialName fills the name field; a location given on entry is the folder the
// tree shows selected at first (empty: the desktop).
bool ShowCreateFolderDialog(HWND owner, const std::string& initialName, std::string& location,
                            std::string& name);

}  // namespace plexara
