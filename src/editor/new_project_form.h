// The "New Project" wizard without its window: the page rows it offers, what the author chose on
// each, the checks "&OK" runs before anything changes, and the new project it makes of the choices.
// The dialog is new_project_dialog_win32; the main window runs it and shows the result.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/editor_document.h"
#include "editor/editor_files.h"
#include "storage/page_file.h"

namespace plexara {

inline constexpr std::string_view kNewProjectCaption = "New Project";

// One page the wizard can create, in the order the pages are made (and the tabs shown).
struct NewProjectRow {
  PageKind kind;
  bool includedAtFirst;
  bool canBeLeftOut;  // false: its box stays ticked and disabled
};

inline constexpr std::array<NewProjectRow, 6> kNewProjectRows = {{
    {PageKind::MainPage, true, false},
    {PageKind::SplashScreen, true, true},
    {PageKind::ScreenBackground, true, true},
    {PageKind::AgreementForm, false, true},
    {PageKind::SecurityForm, false, true},
    {PageKind::ExitForm, false, true},
}};

// What the author chose on one row.
struct NewProjectRowState {
  bool included = false;
  bool blank = true;         // "Blank Page"
  std::string templatePath;  // the chosen template, kept even while the page is blank
};

class NewProjectForm {
 public:
  // The rows as the wizard opens; initialFolder fills the folder field.
  explicit NewProjectForm(std::string_view initialFolder = {});

  std::string folder;  // the folder field as typed

  const NewProjectRowState& row(std::size_t index) const { return rows_.at(index); }
  // A row that cannot be left out stays included.
  void SetIncluded(std::size_t index, bool included);
  void SetBlank(std::size_t index, bool blank);
  // Remembers the template and unticks the row's "Blank Page".
  void ChooseTemplate(std::size_t index, std::string path);

  // The template the row's page is loaded from: empty for a blank page, whatever was chosen.
  std::string TemplateFor(std::size_t index) const;
  // The project folder the folder field names: trimmed, without a trailing backslash.
  std::string ProjectFolder() const;

 private:
  std::array<NewProjectRowState, kNewProjectRows.size()> rows_;
};

inline constexpr std::string_view kNoFolderText =
    "Please input, select or create CD-ROM Base folder.";
inline constexpr std::string_view kMissingFolderText = "The CD-ROM Base folder does not exists.";
inline constexpr std::string_view kNoTemplateText =
    "\"Blank Page\" not checked, please select template.";
inline constexpr std::string_view kOverwriteText = "The project file exists, overwrite?";
inline constexpr std::string_view kNewProjectInformationCaption = "Information";
inline constexpr std::string_view kNewProjectConfirmCaption = "Confirm";

// What "&OK" does with the choices.
struct NewProjectCheck {
  enum class Outcome : std::uint8_t {
    Create,        // every check passed and no project file is in the way
    Inform,        // show message ("Information"), move the focus, keep the dialog open
    AskOverwrite,  // ask message ("Confirm"): Yes creates, No keeps the dialog open
  };
  enum class Focus : std::uint8_t { None, FolderField, TemplateButton };

  Outcome outcome = Outcome::Create;
  std::string_view message;
  Focus focus = Focus::None;
  std::size_t row = 0;  // the row whose "Select Template..." button gets the focus

  friend bool operator==(const NewProjectCheck&, const NewProjectCheck&) = default;
};

// The checks in their order: a folder typed, the folder there, a template for every included row
// that is not blank (the first such row in table order), and no project file in the folder yet.
NewProjectCheck CheckNewProject(const NewProjectForm& form, EditorFiles& files);

// Replaces the open project with the new one. Every page of the list goes to the deleted-page list,
// remembering the folder it came from, and loses its temp copy; then each included row makes its
// page (from its template, or blank) under the kind's display name, centred in the design area
// (areaWidth x areaHeight) and parked as a modified temp copy in the editor folder. The folder,
// blank settings (no custom hint, no install list, every option at its default) and the modified
// flag complete it. Nothing is written into the project folder: the next save does that. A template
// that does not load has been reported by the page codec; its page keeps what was read.
void CreateNewProject(EditorDocument& document, const NewProjectForm& form, std::int32_t areaWidth,
                      std::int32_t areaHeight, std::string_view editorFolder, EditorFiles& files);

}  // namespace plexara
