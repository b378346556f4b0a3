// What a page rename must carry through the project: every action that shows a page by its name
// ("Show Sub Page" and "Goto Page" targets, also inside action groups) on the page itself, on its
// objects, in its menu bar and right-click menus and on list and tree items, and the project's
// list of tabbed Sub Pages. Left behind, such a reference would point at nothing, and a later page
// that took the old name would silently receive it.
//
// Names compare without regard to letter case, as page names do. Only the name is replaced: an
// action group keeps every other byte of its text (it is not rebuilt from decoded values, which
// could normalise what another tool wrote), and a menu item's hint is encoded again only when its
// action named the page.
#pragma once

#include <string>
#include <string_view>

#include "storage/page_file.h"

namespace plexara {

// Makes every reference of the page to the page oldName name newName; returns how many there
// were (each action, grouped action, menu item and list item counts once).
int RenamePageReferences(PageData& page, std::string_view oldName, std::string_view newName);

// The same for the project's tab sheet list (one Sub Page name per CR LF line); returns the number
// of lines renamed.
int RenameTabSheetEntries(std::string& tabSheetList, std::string_view oldName, std::string_view newName);

// The status bar's report of a rename: "Renamed page to Help; 3 references updated."
std::string PageRenamedText(std::string_view newName, int references);

}  // namespace plexara
