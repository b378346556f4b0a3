// The new-project wizard's rules: the rows it opens with, what a chosen template and a ticked
// "Blank Page" mean, the "&OK" checks in their order, and the project made of the choices.
#include "editor/new_project_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "editor/project_lifecycle.h"
#include "objects/new_object.h"
#include "support/fake_editor_files.h"
#include "support/temp_tree.h"

namespace plexara {

// A failed check names what it would do, not its bytes.
void PrintTo(const NewProjectCheck& check, std::ostream* out) {
  *out << "{outcome " << static_cast<int>(check.outcome) << ", \"" << check.message << "\", focus "
       << static_cast<int>(check.focus) << ", row " << check.row << "}";
}

namespace {

using Outcome = NewProjectCheck::Outcome;
using Focus = NewProjectCheck::Focus;
constexpr std::size_t kMain = 0, kSplash = 1, kBackground = 2, kAgreement = 3, kExit = 5;

TEST(NewProjectForm, RowsOpenAsOfferedAndABlankPageIgnoresItsTemplate) {
  NewProjectForm form("C:\\Disc");
  EXPECT_EQ(form.folder, "C:\\Disc");
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < kNewProjectRows.size(); ++i) {
    captions.emplace_back(PageKindName(static_cast<int>(kNewProjectRows[i].kind)));
    EXPECT_EQ(form.row(i).included, i < 3) << i;
    EXPECT_TRUE(form.row(i).blank) << i;
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Main Page", "Splash Screen", "Screen Background",
                                                "Agreement Form", "Security Form", "Exit Form"}));

  form.SetIncluded(kMain, false);  // the Main Page cannot be left out
  form.SetIncluded(kSplash, false);
  EXPECT_TRUE(form.row(kMain).included);
  EXPECT_FALSE(form.row(kSplash).included);

  form.ChooseTemplate(kMain, "T\\Normal\\001");
  EXPECT_FALSE(form.row(kMain).blank);
  EXPECT_EQ(form.TemplateFor(kMain), "T\\Normal\\001");
  form.SetBlank(kMain, true);
  EXPECT_EQ(form.TemplateFor(kMain), "");
  // Remembered for the next untick.
  EXPECT_EQ(form.row(kMain).templatePath, "T\\Normal\\001");
  form.SetBlank(kMain, false);
  EXPECT_EQ(form.TemplateFor(kMain), "T\\Normal\\001");
}

TEST(NewProjectForm, OkChecksRunInOrderAndNameWhatGetsTheFocus) {
  const std::string disc = "C:\\Disc";
  const auto noTemplate = [](std::size_t row) {
    return [row](NewProjectForm& form) { form.SetBlank(row, false); };
  };
  struct Case {
    const char* name;
    std::string folder;
    std::function<void(NewProjectForm&)> choose;
    bool projectFileThere;
    NewProjectCheck expected;
  };
  const Case cases[] = {
      {"empty", "", nullptr, false, {Outcome::Inform, kNoFolderText, Focus::FolderField}},
      {"blanks only", " \t ", nullptr, false, {Outcome::Inform, kNoFolderText, Focus::FolderField}},
      {"missing folder, before the rows",
       "C:\\Nowhere",
       noTemplate(kMain),
       false,
       {Outcome::Inform, kMissingFolderText, Focus::FolderField}},
      {"Main Page first",
       disc,
       [](NewProjectForm& form) {
         form.SetBlank(kBackground, false);
         form.SetBlank(kMain, false);
       },
       true,
       {Outcome::Inform, kNoTemplateText, Focus::TemplateButton, kMain}},
      {"first included row in table order",
       disc,
       [](NewProjectForm& form) {
         form.SetBlank(kExit, false);
         form.SetIncluded(kExit, true);
         form.SetBlank(kSplash, false);
       },
       false,
       {Outcome::Inform, kNoTemplateText, Focus::TemplateButton, kSplash}},
      {"rows left out or with a template pass",
       disc,
       [](NewProjectForm& form) {
         form.SetBlank(kAgreement, false);  // not included
         form.SetIncluded(kBackground, false);
         form.SetBlank(kBackground, false);
         form.ChooseTemplate(kMain, "T\\Normal\\001");
       },
       false,
       {}},
      {"trimmed, without the trailing backslash",
       " C:\\Disc\\ ",
       nullptr,
       true,
       {Outcome::AskOverwrite, kOverwriteText}},
      {"project file there", disc, nullptr, true, {Outcome::AskOverwrite, kOverwriteText}},
      {"nothing in the way", disc, nullptr, false, {}},
  };
  for (const Case& c : cases) {
    testing_support::FakeEditorFiles files;
    files.PutFolder(disc);
    if (c.projectFileThere) files.PutFile(ProjectFilePath(disc), {1});
    NewProjectForm form(c.folder);
    if (c.choose) c.choose(form);
    EXPECT_EQ(CheckNewProject(form, files), c.expected) << c.name;
  }
}

