// The page template library: thumbnails made from the page as it runs, the chooser opened on the
// tab for a page kind, and the manager's Add, Rename and Delete on the template files and their
// thumbnails. Every library lives in a temp editor folder.
#include "editor/page_templates_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "editor/page_thumbnail_win32.h"
#include "objects/new_object.h"
#include "storage/picture.h"
#include "support/automation_win32.h"
#include "support/modal_driver_win32.h"
#include "support/recording_shell.h"

namespace plexara {
namespace {

using namespace testing_support;

constexpr int kKindExitForm = static_cast<int>(PageKind::ExitForm);

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A page of one colour (no gradient), with a shape and a button when asked for, so thumbnails show
// something.
PageData ColouredPage(ColorRef back, ColorRef gradient = kColorWhite,
                      std::uint8_t gradientStyle = 0, bool objects = false) {
  PageData page;
  page.width = 400;
  page.height = 300;
  page.backColor = back;
  page.gradientColor = gradient;
  page.gradientStyle = gradientStyle;
  if (objects) {
    page.objects.push_back(NewPageObject(page, 19, 30, 30));
    page.objects.push_back(NewPageObject(page, 0, 150, 200));
  }
  return page;
}

HWND ListOf(HWND dialog) { return FindWindowExA(dialog, nullptr, WC_LISTVIEWA, nullptr); }
HWND ButtonOf(HWND dialog, const char* text) {
  return FindWindowExA(dialog, nullptr, "Button", text);
}

std::string ItemText(HWND list, int index) {
  char text[MAX_PATH] = {};
  LVITEMA item{};
  item.pszText = text;
  item.cchTextMax = MAX_PATH;
  SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return text;
}

int FindItem(HWND list, const std::string& text) {
  for (int i = 0; i < ListView_GetItemCount(list); ++i)
    if (ItemText(list, i) == text) return i;
  return -1;
}

void SelectItem(HWND list, int index) {
  ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// The texts of the dialog's two small panels: the item count and the tab caption.
std::string PanelTexts(HWND dialog) {
  std::string texts;
  for (HWND child = FindWindowExA(dialog, nullptr, "Static", nullptr); child != nullptr;
       child = FindWindowExA(dialog, child, "Static", nullptr)) {
    texts += "[" + WindowText(child) + "]";
  }
  return texts;
}

class PageTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    editor_ = MakeTempFolder("plexara-page-templates");
    context_.editorMode = true;
    context_.exeFolder = editor_;
    context_.projectRoot = editor_;
  }
  void TearDown() override { RemoveTree(editor_); }

  std::string Category(const std::string& caption) const {
    return PageTemplateRoot(editor_) + "\\" + caption;
  }
  void WriteTemplate(const std::string& caption, const std::string& name, const PageData& page) {
    CreateDirectoryA((editor_ + "\\Templates").c_str(), nullptr);
    CreateDirectoryA(PageTemplateRoot(editor_).c_str(), nullptr);
    CreateDirectoryA(Category(caption).c_str(), nullptr);
    ASSERT_TRUE(SavePageFile(Category(caption) + "\\" + name, page));
  }

