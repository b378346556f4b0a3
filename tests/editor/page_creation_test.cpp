#include "editor/page_creation.h"

#include <gtest/gtest.h>

#include "editor/template_names.h"
#include "objects/new_object.h"

namespace plexara {
namespace {

std::vector<TAutoFormInfo> Pages(std::initializer_list<const char*> names) {
  std::vector<TAutoFormInfo> pages;
  for (const char* name : names) pages.push_back(TAutoFormInfo{name});
  return pages;
}

TEST(PageCreation, NewPageNamesAreNumberedOnlyWhenTheNameIsTaken) {
  struct Case {
    std::vector<TAutoFormInfo> pages;
    const char* expected;
  } const cases[] = {
      {Pages({"Main Page"}), "Sub Page"},
      {Pages({"Main Page", "Sub Page", "Sub Page1"}), "Sub Page2"},
      // Every candidate clashes in any case: page names are file names, blind to letter case.
      {Pages({"SUB PAGE", "Sub Page1"}), "Sub Page2"},
      {Pages({"Sub Page", "SUB PAGE1"}), "Sub Page2"},
      {Pages({"sub page", "SUB PAGE1", "sub page2"}), "Sub Page3"},
  };
  for (const Case& c : cases) EXPECT_EQ(NewPageName(c.pages, "Sub Page"), c.expected);
}

TEST(PageCreation, UnnamedObjectsGetTheNextFreeDefaultNames) {
  PageData page;
  // Buttons are kind 0, Labels kind 3.
  for (const auto& [kind, name] : {std::pair{0, "Button1"}, {0, ""}, {3, "Label1"}, {3, ""}}) {
    page.objects.push_back(NewPageObject(page, kind, 0, 0));
    page.objects.back().command.name = name;
  }
  NameUnnamedObjects(page);
  EXPECT_EQ(page.objects[1].command.name, "Button2");
  EXPECT_EQ(page.objects[3].command.name, "Label2");
}

TEST(TemplateNames, FirstFreeNumberAndTheBackgroundGroupRule) {
  const auto in = [](std::initializer_list<const char*> names) {
    return [names](const std::string& name) {
      for (const char* n : names) {
        if (name == n) return true;
      }
      return false;
    };
  };
  EXPECT_EQ(FirstFreeNumberedName("", in({"001", "003"})), "002");
  EXPECT_EQ(FirstFreeNumberedName("Button", in({"Button001"})), "Button002");
  EXPECT_EQ(FirstFreeNumberedName("Button", in({"Button001", "Button002"})), "Button003");
  EXPECT_EQ(FirstFreeNumberedName("", [](const std::string& n) { return n.size() == 3; }), "1000");

  EXPECT_TRUE(IsBackgroundGroup("01Background"));
  EXPECT_FALSE(IsBackgroundGroup("Background"));
  EXPECT_FALSE(IsBackgroundGroup("01background"));
  EXPECT_FALSE(IsBackgroundGroup("01Backgrounds"));
}

}  // namespace
}  // namespace plexara
