// PLACEHOLDER (being replaced): test and publish.
#include "editor/main_form_win32.h"

namespace plexara {

void TMainForm::SaveAndTest() {}
void TMainForm::EditCdIcon() {}
void TMainForm::CreateTargetFile() {}
bool TMainForm::SaveAndBuildTarget() { return false; }
void TMainForm::SaveAndPublish() {}

}  // namespace plexara
