// The "Save and Publish Project" dialog: the four ways to publish the project, in the order shown,
// and OK to run the chosen one. The dialog stays open until a target succeeds or the author
// cancels; while a target runs, its choices and buttons are disabled.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace plexara {

inline constexpr char kPublishDialogCaption[] = "Save and Publish Project";

enum class PublishChoice : std::uint8_t { BurnDisc, SingleExecutable, NewFolder, DiscImage };

// The choice's text as the dialog shows it.
const char* PublishChoiceText(PublishChoice choice);

// Runs the dialog. Without the burning program the two burning choices are disabled and the single
// executable is chosen; otherwise burning a disc is. OK calls `run` with the choice and the
// dialog's window (the owner of whatever the target shows); true closes the dialog.
void ShowPublishDialog(HWND owner, bool burnerAvailable,
                       const std::function<bool(HWND dialog, PublishChoice choice)>& run);

}  // namespace plexara