  std::string editor_;
  StartupContext context_;
};

TEST_F(PageTemplates, ThumbnailIsTheFramedPageFittedAndCentred) {
  WriteTemplate("Normal", "Red", ColouredPage(RgbColor(255, 0, 0)));
  WriteTemplate("Normal", "Green", ColouredPage(RgbColor(0, 255, 0)));
  GeneratePageThumbnails(context_, Category("Normal"));
  for (const char* name : {"Red", "Green"}) {
    const Result<Picture> picture = Picture::LoadFromFile(Category("Normal") + "\\Icons\\" + name);
    ASSERT_TRUE(picture.ok()) << name;
    const Bitmap& bitmap = picture.value().decoded().frames.at(0).bitmap;
    ASSERT_EQ(bitmap.width(), 128) << name;
    ASSERT_EQ(bitmap.height(), 96) << name;
    const auto pixel = [&](int x, int y) {
      const Bgra p = bitmap.row(y)[x];
      return RGB(p.r, p.g, p.b);
    };
    EXPECT_EQ(pixel(0, 0), kPageThumbnailFrame) << name;
    EXPECT_EQ(pixel(127, 95), RGB(255, 255, 255)) << name;
    EXPECT_EQ(pixel(64, 48), std::string(name) == "Red" ? RGB(255, 0, 0) : RGB(0, 255, 0)) << name;
  }
  // Made again on demand: a regeneration overwrites what is there.
  ASSERT_TRUE(DeleteFileA((Category("Normal") + "\\Icons\\Red").c_str()));
  GeneratePageThumbnails(context_, Category("Normal"));
  EXPECT_TRUE(Exists(Category("Normal") + "\\Icons\\Red"));
}

TEST_F(PageTemplates, ChooserOpensOnTheKindsTabAndReturnsTheChosenTemplate) {
  WriteTemplate("Normal", "Plain", ColouredPage(kColorWhite));
  WriteTemplate("Exit Form", "Goodbye",
                ColouredPage(RgbColor(30, 60, 140), RgbColor(200, 220, 255), 1, true));
  WriteTemplate("Exit Form", "Thanks",
                ColouredPage(RgbColor(140, 30, 60), RgbColor(255, 220, 200), 3, true));
  std::string panels, second;
  bool okBeforeChoice = true;
  ModalDriver chooser("Page Templates",
                      {
                          [&](HWND dialog) { PaintNow(dialog); },
                          [&](HWND dialog) {
                            panels = PanelTexts(dialog);
                            okBeforeChoice = IsWindowEnabled(GetDlgItem(dialog, IDOK));
                            HWND list = ListOf(dialog);
                            second = ItemText(list, 1);
                            SaveWindowScreenshot(dialog, "page_templates_select");
                            // A double-click on an item is OK.
                            RECT icon{};
                            ListView_GetItemRect(list, 1, &icon, LVIR_ICON);
                            const LPARAM at = MAKELPARAM((icon.left + icon.right) / 2,
                                                         (icon.top + icon.bottom) / 2);
                            PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
                            PostMessageA(list, WM_LBUTTONUP, 0, at);
                            PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
                            PostMessageA(list, WM_LBUTTONUP, 0, at);
                          },
                      });
  EXPECT_EQ(ChoosePageTemplate(nullptr, context_, kKindExitForm),
            Category("Exit Form") + "\\Thanks");
  EXPECT_TRUE(chooser.finished());
  EXPECT_EQ(panels, "[2][Exit Form]");
  EXPECT_FALSE(okBeforeChoice);
  EXPECT_EQ(second, "Thanks");
  // Thumbnails missing when the tab was shown were made then, for that tab only.
  EXPECT_TRUE(Exists(Category("Exit Form") + "\\Icons\\Goodbye"));
  EXPECT_FALSE(Exists(Category("Normal") + "\\Icons"));

  ModalDriver cancelled("Page Templates",
                        {[](HWND dialog) { PostKey(ListOf(dialog), VK_ESCAPE); }});
  EXPECT_EQ(ChoosePageTemplate(nullptr, context_, kKindExitForm), "");
}

TEST_F(PageTemplates, ManagerAddsTheFirstFreeNumberRenamesAndDeletesWithThumbnails) {
  WriteTemplate("Normal", "001",
                ColouredPage(RgbColor(20, 80, 160), RgbColor(180, 210, 250), 1, true));
  WriteTemplate("Normal", "003",
                ColouredPage(RgbColor(240, 240, 240), RgbColor(90, 90, 90), 3, true));
  const std::string normal = Category("Normal");
  ScopedShellRecording recording;
  // Add: Yes; the failed rename's box; the refused name's box; Delete: Yes.
  recording.boxes.answers = {MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Yes};
  const PageData current = ColouredPage(RgbColor(0, 128, 0), RgbColor(200, 255, 200), 1, true);
  bool hasCancel = true;
  std::string afterAdd, failedCaption;
  bool editorShown = false;
  LRESULT defaultWhileEditing = 0;
  const auto typeCaption = [&](HWND dialog, const std::string& text) {
    HWND edit = ListView_GetEditControl(ListOf(dialog));
    editorShown = edit != nullptr;
    defaultWhileEditing = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    PostChars(edit, text);
    PostKey(edit, VK_RETURN);
  };
  ModalDriver manager("Page Templates",
                      {
                          [&](HWND dialog) {
                            hasCancel = ButtonOf(dialog, "&Cancel") != nullptr;
                            PostClick(ButtonOf(dialog, "&Add"));
                          },
                          [&](HWND dialog) {
                            HWND list = ListOf(dialog);
                            for (int i = 0; i < ListView_GetItemCount(list); ++i)
                              afterAdd += ItemText(list, i) + " ";
                            PaintNow(dialog);
                          },
                          [&](HWND dialog) {
                            SaveWindowScreenshot(dialog, "page_templates_manage");
                            SelectItem(ListOf(dialog), 1);
                            PostClick(ButtonOf(dialog, "&Rename"));
                          },
                          [&](HWND dialog) { typeCaption(dialog, "003"); },  // taken: refused
                          [&](HWND dialog) {
                            failedCaption = ItemText(ListOf(dialog), 1);
                            SelectItem(ListOf(dialog), 1);
                            PostClick(ButtonOf(dialog, "&Rename"));
                          },
                          [&](HWND dialog) { typeCaption(dialog, "Q?"); },  // no file name: refused
                          [&](HWND dialog) {
                            SelectItem(ListOf(dialog), 1);
                            PostClick(ButtonOf(dialog, "&Rename"));
                          },
                          [&](HWND dialog) { typeCaption(dialog, "Meadow"); },
                          [&](HWND dialog) {
                            EXPECT_TRUE(Exists(normal + "\\Meadow"));
                            EXPECT_TRUE(Exists(normal + "\\Icons\\Meadow"));
                            EXPECT_FALSE(Exists(normal + "\\002"));
                            EXPECT_FALSE(Exists(normal + "\\Icons\\002"));
                            HWND list = ListOf(dialog);
                            SelectItem(list, FindItem(list, "Meadow"));
                            PostClick(ButtonOf(dialog, "&Delete"));
                          },
                          [&](HWND dialog) { PostClick(GetDlgItem(dialog, IDOK)); },
                      });
  ShowPageTemplateManager(nullptr, context_, current);
  EXPECT_TRUE(manager.finished());
  EXPECT_FALSE(hasCancel);
  EXPECT_EQ(afterAdd, "001 002 003 ");
  EXPECT_TRUE(editorShown);
  EXPECT_NE(LOWORD(defaultWhileEditing), IDOK);
  EXPECT_EQ(failedCaption, "002");
  EXPECT_FALSE(Exists(normal + "\\Meadow"));
  EXPECT_FALSE(Exists(normal + "\\Icons\\Meadow"));
  EXPECT_TRUE(Exists(normal + "\\001"));
  EXPECT_TRUE(Exists(normal + "\\003"));
  EXPECT_EQ(recording.log,
            (std::vector<std::string>{"ask Confirm: Add current page as a template, continue?",
                                      "inform Error: Rename failed.",
                                      "inform Information: \"Q?\" can not be a template name: the character ? "
                                      "is not allowed (a name may not hold \\ / : * ? \" < > |).",
                                      "ask Confirm: Delete selected item, continue?"}));
}

TEST_F(PageTemplates, PreviewShowsThePageAboveItsShadow) {
  PageData page = ColouredPage(RgbColor(0, 160, 0), kColorWhite, 0, true);
  page.caption = "Previewed Template";
  page.shadow = true;
  WriteTemplate("Normal", "Green", page);
  context_.layeredWindows = true;
  bool shadowShown = false, shadowBelowPage = false;
  COLORREF centre = 0;
  std::unique_ptr<ModalDriver> preview;
  const std::vector<ModalDriver::Step> previewSteps = {
      [](HWND window) { PaintNow(window); },
      [&](HWND window) {
        HWND shadow = FindWindowA("TAutoRunShadow", nullptr);
        shadowShown = shadow != nullptr && IsWindowVisible(shadow);
        shadowBelowPage = shadow != nullptr && GetWindow(window, GW_HWNDNEXT) == shadow;
        RECT r;
        GetWindowRect(window, &r);
        HDC screen = GetDC(nullptr);
        centre = GetPixel(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ReleaseDC(nullptr, screen);
        SaveWindowScreenshot(window, "page_template_preview");
        PostKey(window, VK_ESCAPE);  // any key closes a preview
      },
  };
  ModalDriver chooser("Page Templates",
                      {
                          [](HWND dialog) { PaintNow(dialog); },
                          [&](HWND dialog) {
                            SelectItem(ListOf(dialog), 0);
                            preview = std::make_unique<ModalDriver>("Previewed Template", previewSteps);
                            PostClick(ButtonOf(dialog, "&Preview..."));
                          },
                          [](HWND dialog) { PostKey(ListOf(dialog), VK_ESCAPE); },
                      });
  ChoosePageTemplate(nullptr, context_, static_cast<int>(PageKind::SubPage));
  EXPECT_TRUE(chooser.finished());
  ASSERT_TRUE(preview && preview->finished());
  EXPECT_TRUE(shadowShown);
  EXPECT_TRUE(shadowBelowPage) << "the shadow lies directly under its page";
  EXPECT_EQ(centre, RGB(0, 160, 0)) << "the page shows, not its shadow";
}

}  // namespace
}  // namespace plexara
