#include "editor/page_creation.h"

#include <algorithm>

#include "editor/project_lifecycle.h"
#include "storage/ascii_case.h"

namespace plexara {

std::string NewPageName(const std::vector<TAutoFormInfo>& pages, std::string_view baseName) {
  // A page's name is its file's name, and the platform's file names are blind to letter case:
  // a candidate that equals a page name in any case would share that page's file.
  const auto taken = [&](std::string_view candidate) {
    return std::any_of(pages.begin(), pages.end(), [&](const TAutoFormInfo& entry) {
      return SameTextIgnoringCase(entry.name, candidate);
    });
  };
  if (!taken(baseName)) return std::string(baseName);
  for (int n = 1;; ++n) {
    std::string candidate = std::string(baseName) + std::to_string(n);
    if (!taken(candidate)) return candidate;
  }
}

void NameUnnamedObjects(PageData& page) {
  for (ObjectData& object : page.objects) {
    if (object.command.name.empty()) {
      object.command.name = MakeObjectName(page, static_cast<int>(object.record.index()));
    }
  }
}

bool LoadPageTemplate(const std::string& templatePath, PageData& page) {
  const bool loaded = LoadPageFile(templatePath, page);
  NameUnnamedObjects(page);
  return loaded;
}

bool AppendNewPage(EditorDocument& document, PageData page, int kind, const std::string& name,
                   std::int32_t areaWidth, std::int32_t areaHeight, std::string_view editorFolder) {
  page.pageKind = static_cast<std::uint8_t>(kind);
  page.pageName = name;
  page.caption = name;
  page.left = CentredOffset(areaWidth, page.width);
  page.top = CentredOffset(areaHeight, page.height);
  if (!SavePageFile(TempCopyPath(editorFolder, name), page)) return false;
  TAutoFormInfo entry;
  entry.name = name;
  entry.kind = static_cast<std::uint8_t>(kind);
  entry.savedName = name;
  entry.pageModified = true;
  document.pages.push_back(std::move(entry));
  return true;
}

}  // namespace plexara
