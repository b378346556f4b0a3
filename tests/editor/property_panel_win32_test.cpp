// The property panel of the editor's main window on the sample project: the grid follows the
// selection, typed numbers are validated when the cell is left (a rejected one also stops the
// command that asked for the edit to be committed), choices rebuild the rows that depend on them,
// page renames are checked (page names are file names) and carry every reference to the page, and
// a page written by any tool shows the values its file holds.
#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/main_form_win32.h"
#include "objects/new_object.h"
#include "objects/object_bounds.h"
#include "platform/shell_seam.h"
#include "platform/shell_win32.h"
#include "player/special_folders.h"
#include "properties/shared_blocks.h"
#include "properties/value_formats.h"
#include "sample/sample_project.h"
#include "storage/action_targets.h"
#include "storage/page_file.h"
#include "storage/primitives.h"
#include "storage/project_file.h"
#include "support/automation_win32.h"
#include "support/dib_canvas_win32.h"
#include "support/editor_session_win32.h"
#include "support/modal_driver_win32.h"
#include "support/player_driver_win32.h"
#include "support/temp_tree.h"

namespace plexara {
namespace {

using namespace std::chrono_literals;
using testing_support::WaitUntil;

using testing_support::ModalDriver;

// Picks an entry of a drop-down list of a dialog as the author's click does.
void PickInList(HWND dialog, int id, const std::string& text) {
  HWND list = GetDlgItem(dialog, id);
  SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}
HWND ButtonOf(HWND dialog, const char* text) {
  return FindWindowExA(dialog, nullptr, "Button", text);
}
HWND EditOf(HWND combo) { return FindWindowExA(combo, nullptr, "Edit", nullptr); }

// The action editor's kind list and target field (its action block numbers them from 101).
constexpr int kActionKindList = 102, kActionTarget = 104;

class RecordingBoxes final : public MessageBoxes {
 public:
  MessageAnswer Show(const MessageBoxRequest& request) override {
    shown.push_back(request.caption + ": " + request.text);
    return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
  }
  std::vector<std::string> shown;
};

class PropertyPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Boxes are recorded from the start, so none can stop the editor's start-up.
    previousBoxes_ = SetMessageBoxes(&boxes_);
    editor_.emplace(testing_support::EditorSession::Options{.prefix = "plexara-grid"});
    ASSERT_NE(editor_->form(), nullptr);
  }
  void TearDown() override {
    editor_.reset();
    SetMessageBoxes(previousBoxes_);
  }

