// Test and publish of the main window: Save and Test, CD Icon, the target file, and Save and
// Publish with its four targets. The copying and packing of a publish run on a worker thread
// behind the progress window (publish.h, publish_progress_win32.h); this file decides what runs
// and reports what failed.
#include <functional>
#include <optional>
#include <string>

#include "editor/create_folder_dialog_win32.h"
#include "editor/main_form_win32.h"
#include "editor/project_lifecycle.h"
#include "editor/project_save.h"
#include "editor/publish.h"
#include "editor/publish_dialog_win32.h"
#include "editor/publish_progress_win32.h"
#include "platform/file_system_win32.h"
#include "platform/shell_seam.h"
#include "platform/wait_cursor_win32.h"
#include "player/action_shell.h"
#include "properties/file_dialog_win32.h"
#include "properties/picture_editor_win32.h"
#include "storage/error_report.h"
#include "storage/file_io.h"
#include "storage/page_file.h"
#include "storage/target_file.h"

namespace plexara {
namespace {

constexpr std::string_view kPlayerFileName = "autorun.exe";
constexpr std::string_view kExecutableFilter = "EXE Files (*.exe)|*.exe";

bool FileExists(const std::string& path) { return win32::Win32FileSystem().FileExists(path); }

// The folder a path lies in, without its trailing backslash; empty when it names none.
std::string ParentFolder(const std::string& path) {
  const std::size_t cut = path.find_last_of('\\');
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// The platform's attribute flags travel with a copied file, and a read-only file loses its flag
// before a stopped publish removes it.
class Win32PublishFiles final : public TreeForwarding<PublishFileSystem> {
 public:
  Win32PublishFiles() : TreeForwarding(native()) {}
  std::uint64_t FileSize(const std::string& path) override { return native().FileSize(path); }
  bool RemoveFile(const std::string& path) override {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileA(path.c_str()) != FALSE;
  }
  bool RemoveFolder(const std::string& path) override {
    return RemoveDirectoryA(path.c_str()) != FALSE;
  }
  void CopyAttributes(const std::string& from, const std::string& to) override {
    constexpr DWORD kCarried = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                               FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    const DWORD attributes = GetFileAttributesA(from.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kCarried) != 0) {
      SetFileAttributesA(to.c_str(), attributes & kCarried);
    }
  }

 private:
  static PublishFileSystem& native() { return NativePublishFileSystem(); }
};

// A failed copy or pack is reported with the error the worker thread met, naming what failed.
bool ReportOutcome(const PublishOutcome& outcome) {
  if (outcome.status == PublishOutcome::Status::Failed) {
    SetLastError(static_cast<DWORD>(outcome.systemError));
    ReportFileError(kCodePublishCopy, outcome.failedPath);
  }
  return outcome.status == PublishOutcome::Status::Done;
}

void ShowShellError(HWND owner, long code) {
  CurrentMessageBoxes().Show({std::string(ShellErrorText(code)), std::string(kCaptionError),
                              MessageButtons::Ok, MessageIcon::Error, owner});
}

// What every target of the publish dialog works with.
struct PublishJob {
  HWND dialog;
  std::string projectFolder;
  std::string editorFolder;
  std::function<bool()> saveAndBuildTarget;
  // Set by a target that wrote files, for the box that ends the publish.
  std::optional<PublishedNotice>* notice;
};

// Yes opens the folder that holds what was published in Explorer, through the shell.
void OfferToOpenPublished(HWND owner, const PublishedNotice& notice) {
  if (!AskYesNo(CurrentMessageBoxes(), notice.text, kCaptionInformation, MessageIcon::Information,
                owner)) {
    return;
  }
  ShellRequest request;
  request.operation = "explore";
  request.file = notice.folder;
  request.showCommand = kShowNormal;
  request.owner = owner;
  const int result = CurrentShell().Open(request);
  if (!ShellStarted(result)) ShowShellError(owner, result);
}

bool Burn(const PublishJob& job, BurnMode mode) {
  if (!job.saveAndBuildTarget()) return false;
  WaitCursor wait;
  const std::string program = JoinPath(job.editorFolder, kBurnProgramName);
  // The shell's waiting run handles this thread's messages until the program has ended.
  const WaitingRunResult run =
      RunShellWaiting(kBurnProgramVerb, program, BurnArgument(mode, job.projectFolder), kShowNormal,
                      /*waitForIdle=*/true, /*waitForExit=*/true, job.editorFolder);
  // A burning program that did not start has burned nothing: that is no success.
  if (!run.started) {
    ShowShellError(job.dialog, static_cast<long>(run.error));
    return false;
  }
  return true;
}

bool PublishToNewFolder(const PublishJob& job, std::string& lastLocation) {
  std::string location = lastLocation.empty() ? ParentFolder(job.projectFolder) : lastLocation;
  std::string name;
  if (!ShowCreateFolderDialog(job.dialog, "", location, name)) return false;
  lastLocation = location;
  if (!job.saveAndBuildTarget()) return false;
  const std::string destination = JoinPath(location, name);
  Win32PublishFiles files;
  PublishProgress progress;
  if (!ReportOutcome(RunWithProgressWindow(job.dialog, "Copying files...", progress, [&] {
        progress.SetTotal(PublishedBytes(job.projectFolder, PublishKind::Folder, files));
        return CopyProjectFolder(job.projectFolder, destination, progress, files);
      }))) {
    return false;
  }
  *job.notice = NewFolderPublishedNotice(destination, progress.Read().done);
  return true;
}

bool PublishSingleExecutable(const PublishJob& job) {
  FileDialogRequest request;
  request.filter = kExecutableFilter;
  request.defaultExtension = "exe";
  const std::string output = AskSaveFileName(job.dialog, request);
  if (output.empty()) return false;
  if (!job.saveAndBuildTarget()) return false;
  const std::string player = JoinPath(job.projectFolder, kPlayerFileName);
  Win32PublishFiles files;
  PublishProgress progress;
  if (!ReportOutcome(RunWithProgressWindow(job.dialog, "Packing the project...", progress, [&] {
        progress.SetTotal(files.FileSize(player) +
                          PublishedBytes(job.projectFolder, PublishKind::Packed, files));
        return WriteSingleExecutable(player, job.projectFolder, output, progress, files);
      }))) {
    return false;
  }
  *job.notice = SingleExecutablePublishedNotice(output, files.FileSize(output));
  return true;
}

}  // namespace

void TMainForm::SaveAndTest() {
  if (!CommitPendingEdit() || !SaveUnderHourglass()) return;
  ShellRequest request;
  request.operation = "open";
  request.file = JoinPath(document_.projectFolder, kPlayerFileName);
  request.folder = document_.projectFolder;
  request.showCommand = kShowNormal;
  request.owner = hwnd();
  const int result = CurrentShell().Open(request);
  if (!ShellStarted(result)) ShowShellError(hwnd(), result);
}

void TMainForm::EditCdIcon() {
  const std::string path = JoinPath(document_.projectFolder, kDiscIconName.substr(1));
  Picture picture;
  if (FileExists(path)) {
    if (Result<Picture> loaded = LoadPictureFile(path)) picture = std::move(loaded).value();
  }
  // A picture cleared in the editor leaves the existing disc icon in place.
  if (!EditPicture(hwnd(), picture, /*iconMode=*/true) || picture.empty()) return;
  if (!ReplaceFileContents(path, picture.payload())) ReportFileError(kCodeCopyDiscIcon, path);
}

bool TMainForm::BuildTargetFile() {
  const std::string& folder = document_.projectFolder;
  const bool hasCurrent = workingPage_ != nullptr && document_.currentPage >= 0 &&
                          static_cast<std::size_t>(document_.currentPage) < document_.pages.size();
  const std::string current =
      hasCurrent ? document_.pages[static_cast<std::size_t>(document_.currentPage)].name : "";
  const TargetPageSource pages = [&](const TAutoFormInfo& entry, PageData& page) {
    if (hasCurrent && entry.name == current) {
      page = workingPage_->page();
      return true;
    }
    return LoadPageFile(entry.pageModified ? TempCopyPath(context_.exeFolder, entry.name)
                                           : PageFilePath(folder, entry.name),
                        page);
  };
  ProjectData project{document_.settings, document_.pages};
  if (!WriteTargetFile(folder, project, pages)) return false;
  for (std::size_t i = 0; i < document_.pages.size(); ++i)
    document_.pages[i].offset = project.pages[i].offset;
  return true;
}

void TMainForm::CreateTargetFile() {
  if (!CommitPendingEdit()) return;
  bool built = false;
  {
    WaitCursor wait;
    built = BuildTargetFile();
  }
  if (built) {
    ShowInformationBox(CurrentMessageBoxes(), "Target file \"autorun.tgt\" created.",
                       kCaptionInformation, hwnd());
  }
}

bool TMainForm::SaveAndBuildTarget() {
  WaitCursor wait;
  return SaveProject(document_.projectFolder) && BuildTargetFile();
}

void TMainForm::SaveAndPublish() {
  if (!CommitPendingEdit()) return;
  const bool burner = FileExists(JoinPath(context_.exeFolder, kBurnProgramName));
  // The burning program tells its own outcome; a folder or an executable written here is told
  // once the dialog has closed.
  std::optional<PublishedNotice> notice;
  ShowPublishDialog(hwnd(), burner, [this, &notice](HWND dialog, PublishChoice choice) {
    const PublishJob job{dialog, document_.projectFolder, context_.exeFolder,
                         [this] { return SaveAndBuildTarget(); }, &notice};
    switch (choice) {
      case PublishChoice::BurnDisc:
        return Burn(job, BurnMode::Disc);
      case PublishChoice::DiscImage:
        return Burn(job, BurnMode::Image);
      case PublishChoice::NewFolder:
        return PublishToNewFolder(job, publishLocation_);
      case PublishChoice::SingleExecutable:
        return PublishSingleExecutable(job);
    }
    return false;
  });
  if (notice) OfferToOpenPublished(hwnd(), *notice);
}

}  // namespace plexara
