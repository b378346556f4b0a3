// The new-project wizard of the main window: File > New Project and Open's offer on a folder
// without a usable project run it; a completed wizard replaces the open project with its pages,
// each parked in the temp folder until the author saves.
#include "editor/main_form_win32.h"
// The tab control's macros need the types that the main window's header brings with windows.h.
#include <commctrl.h>

#include "editor/new_project_dialog_win32.h"
#include "editor/new_project_form.h"

namespace plexara {

void TMainForm::NewProjectCommand() {
  if (!CommitPendingEdit()) return;
  if (!AskToSaveChanges()) return;
  NewProject({});
}

bool TMainForm::NewProject(const std::string& folder) {
  NewProjectForm form(folder);
  if (!RunNewProjectDialog(hwnd(), context_, files_, form)) return false;
  const SIZE area = DesignAreaSize();
  CreateNewProject(document_, form, area.cx, area.cy, context_.exeFolder, files_);
  context_.projectRoot = document_.projectFolder;
  // With no current page left, the switch drops the old working page instead of saving it.
  RebuildPageTabs();
  if (!document_.pages.empty()) TabCtrl_SetCurSel(tabs_, 0);
  SwitchToPage();
  MarkModified(true);
  return true;
}

}  // namespace plexara
