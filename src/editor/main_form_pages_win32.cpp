// PLACEHOLDER (being replaced): the page commands.
#include "editor/main_form_win32.h"

namespace plexara {

void TMainForm::AddPage() {}
void TMainForm::DeletePage() {}
void TMainForm::LoadPageFromTemplate() {}
void TMainForm::PreviewPage() {}
void TMainForm::ManagePageTemplates() {}

}  // namespace plexara
