// Test and publish with the editor's main window in this process on the sample project: Save and
// Test saves before it starts the player, the target file takes an unsaved page from its temp copy,
// the publish dialog with and without the burning program, a published folder and a single
// executable that the player runs, and the progress window's Cancel.
#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor/create_folder_dialog_win32.h"
#include "editor/main_form_win32.h"
#include "editor/publish.h"
#include "editor/publish_dialog_win32.h"
#include "editor/publish_progress_win32.h"
#include "platform/shell_win32.h"
#include "sample/sample_project.h"
#include "storage/file_stream.h"
#include "storage/page_file.h"
#include "storage/project_file.h"
#include "storage/target_file.h"
#include "support/automation_win32.h"
#include "support/editor_session_win32.h"
#include "support/modal_driver_win32.h"
#include "support/picture_fixtures.h"
#include "support/player_driver_win32.h"
#include "support/recording_shell.h"
#include "support/temp_tree.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using namespace testing_support;

constexpr int kFirstChoice = 101;  // the dialog's radio buttons, in choice order
constexpr int kFolderName = 104;   // the name field of "Create New Folder"
constexpr int kFolderTree = 102;
constexpr char kPublishedCaption[] = "Published Menu";

int ChoiceId(PublishChoice choice) { return kFirstChoice + static_cast<int>(choice); }

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Every path below the folder whose last part is "AutoRunSource".
std::vector<std::string> SourceFoldersBelow(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& [path, contents] : Snapshot(folder)) {
    const std::size_t cut = path.find_last_of('\\');
    if (path.substr(cut == std::string::npos ? 0 : cut + 1) == "AutoRunSource")
      found.push_back(path);
  }
  return found;
}

class Publishing : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(editor_.form(), nullptr); }

  // An unsaved change on the page at the current tab: its caption.
  void ChangeCaption(const std::string& caption) {
    editor_.form()->workingPage()->page().caption = caption;
    editor_.form()->MarkModified(true);
  }
  void SelectTab(int index) {
    TabCtrl_SetCurSel(FindWindowExA(editor_.form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr),
                      index);
    editor_.form()->SwitchToPage();
  }
  static std::string SavedCaption(const std::string& folder) {
    PageData page;
    EXPECT_TRUE(LoadPageFile(PageFilePath(folder, sample::kMainPageName), page));
    return page.caption;
  }
  // The player started from `exe` shows the published main page.
  static void ExpectPlays(const std::string& exe) {
    ChildProcess player = ChildProcess::Start(exe);
    ASSERT_TRUE(player.started()) << exe;
    HWND main = WaitForPage(player.id(), kPublishedCaption, 30s);
    EXPECT_NE(main, nullptr) << exe << " did not show the published main page";
  }

  EditorSession editor_{{.prefix = "plexara-publish"}};
};

TEST_F(Publishing, SaveAndTestSavesTheChangeThenStartsThePlayerOfTheProject) {
  ScopedShellRecording recording;
  ChangeCaption(kPublishedCaption);
  editor_.Command(EditorCommand::SaveAndTest);
  EXPECT_FALSE(editor_.form()->document().modified);
  EXPECT_EQ(SavedCaption(editor_.project()), kPublishedCaption);
  ASSERT_EQ(recording.shell.runs.size(), 1u);
  const RecordedRun& run = recording.shell.runs[0];
  EXPECT_FALSE(run.waiting);
  EXPECT_EQ(run.request.file, editor_.project() + "\\autorun.exe");
  EXPECT_EQ(run.request.showCommand, kShowNormal);
  EXPECT_TRUE(Exists(run.request.file)) << "the save puts the player there";
}

