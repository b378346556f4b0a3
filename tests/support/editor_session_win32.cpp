#include "support/editor_session_win32.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "editor/editor_files_win32.h"
#include "support/automation_win32.h"

namespace plexara::testing_support {

using namespace std::chrono_literals;

EditorSession::EditorSession(Options options) {
  if (!Start(options)) form_.reset();
}

bool EditorSession::Start(const Options& options) {
  editorFolder_ = MakeTempFolder(options.prefix);
  if (editorFolder_.empty()) {
    ADD_FAILURE() << "no temp editor folder";
    return false;
  }
  project_ = editorFolder_ + "\\Disc";
  if (!CreateDirectoryA(project_.c_str(), nullptr) ||
      !sample::WriteSampleProject(project_, options.forms)) {
    ADD_FAILURE() << "the sample project was not written into " << project_;
    return false;
  }
  // A save puts the editor's Default.ico into a project that has no icon.
  if (!CopyFileTo(BuildDir() + "\\Default.ico", editorFolder_ + "\\Default.ico")) {
    ADD_FAILURE() << "Default.ico was not copied from " << BuildDir();
    return false;
  }
  if (options.prepare) {
    options.prepare(editorFolder_);
    if (::testing::Test::HasFatalFailure()) return false;
  }

  saved_ = Context();
  contextReplaced_ = true;
  StartupContext& context = Context();
  context.editorMode = true;
  context.exeFolder = editorFolder_;
  context.editorTempFolder = editorFolder_ + "\\Temp";
  context.executablePath = BuildDir() + "\\Plexara.exe";
  context.projectRoot = project_;
  // The What's New box would stop the start: it was seen for this version.
  const std::string version = Win32EditorFiles().ExecutableVersion(context.executablePath);
  WritePrivateProfileStringA("SYSTEM", "Version", version.c_str(),
                             (editorFolder_ + "\\Plexara.ini").c_str());

  form_ = std::make_unique<TMainForm>(context);
  if (!form_->FormCreate(nullptr)) {
    ADD_FAILURE() << "the editor's main window was not created";
    return false;
  }
  if (!WaitUntil([&] { return !form_->document().starting; }, 20s)) {
    ADD_FAILURE() << "the editor's start-up did not end";
    return false;
  }
  return true;
}

EditorSession::~EditorSession() {
  form_.reset();
  // The closed window's quit message must not end a later modal loop of this thread.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  if (contextReplaced_) Context() = std::move(saved_);
  if (!editorFolder_.empty()) RemoveTree(editorFolder_);
}

void EditorSession::Command(EditorCommand command) const {
  if (!form_) {
    ADD_FAILURE() << "no editor to send the command to";
    return;
  }
  SendMessageA(form_->hwnd(), WM_COMMAND, MAKEWPARAM(static_cast<int>(command), 0), 0);
}

}  // namespace plexara::testing_support
