// The object template library: <editor folder>\Templates\Objects\<group>\<name>, one object record
// per template and its 64 x 48 thumbnail in the group's Icons folder.
#pragma once

#include <string>

#include "storage/startup_context.h"

namespace plexara {

// <editor folder>\Templates\Objects, without a trailing backslash.
std::string ObjectTemplateRoot(const std::string& editorFolder);

// Makes the thumbnail of every template in one group folder, overwriting existing ones.
void GenerateObjectThumbnails(StartupContext& context, const std::string& groupFolder);

}  // namespace plexara
