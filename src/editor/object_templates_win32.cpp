// PLACEHOLDER (being replaced): the object template library.
#include "editor/object_templates_win32.h"

namespace plexara {

std::string ObjectTemplateRoot(const std::string& editorFolder) { return editorFolder + "\\Templates\\Objects"; }
void GenerateObjectThumbnails(StartupContext&, const std::string&) {}

}  // namespace plexara
