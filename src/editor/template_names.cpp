#include "editor/template_names.h"

#include <cstdio>

namespace plexara {

std::string FirstFreeNumberedName(std::string_view prefix,
                                  const std::function<bool(const std::string&)>& taken) {
  for (unsigned n = 1;; ++n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03u", n);
    std::string name = std::string(prefix) + digits;
    if (!taken(name)) return name;
  }
}

bool IsBackgroundGroup(std::string_view group) {
  return group.size() > 2 && group.substr(2) == "Background";
}

}  // namespace plexara
