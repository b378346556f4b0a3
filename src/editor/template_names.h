// Names in the template libraries: page templates added from the editor are "001", "002", ...;
// object templates the kind's type name and a number, "Button001". Both take the first number not
// yet used in the folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plexara {

// prefix followed by the smallest number n >= 1, written with at least three digits (leading
// zeros), for which taken(name) is false.
std::string FirstFreeNumberedName(std::string_view prefix,
                                  const std::function<bool(const std::string&)>& taken);

// An object template group whose name without its first two characters is exactly "Background"
// ("01Background") holds background pictures: an image dropped from it becomes the page's
// background instead of an object.
bool IsBackgroundGroup(std::string_view group);

}  // namespace plexara
