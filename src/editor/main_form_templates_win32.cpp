// The object template panel of the main window: loading its groups, the four Tools > Object
// Template commands, and a template dropped from its list onto the page.
#include <string>
#include <utility>
#include <variant>

#include "editor/edit_commands.h"
#include "editor/main_form_win32.h"
#include "editor/object_templates_win32.h"
#include "editor/template_group_dialog_win32.h"
#include "editor/template_names.h"
#include "editor/template_panel_win32.h"
#include "objects/object_bounds.h"
#include "platform/shell_seam.h"
#include "storage/kind_table.h"

namespace plexara {
namespace {

bool PathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file that is already gone counts as deleted: the library ends up as asked either way.
bool DeleteTemplateFile(const std::string& path) {
  if (DeleteFileA(path.c_str())) return true;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A group name must be one folder name: with a separator or a wildcard it would make a folder
// somewhere else, or none, and the tab would show a group the library does not list.
bool IsFolderName(const std::string& name) {
  return name.find_first_of("\\/:*?\"<>|") == std::string::npos;
}

void ShowError(HWND owner, const std::string& text) {
  MessageBoxRequest request;
  request.text = text;
  request.caption = "Error";
  request.buttons = MessageButtons::Ok;
  request.icon = MessageIcon::Error;
  request.owner = owner;
  CurrentMessageBoxes().Show(request);
}

}  // namespace

void TMainForm::LoadTemplateGroups() {
  templates_->LoadGroups(ObjectTemplateRoot(context_.exeFolder));
}

bool TMainForm::TemplateCommandEnabled(EditorCommand command) const {
  if (!templates_) return false;
  const bool groups = templates_->GroupCount() > 0;
  switch (command) {
    case EditorCommand::AddTemplateGroup:
      return true;
    case EditorCommand::DeleteTemplateGroup:
      return groups;
    case EditorCommand::AddSelectedObjectToGroup:
      return groups && SelectedCount() > 0;
    case EditorCommand::DeleteTemplateItem:
      return groups && templates_->SelectedItem() >= 0;
    default:
      return false;
  }
}

void TMainForm::AddTemplateGroup() {
  const std::string root = ObjectTemplateRoot(context_.exeFolder);
  std::string name;
  const auto exists = [&root](const std::string& typed) { return PathExists(root + "\\" + typed); };
  if (!AskTemplateGroupName(hwnd(), exists, name)) return;
  if (!IsFolderName(name)) return;
  // The first group of a fresh installation makes the library's folders too.
  CreateDirectoryA((context_.exeFolder + "\\Templates").c_str(), nullptr);
  CreateDirectoryA(root.c_str(), nullptr);
  if (!CreateDirectoryA((root + "\\" + name).c_str(), nullptr)) return;
  templates_->AddGroup(name);
}

void TMainForm::DeleteTemplateGroup() {
  if (templates_->GroupCount() == 0) return;
  const std::string group = templates_->SelectedGroup();
  const std::string folder = templates_->GroupFolder();
  if (!AskYesNo(CurrentMessageBoxes(), "Delete object template group \"" + group + "\", continue?",
                "Confirm", MessageIcon::Question, hwnd())) {
    return;
  }
  for (int item = templates_->ItemCount() - 1; item >= 0; --item) {
    const std::string name = templates_->ItemCaption(item);
    DeleteFileA(ObjectThumbnailPath(folder, name).c_str());
    if (!DeleteTemplateFile(folder + "\\" + name)) {
      ShowError(hwnd(), "Delete object template item \"" + name + "\" failed.");
      return;
    }
    templates_->RemoveItem(item);
  }
  RemoveDirectoryA((folder + "\\Icons").c_str());
  if (!RemoveDirectoryA(folder.c_str())) {
    ShowError(hwnd(), "Delete object template group \"" + group + "\" failed.");
    return;
  }
  templates_->RemoveSelectedGroup();
}

void TMainForm::AddSelectedObjectToGroup() {
  if (!workingPage_ || templates_->GroupCount() == 0) return;
  const std::string folder = templates_->GroupFolder();
  for (const ObjectData& object : workingPage_->page().objects) {
    if (!object.selected) continue;
    const KindInfo* kind = FindKind(object.kind());
    if (kind == nullptr) continue;
    const std::string name = FirstFreeNumberedName(
        kind->typeName,
        [&folder](const std::string& candidate) { return PathExists(folder + "\\" + candidate); });
    if (!SaveObjectFile(folder + "\\" + name, object)) break;
    // A thumbnail left behind by an earlier template of that name would stand for this one.
    DeleteFileA(ObjectThumbnailPath(folder, name).c_str());
  }
  templates_->FillList();
}

void TMainForm::DeleteTemplateItem() {
  const int item = templates_->SelectedItem();
  if (item < 0) return;
  if (!AskYesNo(CurrentMessageBoxes(), "Delete object template item, continue?", "Confirm",
                MessageIcon::Question, hwnd())) {
    return;
  }
  const std::string folder = templates_->GroupFolder();
  const std::string name = templates_->ItemCaption(item);
  if (!DeleteTemplateFile(folder + "\\" + name)) return;
  DeleteFileA(ObjectThumbnailPath(folder, name).c_str());
  templates_->RemoveItem(item);
}

SIZE TMainForm::DesignAreaSize() const {
  RECT area{};
  GetClientRect(designArea_.hwnd(), &area);
  const DisplayScale scale = designWindow_.scale();
  return SIZE{scale.Design(area.right), scale.Design(area.bottom)};
}

bool TMainForm::OverDesignSurface(POINT screen) const {
  if (!workingPage_ || !IsWindowVisible(designWindow_.hwnd())) return false;
  if (WindowFromPoint(screen) != designWindow_.hwnd()) return false;
  POINT client = screen;
  ScreenToClient(designWindow_.hwnd(), &client);
  RECT area;
  GetClientRect(designWindow_.hwnd(), &area);
  const POINT origin = designWindow_.contentOrigin();
  return client.x >= origin.x && client.y >= origin.y && client.x < area.right &&
         client.y < area.bottom;
}

void TMainForm::DropTemplate(int item, POINT screen) {
  if (!workingPage_ || item < 0 || item >= templates_->ItemCount()) return;
  // The drop point in the page's design pixels.
  DesignPoint point = designWindow_.PagePointAtScreen(screen);
  if (settings_.snapToGrid) point = SnapToGrid(point, settings_.gridX, settings_.gridY);

  // Read before anything changes, so a template that does not load leaves the page as it was.
  ObjectData object;
  if (!LoadObjectFile(templates_->GroupFolder() + "\\" + templates_->ItemCaption(item), object))
    return;
  PageData& page = workingPage_->page();
  DeselectAll(page);
  if (auto* image = std::get_if<ImageRecord>(&object.record)) {
    image->autoSize = false;
    image->stretch = true;
    if (IsBackgroundGroup(templates_->SelectedGroup())) {
      page.backImage = image->normalImage;
      workingPage_->RedrawBackground();
      MarkModified(true);
      designWindow_.RefreshDesignSurface();
      if (selector_.index() == 0) ShowProperties();
      return;
    }
  }
  ObjectBounds bounds = BoundsOf(object.record);
  bounds.left = point.x;
  bounds.top = point.y;
  SetBounds(object.record, bounds);
  // Named among the objects already on the page, whatever name the template was stored with.
  object.command.name = MakeObjectName(page, object.kind());
  object.selected = false;
  page.objects.push_back(std::move(object));
  PartitionObjects(page.objects);
  AfterStructureChange(true);
  RebuildGroupList();
}

}  // namespace plexara
