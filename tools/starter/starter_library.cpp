#include "starter/starter_library.h"

#include <iterator>

#include "starter/starter_parts.h"
#include "storage/error_report.h"
#include "storage/packed_tree.h"
#include "storage/project_file.h"

namespace plexara::starter {
namespace {

// The designs of each category, in tab order.
constexpr std::vector<PageTemplate> (*kDesigns[])() = {
    NormalPages, SplashPages, ScreenBackgroundPages, AgreementPages, SecurityPages, ExitPages};
static_assert(std::size(kDesigns) == kPageTemplateCategories.size());

// Creates the folder when it is missing; a failure is reported with the path.
bool EnsureFolder(const std::string& path) {
  TreeFileSystem& fs = NativeTreeFileSystem();
  if (fs.FolderExists(path) || fs.CreateFolder(path)) return true;
  ShowErrorBox("\"" + path + "\", the folder cannot be created.");
  return false;
}

}  // namespace

std::vector<PageTemplate> PageTemplates(const PageTemplateCategory& category) {
  std::vector<PageTemplate> pages = kDesigns[PageTemplateTab(static_cast<int>(category.kind))]();
  for (PageTemplate& page : pages) {
    for (ObjectData& object : page.page.objects) SizeAutoSizedText(object);
  }
  return pages;
}

bool WriteStarterLibrary(const std::string& editorFolder) {
  const std::string templates = JoinPath(editorFolder, "Templates");
  const std::string pages = JoinPath(templates, "Pages");
  const std::string objects = JoinPath(templates, "Objects");
  if (!EnsureFolder(templates) || !EnsureFolder(pages) || !EnsureFolder(objects)) return false;
  for (const PageTemplateCategory& category : kPageTemplateCategories) {
    const std::string folder = JoinPath(pages, category.folder);
    if (!EnsureFolder(folder)) return false;
    for (const PageTemplate& page : PageTemplates(category)) {
      if (!SavePageFile(JoinPath(folder, page.name), page.page)) return false;
    }
  }
  for (const ObjectGroup& group : ObjectGroups()) {
    const std::string folder = JoinPath(objects, group.name);
    if (!EnsureFolder(folder)) return false;
    for (const ObjectTemplate& object : group.templates) {
      if (!SaveObjectFile(JoinPath(folder, object.name), object.object)) return false;
    }
  }
  return true;
}

}  // namespace plexara::starter
