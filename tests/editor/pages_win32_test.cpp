// The page commands of the editor's main window, in this process on the sample project: Add Page
// (blank, and a copy of the current page as a single-kind page, which the dialog then offers no
// more), Delete Page (the Main Page refused, the following or first tab selected, the files gone at
// the next save), Load From Template, and Preview Page in a window of its own.
#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/main_form_win32.h"
#include "editor/project_lifecycle.h"
#include "editor/page_templates_win32.h"
#include "objects/new_object.h"
#include "sample/sample_project.h"
#include "storage/page_file.h"
#include "storage/project_file.h"
#include "support/automation_win32.h"
#include "support/dib_canvas_win32.h"
#include "support/editor_session_win32.h"
#include "support/modal_driver_win32.h"
#include "support/recording_reporter.h"
#include "support/recording_shell.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using namespace testing_support;

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
HWND ButtonOf(HWND dialog, const char* text) {
  return FindWindowExA(dialog, nullptr, "Button", text);
}

std::vector<std::string> ObjectNames(const PageData& page) {
  std::vector<std::string> names;
  for (const ObjectData& object : page.objects) names.push_back(object.command.name);
  return names;
}

// Whether a button shows its whole caption, judged from its own painting: printed as it is and
// printed wider, it reaches equally far to the right unless the caption was cut.
bool ShowsWholeCaption(HWND button) {
  RECT client{};
  GetClientRect(button, &client);
  const int wider = client.right + 100;
  const auto inkRight = [&] {
    DibCanvas canvas(wider, client.bottom, RGB(255, 0, 255));
    SendMessageA(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    RECT now{};
    GetClientRect(button, &now);
    // The background is what the button's top right corner shows.
    const COLORREF background = canvas.At(now.right - 1, 0);
    for (int x = now.right - 1; x >= 0; --x)
      for (int y = 0; y < client.bottom; ++y)
        if (canvas.At(x, y) != background) return x;
    return -1;
  };
  const int shown = inkRight();
  RECT place{};
  GetWindowRect(button, &place);
  SetWindowPos(button, nullptr, 0, 0, wider, client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int whole = inkRight();
  SetWindowPos(button, nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return shown >= 0 && shown == whole;
}

// The "New Page" dialog answered with a kind and a way to create the page.
std::vector<ModalDriver::Step> NewPageSteps(const char* kind, const char* source) {
  return {[=](HWND dialog) {
            PostClick(ButtonOf(dialog, kind));
            PostClick(ButtonOf(dialog, source));
          },
          [](HWND dialog) { PostClick(GetDlgItem(dialog, IDOK)); }};
}

class EditorPages : public ::testing::Test {
 protected:
  void Start(sample::SampleForms forms) {
    editor_.emplace(EditorSession::Options{.prefix = "plexara-pages", .forms = forms});
    ASSERT_NE(editor_->form(), nullptr);
  }

  HWND Tabs() const {
    return FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr);
  }
  void SelectTab(int index) {
    TabCtrl_SetCurSel(Tabs(), index);
    editor_->form()->SwitchToPage();
  }
  const PageData& Page() const { return editor_->form()->workingPage()->page(); }
  const EditorDocument& Document() const { return editor_->form()->document(); }
  std::string TempCopy(const std::string& name) const {
    return editor_->editorFolder() + "\\Temp\\" + name + ".pg";
  }

  std::optional<EditorSession> editor_;
};

TEST_F(EditorPages, AddsBlankAndDuplicatedPagesAndOffersASingleKindOnlyOnce) {
  ASSERT_NO_FATAL_FAILURE(Start(sample::SampleForms::MainPageOnly));
  ASSERT_EQ(Document().pages.size(), 2u);

  // Defaults: a blank Sub Page, appended as the selected last tab.
  {
    ModalDriver newPage("New Page", {[](HWND dialog) { PostClick(GetDlgItem(dialog, IDOK)); }});
    editor_->Command(EditorCommand::AddPage);
  }
  ASSERT_EQ(Document().pages.size(), 3u);
  const TAutoFormInfo& added = Document().pages[2];
  EXPECT_EQ(added.name, "Sub Page");
  EXPECT_EQ(added.kind, static_cast<std::uint8_t>(PageKind::SubPage));
  EXPECT_TRUE(added.pageModified);
  EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 3);
  EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 2);
  EXPECT_EQ(Document().currentPage, 2);
  EXPECT_EQ(Page().pageName, "Sub Page");
  EXPECT_EQ(Page().caption, "Sub Page");
  EXPECT_TRUE(Page().objects.empty());
  EXPECT_TRUE(Exists(TempCopy("Sub Page")));
  EXPECT_TRUE(Document().modified);

  // A copy of the Main Page as the Splash Screen: every object, names kept.
  SelectTab(0);
  const std::vector<std::string> mainObjects = ObjectNames(Page());
  ASSERT_FALSE(mainObjects.empty());
  {
    ModalDriver newPage("New Page", NewPageSteps("Splash Screen", "Duplicate Current Page"));
    editor_->Command(EditorCommand::AddPage);
  }
  ASSERT_EQ(Document().pages.size(), 4u);
  EXPECT_EQ(Document().pages[3].name, "Splash Screen");
  EXPECT_EQ(Document().pages[3].kind, static_cast<std::uint8_t>(PageKind::SplashScreen));
  EXPECT_EQ(Page().pageName, "Splash Screen");
  EXPECT_EQ(Page().pageKind, static_cast<std::uint8_t>(PageKind::SplashScreen));
  EXPECT_EQ(ObjectNames(Page()), mainObjects);
  TCITEMA tab{};
  tab.mask = TCIF_IMAGE;
  TabCtrl_GetItem(Tabs(), 3, &tab);
  EXPECT_EQ(tab.iImage, static_cast<int>(PageKind::SplashScreen));

  // Now the dialog offers the Splash Screen no more; Cancel adds nothing.
  bool splashFound = false, splashEnabled = true, exitEnabled = false;
  {
    ModalDriver newPage("New Page", {[](HWND dialog) { PaintNow(dialog); },
                                     [&](HWND dialog) {
                                       HWND splash =
                                           ButtonOf(dialog, "Splash Screen [Already Exists]");
                                       splashFound = splash != nullptr;
                                       splashEnabled = IsWindowEnabled(splash);
                                       exitEnabled = IsWindowEnabled(ButtonOf(dialog, "Exit Form"));
                                       PostKey(GetDlgItem(dialog, IDOK), VK_ESCAPE);
                                     }});
    editor_->Command(EditorCommand::AddPage);
  }
  EXPECT_TRUE(splashFound);
  EXPECT_FALSE(splashEnabled);
  EXPECT_TRUE(exitEnabled);
  EXPECT_EQ(Document().pages.size(), 4u);

  // The longest caption, " [Already Exists]" after "Full Screen Background", is shown whole, and
  // so is every other one; the groups do not overlap.
  {
    ModalDriver newPage("New Page", NewPageSteps("Full Screen Background", "Blank Page"));
    editor_->Command(EditorCommand::AddPage);
  }
  ASSERT_EQ(Document().pages.size(), 5u);
  std::vector<std::pair<std::string, bool>> captions;
  RECT typeGroup{}, createGroup{};
  {
    ModalDriver newPage("New Page", {[](HWND dialog) { PaintNow(dialog); },
                                     [&](HWND dialog) {
                                       SaveWindowScreenshot(dialog, "new_page_dialog");
                                       for (int id : {101, 102, 103, 104, 105, 106, 201, 202, 203}) {
                                         HWND button = GetDlgItem(dialog, id);
                                         captions.emplace_back(WindowText(button), ShowsWholeCaption(button));
                                       }
                                       GetWindowRect(GetDlgItem(dialog, 100), &typeGroup);
                                       GetWindowRect(GetDlgItem(dialog, 200), &createGroup);
                                       PostKey(GetDlgItem(dialog, IDOK), VK_ESCAPE);
                                     }});
    editor_->Command(EditorCommand::AddPage);
  }
  ASSERT_EQ(captions.size(), 9u);
  EXPECT_EQ(captions[2].first, "Full Screen Background [Already Exists]");
  for (const auto& [caption, whole] : captions) EXPECT_TRUE(whole) << caption;
  EXPECT_LT(typeGroup.right, createGroup.left);
}

