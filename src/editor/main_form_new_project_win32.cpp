// PLACEHOLDER (being replaced): the new-project wizard.
#include "editor/main_form_win32.h"

namespace plexara {

void TMainForm::NewProjectCommand() {}
bool TMainForm::NewProject(const std::string&) { return false; }

}  // namespace plexara