TEST_F(Publishing, TargetFileTakesAnUnsavedPageFromItsTempCopyAndLeavesThePageFileOld) {
  ScopedShellRecording recording;
  const std::string before = SavedCaption(editor_.project());
  ChangeCaption(kPublishedCaption);
  SelectTab(1);  // the changed page now lives in its temp copy only
  editor_.Command(EditorCommand::CreateTargetFile);
  ASSERT_EQ(recording.boxes.boxes.size(), 1u);
  EXPECT_EQ(recording.boxes.boxes[0].text, "Target file \"autorun.tgt\" created.");
  EXPECT_EQ(recording.boxes.boxes[0].caption, "Information");

  FileInStream in(editor_.project() + "\\autorun.tgt");
  ASSERT_TRUE(in.is_open());
  ProjectData header;
  ASSERT_TRUE(ReadProjectFile(in, header));
  ASSERT_EQ(header.pages.size(), 2u);
  PageData main, sub;
  ASSERT_TRUE(ReadPageByEntry(in, header.pages[0], main));
  ASSERT_TRUE(ReadPageByEntry(in, header.pages[1], sub));
  EXPECT_EQ(main.caption, kPublishedCaption);
  EXPECT_FALSE(sub.objects.empty());
  EXPECT_EQ(SavedCaption(editor_.project()), before);
  EXPECT_TRUE(editor_.form()->document().modified);
}

TEST_F(Publishing, CdIconSavesALoadedIconAndKeepsTheOldOneWhenCleared) {
  constexpr int kLoad = 303, kClear = 305;  // the image editor's buttons
  const std::string icon = editor_.project() + "\\autorun.ico";
  ASSERT_TRUE(CopyFileTo(editor_.editorFolder() + "\\Default.ico", icon));
  TempFolder pictures;
  const Bytes other = SamplePictureFile(GraphicClass::Icon);
  WriteFileAt(pictures.str(), {"other.ico"}, other);
  ASSERT_NE(ReadFileAt(icon), other);

  // Cleared: the disc icon stays. Loaded: it is saved. Neither marks the project modified.
  struct Case {
    std::vector<ModalDriver::Step> steps;
    Bytes expected;
  };
  const Case cases[] = {
      {{[](HWND dialog) { PostClick(GetDlgItem(dialog, kClear)); },
        [](HWND dialog) { PostClick(GetDlgItem(dialog, IDOK)); }},
       ReadFileAt(icon)},
      {{[](HWND dialog) { PostClick(GetDlgItem(dialog, kLoad)); },
        [&](HWND) { ChooseInFileDialog("Open", pictures.str() + "\\other.ico"); },
        [](HWND dialog) { PostClick(GetDlgItem(dialog, IDOK)); }},
       other},
  };
  for (const Case& c : cases) {
    ModalDriver driver("Image Editor", c.steps);
    editor_.Command(EditorCommand::CdIcon);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(ReadFileAt(icon), c.expected);
    EXPECT_FALSE(editor_.form()->document().modified);
  }
}

// Records the burning program's start and whether the dialog could be used while it ran.
class ProbingShell final : public Shell {
 public:
  int Open(const ShellRequest&) override { return 0; }
  WaitingRunResult RunWaiting(const ShellRequest& request, bool waitForIdle,
                              bool waitForExit) override {
    runs.push_back({true, request, waitForIdle, waitForExit});
    HWND dialog = FindThreadWindow(kPublishDialogCaption);
    for (const int id :
         {IDOK, IDCANCEL, ChoiceId(PublishChoice::BurnDisc), ChoiceId(PublishChoice::NewFolder)}) {
      if (dialog != nullptr && IsWindowEnabled(GetDlgItem(dialog, id))) usableWhileWaiting = true;
    }
    return {true, 0};
  }
  std::string SpecialFolderPath(int) override { return {}; }
  std::string ShellOpenCommand(std::string_view) override { return {}; }

  std::vector<RecordedRun> runs;
  bool usableWhileWaiting = false;
};

