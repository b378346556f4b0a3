// PLACEHOLDER (being replaced): the "Create New Folder" dialog.
#include "editor/create_folder_dialog_win32.h"

namespace plexara {

bool ShowCreateFolderDialog(HWND, const std::string&, std::string&, std::string&) { return false; }

}  // namespace plexara