TEST(NewProjectForm, TheNewProjectReplacesThePagesAndSettingsInTheTempFolderOnly) {
  testing_support::TempFolder editor;
  editor.Sub("Temp");
  PageData templatePage;
  templatePage.width = 300;
  templatePage.height = 200;
  templatePage.caption = "From the template";
  templatePage.objects.push_back(NewPageObject(templatePage, 0, 10, 10));
  templatePage.objects.back().command.name.clear();
  const std::string templatePath = editor.Sub("Templates") + "/001";
  ASSERT_TRUE(SavePageFile(templatePath, templatePage));

  EditorDocument document;
  document.projectFolder = "C:\\Old";
  document.pages = {TAutoFormInfo{"Main", 2, 0, "Main", true},
                    TAutoFormInfo{"Details", 3, 0, "Details", false}};
  document.currentPage = 1;
  document.settings.useCustomizedHint = true;
  document.settings.applicationTitle = "Old title";
  document.settings.installList.emplace_back();

  NewProjectForm form(" C:\\New\\ ");
  form.ChooseTemplate(kMain, templatePath);
  form.ChooseTemplate(kSplash, templatePath);
  form.SetBlank(kSplash, true);
  form.SetIncluded(kBackground, false);
  form.SetIncluded(kExit, true);
  testing_support::FakeEditorFiles files;
  CreateNewProject(document, form, 1000, 800, editor.str(), files);

  ASSERT_EQ(document.deletedPages.size(), 2u);
  EXPECT_EQ(document.deletedPages[0].page.name, "Main");
  EXPECT_EQ(document.deletedPages[1].page.name, "Details");
  // Their files go only from the folder they came from.
  EXPECT_EQ(document.deletedPages[0].folder, "C:\\Old");
  EXPECT_EQ(files.log,
            (std::vector<std::string>{"remove " + TempCopyPath(editor.str(), "Main"),
                                      "remove " + TempCopyPath(editor.str(), "Details")}));

  const std::vector<TAutoFormInfo> expected = {{"Main Page", 2, 0, "Main Page", true},
                                               {"Splash Screen", 0, 0, "Splash Screen", true},
                                               {"Exit Form", 4, 0, "Exit Form", true}};
  EXPECT_EQ(document.pages, expected);
  EXPECT_EQ(document.currentPage, -1);
  EXPECT_EQ(document.projectFolder, "C:\\New");
  EXPECT_EQ(document.settings, TSettings{});
  EXPECT_TRUE(document.modified);

  PageData main, splash;
  ASSERT_TRUE(LoadPageFile(TempCopyPath(editor.str(), "Main Page"), main));
  EXPECT_EQ(main.pageKind, static_cast<std::uint8_t>(PageKind::MainPage));
  EXPECT_EQ(main.caption, "Main Page");
  EXPECT_EQ(main.width, 300);
  EXPECT_EQ(main.left, 350);
  EXPECT_EQ(main.top, 300);
  ASSERT_EQ(main.objects.size(), 1u);
  EXPECT_FALSE(main.objects[0].command.name.empty());
  ASSERT_TRUE(LoadPageFile(TempCopyPath(editor.str(), "Splash Screen"), splash));
  EXPECT_TRUE(splash.objects.empty());  // ticked blank again: the template is ignored
  EXPECT_EQ(splash.width, PageData{}.width);
  EXPECT_EQ(splash.caption, "Splash Screen");
}

}  // namespace
}  // namespace plexara