  ValueEdit& Grid() { return editor_->form()->propertyGrid(); }
  PageData& Page() { return editor_->form()->workingPage()->page(); }
  HWND Selector() const {
    return FindWindowExA(editor_->form()->hwnd(), nullptr, WC_COMBOBOXA, nullptr);
  }
  void Choose(int index) {
    SendMessageA(Selector(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(editor_->form()->hwnd(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(Selector()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Selector()));
  }
  HWND Tabs() const { return FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr); }
  void SelectTab(int index) {
    TabCtrl_SetCurSel(Tabs(), index);
    editor_->form()->SwitchToPage();
  }
  std::string TabCaption(int index) const {
    char text[256] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    TabCtrl_GetItem(Tabs(), index, &item);
    return text;
  }
  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    for (const TAutoFormInfo& page : editor_->form()->document().pages) names.push_back(page.name);
    return names;
  }
  std::string StatusText() const {
    char text[256] = {};
    SendMessageA(FindWindowExA(editor_->form()->hwnd(), nullptr, STATUSCLASSNAMEA, nullptr),
                 SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    return text;
  }
  int RowOf(const std::string& key) {
    for (int row = 1; row < Grid().RowCount(); ++row)
      if (Grid().Key(row) == key) return row;
    ADD_FAILURE() << "no row " << key;
    return 1;
  }
  // Clicks into the value cell and types over its text, as the author does.
  void TypeInto(const std::string& key, const std::string& text) {
    const int row = RowOf(key);
    Grid().SetRow(row);
    const RECT cell = Grid().CellRect(1, row);
    const LPARAM at = MAKELPARAM(cell.left + 8, (cell.top + cell.bottom) / 2);
    PostMessageA(Grid().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(Grid().hwnd(), WM_LBUTTONUP, 0, at);
    ASSERT_TRUE(WaitUntil([&] { return Grid().Editing() && Grid().Row() == row; }, 5s)) << key;
    SendMessageA(Grid().Editor(), EM_SETSEL, 0, -1);
    testing_support::PostChars(Grid().Editor(), text);
    ASSERT_TRUE(WaitUntil([&] { return Grid().EditorText() == text; }, 5s)) << key;
  }
  // Presses the "..." button of a row, which becomes the current row first.
  void PressButton(const std::string& key) {
    const int row = RowOf(key);
    Grid().SetRow(row);
    const RECT cell = Grid().CellRect(1, row);
    const LPARAM at = MAKELPARAM(cell.right - 3, (cell.top + cell.bottom) / 2);
    PostMessageA(Grid().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(Grid().hwnd(), WM_LBUTTONUP, 0, at);
  }
  void LeaveCell() {
    testing_support::PostKey(Grid().Editor(), VK_RETURN);
    WaitUntil([] { return false; }, 100ms);
  }

  // What the design surface shows of an object, as the author sees it: its rectangle grown by
  // `margin` (shadows fall outside), read from the window after it painted.
  std::vector<COLORREF> SurfaceOf(std::size_t object, int margin) {
    HWND design = editor_->form()->designWindow().hwnd();
    RedrawWindow(design, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const ObjectBounds b = BoundsOf(Page().objects[object].record);
    const POINT origin = editor_->form()->designWindow().contentOrigin();
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(design);
    for (int y = b.top - margin; y < b.top + b.height + margin; y += 2)
      for (int x = b.left - margin; x < b.left + b.width + margin; x += 2)
        pixels.push_back(GetPixel(dc, origin.x + x, origin.y + y));
    ReleaseDC(design, dc);
    return pixels;
  }
  // Whether the surface came to show the object differently from `before`.
  bool SurfaceChanges(std::size_t object, int margin, const std::vector<COLORREF>& before) {
    return WaitUntil([&] { return SurfaceOf(object, margin) != before; }, 5s);
  }

  RecordingBoxes boxes_;
  MessageBoxes* previousBoxes_ = nullptr;
  std::optional<testing_support::EditorSession> editor_;
};

TEST_F(PropertyPanel, TheGridFollowsTheSelection) {
  HWND multi = FindWindowExA(editor_->form()->hwnd(), nullptr, "STATIC", "Multi - Selected");
  ASSERT_NE(multi, nullptr);
  EXPECT_TRUE(IsWindowVisible(Grid().hwnd()));
  EXPECT_FALSE(IsWindowVisible(multi));
  EXPECT_EQ(Grid().RowCount(), 42);
  EXPECT_EQ(Grid().Value(1), sample::kMainPageName);
  EXPECT_EQ(StatusText(), "Main Page Properties");
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "property-grid-page");

  ASSERT_GE(Page().objects.size(), 2u);
  Choose(1);
  EXPECT_TRUE(IsWindowVisible(Grid().hwnd()));
  EXPECT_EQ(Grid().Key(1), "Name");
  EXPECT_EQ(StatusText(), "Object Properties  [1 / " + std::to_string(Page().objects.size()) + "]");
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "property-grid-object");

  editor_->Command(EditorCommand::SelectAll);
  EXPECT_FALSE(IsWindowVisible(Grid().hwnd()));
  EXPECT_TRUE(IsWindowVisible(multi));
  EXPECT_EQ(StatusText(), "Multi - Selected");
  Choose(2);
  EXPECT_TRUE(IsWindowVisible(Grid().hwnd()));
  EXPECT_FALSE(IsWindowVisible(multi));
}

TEST_F(PropertyPanel, TypedNumbersAreValidatedAndARejectedOneStopsTheSave) {
  Choose(1);
  TypeInto("Left", "40");
  LeaveCell();
  EXPECT_EQ(BoundsOf(Page().objects[0].record).left, 40);
  EXPECT_TRUE(editor_->form()->document().modified);
  const int width = BoundsOf(Page().objects[0].record).width;

  TypeInto("Width", "12a");
  editor_->Command(EditorCommand::Save);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0], "Information: \"12a\" is not a valid value.");
  EXPECT_EQ(BoundsOf(Page().objects[0].record).width, width);
  EXPECT_EQ(Grid().Value(RowOf("Width")), std::to_string(width));
  PageData written;
  ASSERT_TRUE(LoadPageFile(PageFilePath(editor_->project(), sample::kMainPageName), written));
  EXPECT_NE(BoundsOf(written.objects[0].record).left, 40);  // the save was abandoned

  editor_->Command(EditorCommand::Save);
  ASSERT_TRUE(LoadPageFile(PageFilePath(editor_->project(), sample::kMainPageName), written));
  EXPECT_EQ(BoundsOf(written.objects[0].record).left, 40);
  EXPECT_EQ(boxes_.shown.size(), 1u);

  Choose(0);
  TypeInto("ShadowAlpha (%)", "150");
  LeaveCell();
  EXPECT_EQ(Grid().Value(RowOf("ShadowAlpha (%)")), "100");
  EXPECT_EQ(Page().shadowAlpha, 255);
}

TEST_F(PropertyPanel, PageRenamesAreCheckedAndActionChoicesRebuildTheirRows) {
  const std::vector<TAutoFormInfo>& pages = editor_->form()->document().pages;
  ASSERT_EQ(pages.size(), 2u);
  // The other page's name in other letter case.
  std::string other = pages[1].name;
  for (char& c : other) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (other == pages[1].name)
    for (char& c : other) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  TypeInto("PageName", other);
  LeaveCell();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0], "Information: A page named " + other + " already exists.");
  EXPECT_EQ(Page().pageName, sample::kMainPageName);
  EXPECT_EQ(Grid().Value(1), sample::kMainPageName);

  TypeInto("PageName", "Welcome");
  LeaveCell();
  EXPECT_EQ(Page().pageName, "Welcome");
  EXPECT_EQ(pages[0].name, "Welcome");

  Choose(1);
  TCommand& action = Page().objects[0].command;
  const int kindRow = RowOf("ClickAction");
  Grid().SetValue(kindRow, "Open/Run File");
  action.actionTarget = "packed settings";
  editor_->form()->ShowProperties();
  EXPECT_EQ(Grid().Key(kindRow + 1), "FileName(s)");
  EXPECT_EQ(Grid().Value(kindRow + 1), "[Settings]");
  Grid().SetValue(kindRow, "Visit Website");
  EXPECT_EQ(action.actionKind, kActionVisitWebsite);
  EXPECT_EQ(action.actionTarget, "");
  EXPECT_EQ(Grid().Key(kindRow + 1), "WebSiteURL");
  EXPECT_EQ(Grid().Value(kindRow + 1), "");
  EXPECT_FALSE(Grid().ReadOnly(kindRow + 1));
  Grid().SetValue(kindRow, "Exit");
  EXPECT_TRUE(Grid().ReadOnly(kindRow + 1));
  EXPECT_TRUE(Grid().ReadOnly(kindRow + 2));
}

TEST_F(PropertyPanel, PageNamesAreFileNamesInAnyLetterCase) {
  SelectTab(1);
  ASSERT_EQ(Page().pageName, sample::kSubPageName);
  const std::size_t objects = Page().objects.size();
  ASSERT_GT(objects, 0u);
  TypeInto("PageName", "FAQ?");
  LeaveCell();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0],
            "Information: \"FAQ?\" can not be a page name: the character ? is not allowed (a name "
            "may not hold \\ / : * ? \" < > |).");
  EXPECT_EQ(Page().pageName, sample::kSubPageName);
  EXPECT_EQ(Grid().Value(1), sample::kSubPageName);
  EXPECT_EQ(TabCaption(1), sample::kSubPageName);
  // The page leaves its tab and comes back whole.
  SelectTab(0);
  SelectTab(1);
  EXPECT_EQ(Page().pageName, sample::kSubPageName);
  EXPECT_EQ(Page().objects.size(), objects);

  // Add Page numbers past every candidate that a page has in any letter case: two such pages would
  // share one file.
  TypeInto("PageName", "SUB PAGE1");
  LeaveCell();
  for (int added = 0; added < 2; ++added) {
    ModalDriver newPage("New Page", {[](HWND dialog) { testing_support::PostClick(GetDlgItem(dialog, IDOK)); }});
    editor_->Command(EditorCommand::AddPage);
  }
  EXPECT_EQ(PageNames(), (std::vector<std::string>{sample::kMainPageName, "SUB PAGE1", "Sub Page", "Sub Page2"}));
  EXPECT_EQ(TabCaption(3), "Sub Page2");
  EXPECT_EQ(boxes_.shown.size(), 1u);
}

