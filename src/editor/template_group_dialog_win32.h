// "New Object Template Group": asks for the name of a new object template group folder.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace plexara {

inline constexpr char kTemplateGroupDialogCaption[] = "New Object Template Group";
inline constexpr int kTemplateGroupNameMaxLength = 20;

// Shows the dialog with an empty name field; true with the trimmed name when OK closed it. OK
// with a blank name does nothing; a name for which `exists` is true shows "\"<name>\" already
// exists." and keeps the dialog open.
bool AskTemplateGroupName(HWND owner, const std::function<bool(const std::string&)>& exists,
                          std::string& name);

}  // namespace plexara
