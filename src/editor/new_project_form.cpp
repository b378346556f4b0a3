#include "editor/new_project_form.h"

#include <utility>

#include "editor/page_creation.h"
#include "editor/project_lifecycle.h"
#include "player/action_shell.h"

namespace plexara {

NewProjectForm::NewProjectForm(std::string_view initialFolder) : folder(initialFolder) {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    rows_[i].included = kNewProjectRows[i].includedAtFirst;
}

void NewProjectForm::SetIncluded(std::size_t index, bool included) {
  rows_.at(index).included = included || !kNewProjectRows[index].canBeLeftOut;
}

void NewProjectForm::SetBlank(std::size_t index, bool blank) { rows_.at(index).blank = blank; }

void NewProjectForm::ChooseTemplate(std::size_t index, std::string path) {
  NewProjectRowState& state = rows_.at(index);
  state.templatePath = std::move(path);
  state.blank = false;
}

std::string NewProjectForm::TemplateFor(std::size_t index) const {
  const NewProjectRowState& state = rows_.at(index);
  return state.blank ? std::string() : state.templatePath;
}

std::string NewProjectForm::ProjectFolder() const {
  return WithoutTrailingBackslash(TrimmedText(folder));
}

NewProjectCheck CheckNewProject(const NewProjectForm& form, EditorFiles& files) {
  using Outcome = NewProjectCheck::Outcome;
  using Focus = NewProjectCheck::Focus;
  if (TrimmedText(form.folder).empty()) return {Outcome::Inform, kNoFolderText, Focus::FolderField};
  const std::string folder = form.ProjectFolder();
  if (!files.FolderExists(folder)) return {Outcome::Inform, kMissingFolderText, Focus::FolderField};
  for (std::size_t i = 0; i < kNewProjectRows.size(); ++i) {
    const NewProjectRowState& state = form.row(i);
    if (state.included && !state.blank && state.templatePath.empty()) {
      return {Outcome::Inform, kNoTemplateText, Focus::TemplateButton, i};
    }
  }
  if (files.FileExists(ProjectFilePath(folder))) return {Outcome::AskOverwrite, kOverwriteText};
  return {};
}

void CreateNewProject(EditorDocument& document, const NewProjectForm& form, std::int32_t areaWidth,
                      std::int32_t areaHeight, std::string_view editorFolder, EditorFiles& files) {
  // The old pages' files go at the next save into their own folder, so a new project made in the
  // open project's folder does not keep page files the new project no longer names.
  while (!document.pages.empty()) {
    files.RemoveFile(TempCopyPath(editorFolder, document.pages.front().name));
    MovePageToDeleted(document, 0);
  }
  document.currentPage = -1;
  for (std::size_t i = 0; i < kNewProjectRows.size(); ++i) {
    if (!form.row(i).included) continue;
    const int kind = static_cast<int>(kNewProjectRows[i].kind);
    PageData page;
    if (const std::string path = form.TemplateFor(i); !path.empty()) LoadPageTemplate(path, page);
    const std::string name = NewPageName(document.pages, PageKindName(kind));
    AppendNewPage(document, std::move(page), kind, name, areaWidth, areaHeight, editorFolder);
  }
  document.projectFolder = form.ProjectFolder();
  document.settings = TSettings{};
  MarkModified(document, true);
}

}  // namespace plexara