TEST_F(PropertyPanel, ARenameCarriesEveryReferenceToThePageAndSaysHowMany) {
  SelectTab(1);
  TypeInto("PageName", "More");
  LeaveCell();
  EXPECT_TRUE(boxes_.shown.empty());
  // The Main Page shows it from two objects, an item of its menu bar and one of its right-click
  // menu; that page is not on screen, so its temp copy holds the change until the save.
  EXPECT_TRUE(WaitUntil([&] { return StatusText() == "Renamed page to More; 4 references updated."; }, 5s))
      << StatusText();
  EXPECT_TRUE(editor_->form()->document().pages[0].pageModified);

  editor_->Command(EditorCommand::Save);
  PageData main;
  ASSERT_TRUE(LoadPageFile(PageFilePath(editor_->project(), sample::kMainPageName), main));
  int showing = 0;
  for (const ObjectData& object : main.objects) {
    if (object.command.actionKind != kActionShowSubPage) continue;
    EXPECT_EQ(object.command.actionTarget, "More") << object.command.name;
    ++showing;
  }
  EXPECT_EQ(showing, 2);
  for (const MenuItemData* item : {&main.menuBar[0].items[0], &main.popupMenu[0]}) {
    MenuItemAction action;
    ASSERT_TRUE(DecodeMenuItemAction(item->hint, action));
    EXPECT_EQ(action.actionTarget, "More") << item->caption;
  }
  ProjectData project;
  ASSERT_TRUE(LoadProjectFile(ProjectFilePath(editor_->project()), project, ReservedByte::Skip));
  ASSERT_EQ(project.pages.size(), 2u);
  EXPECT_EQ(project.pages[1].name, "More");
}

TEST_F(PropertyPanel, ARenameToAShorterNameLeavesNothingOfTheOldCaptionOnTheTabStrip) {
  SelectTab(1);
  TypeInto("PageName", "D");
  LeaveCell();
  HWND tabs = Tabs();
  RECT first{};
  TabCtrl_GetItemRect(tabs, 0, &first);
  RECT window{};
  GetWindowRect(tabs, &window);
  const int width = window.right - window.left, height = first.bottom + 2;
  // The strip as it is on the screen.
  const auto strip = [&] {
    testing_support::DibCanvas canvas(width, height, RGB(0, 0, 0));
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.dc(), 0, 0, width, height, screen, window.left, window.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels.push_back(canvas.At(x, y));
    return pixels;
  };
  WaitUntil([] { return false; }, 300ms);
  const std::vector<COLORREF> shown = strip();
  // Painted whole again, it must look the same: nothing stale was left.
  RedrawWindow(tabs, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  WaitUntil([] { return false; }, 300ms);
  EXPECT_TRUE(shown == strip());
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "editor-renamed-tab");
}

