// The object template library: <editor
// folder>\Templates\Objects\<group>\<name>, one object record per template and
// its 64 x 48 thumbnail in the group's Icons folder. A thumbnail is the
// template's control as a page shows it, painted alone on white and fitted into
// the bitmap.
#pragma once

#include <string>
#include <vector>

#include "storage/bitmap.h"
#include "storage/page_file.h"
#include "storage/startup_context.h"

namespace plexara {

// <editor folder>\Templates\Objects, without a trailing backslash.
std::string ObjectTemplateRoot(const std::string& editorFolder);

// The group folders under the library root, by name.
std::vector<std::string> ObjectTemplateGroups(const std::string& root);
// The template files of a group folder (its Icons folder is not one), by file
// name.
std::vector<std::string> ObjectTemplateNames(const std::string& groupFolder);
// <groupFolder>\Icons\<name>.
std::string ObjectThumbnailPath(const std::string& groupFolder, const std::string& name);

// The object's control, made by a scratch page window, painted at (0, 0) on
// white and fitted centred into a white 64 x 48 bitmap. Empty when the control
// cannot be made or painted.
Bitmap RenderObjectThumbnail(StartupContext& context, ObjectData object);
// Loads one template and makes its thumbnail, saved as a bitmap file (Icons is
// created when missing; an old thumbnail is overwritten). Empty when the
// template does not load or cannot be painted; a thumbnail that could not be
// saved is still returned.
Bitmap MakeObjectThumbnail(StartupContext& context, const std::string& groupFolder,
                           const std::string& name);
// A thumbnail file as a 64 x 48 bitmap (drawn to that size if the file holds
// another); empty when it cannot be read.
Bitmap LoadObjectThumbnail(const std::string& path);

// Makes the thumbnail of every template in one group folder, overwriting
// existing ones.
void GenerateObjectThumbnails(StartupContext& context, const std::string& groupFolder);

}  // namespace plexara
