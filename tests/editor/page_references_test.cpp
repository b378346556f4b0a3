#include "editor/page_references.h"

#include <gtest/gtest.h>

#include "storage/list_records.h"
#include "storage/primitives.h"
#include "support/recording_reporter.h"

namespace plexara {
namespace {

TCommand ActionOf(std::uint8_t kind, std::string target) {
  TCommand command;
  command.actionKind = kind;
  command.actionTarget = std::move(target);
  return command;
}

MenuItemData MenuItemOf(std::uint8_t kind, std::string target) {
  MenuItemData item;
  item.caption = "Item";
  item.hint = EncodeMenuItemAction({.actionKind = kind, .actionTarget = std::move(target)});
  return item;
}

std::string TargetOfHint(const MenuItemData& item) {
  MenuItemAction action;
  EXPECT_TRUE(TryDecodeMenuItemAction(item.hint, action));
  return action.actionTarget;
}

TEST(PageReferences, EveryActionThatShowsThePageTakesTheNewNameAndNothingElseChanges) {
  PageData page;
  page.command = ActionOf(kActionGotoPage, "faq");  // names compare without case

  ObjectData button;
  button.record = ButtonRecord{};
  button.command = ActionOf(kActionShowSubPage, "FAQ");
  MenuItemData parent = MenuItemOf(kActionNone, "");
  parent.items.push_back(MenuItemOf(kActionShowSubPage, "FAQ"));
  button.popupMenu.push_back(parent);
  page.objects.push_back(button);

  // Kinds whose target is no page name, and page names that only look alike, stay as they are.
  ObjectData other;
  other.record = ButtonRecord{};
  other.command = ActionOf(kActionVisitWebsite, "FAQ");
  page.objects.push_back(other);
  page.menuBar.push_back(MenuItemOf(kActionGotoPage, "FAQs"));
  MenuItemData plainHint;
  plainHint.hint = "a hint that is no action";
  page.menuBar.push_back(plainHint);
  page.popupMenu.push_back(MenuItemOf(kActionGotoPage, "Faq"));

  // An action group keeps every byte but the names: the close field "N" is not normalised.
  const std::string group = std::string("6\x03" "1\x03" "FAQ\x03\x03\x03" "N\x03\x04") +
                            "2\x03" "1\x03" "FAQ\x03\x03\x03 \x03\x04" +
                            "12\x03" "7\x03" "fAq\x03" "p\x03" "f\x03" "Y\x03\x04" + "trailing";
  ObjectData grouped;
  grouped.record = ButtonRecord{};
  grouped.command = ActionOf(kActionGroup, group);
  page.objects.push_back(grouped);

  ListBoxRecord list;
  list.items.push_back({.text = "a", .action = ActionOf(kActionShowSubPage, "FAQ")});
  list.items.push_back({.text = "b", .action = ActionOf(kActionShowSubPage, "Other")});
  page.objects.push_back({.record = list});

  TreeViewRecord tree;
  TTreeNode node;
  node.action = ActionOf(kActionGotoPage, "FAQ");
  node.childItems.push_back({});
  node.childItems[0].action = ActionOf(kActionShowSubPage, "FAQ");
  TTreeNode child;
  child.action = ActionOf(kActionShowSubPage, "FAQ");
  node.children.push_back(child);
  tree.items.push_back(node);
  page.objects.push_back({.record = tree});

  testing_support::ScopedRecording recording;
  EXPECT_EQ(RenamePageReferences(page, "FAQ", "Help"), 10);
  EXPECT_TRUE(testing_support::Recorder().boxes.empty());

  EXPECT_EQ(page.command.actionTarget, "Help");
  EXPECT_EQ(page.objects[0].command.actionTarget, "Help");
  EXPECT_EQ(TargetOfHint(page.objects[0].popupMenu[0].items[0]), "Help");
  EXPECT_EQ(page.objects[1].command.actionTarget, "FAQ");
  EXPECT_EQ(TargetOfHint(page.menuBar[0]), "FAQs");
  EXPECT_EQ(page.menuBar[1].hint, "a hint that is no action");
  EXPECT_EQ(TargetOfHint(page.popupMenu[0]), "Help");
  EXPECT_EQ(page.objects[2].command.actionTarget,
            std::string("6\x03" "1\x03" "Help\x03\x03\x03" "N\x03\x04") +
                "2\x03" "1\x03" "FAQ\x03\x03\x03 \x03\x04" +
                "12\x03" "7\x03" "Help\x03" "p\x03" "f\x03" "Y\x03\x04" + "trailing");
  const auto& items = std::get<ListBoxRecord>(page.objects[3].record).items;
  EXPECT_EQ(items[0].action.actionTarget, "Help");
  EXPECT_EQ(items[1].action.actionTarget, "Other");
  const TTreeNode& renamedNode = std::get<TreeViewRecord>(page.objects[4].record).items[0];
  EXPECT_EQ(renamedNode.action.actionTarget, "Help");
  EXPECT_EQ(renamedNode.childItems[0].action.actionTarget, "Help");
  EXPECT_EQ(renamedNode.children[0].action.actionTarget, "Help");

  // Nothing left to rename.
  EXPECT_EQ(RenamePageReferences(page, "FAQ", "Help"), 0);
}

TEST(PageReferences, TabSheetLinesNamingThePageAreRenamedAndTheRenameReportsTheCount) {
  std::string tabs = "faq\r\nFAQs\r\nOther\r\nFAQ";
  EXPECT_EQ(RenameTabSheetEntries(tabs, "FAQ", "Help"), 2);
  EXPECT_EQ(tabs, "Help\r\nFAQs\r\nOther\r\nHelp");
  std::string none = "";
  EXPECT_EQ(RenameTabSheetEntries(none, "FAQ", "Help"), 0);
  EXPECT_EQ(none, "");

  EXPECT_EQ(PageRenamedText("Help", 0), "Renamed page to Help; no references to it needed updating.");
  EXPECT_EQ(PageRenamedText("Help", 1), "Renamed page to Help; 1 reference updated.");
  EXPECT_EQ(PageRenamedText("Help", 3), "Renamed page to Help; 3 references updated.");
}

}  // namespace
}  // namespace plexara