TEST_F(PropertyPanel, APageWrittenElsewhereShowsWhatItsFileHolds) {
  const std::string path = PageFilePath(editor_->project(), sample::kMainPageName);
  PageData page;
  ASSERT_TRUE(LoadPageFile(path, page));
  page.caption = "Welcome aboard";
  page.backColor = RgbColor(0, 0, 128);
  page.gradientColor = RgbColor(1, 2, 3);
  page.gradientStyle = 6;
  page.fadeIn = false;
  page.fadeInDelay = 35;
  page.fadeOutStep = 128;
  page.command.actionKind = kActionVisitWebsite;
  page.command.actionTarget = "https://example.org";
  page.command.closeAfterAction = true;
  ASSERT_TRUE(SavePageFile(path, page));
  // An unmodified page is read again from its file when its tab comes back.
  TabCtrl_SetCurSel(FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr), 1);
  editor_->form()->SwitchToPage();
  TabCtrl_SetCurSel(FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr), 0);
  editor_->form()->SwitchToPage();

  const std::pair<const char*, const char*> expected[] = {
      {"Caption", "Welcome aboard"},
      {"BackColor", "Navy"},
      {"GradientColor", "Custom"},
      {"GradientStyle", "MiddleLeftRight"},
      {"FadeIn", "False"},
      {"FadeInDelay (ms)", "35"},
      {"FadeOutStep (%)", "50"},
      {"Start Action", "Visit Website"},
      {"WebSiteURL", "https://example.org"},
      {"CloseAfterAction", "True"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(Grid().Value(RowOf(key)), value) << key;
}

TEST_F(PropertyPanel, RowButtonsOpenTheirEditorsAndOnlyAConfirmedChangeIsStored) {
  // The page icon: the picture editor opens; Cancel changes nothing.
  bool imageEditorSeen = false;
  {
    testing_support::ModalDriver driver("Image Editor", {
                                                            [&](HWND dialog) {
                                                              imageEditorSeen = true;
                                                              PostMessageA(dialog, WM_COMMAND,
                                                                           IDCANCEL, 0);
                                                            },
                                                        });
    PressButton("PageIcon");
    WaitUntil(
        [&] { return driver.finished() && !testing_support::FindThreadWindow("Image Editor"); },
        5s);
  }
  EXPECT_TRUE(imageEditorSeen);
  EXPECT_EQ(Grid().Value(RowOf("PageIcon")), "[Default]");
  EXPECT_FALSE(editor_->form()->document().modified);

  // An object's comment: typed in the text editor and confirmed.
  Choose(1);
  {
    testing_support::ModalDriver driver(
        "Text Editor",
        {
            [&](HWND dialog) { testing_support::PostChars(GetDlgItem(dialog, 401), "Read me"); },
            [&](HWND dialog) { testing_support::PostClick(GetDlgItem(dialog, IDOK)); },
        });
    PressButton("Comment");
    ASSERT_TRUE(WaitUntil([&] { return Page().objects[0].command.comment == "Read me\r\n"; }, 5s));
  }
  EXPECT_EQ(Grid().Value(RowOf("Comment")), "[Text]");
  EXPECT_TRUE(editor_->form()->document().modified);
}

// Rows of the drawn kinds repaint the object on the design surface at once, through the player's
// own controls: a label's blur and shadow, a shape's outline. A name shows in the selector.
TEST_F(PropertyPanel, KindRowsShowOnTheSurfaceAtOnce) {
  std::size_t title = 0, sun = 0;
  for (std::size_t i = 0; i < Page().objects.size(); ++i) {
    if (Page().objects[i].command.name == "TitleLabel") title = i;
    if (Page().objects[i].command.name == "Sun") sun = i;
  }
  Choose(static_cast<int>(title) + 1);
  ASSERT_EQ(Grid().Key(RowOf("Blur (%)")), "Blur (%)");
  const LabelRecord& label = std::get<LabelRecord>(Page().objects[title].record);
  std::vector<COLORREF> before = SurfaceOf(title, 6);
  TypeInto("Blur (%)", "60");
  LeaveCell();
  EXPECT_EQ(label.effect.blur, 60);
  EXPECT_TRUE(SurfaceChanges(title, 6, before)) << "blur";
  ASSERT_TRUE(label.effect.shadow.enabled);
  before = SurfaceOf(title, 6);
  Grid().SetValue(RowOf("Shadow"), "False");
  EXPECT_FALSE(label.effect.shadow.enabled);
  EXPECT_TRUE(SurfaceChanges(title, 6, before)) << "shadow";
  testing_support::PaintNow(editor_->form()->hwnd());
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "editor-grid-label");
  // A caption applies at every keystroke: the auto-sized label takes its new width, the position
  // rows show it, and the cell being typed keeps its text.
  const int widthBefore = BoundsOf(Page().objects[title].record).width;
  TypeInto("Caption", "Hi");
  EXPECT_EQ(label.caption, "Hi");
  EXPECT_EQ(Grid().EditorText(), "Hi");
  const int widthAfter = BoundsOf(Page().objects[title].record).width;
  EXPECT_LT(widthAfter, widthBefore);
  EXPECT_EQ(Grid().Value(RowOf("Width")), std::to_string(widthAfter));
  LeaveCell();

  Choose(static_cast<int>(sun) + 1);
  before = SurfaceOf(sun, 0);
  Grid().SetValue(RowOf("Shape"), "Diamond");
  EXPECT_EQ(std::get<ShapeRecord>(Page().objects[sun].record).shape, 3);
  EXPECT_TRUE(SurfaceChanges(sun, 0, before)) << "outline";
  testing_support::PaintNow(editor_->form()->hwnd());
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "editor-grid-shape");

  TypeInto("Name", "Sunrise");
  EXPECT_EQ(Page().objects[sun].command.name, "Sunrise");
  EXPECT_TRUE(editor_->form()->document().modified);
}

// Typed into the grid, a caption that grows an auto-sized label is on the surface whole after each
// key: the picture shown then is the one a second paint gives, not the last key's.
TEST_F(PropertyPanel, AGrowingLabelShowsEachKeyAsItIsTyped) {
  std::size_t title = 0;
  for (std::size_t i = 0; i < Page().objects.size(); ++i)
    if (Page().objects[i].command.name == "TitleLabel") title = i;
  Choose(static_cast<int>(title) + 1);
  const LabelRecord& label = std::get<LabelRecord>(Page().objects[title].record);
  ASSERT_TRUE(label.autoSize);
  TEditForm& design = editor_->form()->designWindow();
  // The design window's client, as it shows it now, around the label.
  auto shown = [&] {
    const ObjectBounds b = BoundsOf(Page().objects[title].record);
    const POINT origin = design.contentOrigin();
    RECT client;
    GetClientRect(design.hwnd(), &client);
    testing_support::DibCanvas whole(client.right, client.bottom, RGB(255, 0, 255));
    SendMessageA(design.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(whole.dc()), PRF_CLIENT);
    std::vector<COLORREF> pixels;
    for (int y = b.top - 2; y < b.top + b.height + 2; ++y)
      for (int x = b.left - 2; x < b.left + b.width + 2; ++x)
        pixels.push_back(whole.At(origin.x + x, origin.y + y));
    return pixels;
  };
  std::string typed = "W";
  TypeInto("Caption", typed);
  for (const char key : std::string("elcome to My Disc")) {
    typed += key;
    testing_support::PostChars(Grid().Editor(), std::string(1, key));
    ASSERT_TRUE(WaitUntil([&] { return label.caption == typed; }, 5s)) << typed;
    const int width = BoundsOf(Page().objects[title].record).width;
    const std::vector<COLORREF> afterKey = shown();
    design.RefreshDesignSurface();
    EXPECT_EQ(BoundsOf(Page().objects[title].record).width, width) << typed;
    EXPECT_TRUE(afterKey == shown()) << "the surface lags behind \"" << typed << "\"";
  }
  LeaveCell();
}

// Pale font colours (the sample's buttons have white and light yellow faces) stand on a dark box,
// and a dropped list is as wide as its longest entry.
TEST_F(PropertyPanel, FontCellsAndDroppedListsCanBeRead) {
  std::size_t button = 0;
  for (std::size_t i = 0; i < Page().objects.size(); ++i)
    if (Page().objects[i].command.name == "InstallButton") button = i;
  Choose(static_cast<int>(button) + 1);
  for (const char* key : {"NormalFont", "MouseOverFont", "MouseDownFont"}) {
    const int row = RowOf(key);
    Grid().SetRow(row);
    RECT client;
    GetClientRect(Grid().hwnd(), &client);
    testing_support::DibCanvas grid(client.right, client.bottom, RGB(255, 0, 255));
    SendMessageA(Grid().hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(grid.dc()), PRF_CLIENT);
    const RECT cell = Grid().CellRect(1, row);
    int dark = 0;
    for (int y = cell.top; y < cell.bottom; ++y)
      for (int x = cell.left; x < cell.right; ++x)
        dark += grid.At(x, y) == static_cast<COLORREF>(kFontCellDarkBackdrop) ? 1 : 0;
    EXPECT_GT(dark, (cell.right - cell.left) * (cell.bottom - cell.top) / 3) << key;
  }
  testing_support::PaintNow(editor_->form()->hwnd());
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "editor-grid-font-cells");

  PressButton("ClickAction");
  ASSERT_TRUE(WaitUntil([&] { return Grid().DropList() != nullptr; }, 5s));
  HWND list = Grid().DropList();
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
  int widest = 0;
  std::string longest;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &extent);
    if (extent.cx > widest) longest = text;
    widest = std::max<int>(widest, extent.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  RECT inside{};
  GetClientRect(list, &inside);
  EXPECT_GT(inside.right, widest) << longest;
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "editor-grid-action-list");
  testing_support::PostKey(list, VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return Grid().DropList() == nullptr; }, 5s));
}

