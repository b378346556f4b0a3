// The new-project wizard in the editor's main window, in this process on the sample project: its
// dialog and checks, the project it makes (three pages by default, nothing in the folder until the
// save), Cancel leaving the open project alone, a new project over the open one's folder, and
// Open's offer on a folder without a project.
#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor/main_form_win32.h"
#include "editor/new_project_form.h"
#include "sample/sample_project.h"
#include "storage/page_file.h"
#include "storage/project_file.h"
#include "support/automation_win32.h"
#include "support/editor_session_win32.h"
#include "support/modal_driver_win32.h"
#include "support/recording_shell.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using namespace testing_support;

// The dialog's controls: per row (Main Page, Splash Screen, Screen Background, Agreement Form,
// Security Form, Exit Form) a kind box, "Blank Page" and "Select Template...".
constexpr int kKindBox = 210, kBlankBox = 220, kTemplateButton = 230, kSubPagesBox = 251,
              kFolderField = 254;
constexpr int kSplash = 1, kAgreement = 3;
constexpr char kInformation[] = "inform Information: ";

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

bool Ticked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }

// Puts the folder into the field and presses OK, as the author would.
void OkOnFolder(HWND dialog, const std::string& folder) {
  SetDlgItemTextA(dialog, kFolderField, folder.c_str());
  PostClick(GetDlgItem(dialog, IDOK));
}

class NewProjectWizard : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(editor_.form(), nullptr); }

  std::vector<std::string> TabTexts() const {
    HWND tabs = FindWindowExA(editor_.form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr);
    std::vector<std::string> texts;
    for (int i = 0; i < TabCtrl_GetItemCount(tabs); ++i) {
      texts.push_back(TabText(tabs, i));
    }
    return texts;
  }
  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    for (const TAutoFormInfo& page : editor_.form()->document().pages) names.push_back(page.name);
    return names;
  }
  std::string NewFolder(const std::string& name) const {
    const std::string folder = editor_.editorFolder() + "\\" + name;
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
  }

  const std::vector<std::string> kDefaultPages{"Main Page", "Splash Screen", "Screen Background"};
  ScopedShellRecording recording_;
  EditorSession editor_{{.prefix = "plexara-wizard"}};
};

