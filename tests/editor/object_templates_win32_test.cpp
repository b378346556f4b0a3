// The object template panel of the editor's main window, on a small library written here: the
// groups "01Background" and "Background" (one Image template each) and "Buttons" (a Button
// template and a file that is no template). Tabs and thumbnails, the four commands, and templates
// dragged with the real mouse from the list onto the design surface.
#include "editor/object_templates_win32.h"

#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "editor/design_geometry.h"
#include "editor/main_form_win32.h"
#include "editor/template_group_dialog_win32.h"
#include "editor/template_panel_win32.h"
#include "objects/new_object.h"
#include "objects/object_bounds.h"
#include "platform/gdi_objects_win32.h"
#include "sample/sample_project.h"
#include "storage/file_io.h"
#include "storage/kind_table.h"
#include "storage/page_file.h"
#include "support/automation_win32.h"
#include "support/editor_session_win32.h"
#include "support/modal_driver_win32.h"
#include "support/picture_fixtures.h"
#include "support/recording_reporter.h"
#include "support/recording_shell.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using testing_support::WaitUntil;

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Pump(std::chrono::milliseconds time) {
  WaitUntil([] { return false; }, time);
}

ObjectData TemplateObject(ObjectKind kind) {
  ObjectData object = NewPageObject(PageData{}, static_cast<int>(kind), 200, 150);
  object.command.name = "AsStored";  // a dropped template is named afresh
  if (auto* image = std::get_if<ImageRecord>(&object.record)) {
    image->normalImage = Picture::FromBitmap(testing_support::MakeTestBitmap(40, 30));
    image->autoSize = true;
  }
  return object;
}

class ObjectTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(editor_.form(), nullptr);
    panel_ = FindWindowExA(editor_.form()->hwnd(), nullptr, kTemplatePanelClass, nullptr);
    ASSERT_NE(panel_, nullptr);
  }

  static std::string GroupIn(const std::string& editorFolder, const std::string& name) {
    return editorFolder + "\\Templates\\Objects\\" + name;
  }
  std::string Group(const std::string& name) const { return GroupIn(editor_.editorFolder(), name); }

  // Written into the editor folder before the editor starts, so the panel finds it there.
  void WriteLibrary(const std::string& editorFolder) {
    const auto group = [&](const std::string& name) { return GroupIn(editorFolder, name); };
    CreateDirectoryA((editorFolder + "\\Templates").c_str(), nullptr);
    CreateDirectoryA((editorFolder + "\\Templates\\Objects").c_str(), nullptr);
    for (const char* name : {"Buttons", "01Background", "Background"})
      CreateDirectoryA(group(name).c_str(), nullptr);
    ASSERT_TRUE(
        SaveObjectFile(group("Buttons") + "\\Button001", TemplateObject(ObjectKind::Button)));
    ASSERT_TRUE(ReplaceFileContents(group("Buttons") + "\\Broken", {1, 2, 3}).ok());
    image_ = TemplateObject(ObjectKind::Image);
    for (const char* name : {"01Background", "Background"})
      ASSERT_TRUE(SaveObjectFile(group(name) + "\\Image001", image_));
    // A thumbnail that does not look like its template: only a missing one is made.
    CreateDirectoryA((group("01Background") + "\\Icons").c_str(), nullptr);
    redThumbnail_ = EncodeBmp(Bitmap(64, 48, Bgra{0, 0, 255, 255}));
    ASSERT_TRUE(
        ReplaceFileContents(ObjectThumbnailPath(group("01Background"), "Image001"), redThumbnail_)
            .ok());
  }

  HWND Tabs() const { return FindWindowExA(panel_, nullptr, WC_TABCONTROLA, nullptr); }
  HWND List() const { return FindWindowExA(panel_, nullptr, WC_LISTVIEWA, nullptr); }
  std::string TabText(int index) const { return testing_support::TabText(Tabs(), index); }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < ListView_GetItemCount(List()); ++i) {
      char text[MAX_PATH] = {};
      ListView_GetItemText(List(), i, 0, text, sizeof(text));
      items.push_back(text);
    }
    return items;
  }
  // Clicks the group's tab, as the author does.
  void ShowGroup(const std::string& group) {
    for (int i = 0; i < TabCtrl_GetItemCount(Tabs()); ++i) {
      if (TabText(i) != group) continue;
      RECT r{};
      TabCtrl_GetItemRect(Tabs(), i, &r);
      const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      PostMessageA(Tabs(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(Tabs(), WM_LBUTTONUP, 0, at);
      ASSERT_TRUE(WaitUntil([&] { return TabCtrl_GetCurSel(Tabs()) == i; }, 5s)) << group;
      Pump(50ms);
      return;
    }
    FAIL() << "no tab " << group;
  }
  PageData& Page() { return editor_.form()->workingPage()->page(); }

  // Where a page point of the design surface is on the screen.
  POINT ScreenOf(DesignPoint point) const {
    const POINT origin = editor_.form()->designWindow().contentOrigin();
    POINT screen{origin.x + point.x, origin.y + point.y};
    ClientToScreen(editor_.form()->designWindow().hwnd(), &screen);
    return screen;
  }
  // Presses on the list item, moves past the drag threshold, carries it to the page point and
  // lets go there.
  void DragItem(const std::string& caption, DesignPoint to) {
    const std::vector<std::string> items = Items();
    const auto found = std::find(items.begin(), items.end(), caption);
    ASSERT_NE(found, items.end()) << caption;
    RECT r{};
    ListView_GetItemRect(List(), static_cast<int>(found - items.begin()), &r, LVIR_ICON);
    POINT from{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(List(), &from);
    SetForegroundWindow(editor_.form()->hwnd());
    testing_support::DragWithMouse(from, ScreenOf(to));
  }
  std::set<std::string> ObjectNames() {
    std::set<std::string> names;
    for (const ObjectData& object : Page().objects) names.insert(object.command.name);
    return names;
  }

  testing_support::ScopedShellRecording shell_;
  testing_support::ScopedRecording errors_;
  ObjectData image_;
  std::vector<std::uint8_t> redThumbnail_;
  testing_support::EditorSession editor_{
      {.prefix = "plexara-objtpl",
       .prepare = [this](const std::string& editorFolder) { WriteLibrary(editorFolder); }}};
  HWND panel_ = nullptr;
};

TEST_F(ObjectTemplates, ThePanelShowsOneTabPerGroupAndTheirThumbnails) {
  ASSERT_EQ(TabCtrl_GetItemCount(Tabs()), 3);
  EXPECT_EQ(TabText(0), "01Background");
  EXPECT_EQ(TabText(1), "Background");
  EXPECT_EQ(TabText(2), "Buttons");
  EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 0);

  // The existing thumbnail is shown as it is and left alone.
  ASSERT_EQ(Items(), std::vector<std::string>{"Image001"});
  const auto kept = ReadWholeFile(ObjectThumbnailPath(Group("01Background"), "Image001"));
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(kept.value(), redThumbnail_);
  MemoryCanvas shown(32);
  ASSERT_TRUE(shown.Resize(64, 48));
  HIMAGELIST images = ListView_GetImageList(List(), LVSIL_NORMAL);
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  ListView_GetItem(List(), &item);
  ImageList_Draw(images, item.iImage, shown.dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(GetPixel(shown.dc(), 32, 24), RGB(255, 0, 0));

  // A template that does not load is listed without a thumbnail; the Button gets one, fitted
  // and centred on white: 75 x 25 becomes 64 x 21 in rows 13 to 33.
  ShowGroup("Buttons");
  EXPECT_EQ(Items(), (std::vector<std::string>{"Broken", "Button001"}));
  EXPECT_FALSE(Exists(ObjectThumbnailPath(Group("Buttons"), "Broken")));
  EXPECT_FALSE(testing_support::Recorder().boxes.empty());
  const Bitmap thumbnail = LoadObjectThumbnail(ObjectThumbnailPath(Group("Buttons"), "Button001"));
  ASSERT_EQ(thumbnail.width(), 64);
  ASSERT_EQ(thumbnail.height(), 48);
  const auto rowIsWhite = [&](int y) {
    for (int x = 0; x < 64; ++x) {
      const Bgra p = thumbnail.at(x, y);
      if (p.r != 255 || p.g != 255 || p.b != 255) return false;
    }
    return true;
  };
  EXPECT_TRUE(rowIsWhite(5));
  EXPECT_FALSE(rowIsWhite(24));
  EXPECT_TRUE(rowIsWhite(42));
  testing_support::SaveWindowScreenshot(editor_.form()->hwnd(), "object-template-panel");
}

TEST_F(ObjectTemplates, TwoSelectedButtonsAddedToAGroupHoldingButton001BecomeButton002And003) {
  ShowGroup("Buttons");
  ASSERT_NE(editor_.form()->workingPage()->AddObject(static_cast<std::uint8_t>(ObjectKind::Button),
                                                     16, 16),
            nullptr);
  ASSERT_NE(editor_.form()->workingPage()->AddObject(static_cast<std::uint8_t>(ObjectKind::Button),
                                                     120, 16),
            nullptr);
  std::vector<std::string> selected;
  for (ObjectData& object : Page().objects) {
    object.selected = object.kind() == static_cast<std::uint8_t>(ObjectKind::Button);
    if (object.selected) selected.push_back(object.command.name);
  }
  ASSERT_EQ(selected.size(), 2u);
  editor_.Command(EditorCommand::AddSelectedObjectToGroup);
  EXPECT_EQ(Items(), (std::vector<std::string>{"Broken", "Button001", "Button002", "Button003"}));
  for (int i = 0; i < 2; ++i) {
    const std::string name = i == 0 ? "Button002" : "Button003";
    ObjectData written;
    ASSERT_TRUE(LoadObjectFile(Group("Buttons") + "\\" + name, written)) << name;
    EXPECT_EQ(written.command.name, selected[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(Exists(ObjectThumbnailPath(Group("Buttons"), name))) << name;
  }

  // Without a selection the command is off.
  for (ObjectData& object : Page().objects) object.selected = false;
  editor_.Command(EditorCommand::AddSelectedObjectToGroup);
  EXPECT_FALSE(Exists(Group("Buttons") + "\\Button004"));
}

TEST_F(ObjectTemplates, ADroppedTemplateLandsAtTheDropPointWithAFreshNameAndIsNotSelected) {
  ShowGroup("Buttons");
  ASSERT_FALSE(Page().objects.empty());
  Page().objects[0].selected = true;
  const std::set<std::string> before = ObjectNames();
  const std::string expectedName = MakeObjectName(Page(), static_cast<int>(ObjectKind::Button));
  const DesignPoint at{101, 77};
  DragItem("Button001", at);

  ASSERT_EQ(Page().objects.size(), before.size() + 1);
  const ObjectData* dropped = nullptr;
  for (const ObjectData& object : Page().objects) {
    if (!before.count(object.command.name)) dropped = &object;
    EXPECT_FALSE(object.selected) << object.command.name;
  }
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->command.name, expectedName);
  EXPECT_EQ(dropped->kind(), static_cast<std::uint8_t>(ObjectKind::Button));
  const DesignPoint snapped =
      SnapToGrid(at, editor_.form()->settings().gridX, editor_.form()->settings().gridY);
  const ObjectBounds bounds = BoundsOf(dropped->record);
  EXPECT_EQ(bounds.left, snapped.x);
  EXPECT_EQ(bounds.top, snapped.y);
  EXPECT_TRUE(editor_.form()->document().modified);
  EXPECT_EQ(editor_.form()->workingPage()->Controls().size(), Page().objects.size());
  testing_support::SaveWindowScreenshot(editor_.form()->hwnd(), "object-template-dropped");
}

TEST_F(ObjectTemplates, AnImageFrom01BackgroundBecomesThePageBackgroundButNotFromBackground) {
  struct Case {
    const char* group;
    bool becomesBackground;
  };
  for (const Case& c : {Case{"01Background", true}, Case{"Background", false}}) {
    SCOPED_TRACE(c.group);
    ShowGroup(c.group);
    const std::size_t count = Page().objects.size();
    Page().backImage = Picture();
    DragItem("Image001", DesignPoint{200, 120});
    if (c.becomesBackground) {
      EXPECT_EQ(Page().objects.size(), count);
      EXPECT_EQ(Page().backImage, std::get<ImageRecord>(image_.record).normalImage);
      EXPECT_TRUE(editor_.form()->document().modified);
      continue;
    }
    ASSERT_EQ(Page().objects.size(), count + 1);
    EXPECT_TRUE(Page().backImage.empty());
    const ObjectData* dropped = nullptr;
    for (const ObjectData& object : Page().objects) {
      const ObjectBounds b = BoundsOf(object.record);
      if (object.kind() == static_cast<std::uint8_t>(ObjectKind::Image) && b.left == 200 &&
          b.top == 120)
        dropped = &object;
    }
    ASSERT_NE(dropped, nullptr);
    const auto& image = std::get<ImageRecord>(dropped->record);
    EXPECT_FALSE(image.autoSize);
    EXPECT_TRUE(image.stretch);
  }
}

TEST_F(ObjectTemplates, DeletingAGroupStopsAtAFileItCannotDeleteAndAtAStrayFile) {
  // A template that is in use stops the deletion with its message; its thumbnail is already gone.
  ShowGroup("Background");
  const std::string locked = Group("Background") + "\\Image001";
  HANDLE inUse = CreateFileA(locked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             0, nullptr);
  ASSERT_NE(inUse, INVALID_HANDLE_VALUE);
  shell_.boxes.answers = {MessageAnswer::Yes};
  editor_.Command(EditorCommand::DeleteTemplateGroup);
  CloseHandle(inUse);
  ASSERT_EQ(shell_.boxes.boxes.size(), 2u);
  EXPECT_EQ(shell_.log[0], "ask Confirm: Delete object template group \"Background\", continue?");
  EXPECT_EQ(shell_.log[1], "inform Error: Delete object template item \"Image001\" failed.");
  EXPECT_EQ(shell_.boxes.boxes[1].icon, MessageIcon::Error);
  EXPECT_TRUE(Exists(locked));
  EXPECT_FALSE(Exists(ObjectThumbnailPath(Group("Background"), "Image001")));
  EXPECT_EQ(Items(), std::vector<std::string>{"Image001"});
  EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 3);

  // A file that is not in the list keeps the folder: every listed template is deleted first.
  ShowGroup("Buttons");
  ASSERT_TRUE(Exists(ObjectThumbnailPath(Group("Buttons"), "Button001")));
  ASSERT_TRUE(ReplaceFileContents(Group("Buttons") + "\\notes.txt", {'x'}).ok());
  shell_.log.clear();
  shell_.boxes.answers = {MessageAnswer::Yes};
  editor_.Command(EditorCommand::DeleteTemplateGroup);
  EXPECT_EQ(shell_.log, (std::vector<std::string>{
                            "ask Confirm: Delete object template group \"Buttons\", continue?",
                            "inform Error: Delete object template group \"Buttons\" failed."}));
  for (const char* gone : {"\\Button001", "\\Broken", "\\Icons"})
    EXPECT_FALSE(Exists(Group("Buttons") + gone)) << gone;
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 3);

  // Answered No, nothing goes; answered Yes on a group that can go, its tab goes and the next one
  // is shown.
  ShowGroup("01Background");
  shell_.boxes.answers = {MessageAnswer::No};
  editor_.Command(EditorCommand::DeleteTemplateGroup);
  EXPECT_TRUE(Exists(Group("01Background") + "\\Image001"));
  shell_.boxes.answers = {MessageAnswer::Yes};
  editor_.Command(EditorCommand::DeleteTemplateGroup);
  EXPECT_FALSE(Exists(Group("01Background")));
  ASSERT_EQ(TabCtrl_GetItemCount(Tabs()), 2);
  EXPECT_EQ(TabText(TabCtrl_GetCurSel(Tabs())), "Background");
  EXPECT_EQ(Items(), std::vector<std::string>{"Image001"});
}

TEST_F(ObjectTemplates, TheNewGroupDialogRefusesATakenOrUnfitNameAndAddsTheTrimmedOne) {
  constexpr int kNameEdit = 101;
  const auto type = [](HWND dialog, const std::string& text) {
    HWND edit = GetDlgItem(dialog, kNameEdit);
    SetWindowTextA(edit, "");
    testing_support::PostChars(edit, text);
    testing_support::PostKey(edit, VK_RETURN);
  };
  testing_support::ModalDriver driver(
      kTemplateGroupDialogCaption,
      {
          [&](HWND dialog) { testing_support::PaintNow(dialog); },
          [&](HWND dialog) {
            testing_support::SaveWindowScreenshot(dialog, "new-object-template-group");
            type(dialog, "Buttons");
          },
          [&](HWND dialog) {
            EXPECT_EQ(shell_.log,
                      std::vector<std::string>{"inform Information: \"Buttons\" already exists."});
            type(dialog, "A|B");
          },
          // A group is a folder: a name the platform refuses is refused, saying why.
          [&](HWND dialog) {
            ASSERT_EQ(shell_.log.size(), 2u);
            EXPECT_EQ(shell_.log[1],
                      "inform Information: \"A|B\" can not be a group name: the character | is not allowed (a "
                      "name may not hold \\ / : * ? \" < > |).");
            type(dialog, "   ");
          },
          // Still open after a blank name; the field takes 20 characters.
          [&](HWND dialog) { type(dialog, "  Logos and more words"); },
      });
  editor_.Command(EditorCommand::AddTemplateGroup);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(shell_.log.size(), 2u);
  EXPECT_TRUE(Exists(Group("Logos and more wor")));
  ASSERT_EQ(TabCtrl_GetItemCount(Tabs()), 4);
  EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 3);
  EXPECT_EQ(TabText(3), "Logos and more wor");
  EXPECT_TRUE(Items().empty());
}

}  // namespace
}  // namespace plexara
