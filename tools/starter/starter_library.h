// The template library the editor ships with: ready-made pages for each tab of the "Page
// Templates" dialog and ready-made objects for the template panel, written into an editor folder
// with the page codec (Templates\Pages\<category>\<name> page files,
// Templates\Objects\<group>\<name> object files). The thumbnails are not written here: the editor's
// initialisation run makes them from these files, so they always match what the editor draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/page_template_categories.h"
#include "storage/page_file.h"

namespace plexara::starter {

struct PageTemplate {
  std::string name;  // the file name, without extension
  PageData page;
};

struct ObjectTemplate {
  std::string name;
  ObjectData object;
};

struct ObjectGroup {
  std::string name;  // the folder and tab caption
  std::vector<ObjectTemplate> templates;
};

// The group whose Image templates become page backgrounds when dropped (its name without the
// first two characters is "Background").
inline constexpr std::string_view kBackgroundGroup = "01Background";

// The pages of one category, each of the category's kind.
std::vector<PageTemplate> PageTemplates(const PageTemplateCategory& category);
// The object groups in the order they are written.
std::vector<ObjectGroup> ObjectGroups();

// Writes the whole library under <editorFolder>\Templates, creating the folders on the way and
// replacing files of the same names (the Icons folders are left alone). The editor folder must
// exist. Stops at the first failure, which the codec or this function reports; false then.
bool WriteStarterLibrary(const std::string& editorFolder);

}  // namespace plexara::starter