TEST_F(Publishing, DialogOffersBurningOnlyWithTheBurningProgram) {
  struct Case {
    bool burner;
    PublishChoice chosen;
    const char* screenshot;
  };
  for (const Case& c : {Case{false, PublishChoice::SingleExecutable, "editor-publish-dialog"},
                        Case{true, PublishChoice::BurnDisc, "editor-publish-dialog-burner"}}) {
    SCOPED_TRACE(c.burner);
    const std::string burner = editor_.editorFolder() + "\\Ustrell.exe";
    if (c.burner) WriteFileAt(editor_.editorFolder(), {"Ustrell.exe"}, TextBytes("MZ stand-in"));
    ProbingShell shell;
    Shell* previous = SetShell(&shell);
    std::vector<int> checked, enabled;
    ModalDriver driver(kPublishDialogCaption,
                       {
                           [&](HWND dialog) { PaintNow(dialog); },
                           [&](HWND dialog) {
                             for (int i = 0; i < 4; ++i) {
                               HWND choice = GetDlgItem(dialog, kFirstChoice + i);
                               if (IsDlgButtonChecked(dialog, kFirstChoice + i) == BST_CHECKED)
                                 checked.push_back(i);
                               if (IsWindowEnabled(choice)) enabled.push_back(i);
                             }
                             SaveWindowScreenshot(dialog, c.screenshot);
                             PostClick(GetDlgItem(dialog, c.burner ? IDOK : IDCANCEL));
                           },
                       });
    editor_.Command(EditorCommand::SaveAndPublish);
    SetShell(previous);
    EXPECT_TRUE(driver.finished());
    EXPECT_FALSE(FindThreadWindow(kPublishDialogCaption, false)) << "the dialog stayed open";
    EXPECT_EQ(checked, std::vector<int>{static_cast<int>(c.chosen)});
    EXPECT_EQ(enabled, c.burner ? std::vector<int>({0, 1, 2, 3}) : std::vector<int>({1, 2}));
    if (!c.burner) {
      EXPECT_TRUE(shell.runs.empty());
      continue;
    }
    // Burning: the project saved with its target, then the program beside the editor in its own
    // folder with the letter and the folder in one pair of quotes, waited for.
    ASSERT_EQ(shell.runs.size(), 1u);
    const RecordedRun& run = shell.runs[0];
    EXPECT_EQ(run.request.operation, "Open");
    EXPECT_EQ(run.request.file, burner);
    EXPECT_EQ(run.request.parameters, "\"B" + editor_.project() + "\"");
    EXPECT_EQ(run.request.folder, editor_.editorFolder());
    EXPECT_EQ(run.request.showCommand, kShowNormal);
    EXPECT_TRUE(run.waitForIdle && run.waitForExit);
    EXPECT_FALSE(shell.usableWhileWaiting) << "choices and buttons must be disabled while it burns";
    EXPECT_TRUE(Exists(editor_.project() + "\\autorun.tgt"));
  }
}

// Drives the publish dialog: the choice, then OK; `nested` drives the window the target opens.
std::unique_ptr<ModalDriver> PublishThrough(
    PublishChoice choice, std::unique_ptr<ModalDriver>& nested,
    const std::function<std::unique_ptr<ModalDriver>()>& makeNested) {
  return std::make_unique<ModalDriver>(kPublishDialogCaption,
                                       std::vector<ModalDriver::Step>{
                                           [choice, &nested, makeNested](HWND dialog) {
                                             CheckRadioButton(dialog, kFirstChoice,
                                                              kFirstChoice + 3, ChoiceId(choice));
                                             nested = makeNested();
                                             PostClick(GetDlgItem(dialog, IDOK));
                                           },
                                       });
}

