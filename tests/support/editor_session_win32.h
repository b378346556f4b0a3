// The editor's main window started in this test process, the way the in-process editor tests
// need it: a fresh temp editor folder (the program's own folder as the editor sees it) with the
// sample project in <editor folder>\Disc, Default.ico beside it, and the What's New box already
// seen for this build's version, so start-up opens the project without stopping. The process-wide
// StartupContext is replaced for the session and restored when it ends.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "editor/main_form_win32.h"
#include "editor/main_menu.h"
#include "sample/sample_project.h"
#include "storage/startup_context.h"

namespace plexara::testing_support {

// An editor started in this process on a fresh temp editor folder holding the sample project in
// <editor folder>\Disc.
class EditorSession {
 public:
  struct Options {
    std::string prefix = "plexara-editor";  // temp folder name prefix
    sample::SampleForms forms = sample::SampleForms::MainPageOnly;
    // Runs after the folder is prepared and before the editor starts (e.g. to write templates
    // into the editor folder). A fatal test failure inside it stops the start.
    std::function<void(const std::string& editorFolder)> prepare;
  };

  // ADD_FAILUREs and leaves form() null on failure.
  explicit EditorSession(Options options);
  // Closes the editor, drops the quit message its window left in this thread's queue, restores
  // the StartupContext and removes the folder.
  ~EditorSession();
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  TMainForm* form() const { return form_.get(); }
  const std::string& editorFolder() const { return editorFolder_; }
  const std::string& project() const { return project_; }
  // WM_COMMAND sent to the main window, as a menu or tool-bar command is.
  void Command(EditorCommand command) const;

 private:
  bool Start(const Options& options);

  std::string editorFolder_;
  std::string project_;
  StartupContext saved_;
  bool contextReplaced_ = false;
  std::unique_ptr<TMainForm> form_;
};

}  // namespace plexara::testing_support