// An image button's click set up as an action group through the grid and its dialogs (a sub page,
// then a sound that is not there), saved, and run by the player: the sub page first, and the
// sound's error only once the sub page is closed.
TEST_F(PropertyPanel, AnActionGroupBuiltInTheDialogsRunsInThePlayerInOrder) {
  std::size_t button = Page().objects.size();
  for (std::size_t i = 0; i < Page().objects.size(); ++i)
    if (Page().objects[i].command.name == "DetailsButton") button = i;
  ASSERT_LT(button, Page().objects.size());
  Choose(static_cast<int>(button) + 1);
  Grid().SetValue(RowOf("ClickAction"), "Action Group");
  ASSERT_EQ(Grid().Value(RowOf("Actions")), "[None]");

  std::vector<std::unique_ptr<ModalDriver>> editors;
  auto addAction = [&](const std::string& kind, const std::function<void(HWND)>& setTarget) {
    return [&, kind, setTarget](HWND group) {
      editors.push_back(std::make_unique<ModalDriver>(
          "Action Editor", std::vector<ModalDriver::Step>{
                               [kind](HWND editor) { PickInList(editor, kActionKindList, kind); },
                               setTarget,
                               [](HWND editor) {
                                 testing_support::SaveWindowScreenshot(editor,
                                                                       "editor-action-editor");
                                 testing_support::PostClick(GetDlgItem(editor, IDOK));
                               },
                           }));
      testing_support::PostClick(ButtonOf(group, "&Add"));
    };
  };
  {
    ModalDriver group(
        "Action Group",
        {
            addAction("Show Sub Page",
                      [](HWND editor) { PickInList(editor, kActionTarget, sample::kSubPageName); }),
            addAction("Play Sound",
                      [](HWND editor) {
                        testing_support::PostChars(EditOf(GetDlgItem(editor, kActionTarget)),
                                                   "\\missing.wav");
                      }),
            [](HWND dialog) {
              testing_support::SaveWindowScreenshot(dialog, "editor-action-group");
              testing_support::PostClick(GetDlgItem(dialog, IDOK));
            },
        });
    PressButton("Actions");
    ASSERT_TRUE(WaitUntil(
        [&] { return group.finished() && !testing_support::FindThreadWindow("Action Group"); },
        20s));
  }
  const std::string expected = std::string(
                                   "6\x03"
                                   "1\x03") +
                               sample::kSubPageName +
                               "\x03\x03\x03 \x03\x04"
                               "4\x03"
                               "1\x03\\missing.wav\x03\x03\x03 \x03\x04";
  EXPECT_EQ(Page().objects[button].command.actionTarget, expected);
  EXPECT_EQ(Grid().Value(RowOf("Actions")), "[Settings]");
  EXPECT_TRUE(editor_->form()->document().modified);

  editor_->Command(EditorCommand::Save);
  ASSERT_FALSE(editor_->form()->document().modified);
  ASSERT_TRUE(testing_support::CopyFileTo(testing_support::BuildDir() + "\\Plexara.exe",
                                          editor_->project() + "\\autorun.exe"));
  testing_support::ChildProcess player =
      testing_support::ChildProcess::Start(editor_->project() + "\\autorun.exe");
  HWND main = testing_support::WaitForPage(player.id(), sample::kMainCaption, 30s);
  ASSERT_NE(main, nullptr);
  HWND surface = FindWindowExA(main, nullptr, "TAutoRunSurface", nullptr);
  const LPARAM at = MAKELPARAM(60 + 20, 200 + 10);
  PostMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(surface, WM_LBUTTONUP, 0, at);
  HWND details = testing_support::WaitForPage(player.id(), "Details", 20s);
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(testing_support::WaitForBox(player.id(), "Error", 1s), nullptr)
      << "the sound ran before the sub page closed";
  const LPARAM close = MAKELPARAM(120 + 20, 200 + 10);
  HWND detailsSurface = FindWindowExA(details, nullptr, "TAutoRunSurface", nullptr);
  PostMessageA(detailsSurface, WM_LBUTTONDOWN, MK_LBUTTON, close);
  PostMessageA(detailsSurface, WM_LBUTTONUP, 0, close);
  HWND error = testing_support::WaitForBox(player.id(), "Error", 20s);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(testing_support::DialogText(error), "The specified file was not found.");
  testing_support::AnswerBoxOk(error);
  PostMessageA(main, WM_CLOSE, 0, 0);
  player.WaitForExit(20s);
}

