// The editor's initialisation run (started with "-I", normally by its
// installer): the template thumbnails are made again, and the editor executable
// is copied into the demo folders as their player, each step shown in a small
// progress window. The editor then ends.
#pragma once

#include <windows.h>

#include "storage/startup_context.h"

namespace plexara {

// The editor folder and executable come from the context; the thumbnail makers
// load templates with it.
void RunInitialisationSteps(HWND owner, StartupContext& context);

}  // namespace plexara
