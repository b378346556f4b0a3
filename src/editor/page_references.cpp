#include "editor/page_references.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "storage/action_targets.h"
#include "storage/ascii_case.h"
#include "storage/list_records.h"
#include "storage/primitives.h"

namespace plexara {
namespace {

bool ShowsPageByName(std::int32_t kind) { return kind == kActionShowSubPage || kind == kActionGotoPage; }

class PageReferenceRenamer {
 public:
  PageReferenceRenamer(std::string_view oldName, std::string_view newName)
      : oldName_(oldName), newName_(newName) {}
  int count() const { return count_; }

  void Page(PageData& page) {
    Command(page.command);
    Menu(page.menuBar);
    Menu(page.popupMenu);
    for (ObjectData& object : page.objects) {
      Command(object.command);
      Menu(object.popupMenu);
      if (auto* list = std::get_if<ListBoxRecord>(&object.record)) Items(list->items);
      if (auto* list = std::get_if<DropDownListRecord>(&object.record)) Items(list->items);
      if (auto* list = std::get_if<ListViewRecord>(&object.record)) Items(list->items);
      if (auto* tree = std::get_if<TreeViewRecord>(&object.record)) Nodes(tree->items);
    }
  }

 private:
  bool Names(std::string_view text) const { return SameTextIgnoringCase(text, oldName_); }

  void Target(std::uint8_t kind, std::string& target) {
    if (kind == kActionGroup) {
      Group(target);
    } else if (ShowsPageByName(kind) && Names(target)) {
      target = newName_;
      ++count_;
    }
  }

  // The grouped actions are read as the player walks them, and only the target text of an entry
  // that names the page is replaced where it stands.
  void Group(std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> found;  // offset and length of each name
    PackedReader records(text);
    std::string_view record;
    while (records.Next(kRS4, record)) {
      PackedReader fields(record);
      std::string_view kind, showCommand, target, parameters, folder;
      if (!(fields.Next(kFS3, kind) && fields.Next(kFS3, showCommand) && fields.Next(kFS3, target) &&
            fields.Next(kFS3, parameters) && fields.Next(kFS3, folder)))
        break;
      if (ShowsPageByName(ParseDecimal(kind, kActionNone)) && Names(target))
        found.emplace_back(static_cast<std::size_t>(target.data() - text.data()), target.size());
    }
    for (auto at = found.rbegin(); at != found.rend(); ++at) text.replace(at->first, at->second, newName_);
    count_ += static_cast<int>(found.size());
  }

  void Command(TCommand& command) { Target(command.actionKind, command.actionTarget); }

  void Menu(std::vector<MenuItemData>& items) {
    for (MenuItemData& item : items) {
      MenuItemAction action;
      // A hint that does not decode carries no action the player could run; it stays as it is.
      if (!item.hint.empty() && TryDecodeMenuItemAction(item.hint, action)) {
        const int before = count_;
        Target(action.actionKind, action.actionTarget);
        if (count_ != before) item.hint = EncodeMenuItemAction(action);
      }
      Menu(item.items);
    }
  }

  template <typename Item>
  void Items(std::vector<Item>& items) {
    for (Item& item : items) Command(item.action);
  }

  void Nodes(std::vector<TTreeNode>& nodes) {
    for (TTreeNode& node : nodes) {
      Command(node.action);
      Items(node.childItems);
      Nodes(node.children);
    }
  }

  std::string_view oldName_;
  std::string_view newName_;
  int count_ = 0;
};

}  // namespace

int RenamePageReferences(PageData& page, std::string_view oldName, std::string_view newName) {
  PageReferenceRenamer renamer(oldName, newName);
  renamer.Page(page);
  return renamer.count();
}

int RenameTabSheetEntries(std::string& tabSheetList, std::string_view oldName, std::string_view newName) {
  constexpr std::string_view kLineBreak = "\r\n";
  int count = 0;
  std::size_t start = 0;
  while (start <= tabSheetList.size()) {
    std::size_t end = tabSheetList.find(kLineBreak, start);
    if (end == std::string::npos) end = tabSheetList.size();
    if (end > start && SameTextIgnoringCase(std::string_view(tabSheetList).substr(start, end - start), oldName)) {
      tabSheetList.replace(start, end - start, newName);
      end = start + newName.size();
      ++count;
    }
    start = end + kLineBreak.size();
  }
  return count;
}

std::string PageRenamedText(std::string_view newName, int references) {
  const std::string renamed = "Renamed page to " + std::string(newName) + "; ";
  if (references == 0) return renamed + "no references to it needed updating.";
  return renamed + std::to_string(references) + (references == 1 ? " reference" : " references") + " updated.";
}

}  // namespace plexara
