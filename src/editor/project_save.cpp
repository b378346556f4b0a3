#include "editor/project_save.h"

#include <utility>
#include <vector>

#include "editor/project_lifecycle.h"
#include "storage/ascii_case.h"
#include "storage/error_report.h"
#include "storage/startup_context.h"

namespace plexara {
namespace {

constexpr std::string_view kPlayerFileName = "autorun.exe";
constexpr std::string_view kAutorunInfFileName = "autorun.inf";
constexpr std::string_view kDefaultIconFileName = "Default.ico";

bool SameFolder(std::string_view a, std::string_view b) {
  return SameTextIgnoringCase(WithoutTrailingBackslash(a), WithoutTrailingBackslash(b));
}

// Deletions that could not run yet wait for the next save into the same folder.
void KeepForNextSave(EditorDocument& document, std::string_view folder,
                     const std::vector<std::string>& names) {
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    TAutoFormInfo entry;
    entry.name = *name;
    entry.savedName = *name;
    document.deletedPages.push_back({std::move(entry), std::string(folder)});
  }
}

bool CopyPlayerIfOutdated(const std::string& folder, const SaveEnvironment& environment) {
  const std::string player = JoinPath(folder, kPlayerFileName);
  // A missing player has an empty version; it is copied even when the editor has none either.
  if (environment.files.FileExists(player) &&
      environment.files.ExecutableVersion(player) == environment.editorVersion) {
    return true;
  }
  return environment.files.ReplaceWithCopy(environment.editorExecutable, player);
}

// What a save wrote and what it could not, for the one box that tells the author.
struct SaveReport {
  std::vector<std::string> savedPages;
  std::vector<std::pair<std::string, std::string>> unsaved;  // what, and the reports that say why
  bool projectFileWritten = false;
};

bool SameNameIn(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& other : names) {
    if (SameTextIgnoringCase(other, name)) return true;
  }
  return false;
}

// Writes every modified page into the folder, in page list order, and collects the old names of
// renamed pages. A page is written from the page on screen or from its temp copy, and only once
// that content has read back as a page. A page that cannot be written stays modified with its
// temp copy and is marked in `unsaved`; the others are written all the same.
void WriteModifiedPages(EditorDocument& document, const std::string& folder,
                        const SaveEnvironment& environment, std::vector<std::string>& oldFiles,
                        std::vector<bool>& unsaved, SaveReport& report) {
  ScopedReportCapture capture;
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    TAutoFormInfo& page = document.pages[i];
    if (!page.pageModified) continue;
    const std::string target = PageFilePath(folder, page.name);
    const std::string tempCopy = TempCopyPath(environment.editorFolder, page.name);
    PageData fromTempCopy;
    const PageData* content = nullptr;
    if (static_cast<std::int32_t>(i) == document.currentPage) {
      content = environment.workingPage;
    } else if (environment.files.LoadPageFile(tempCopy, fromTempCopy)) {
      content = &fromTempCopy;
    }
    if (content == nullptr || !environment.files.SavePageFile(target, *content)) {
      const std::string why = capture.Take();
      report.unsaved.emplace_back("the page \"" + page.name + "\"",
                                  why.empty() ? "it is not loaded" : why);
      unsaved[i] = true;
      continue;
    }
    if (!page.savedName.empty() && page.savedName != page.name) oldFiles.push_back(page.savedName);
    page.savedName = page.name;
    page.pageModified = false;
    environment.files.RemoveFile(tempCopy);
    report.savedPages.push_back(page.name);
  }
}

// The page entries the project file in the folder names: every page whose file is there. A page
// that could not be written keeps the name its file in the folder still has, while that file is
// its own (it exists, no other entry names it and no deleted page had it); without one it is left
// out until a save writes it.
std::vector<TAutoFormInfo> EntriesInFolder(const EditorDocument& document,
                                           const std::vector<bool>& unsaved,
                                           const std::vector<std::string>& deletedNames,
                                           const std::string& folder, EditorFiles& files) {
  std::vector<std::string> named;
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    if (!unsaved[i]) named.push_back(document.pages[i].name);
  }
  std::vector<TAutoFormInfo> entries;
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    TAutoFormInfo entry = document.pages[i];
    if (unsaved[i]) {
      const std::string& onDisc = entry.savedName;
      if (onDisc.empty() || SameNameIn(named, onDisc) || SameNameIn(deletedNames, onDisc) ||
          !files.FileExists(PageFilePath(folder, onDisc))) {
        continue;
      }
      entry.name = onDisc;
      named.push_back(onDisc);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string QuotedList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    if (!list.empty()) list += ", ";
    list += "\"" + name + "\"";
  }
  return list;
}

