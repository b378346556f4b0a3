// The "New Project" dialog: one row per page the new project can start with (its kind box, "Blank
// Page", "Select Template..." and the chosen template's file name), a note on sub pages, and the
// project folder, typed, picked or created. "&OK" runs the wizard's checks
// (editor/new_project_form.h) and closes only when they pass.
#pragma once

#include <windows.h>

#include "editor/editor_files.h"
#include "editor/new_project_form.h"
#include "storage/startup_context.h"

namespace plexara {

// Shows the dialog on `form` (the folder field and the rows as the form holds them) and leaves the
// author's choices in it. True after "&OK" passed every check (and an existing project file may be
// overwritten); false on Cancel, when form must be taken as unchanged.
bool RunNewProjectDialog(HWND owner, StartupContext& context, EditorFiles& files,
                         NewProjectForm& form);

}  // namespace plexara