// The page's menu bar built in the menu editor (an item under the existing "&File", shown as
// "File", with a shortcut and an action): the design surface's imitation bar follows, and the
// player's menu runs the item.
TEST_F(PropertyPanel, AMenuBuiltInTheMenuEditorWorksInThePlayer) {
  constexpr int kTree = 101, kAddSub = 103, kCaption = 107, kShortcut = 109;
  constexpr int kKindList = 201 + 1, kTarget = 201 + 3;
  std::string shownRoot;
  {
    ModalDriver editor(
        "Menu Editor",
        {
            [&](HWND dialog) {
              HWND tree = GetDlgItem(dialog, kTree);
              const auto root =
                  reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
              shownRoot = testing_support::TreeItemText(tree, root);
              SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
              testing_support::PostClick(GetDlgItem(dialog, kAddSub));
            },
            [&](HWND dialog) {
              HWND caption = GetDlgItem(dialog, kCaption);
              SendMessageA(caption, EM_SETSEL, 0, -1);
              testing_support::PostChars(caption, "Greet");
              testing_support::PostChars(EditOf(GetDlgItem(dialog, kShortcut)), "Ctrl+G");
              PickInList(dialog, kKindList, "Show Message");
            },
            [&](HWND dialog) {
              testing_support::PostChars(EditOf(GetDlgItem(dialog, kTarget)), "Hello there");
            },
            [&](HWND dialog) {
              testing_support::PaintNow(dialog);
              testing_support::SaveWindowScreenshot(dialog, "editor-menu-editor");
              testing_support::PostClick(GetDlgItem(dialog, IDOK));
            },
        });
    editor_->Command(EditorCommand::PageMenuBar);
    ASSERT_TRUE(editor.finished());
  }
  EXPECT_EQ(shownRoot, "File");
  ASSERT_FALSE(Page().menuBar.empty());
  EXPECT_EQ(Page().menuBar[0].caption, "File");
  const MenuItemData& greet = Page().menuBar[0].items.back();
  EXPECT_EQ(greet.caption, "Greet");
  EXPECT_EQ(greet.shortcut, kShortcutCtrl | 'G');
  EXPECT_TRUE(editor_->form()->document().modified);
  // The imitation bar shows the captions as written, and opens the page window's own menus, made
  // as the player makes them.
  EXPECT_NE(FindWindowExA(editor_->form()->designWindow().hwnd(), nullptr, "Button", "File"),
            nullptr);
  HMENU file = GetSubMenu(editor_->form()->workingPage()->menus().menuBar(), 0);
  ASSERT_NE(file, nullptr);
  char text[64] = {};
  GetMenuStringA(file, static_cast<UINT>(GetMenuItemCount(file) - 1), text, sizeof(text),
                 MF_BYPOSITION);
  EXPECT_STREQ(text, "Greet\tCtrl+G");
  testing_support::PaintNow(editor_->form()->hwnd());
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "editor-menu-bar-edited");

  editor_->Command(EditorCommand::Save);
  ASSERT_TRUE(testing_support::CopyFileTo(testing_support::BuildDir() + "\\Plexara.exe",
                                          editor_->project() + "\\autorun.exe"));
  testing_support::ChildProcess player =
      testing_support::ChildProcess::Start(editor_->project() + "\\autorun.exe");
  HWND main = testing_support::WaitForPage(player.id(), sample::kMainCaption, 30s);
  ASSERT_NE(main, nullptr);
  // The shortcut, pressed as the user does. Under Xvfb a key sent to another process is now and
  // then not delivered at all, so it is pressed again until the item's message shows.
  HWND box = nullptr;
  for (int attempt = 0; attempt < 4 && !box; ++attempt) {
    SetForegroundWindow(main);
    WaitUntil([&] { return GetForegroundWindow() == main; }, 5s);
    INPUT keys[4] = {};
    for (INPUT& key : keys) key.type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[3].ki.wVk = VK_CONTROL;
    keys[1].ki.wVk = keys[2].ki.wVk = 'G';
    keys[2].ki.dwFlags = keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, keys, sizeof(INPUT));
    box = testing_support::WaitForBox(player.id(), sample::kMainCaption, 5s);
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(testing_support::DialogText(box), "Hello there");
  testing_support::AnswerBoxOk(box);
  PostMessageA(main, WM_CLOSE, 0, 0);
  player.WaitForExit(20s);
}

// Each of the nine kinds with rows of their own shows them first, as its table lists them, on an
// object the page file holds (three of them added to the sample's page for this).
TEST_F(PropertyPanel, EachDrawnAndButtonKindShowsItsOwnRows) {
  const std::string path = PageFilePath(editor_->project(), sample::kMainPageName);
  PageData page;
  ASSERT_TRUE(LoadPageFile(path, page));
  for (const ObjectKind kind : {ObjectKind::Button, ObjectKind::Text, ObjectKind::SimpleText})
    page.objects.push_back(NewPageObject(page, static_cast<int>(kind), 420, 330));
  ASSERT_TRUE(SavePageFile(path, page));
  TabCtrl_SetCurSel(FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr), 1);
  editor_->form()->SwitchToPage();
  TabCtrl_SetCurSel(FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr), 0);
  editor_->form()->SwitchToPage();

  const ObjectKind kinds[] = {ObjectKind::Button,     ObjectKind::ImageButton, ObjectKind::Image,
                              ObjectKind::Label,      ObjectKind::Link,        ObjectKind::Text,
                              ObjectKind::ScrollText, ObjectKind::SimpleText,  ObjectKind::Shape};
  for (const ObjectKind kind : kinds) {
    std::size_t index = Page().objects.size();
    for (std::size_t i = 0; i < Page().objects.size() && index == Page().objects.size(); ++i)
      if (Page().objects[i].kind() == static_cast<std::uint8_t>(kind)) index = i;
    ASSERT_LT(index, Page().objects.size()) << static_cast<int>(kind);
    Choose(static_cast<int>(index) + 1);
    const std::span<const RowDef> rows = KindRows(static_cast<int>(kind));
    ASSERT_FALSE(rows.empty());
    ASSERT_GT(Grid().RowCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(Grid().Key(1), "Name");
    EXPECT_EQ(Grid().Value(1), Page().objects[index].command.name);
    EXPECT_EQ(Grid().Key(static_cast<int>(rows.size()) + 1), "Visible") << static_cast<int>(kind);
    const std::string name(FindKind(static_cast<std::uint8_t>(kind))->typeName);
    testing_support::PaintNow(editor_->form()->hwnd());
    testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "property-grid-" + name);
  }
}

