// The hourglass pointer for the length of a scope: long, blocking work in the user interface
// thread (loading a project, filling a template list, packing a publish) shows it, and the pointer
// that stood before comes back however the scope ends.
#pragma once

#include <windows.h>

namespace plexara {

class WaitCursor {
 public:
  WaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(previous_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR previous_;
};

}  // namespace plexara
