// PLACEHOLDER (being replaced): the page template library.
#include "editor/page_templates_win32.h"

namespace plexara {

std::string ChoosePageTemplate(HWND, StartupContext&, int) { return {}; }
void ShowPageTemplateManager(HWND, StartupContext&, const PageData&) {}
void GeneratePageThumbnails(StartupContext&, const std::string&) {}
std::string PageTemplateRoot(const std::string& editorFolder) { return editorFolder + "\\Templates\\Pages"; }

}  // namespace plexara