TEST_F(EditorPages, DeletesPagesButTheMainPageAndTheirFilesGoAtTheNextSave) {
  ASSERT_NO_FATAL_FAILURE(Start(sample::SampleForms::Included));
  ASSERT_EQ(Document().pages.size(),
            5u);  // Welcome, Agreement, Main, Details, Goodbye
  ScopedShellRecording recording;
  // The refusal's OK, then the three questions.
  recording.boxes.answers = {MessageAnswer::Ok, MessageAnswer::No, MessageAnswer::Yes,
                             MessageAnswer::Yes};

  SelectTab(2);
  editor_->Command(EditorCommand::DeletePage);
  EXPECT_EQ(Document().pages.size(), 5u);

  // A modified page lives in its temp copy, which goes with it.
  SelectTab(1);
  editor_->Command(EditorCommand::SelectAll);
  editor_->Command(EditorCommand::Delete);
  SelectTab(0);
  SelectTab(1);
  ASSERT_TRUE(Exists(TempCopy(sample::kAgreementPageName)));
  editor_->Command(EditorCommand::DeletePage);  // answered No
  EXPECT_EQ(Document().pages.size(), 5u);
  editor_->Command(EditorCommand::DeletePage);
  ASSERT_EQ(Document().pages.size(), 4u);
  EXPECT_FALSE(Exists(TempCopy(sample::kAgreementPageName)));
  // The tab that followed is selected.
  EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 4);
  EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 1);
  EXPECT_EQ(Document().currentPage, 1);
  EXPECT_EQ(Page().pageName, sample::kMainPageName);

  // The last tab gone, the first is selected.
  SelectTab(3);
  editor_->Command(EditorCommand::DeletePage);
  ASSERT_EQ(Document().pages.size(), 3u);
  EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 0);
  EXPECT_EQ(Page().pageName, sample::kSplashPageName);
  EXPECT_TRUE(Document().modified);

  EXPECT_EQ(recording.log,
            (std::vector<std::string>{"inform Information: Main page can not be deleted.",
                                      "ask Confirm: Delete \"Agreement\" page. Continue? ",
                                      "ask Confirm: Delete \"Agreement\" page. Continue? ",
                                      "ask Confirm: Delete \"Goodbye\" page. Continue? "}));

  // Until the save the files stay; then they are gone and the others kept.
  EXPECT_TRUE(Exists(PageFilePath(editor_->project(), sample::kExitFormName)));
  ASSERT_TRUE(editor_->form()->SaveProject(editor_->project()));
  EXPECT_FALSE(Exists(PageFilePath(editor_->project(), sample::kAgreementPageName)));
  EXPECT_FALSE(Exists(PageFilePath(editor_->project(), sample::kExitFormName)));
  for (const char* kept : {sample::kSplashPageName, sample::kMainPageName, sample::kSubPageName})
    EXPECT_TRUE(Exists(PageFilePath(editor_->project(), kept))) << kept;
}

