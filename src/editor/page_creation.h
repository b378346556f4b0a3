// Making a new page for the project: Add Page and the new-project wizard build it the same way,
// blank or from a page template, give it its kind's name (numbered when taken), and park it in the
// temp folder as a modified page until the next save writes it into the project.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_document.h"
#include "storage/page_file.h"

namespace plexara {

// The name a new page of the kind gets: its display name, or when a page already has that name
// in any letter case, the name followed by 1, 2, ... until no page has that name in any case.
std::string NewPageName(const std::vector<TAutoFormInfo>& pages, std::string_view baseName);

// Gives every object without a name its default name, in list order.
void NameUnnamedObjects(PageData& page);

// Reads a page template into page (every property and object), then names its unnamed objects.
// False when the file did not load (the page codec has reported it); page then holds what was
// read.
bool LoadPageTemplate(const std::string& templatePath, PageData& page);

// Makes page the project's new last page: kind, name and caption set, centred in the design area
// (areaWidth x areaHeight), saved as its temp copy and appended to the page list as modified.
// False when the temp copy could not be written (the codec has reported it); the list is then
// unchanged.
bool AppendNewPage(EditorDocument& document, PageData page, int kind, const std::string& name,
                   std::int32_t areaWidth, std::int32_t areaHeight, std::string_view editorFolder);

}  // namespace plexara