TEST_F(Publishing, NewFolderHoldsNoSourceFolderAndPlaysFromTheTargetFile) {
  WriteFileAt(editor_.project(), {"media", "AutoRunSource", "stray.pg"},
              TextBytes("nested source folder"));
  WriteFileAt(editor_.project(), {"media", "clip.txt"}, TextBytes("content"));
  ChangeCaption(kPublishedCaption);
  const std::string location = editor_.editorFolder();
  const std::string locationName = location.substr(location.find_last_of('\\') + 1);
  std::string selected;
  std::unique_ptr<ModalDriver> folderDriver;
  const auto driver = PublishThrough(PublishChoice::NewFolder, folderDriver, [&] {
    return std::make_unique<ModalDriver>(
        kCreateFolderCaption, std::vector<ModalDriver::Step>{
                                  [&](HWND dialog) {
                                    HWND tree = GetDlgItem(dialog, kFolderTree);
                                    selected = TreeItemText(tree, TreeView_GetSelection(tree));
                                    // The tree opens on the folder that holds the project; anywhere
                                    // else, nothing is made.
                                    if (selected != locationName) {
                                      PostClick(GetDlgItem(dialog, IDCANCEL));
                                      return;
                                    }
                                    SetWindowTextA(GetDlgItem(dialog, kFolderName), "  Published ");
                                    PaintNow(dialog);
                                    SaveWindowScreenshot(dialog, "editor-create-new-folder");
                                    PostClick(GetDlgItem(dialog, IDOK));
                                  },
                              });
  });
  ScopedShellRecording recording;
  recording.boxes.answers = {MessageAnswer::Yes};
  editor_.Command(EditorCommand::SaveAndPublish);
  EXPECT_TRUE(driver->finished());
  ASSERT_EQ(selected, locationName);
  EXPECT_FALSE(FindThreadWindow(kPublishDialogCaption, false))
      << "a published folder closes the dialog";

  // The publish ends by naming the new folder and, on Yes, opens it in Explorer.
  const std::string published = location + "\\Published";
  ASSERT_EQ(recording.boxes.boxes.size(), 1u);
  EXPECT_EQ(recording.boxes.boxes[0].buttons, MessageButtons::YesNo);
  EXPECT_NE(recording.boxes.boxes[0].text.find("new folder\r\n" + published + "\r\n"),
            std::string::npos)
      << recording.boxes.boxes[0].text;
  ASSERT_EQ(recording.shell.runs.size(), 1u);
  EXPECT_EQ(recording.shell.runs[0].request.operation, "explore");
  EXPECT_EQ(recording.shell.runs[0].request.file, published);

  EXPECT_TRUE(SourceFoldersBelow(published).empty());
  EXPECT_EQ(ReadFileAt(published + "\\media\\clip.txt"), TextBytes("content"));
  ASSERT_TRUE(Exists(published + "\\autorun.tgt"));
  ExpectPlays(published + "\\autorun.exe");
}

TEST_F(Publishing, SingleExecutablePointsAtItsPackedTreeAndPlaysAlone) {
  ChangeCaption(kPublishedCaption);
  TempFolder out;
  const std::string output = out.str() + "\\menu.exe";
  // The closing box as the author sees it: the file written and an offer to open its folder. Its
  // driver comes first, so it waits until the dialog and the save dialog are done.
  RecordingShell shell;
  Shell* const previousShell = SetShell(&shell);
  win32::Win32MessageBoxes realBoxes;
  MessageBoxes* const previousBoxes = SetMessageBoxes(&realBoxes);
  std::string noticeText;
  ModalDriver notice("Information", {
                                        [](HWND box) { PaintNow(box); },
                                        [&](HWND box) {
                                          noticeText = DialogText(box);
                                          SaveWindowScreenshot(box, "editor-publish-done");
                                          PostClick(GetDlgItem(box, IDYES));
                                        },
                                    });
  std::unique_ptr<ModalDriver> saveDriver;
  const auto driver = PublishThrough(PublishChoice::SingleExecutable, saveDriver, [&] {
    return std::make_unique<ModalDriver>(
        "Save As", std::vector<ModalDriver::Step>{
                       [&](HWND dialog) { ChooseInFileDialog(dialog, output); },
                   });
  });
  editor_.Command(EditorCommand::SaveAndPublish);
  SetShell(previousShell);
  SetMessageBoxes(previousBoxes);
  EXPECT_TRUE(driver->finished());
  EXPECT_FALSE(FindThreadWindow(kPublishDialogCaption, false));
  EXPECT_TRUE(notice.finished());
  EXPECT_NE(noticeText.find(output), std::string::npos) << noticeText;
  ASSERT_EQ(shell.runs.size(), 1u);
  EXPECT_EQ(shell.runs[0].request.operation, "explore");
  EXPECT_EQ(shell.runs[0].request.file, out.str());

  const Bytes bytes = ReadFileAt(output);
  ASSERT_GT(bytes.size(), 4u);
  const std::int32_t position =
      static_cast<std::int32_t>(bytes[bytes.size() - 4] | bytes[bytes.size() - 3] << 8 |
                                bytes[bytes.size() - 2] << 16 | bytes[bytes.size() - 1] << 24);
  const Bytes player = ReadFileAt(editor_.project() + "\\autorun.exe");
  EXPECT_EQ(position, static_cast<std::int32_t>(player.size()));
  MemoryInStream in(bytes);
  ASSERT_TRUE(in.Seek(static_cast<std::uint64_t>(position)));
  EXPECT_TRUE(PackedTreeEndsAt(in, bytes.size() - 4));

  TempFolder alone;
  ASSERT_TRUE(CopyFileTo(output, alone.str() + "\\menu.exe"));
  ExpectPlays(alone.str() + "\\menu.exe");
}