TEST_F(EditorPages, TemplatesFillNewPagesAndReplaceTheContentOfTheCurrentOne) {
  ASSERT_NO_FATAL_FAILURE(Start(sample::SampleForms::MainPageOnly));
  PageData design;
  design.pageKind = static_cast<std::uint8_t>(PageKind::SubPage);
  design.pageName = "Ignored";
  design.caption = "Template caption";
  design.backColor = RgbColor(10, 120, 90);
  design.gradientStyle = 0;
  design.width = 500;
  design.height = 320;
  design.objects.push_back(NewPageObject(design, 19, 10, 10));
  design.objects.back().command.name = "Frame";
  design.objects.push_back(NewPageObject(design, 0, 100, 200));
  design.objects.back().command.name.clear();  // named when it is loaded
  CreateDirectoryA((editor_->editorFolder() + "\\Templates").c_str(), nullptr);
  CreateDirectoryA(PageTemplateRoot(editor_->editorFolder()).c_str(), nullptr);
  for (const char* category : {"Normal", "Agreement Form"}) {
    const std::string folder = PageTemplateRoot(editor_->editorFolder()) + "\\" + category;
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(SavePageFile(folder + "\\Meadow", design));
  }
  const ModalDriver::Step chooseFirst = [](HWND dialog) {
    HWND list = FindWindowExA(dialog, nullptr, WC_LISTVIEWA, nullptr);
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    PostClick(GetDlgItem(dialog, IDOK));
  };

  // Load From Template on the Main Page: the template's properties and objects, the page's own
  // name, kind and caption.
  {
    ModalDriver chooser("Page Templates", {chooseFirst});
    editor_->Command(EditorCommand::LoadPageFromTemplate);
  }
  EXPECT_EQ(Page().pageName, sample::kMainPageName);
  EXPECT_EQ(Page().pageKind, static_cast<std::uint8_t>(PageKind::MainPage));
  EXPECT_EQ(Page().caption, sample::kMainCaption);
  EXPECT_EQ(Page().backColor, design.backColor);
  EXPECT_EQ(Page().width, 500);
  ASSERT_EQ(Page().objects.size(), 2u);
  EXPECT_EQ(Page().objects[0].command.name, "Frame");
  EXPECT_FALSE(Page().objects[1].command.name.empty());
  EXPECT_TRUE(Document().modified);
  EXPECT_TRUE(Document().pages[0].pageModified);
  EXPECT_TRUE(IsWindowVisible(editor_->form()->designWindow().hwnd()));

  // Cancelled, the page stays as it is.
  {
    ModalDriver chooser("Page Templates",
                        {[](HWND dialog) { PostClick(GetDlgItem(dialog, IDCANCEL)); }});
    editor_->Command(EditorCommand::LoadPageFromTemplate);
  }
  EXPECT_EQ(Page().backColor, design.backColor);
  EXPECT_EQ(Page().objects.size(), 2u);

  // Loaded while the page cannot be parked (a folder stands where its temp copy goes): the
  // template's content stays on screen, modified, and the surface and selector show it.
  {
    testing_support::ScopedRecording recording;
    editor_->Command(EditorCommand::Clear);
    ASSERT_TRUE(Page().objects.empty());
    const std::string tempCopy = TempCopyPath(editor_->editorFolder(), sample::kMainPageName);
    DeleteFileA(tempCopy.c_str());
    ASSERT_TRUE(CreateDirectoryA(tempCopy.c_str(), nullptr));
    {
      ModalDriver chooser("Page Templates", {chooseFirst});
      editor_->Command(EditorCommand::LoadPageFromTemplate);
    }
    EXPECT_EQ(Page().objects.size(), 2u);
    EXPECT_TRUE(Document().pages[0].pageModified);
    HWND selector = FindWindowExA(editor_->form()->hwnd(), nullptr, WC_COMBOBOXA, nullptr);
    EXPECT_EQ(SendMessageA(selector, CB_GETCOUNT, 0, 0), 3) << "the page and its two objects";
    EXPECT_EQ(testing_support::Recorder().boxes.size(), 1u);
    ASSERT_TRUE(RemoveDirectoryA(tempCopy.c_str()));
  }

  // Add Page from a template: the chooser opens on the kind's tab; the page takes the kind's name.
  std::unique_ptr<ModalDriver> chooser;
  {
    ModalDriver newPage("New Page", {[](HWND dialog) {
                                       PostClick(ButtonOf(dialog, "Agreement Form"));
                                       PostClick(ButtonOf(dialog, "Select From Templates"));
                                     },
                                     [&](HWND dialog) {
                                       chooser = std::make_unique<ModalDriver>(
                                           "Page Templates",
                                           std::vector<ModalDriver::Step>{chooseFirst});
                                       PostClick(GetDlgItem(dialog, IDOK));
                                     }});
    editor_->Command(EditorCommand::AddPage);
  }
  ASSERT_EQ(Document().pages.size(), 3u);
  EXPECT_EQ(Page().pageName, "Agreement Form");
  EXPECT_EQ(Page().caption, "Agreement Form");
  EXPECT_EQ(Page().pageKind, static_cast<std::uint8_t>(PageKind::AgreementForm));
  EXPECT_EQ(Page().backColor, design.backColor);
  EXPECT_EQ(Page().objects.size(), 2u);
}