// What an author builds with the grid and its dialogs alone: a button that copies a file to the
// desktop and runs it there, and the title label turned, with a gradient and a shadow. Saved, the
// player runs the copy and the file, and shows the label exactly as the design surface did.
TEST_F(PropertyPanel, ACopyAndRunButtonAndADesignedLabelPlayAsBuilt) {
  constexpr int kSource = 101, kTarget = 104, kRunFile = 111;
  // The copy dialog offers the folders this machine has, as the real shell reports them.
  win32::Win32Shell shell;
  Shell* const previousShell = SetShell(&shell);
  struct Restore {
    Shell* shell;
    ~Restore() { SetShell(shell); }
  } restore{previousShell};
  const std::string path = PageFilePath(editor_->project(), sample::kMainPageName);
  PageData page;
  ASSERT_TRUE(LoadPageFile(path, page));
  page.objects.push_back(NewPageObject(page, static_cast<int>(ObjectKind::Button), 300, 445));
  ASSERT_TRUE(SavePageFile(path, page));
  TabCtrl_SetCurSel(FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr), 1);
  editor_->form()->SwitchToPage();
  TabCtrl_SetCurSel(FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr), 0);
  editor_->form()->SwitchToPage();
  const std::size_t button = Page().objects.size() - 1;
  std::size_t title = 0;
  for (std::size_t i = 0; i < Page().objects.size(); ++i)
    if (Page().objects[i].command.name == "TitleLabel") title = i;

  Choose(static_cast<int>(button) + 1);
  Grid().SetValue(RowOf("ClickAction"), "Copy File(s) then Open/Run");
  {
    ModalDriver copy("Copy file or files in a folder",
                     {
                         [](HWND dialog) {
                           SetDlgItemTextA(dialog, kSource, "\\tools\\hello.bat");
                           PickInList(dialog, kTarget, "[Desktop]");
                           SetDlgItemTextA(dialog, kRunFile, "hello.bat");
                         },
                         [](HWND dialog) {
                           testing_support::SaveWindowScreenshot(dialog, "editor-copy-file");
                           testing_support::PostClick(GetDlgItem(dialog, IDOK));
                         },
                     });
    PressButton("File/Folder");
    ASSERT_TRUE(WaitUntil(
        [&] {
          return copy.finished() &&
                 !testing_support::FindThreadWindow("Copy file or files in a folder");
        },
        10s));
  }
  const CopyFileSettings copy =
      CopyFileSettings::Decode(Page().objects[button].command.actionTarget);
  EXPECT_EQ(copy.source, "\\tools\\hello.bat");
  EXPECT_EQ(copy.targetFolder, "[Desktop]");
  EXPECT_EQ(copy.runFile, "hello.bat");
  EXPECT_EQ(Grid().Value(RowOf("File/Folder")), "[Settings]");

  Choose(static_cast<int>(title) + 1);
  Grid().SetValue(RowOf("GradientStyle"), "TopToBottom");
  Grid().SetValue(RowOf("Shadow"), "True");
  TypeInto("Angle", "8");
  LeaveCell();
  const LabelRecord& label = std::get<LabelRecord>(Page().objects[title].record);
  EXPECT_EQ(label.effect.angle, 8);
  EXPECT_EQ(label.effect.gradient.style, 2);
  // The design grid's dots and the selection marks are the editor's own: without them the
  // surface shows what the player will.
  Choose(0);
  if (editor_->form()->settings().displayGrid) editor_->Command(EditorCommand::DisplayGrid);
  const ObjectBounds b = BoundsOf(Page().objects[title].record);
  // Inside the label's frame mark, and above the divider under the banner, whose frame mark the
  // turned label now reaches.
  std::size_t divider = 0;
  for (std::size_t i = 0; i < Page().objects.size(); ++i)
    if (Page().objects[i].command.name == "Divider") divider = i;
  const int bottom = std::min(b.top + b.height, BoundsOf(Page().objects[divider].record).top) - 3;
  auto inner = [&](auto pixelAt) {
    std::vector<COLORREF> pixels;
    for (int y = b.top + 3; y < bottom; y += 2)
      for (int x = b.left + 3; x < b.left + b.width - 3; x += 2) pixels.push_back(pixelAt(x, y));
    return pixels;
  };
  HWND design = editor_->form()->designWindow().hwnd();
  RedrawWindow(design, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const POINT origin = editor_->form()->designWindow().contentOrigin();
  HDC designDc = GetDC(design);
  const std::vector<COLORREF> designed =
      inner([&](int x, int y) { return GetPixel(designDc, origin.x + x, origin.y + y); });
  ReleaseDC(design, designDc);
  testing_support::PaintNow(editor_->form()->hwnd());
  testing_support::SaveWindowScreenshot(editor_->form()->hwnd(), "editor-designed-label");

  editor_->Command(EditorCommand::Save);
  ASSERT_FALSE(editor_->form()->document().modified);
  CreateDirectoryA((editor_->project() + "\\tools").c_str(), nullptr);
  {
    HANDLE file = CreateFileA((editor_->project() + "\\tools\\hello.bat").c_str(), GENERIC_WRITE, 0,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const std::string script = "@echo off\r\necho ran> \"%~dp0plexara-ran.txt\"\r\n";
    DWORD written = 0;
    WriteFile(file, script.data(), static_cast<DWORD>(script.size()), &written, nullptr);
    CloseHandle(file);
  }
  const std::string desktop = ResolveFolderMacro("[Desktop]");
  ASSERT_FALSE(desktop.empty());
  const std::string copied = desktop + "\\hello.bat", ran = desktop + "\\plexara-ran.txt";
  DeleteFileA(copied.c_str());
  DeleteFileA(ran.c_str());

  ASSERT_TRUE(testing_support::CopyFileTo(testing_support::BuildDir() + "\\Plexara.exe",
                                          editor_->project() + "\\autorun.exe"));
  testing_support::ChildProcess player =
      testing_support::ChildProcess::Start(editor_->project() + "\\autorun.exe");
  HWND main = testing_support::WaitForPage(player.id(), sample::kMainCaption, 30s);
  ASSERT_NE(main, nullptr);
  HWND surface = FindWindowExA(main, nullptr, "TAutoRunSurface", nullptr);
  ASSERT_NE(surface, nullptr);
  auto played = [&] {
    HDC screen = GetDC(nullptr);
    POINT at{0, 0};
    ClientToScreen(surface, &at);
    std::vector<COLORREF> pixels =
        inner([&](int x, int y) { return GetPixel(screen, at.x + x, at.y + y); });
    ReleaseDC(nullptr, screen);
    return pixels;
  };
  // Once the page has faded in, its label is the designed one, pixel for pixel.
  std::size_t same = 0;
  WaitUntil(
      [&] {
        const std::vector<COLORREF> shown = played();
        same = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) same += shown[i] == designed[i];
        return same == designed.size();
      },
      10s);
  EXPECT_EQ(same, designed.size()) << "pixels of the label that differ from the design surface";
  testing_support::SaveWindowScreenshot(main, "player-designed-label");

  testing_support::ClickControl(testing_support::ControlWithText(main, "New Button"));
  HWND question = testing_support::WaitForBox(player.id(), "Copy File", 20s);
  ASSERT_NE(question, nullptr);
  PostMessageA(question, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
  EXPECT_TRUE(WaitUntil(
      [&] { return GetFileAttributesA(copied.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20s));
  EXPECT_TRUE(
      WaitUntil([&] { return GetFileAttributesA(ran.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20s))
      << "the copied file did not run";
  DeleteFileA(copied.c_str());
  DeleteFileA(ran.c_str());
  PostMessageA(main, WM_CLOSE, 0, 0);
  player.WaitForExit(20s);
}

std::string ListText(HWND list, int item, int column) {
  char text[256] = {};
  ListView_GetItemText(list, item, column, text, sizeof(text));
  return text;
}

// Settings strings another tool wrote show in their dialogs as they stand, and confirming every
// dialog without touching it changes nothing: not the project's state, not a byte of the page.
TEST_F(PropertyPanel, SettingsWrittenElsewhereShowInTheirDialogsAndUntouchedDialogsKeepThePage) {
  struct Case {
    const char* object;
    std::uint8_t kind;
    std::string target;
    const char* key;
    const char* caption;
    std::function<std::string(HWND)> shown;  // what the dialog shows of the string
    const char* expected;
  };
  const Case cases[] = {
      {"InstallButton", kActionOpenRunFile, "\\setup.exe\x01/quiet\x01\\\x01Y\x01\x02",
       "FileName(s)", "Open/Run Files",
       [](HWND d) {
         return ListText(GetDlgItem(d, 101), 0, 0) + "|" + ListText(GetDlgItem(d, 101), 0, 1);
       },
       "\\setup.exe|/quiet"},
      {"DetailsButton", kActionLaunchSlideShow,
       "\\pictures\x01 \x01"
       "18\x01"
       "2\x01"
       "10\x01"
       "100\x01"
       "5\x01"
       "255\x01\\music.mid\x01",
       "Folder", "Launch slide show",
       [](HWND d) { return testing_support::WindowText(GetDlgItem(d, 101)); }, "\\pictures"},
      {"BrowseButton", kActionCopyFiles,
       "\\docs\x01[Desktop]\x01Y\x01 \x01"
       "Copy\x01Go?\x01"
       "0\x01readme.txt\x01\x01\\\x01",
       "File/Folder", "Copy file or files in a folder",
       [](HWND d) {
         return testing_support::WindowText(GetDlgItem(d, 101)) + "|" +
                testing_support::WindowText(GetDlgItem(d, 104));
       },
       "\\docs|[Desktop]"},
      {"ExitButton", kActionLoadFileWithObject, "Credits\x01\\news.txt\x01", "Object/File",
       "Load file with object",
       [](HWND d) { return testing_support::WindowText(GetDlgItem(d, 101)); }, "Credits"},
      {"TitleLabel", kActionShowHideObjects, "\x01\x01\x01\x01Sun\x01\x01\x01\x01", "Objects",
       "Show/Hide Enabe/Disable Objects",
       [](HWND d) {
         HWND list = GetDlgItem(d, 300);
         std::string checked;
         for (int i = 0; i < ListView_GetItemCount(list); ++i)
           if (ListView_GetCheckState(list, i)) checked += ListText(list, i, 0);
         return checked;
       },
       "Sun"},
      {"FadeLine", kActionGroup,
       "16\x03"
       "1\x03Hi\x03\x03\x03Y\x03\x04",
       "Actions", "Action Group",
       [](HWND d) {
         return ListText(GetDlgItem(d, 101), 0, 0) + "|" + ListText(GetDlgItem(d, 101), 0, 1);
       },
       "Show Message|Hi"},
  };
  const std::string path = PageFilePath(editor_->project(), sample::kMainPageName);
  PageData page;
  ASSERT_TRUE(LoadPageFile(path, page));
  for (const Case& c : cases)
    for (ObjectData& object : page.objects)
      if (object.command.name == c.object) {
        object.command.actionKind = c.kind;
        object.command.actionTarget = c.target;
      }
  ASSERT_TRUE(SavePageFile(path, page));
  const testing_support::Bytes before = testing_support::ReadFileAt(path);
  ASSERT_FALSE(before.empty());
  TabCtrl_SetCurSel(FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr), 1);
  editor_->form()->SwitchToPage();
  TabCtrl_SetCurSel(FindWindowExA(editor_->form()->hwnd(), nullptr, WC_TABCONTROLA, nullptr), 0);
  editor_->form()->SwitchToPage();

  for (const Case& c : cases) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < Page().objects.size(); ++i)
      if (Page().objects[i].command.name == c.object) index = i;
    Choose(static_cast<int>(index) + 1);
    EXPECT_EQ(Grid().Value(RowOf(c.key)), "[Settings]") << c.caption;
    std::string shown;
    {
      ModalDriver dialog(c.caption,
                         {
                             [&](HWND d) { shown = c.shown(d); },
                             [](HWND d) { testing_support::PostClick(GetDlgItem(d, IDOK)); },
                         });
      PressButton(c.key);
      EXPECT_TRUE(WaitUntil(
          [&] { return dialog.finished() && !testing_support::FindThreadWindow(c.caption); }, 10s))
          << c.caption;
    }
    EXPECT_EQ(shown, c.expected) << c.caption;
    EXPECT_EQ(Page().objects[index].command.actionTarget, c.target) << c.caption;
  }
  EXPECT_FALSE(editor_->form()->document().modified);
  editor_->Command(EditorCommand::Save);
  EXPECT_TRUE(testing_support::ReadFileAt(path) == before) << "the page file changed";
}

}  // namespace
}  // namespace plexara
