// The one rule for a name the author chooses that becomes a file or folder of its own: page names
// (a page is saved as <name>.pg), page template captions, object template groups and folders made
// from the editor. The platform refuses some characters and names outright and quietly changes
// others (a trailing dot or blank is dropped, so "FAQ." would be the file "FAQ"), so such a name is
// refused when it is chosen, with a reason the author can act on, instead of failing later when
// the file is written, when the work in it can no longer be kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plexara {

// The characters no file name may hold, besides control characters.
inline constexpr std::string_view kFileNameForbiddenCharacters = "\\/:*?\"<>|";

// Device names the platform opens instead of a file (CON, PRN, AUX, NUL, COM1-9, LPT1-9 and the
// console's names), in any letter case, with or without an extension ("con.txt" is CON).
bool IsReservedDeviceName(std::string_view name);

// Nothing when name can be the name of a file or folder; otherwise the message that says why,
// naming the character or the part that is not allowed, for example
// "\"FAQ?\" can not be a page name: the character ? is not allowed ...". `what` is how the name is
// called in the message ("page name", "folder name").
std::optional<std::string> FileNameRefusal(std::string_view name, std::string_view what);

inline bool IsPlainFileName(std::string_view name) { return !FileNameRefusal(name, "name"); }

}  // namespace plexara
