// PLACEHOLDER (being replaced): the object template panel and its commands.
#include "editor/main_form_win32.h"

namespace plexara {

void TMainForm::LoadTemplateGroups() {}
void TMainForm::AddTemplateGroup() {}
void TMainForm::DeleteTemplateGroup() {}
void TMainForm::AddSelectedObjectToGroup() {}
void TMainForm::DeleteTemplateItem() {}
bool TMainForm::TemplateCommandEnabled(EditorCommand) const { return false; }

}  // namespace plexara
