// The "New Page" dialog of Add Page: which kind of page to add and how to make it. A kind that a
// project may hold only once is offered disabled, marked " [Already Exists]", while the project has
// a page of that kind.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "storage/project_file.h"

namespace plexara {

enum class NewPageSource { Blank, Template, Duplicate };

struct NewPageChoice {
  int kind = 3;  // a page kind code; Sub Page at first
  NewPageSource source = NewPageSource::Blank;
};

// The author's choice, or nullopt for Cancel. pages is the project's page list.
std::optional<NewPageChoice> ShowNewPageDialog(HWND owner, const std::vector<TAutoFormInfo>& pages);

}  // namespace plexara