TEST_F(NewProjectWizard, DefaultsMakeThreePagesThatReachTheFolderOnlyWithTheSave) {
  const std::string folder = NewFolder("Fresh");
  struct Seen {
    std::vector<bool> included, blank, rowEnabled;
    bool mainBoxEnabled = true, subPagesEnabled = true;
    std::string field = "?";
    bool agreementEnabledWhenTicked = false;
    HWND focusAfterEmpty = nullptr, focusAfterNoTemplate = nullptr;
    HWND field_ = nullptr, splashButton = nullptr;
  } seen;
  ModalDriver driver(
      std::string(kNewProjectCaption),
      {
          [&](HWND dialog) { PaintNow(dialog); },
          [&](HWND dialog) {
            SaveWindowScreenshot(dialog, "new_project_dialog");
            for (int row = 0; row < 6; ++row) {
              seen.included.push_back(Ticked(dialog, kKindBox + row));
              seen.blank.push_back(Ticked(dialog, kBlankBox + row));
              seen.rowEnabled.push_back(Enabled(dialog, kBlankBox + row) &&
                                        Enabled(dialog, kTemplateButton + row));
            }
            seen.mainBoxEnabled = Enabled(dialog, kKindBox);
            seen.subPagesEnabled = Enabled(dialog, kSubPagesBox);
            seen.field = WindowText(GetDlgItem(dialog, kFolderField));
            seen.field_ = GetDlgItem(dialog, kFolderField);
            seen.splashButton = GetDlgItem(dialog, kTemplateButton + kSplash);
            PostClick(GetDlgItem(dialog, kKindBox + kAgreement));
          },
          [&](HWND dialog) {
            seen.agreementEnabledWhenTicked = Enabled(dialog, kTemplateButton + kAgreement);
            PostClick(GetDlgItem(dialog, kKindBox + kAgreement));  // left out again
            OkOnFolder(dialog, "  ");
          },
          [&](HWND dialog) {
            seen.focusAfterEmpty = GetFocus();
            OkOnFolder(dialog, folder + "\\Missing");
          },
          [&](HWND dialog) {
            PostClick(GetDlgItem(dialog, kBlankBox + kSplash));  // not blank, and no template
            OkOnFolder(dialog, folder);
          },
          [&](HWND dialog) {
            seen.focusAfterNoTemplate = GetFocus();
            PostClick(GetDlgItem(dialog, kBlankBox + kSplash));
            OkOnFolder(dialog, " " + folder + "\\ ");
          },
      });
  editor_.Command(EditorCommand::NewProject);
  EXPECT_TRUE(driver.finished());

  EXPECT_EQ(seen.included, (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(seen.blank, std::vector<bool>(6, true));
  EXPECT_EQ(seen.rowEnabled, seen.included);
  EXPECT_FALSE(seen.mainBoxEnabled);
  EXPECT_FALSE(seen.subPagesEnabled);
  EXPECT_EQ(seen.field, "");
  EXPECT_TRUE(seen.agreementEnabledWhenTicked);
  EXPECT_EQ(
      recording_.log,
      (std::vector<std::string>{
          kInformation + std::string("Please input, select or create CD-ROM Base folder."),
          kInformation + std::string("The CD-ROM Base folder does not exists."),
          kInformation + std::string("\"Blank Page\" not checked, please select template.")}));
  EXPECT_EQ(seen.focusAfterEmpty, seen.field_);
  EXPECT_EQ(seen.focusAfterNoTemplate, seen.splashButton);

  const EditorDocument& document = editor_.form()->document();
  EXPECT_EQ(PageNames(), kDefaultPages);
  EXPECT_EQ(TabTexts(), kDefaultPages);
  EXPECT_EQ(document.projectFolder, folder);
  EXPECT_EQ(Context().projectRoot, folder);
  EXPECT_EQ(document.currentPage, 0);
  ASSERT_NE(editor_.form()->workingPage(), nullptr);
  EXPECT_EQ(editor_.form()->workingPage()->page().pageName, "Main Page");
  EXPECT_EQ(editor_.form()->workingPage()->page().pageKind,
            static_cast<std::uint8_t>(PageKind::MainPage));
  EXPECT_TRUE(document.modified);
  EXPECT_EQ(document.settings, TSettings{});
  EXPECT_TRUE(FolderEntries(folder).empty());  // nothing written before the save

  ASSERT_TRUE(editor_.form()->SaveProject(folder));
  for (const std::string& name : kDefaultPages) EXPECT_TRUE(FileExists(PageFilePath(folder, name)));
  ProjectData written;
  ASSERT_TRUE(LoadProjectFile(ProjectFilePath(folder), written, ReservedByte::Skip));
  std::vector<std::string> listed;
  for (const TAutoFormInfo& page : written.pages) listed.push_back(page.name);
  EXPECT_EQ(listed, kDefaultPages);
}

TEST_F(NewProjectWizard, CancelLeavesTheOpenProjectItsTabsAndItsModifiedFlag) {
  editor_.Command(EditorCommand::SelectAll);
  editor_.Command(EditorCommand::Delete);
  const EditorDocument& document = editor_.form()->document();
  ASSERT_TRUE(document.modified);
  const std::vector<TAutoFormInfo> pages = document.pages;
  const std::string folder = NewFolder("Unused");
  ModalDriver driver(std::string(kNewProjectCaption),
                     {
                         [&](HWND dialog) {
                           PostClick(GetDlgItem(dialog, kKindBox + kAgreement));
                           SetDlgItemTextA(dialog, kFolderField, folder.c_str());
                           PostClick(GetDlgItem(dialog, IDCANCEL));
                         },
                     });
  std::thread answer = AnswerBox("Confirm", IDNO);  // "Save changes to file?"
  editor_.Command(EditorCommand::NewProject);
  answer.join();
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(document.pages, pages);
  EXPECT_TRUE(document.deletedPages.empty());
  EXPECT_EQ(TabTexts(), (std::vector<std::string>{sample::kMainPageName, sample::kSubPageName}));
  EXPECT_EQ(document.projectFolder, editor_.project());
  EXPECT_EQ(document.currentPage, 0);
  EXPECT_TRUE(document.modified);
  EXPECT_TRUE(
      editor_.form()->workingPage()->page().objects.empty());  // the unsaved edit is still there
  EXPECT_TRUE(FolderEntries(folder).empty());
}

TEST_F(NewProjectWizard, ANewProjectOverTheOpenFolderReplacesItsPageFilesOnSave) {
  recording_.boxes.answers = {MessageAnswer::No, MessageAnswer::Yes};
  bool openAfterNo = false;
  ModalDriver driver(std::string(kNewProjectCaption),
                     {
                         [&](HWND dialog) { OkOnFolder(dialog, editor_.project()); },
                         [&](HWND dialog) {
                           openAfterNo = IsWindow(dialog) != 0;
                           PostClick(GetDlgItem(dialog, IDOK));
                         },
                     });
  editor_.Command(EditorCommand::NewProject);
  EXPECT_TRUE(driver.finished());
  EXPECT_TRUE(openAfterNo);
  EXPECT_EQ(recording_.log,
            (std::vector<std::string>{"ask Confirm: The project file exists, overwrite?",
                                      "ask Confirm: The project file exists, overwrite?"}));
  EXPECT_EQ(PageNames(), kDefaultPages);
  // Until the save the old project is on disk as it was.
  EXPECT_TRUE(FileExists(PageFilePath(editor_.project(), sample::kMainPageName)));
  EXPECT_TRUE(FileExists(PageFilePath(editor_.project(), sample::kSubPageName)));

  ASSERT_TRUE(editor_.form()->SaveProject(editor_.project()));
  EXPECT_FALSE(FileExists(PageFilePath(editor_.project(), sample::kMainPageName)));
  EXPECT_FALSE(FileExists(PageFilePath(editor_.project(), sample::kSubPageName)));
  for (const std::string& name : kDefaultPages)
    EXPECT_TRUE(FileExists(PageFilePath(editor_.project(), name)));
  ProjectData written;
  ASSERT_TRUE(LoadProjectFile(ProjectFilePath(editor_.project()), written, ReservedByte::Skip));
  EXPECT_EQ(written.pages.size(), 3u);
}

TEST_F(NewProjectWizard, OpenOnAFolderWithoutAProjectOffersTheWizardOnThatFolder) {
  const std::string empty = NewFolder("Empty");  // the sibling after Disc in the picker's tree
  recording_.boxes.answers = {MessageAnswer::Yes};
  std::string field;
  ModalDriver wizard(std::string(kNewProjectCaption),
                     {
                         [&](HWND dialog) {
                           field = WindowText(GetDlgItem(dialog, kFolderField));
                           PostClick(GetDlgItem(dialog, IDOK));
                         },
                     });
  constexpr int kPickerTree = 102;
  ModalDriver picker("Select Folder",
                     {
                         [&](HWND dialog) { PostKey(GetDlgItem(dialog, kPickerTree), VK_DOWN); },
                         [&](HWND dialog) { PostKey(GetDlgItem(dialog, kPickerTree), VK_RETURN); },
                     });
  editor_.Command(EditorCommand::Open);
  EXPECT_TRUE(picker.finished());
  EXPECT_TRUE(wizard.finished());
  EXPECT_EQ(recording_.log,
            (std::vector<std::string>{
                "ask Information: The project file does not exist. Create new project?"}));
  EXPECT_EQ(field, empty);
  EXPECT_EQ(editor_.form()->document().projectFolder, empty);
  EXPECT_EQ(PageNames(), kDefaultPages);
  EXPECT_TRUE(editor_.form()->document().modified);
}

}  // namespace
}  // namespace plexara