TEST(CreateNewFolder, StaysOpenOnANameThatExistsOrCannotBeMadeAndMakesANewOne) {
  TempFolder temp;
  ASSERT_TRUE(CreateDirectoryA((temp.str() + "\\Existing").c_str(), nullptr));
  ScopedShellRecording recording;
  bool okWhenBlank = true;
  const auto tryName = [](const char* text) {
    return [text](HWND dialog) {
      SetWindowTextA(GetDlgItem(dialog, kFolderName), text);
      PostClick(GetDlgItem(dialog, IDOK));
    };
  };
  ModalDriver driver(
      kCreateFolderCaption,
      {
          [&](HWND dialog) { okWhenBlank = IsWindowEnabled(GetDlgItem(dialog, IDOK)); },
          tryName("Existing"),
          tryName("..\\Elsewhere"),  // a name never leads out of the location
          tryName("FAQ?"),           // nor is a name the platform refuses
          tryName(" Fresh "),
      });
  std::string location = temp.str(), name;
  ASSERT_TRUE(ShowCreateFolderDialog(nullptr, "", location, name));
  EXPECT_TRUE(driver.finished());
  EXPECT_FALSE(okWhenBlank);
  ASSERT_EQ(recording.boxes.boxes.size(), 3u);
  EXPECT_EQ(recording.boxes.boxes[0].text, "The folder already exists.");
  EXPECT_EQ(recording.boxes.boxes[0].caption, "Information");
  // A refused name is told with what is wrong with it.
  EXPECT_EQ(recording.boxes.boxes[1].text,
            "\"..\\Elsewhere\" can not be a folder name: the character \\ is not allowed (a name may not "
            "hold \\ / : * ? \" < > |).");
  EXPECT_EQ(recording.boxes.boxes[1].caption, "Information");
  EXPECT_EQ(recording.boxes.boxes[2].text,
            "\"FAQ?\" can not be a folder name: the character ? is not allowed (a name may not hold \\ "
            "/ : * ? \" < > |).");
  EXPECT_EQ(name, "Fresh");
  EXPECT_NE(location.back(), '\\');
  EXPECT_TRUE(Exists(location + "\\Fresh"));
  EXPECT_FALSE(Exists(temp.str() + "\\..\\Elsewhere"));
  EXPECT_FALSE(Exists(temp.str() + "\\FAQ"));
}

TEST(PublishProgressWindow, ShowsTheFileAndCancelStopsTheWork) {
  PublishProgress progress;
  progress.SetTotal(100);
  std::string shownFile;
  int shownPosition = 0;
  // A few ticks first, so the window has refreshed from the progress at least once.
  const ModalDriver::Step wait = [](HWND) {};
  ModalDriver driver(kPublishProgressCaption,
                     {
                         wait,
                         wait,
                         wait,
                         wait,
                         [&](HWND window) {
                           PaintNow(window);
                           shownFile = WindowText(GetDlgItem(window, 102));
                           shownPosition = static_cast<int>(
                               SendMessageA(GetDlgItem(window, 103), PBM_GETPOS, 0, 0));
                           SaveWindowScreenshot(window, "editor-publish-progress");
                           PostClick(GetDlgItem(window, IDCANCEL));
                         },
                     });
  const PublishOutcome outcome = RunWithProgressWindow(nullptr, "Copying files...", progress, [&] {
    // A large publish: a quarter done, then on until cancelled.
    progress.Advance("C:\\Disc\\media\\movie.avi", 25);
    while (progress.Advance("C:\\Disc\\media\\movie.avi", 0)) std::this_thread::sleep_for(5ms);
    return PublishOutcome{PublishOutcome::Status::Cancelled, {}, 0};
  });
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(outcome.status, PublishOutcome::Status::Cancelled);
  EXPECT_EQ(shownFile, "C:\\Disc\\media\\movie.avi");
  EXPECT_EQ(shownPosition, 250);
}

}  // namespace
}  // namespace plexara