TEST_F(EditorPages, PreviewRunsThePageInAWindowOfItsOwnThatAKeyOrAClickCloses) {
  ASSERT_NO_FATAL_FAILURE(Start(sample::SampleForms::MainPageOnly));
  const std::size_t objects = Page().objects.size();
  bool ownerEnabled = true, stillOpen = false;
  std::string className;
  {
    ModalDriver preview(sample::kMainCaption, {[](HWND window) { PaintNow(window); },
                                               [&](HWND window) {
                                                 ownerEnabled =
                                                     IsWindowEnabled(editor_->form()->hwnd());
                                                 char name[64] = {};
                                                 GetClassNameA(window, name, sizeof(name));
                                                 className = name;
                                                 SaveWindowScreenshot(window, "preview_page");
                                                 PostKey(window, 'A');
                                               },
                                               [](HWND) {}, [&](HWND) { stillOpen = true; }});
    editor_->Command(EditorCommand::PreviewPage);
  }
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(className, kPageWindowClass);
  EXPECT_FALSE(stillOpen);
  // The working page has that caption too, but it is never shown.
  EXPECT_EQ(FindThreadWindow(sample::kMainCaption), nullptr);
  EXPECT_TRUE(IsWindowEnabled(editor_->form()->hwnd()));
  EXPECT_EQ(Page().objects.size(), objects);

  // A Screen Background fills the screen without a frame; a click on its empty page closes it.
  {
    ModalDriver newPage("New Page", NewPageSteps("Full Screen Background", "Blank Page"));
    editor_->Command(EditorCommand::AddPage);
  }
  ASSERT_EQ(Page().pageName, "Screen Background");
  bool zoomed = false, framed = true;
  stillOpen = false;
  {
    ModalDriver preview("Screen Background",
                        {[&](HWND window) {
                           zoomed = IsZoomed(window);
                           framed = (GetWindowLongPtrA(window, GWL_STYLE) & WS_CAPTION) != 0;
                           PostClick(GetWindow(window, GW_CHILD));
                         },
                         [](HWND) {}, [&](HWND) { stillOpen = true; }});
    editor_->Command(EditorCommand::PreviewPage);
  }
  EXPECT_TRUE(zoomed);
  EXPECT_FALSE(framed);
  EXPECT_FALSE(stillOpen);
}

}  // namespace
}  // namespace plexara
