// The publishing progress window: while a worker thread copies or packs the project, a small modal
// window names the file being written and shows the share of bytes done; its Cancel button asks the
// worker to stop, and the window stays until the worker has ended (and cleaned up after itself).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "editor/publish.h"

namespace plexara {

inline constexpr char kPublishProgressCaption[] = "Publishing";

// Runs `work` on a worker thread while the window, owned by `owner`, shows `progress` under the
// heading `activity` ("Copying files...") and keeps this thread's windows painted. Cancel, Esc
// and the close box cancel `progress`. Returns what `work` returned, once it has returned.
PublishOutcome RunWithProgressWindow(HWND owner, const std::string& activity, PublishProgress& progress,
                                     const std::function<PublishOutcome()>& work);

}  // namespace plexara