// "Not everything could be saved", what was saved, and each thing that was not with its reason.
std::string SaveReportText(const std::string& folder, const SaveReport& report) {
  std::string text = "Not everything could be saved to \"" + folder + "\".\r\n\r\nSaved: ";
  std::string saved;
  if (!report.savedPages.empty()) {
    saved = (report.savedPages.size() == 1 ? "the page " : "the pages ") + QuotedList(report.savedPages);
  }
  if (report.projectFileWritten) saved += saved.empty() ? "the project file" : " and the project file";
  text += saved.empty() ? "nothing" : saved;
  text += ".\r\n\r\nNot saved:";
  for (const auto& [what, why] : report.unsaved) text += "\r\n- " + what + ": " + why;
  text +=
      "\r\n\r\nWhat was not saved keeps its changes in the editor and is saved by the next save; "
      "the folder keeps its last saved version.";
  return text;
}

}  // namespace

bool SaveProject(EditorDocument& document, std::string_view folderText,
                 const SaveEnvironment& environment) {
  const std::string folder(folderText);
  EditorFiles& files = environment.files;
  if (!files.FolderExists(folder)) {
    ShowErrorBox("Directory \"" + folder + "\" not found");
    return false;
  }
  if (!CopyPlayerIfOutdated(folder, environment)) {
    ReportStreamError(kCodeCopyPlayer);
    return false;
  }
  files.ReplaceContents(JoinPath(folder, kAutorunInfFileName),
                        std::vector<std::uint8_t>(kAutorunInfText.begin(), kAutorunInfText.end()));
  const std::string sourceFolder = JoinPath(folder, kProjectSourceFolder);
  if (!files.FolderExists(sourceFolder)) files.MakeFolder(sourceFolder);

  // Page files to delete, the deleted pages from last to first. Entries deleted from another
  // project's folder are dropped: they must never delete files here.
  std::vector<std::string> oldFiles;
  for (auto deleted = document.deletedPages.rbegin(); deleted != document.deletedPages.rend();
       ++deleted) {
    // The file in the folder carries the name the page was last saved under: a page renamed and
    // then deleted before a save still has its file under the old name.
    const TAutoFormInfo& page = deleted->page;
    if (SameFolder(deleted->folder, folder)) oldFiles.push_back(page.savedName.empty() ? page.name : page.savedName);
  }
  const std::vector<std::string> deletedNames = oldFiles;
  document.deletedPages.clear();

  SaveReport report;
  std::vector<bool> unsaved(document.pages.size(), false);
  WriteModifiedPages(document, folder, environment, oldFiles, unsaved, report);
  const std::vector<TAutoFormInfo> entries =
      EntriesInFolder(document, unsaved, deletedNames, folder, files);
  {
    ScopedReportCapture capture;
    report.projectFileWritten =
        files.SaveProjectFile(ProjectFilePath(folder), ProjectData{document.settings, entries});
    if (!report.projectFileWritten) report.unsaved.emplace_back("the project file", capture.Take());
  }
  if (report.projectFileWritten) {
    // Only now that the project file names the new pages may the files of the old names go.
    std::vector<std::string> kept;
    for (const TAutoFormInfo& entry : entries) kept.push_back(entry.name);
    for (const std::string& name : oldFiles) {
      if (!SameNameIn(kept, name)) files.RemoveFile(PageFilePath(folder, name));
    }
  } else {
    KeepForNextSave(document, folder, oldFiles);
  }
  if (!report.unsaved.empty()) ShowErrorBox(SaveReportText(folder, report));

  const std::string icon = JoinPath(folder, kDiscIconName.substr(1));
  if (!files.FileExists(icon) &&
      !files.ReplaceWithCopy(JoinPath(environment.editorFolder, kDefaultIconFileName), icon)) {
    ReportStreamError(kCodeCopyDiscIcon);
    return false;
  }
  if (!report.unsaved.empty()) return false;
  WriteDefaultPath(environment.settings, folder);
  MarkModified(document, false);
  return true;
}

}  // namespace plexara
