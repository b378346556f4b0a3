#include "editor/new_page_dialog_win32.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/display_dpi_win32.h"
#include "platform/modal_dialog_win32.h"
#include "storage/page_file.h"

namespace plexara {
namespace {

struct KindChoice {
  PageKind kind;
  std::string_view caption;
  bool single;  // at most one page of the kind per project
};

// In the order the dialog lists them; the Main Page is made with the project and never added.
constexpr std::array<KindChoice, 6> kKindChoices = {{
    {PageKind::SubPage, "Sub Page", false},
    {PageKind::SplashScreen, "Splash Screen", true},
    {PageKind::ScreenBackground, "Full Screen Background", true},
    {PageKind::AgreementForm, "Agreement Form", true},
    {PageKind::SecurityForm, "Security Form", true},
    {PageKind::ExitForm, "Exit Form", true},
}};

struct SourceChoice {
  NewPageSource source;
  std::string_view caption;
};
constexpr std::array<SourceChoice, 3> kSourceChoices = {{
    {NewPageSource::Blank, "Blank Page"},
    {NewPageSource::Template, "Select From Templates"},
    {NewPageSource::Duplicate, "Duplicate Current Page"},
}};

constexpr std::string_view kAlreadyExists = " [Already Exists]";
constexpr int kTypeGroup = 100;
constexpr int kFirstKind = 101;
constexpr int kCreateGroup = 200;
constexpr int kFirstSource = 201;

bool ProjectHasKind(const std::vector<TAutoFormInfo>& pages, PageKind kind) {
  return std::any_of(pages.begin(), pages.end(), [&](const TAutoFormInfo& page) {
    return page.kind == static_cast<std::uint8_t>(kind);
  });
}

class NewPageDialog final : public win32::ModalDialog {
 public:
  explicit NewPageDialog(const std::vector<TAutoFormInfo>& pages) : pages_(pages) {}
  const NewPageChoice& choice() const { return choice_; }

 private:
  bool OnInit() override {
    for (std::size_t i = 0; i < kKindChoices.size(); ++i) {
      const KindChoice& choice = kKindChoices[i];
      if (!choice.single || !ProjectHasKind(pages_, choice.kind)) continue;
      const int id = kFirstKind + static_cast<int>(i);
      SetItemText(id, std::string(choice.caption) + std::string(kAlreadyExists));
      EnableWindow(Item(id), FALSE);
    }
    WidenGroupToCaptions(kTypeGroup, kFirstKind, static_cast<int>(kKindChoices.size()));
    WidenGroupToCaptions(kCreateGroup, kFirstSource, static_cast<int>(kSourceChoices.size()));
    CheckRadioButton(hwnd(), kFirstKind, kFirstKind + static_cast<int>(kKindChoices.size()) - 1,
                     kFirstKind);
    CheckRadioButton(hwnd(), kFirstSource,
                     kFirstSource + static_cast<int>(kSourceChoices.size()) - 1, kFirstSource);
    return true;
  }

  bool OnCommand(int id, int) override {
    if (id != IDOK) return false;
    for (std::size_t i = 0; i < kKindChoices.size(); ++i) {
      if (IsDlgButtonChecked(hwnd(), kFirstKind + static_cast<int>(i)) == BST_CHECKED)
        choice_.kind = static_cast<int>(kKindChoices[i].kind);
    }
    for (std::size_t i = 0; i < kSourceChoices.size(); ++i) {
      if (IsDlgButtonChecked(hwnd(), kFirstSource + static_cast<int>(i)) == BST_CHECKED)
        choice_.source = kSourceChoices[i].source;
    }
    End(IDOK);
    return true;
  }

  RECT PlaceOf(HWND control) const {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&place), 2);
    return place;
  }

  // How many pixels the radio button lacks to show its whole caption: the text as its own font
  // draws it, and room for the mark and the margins a visual style keeps around mark and text
  // (about twice the mark's width and two blanks; under a visual style at 200 % the text is cut
  // well before the button's edge).
  static int CaptionShortfall(HWND button) {
    char text[128] = {};
    const int length = GetWindowTextA(button, text, sizeof text);
    HDC dc = GetDC(button);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)));
    SIZE caption{}, blank{};
    GetTextExtentPoint32A(dc, text, length, &caption);
    GetTextExtentPoint32A(dc, " ", 1, &blank);
    SelectObject(dc, previous);
    ReleaseDC(button, dc);
    RECT client{};
    GetClientRect(button, &client);
    return caption.cx + 2 * win32::MetricForDpi(SM_CXMENUCHECK, win32::WindowDpi(button)) + 2 * blank.cx - client.right;
  }

  // The captions' width depends on the font and the screen's scale, and " [Already Exists]"
  // lengthens some: when a caption does not fit, its group and the group's buttons widen by what
  // the longest lacks, and whatever lies to the right of the group (the other group, OK and
  // Cancel) and the dialog's right edge move along.
  void WidenGroupToCaptions(int groupId, int firstId, int count) {
    int extra = 0;
    for (int i = 0; i < count; ++i) extra = std::max(extra, CaptionShortfall(Item(firstId + i)));
    if (extra <= 0) return;
    const RECT group = PlaceOf(Item(groupId));
    constexpr UINT kKeep = SWP_NOZORDER | SWP_NOACTIVATE;
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const int id = GetDlgCtrlID(child);
      const RECT place = PlaceOf(child);
      if (id == groupId || (id >= firstId && id < firstId + count)) {
        SetWindowPos(child, nullptr, 0, 0, place.right - place.left + extra, place.bottom - place.top,
                     kKeep | SWP_NOMOVE);
      } else if (place.left >= group.right || id == IDOK || id == IDCANCEL) {
        SetWindowPos(child, nullptr, place.left + extra, place.top, 0, 0, kKeep | SWP_NOSIZE);
      }
    }
    RECT frame{};
    GetWindowRect(hwnd(), &frame);
    // Still centred where it was.
    SetWindowPos(hwnd(), nullptr, frame.left - extra / 2, frame.top, frame.right - frame.left + extra,
                 frame.bottom - frame.top, kKeep);
  }

  const std::vector<TAutoFormInfo>& pages_;
  NewPageChoice choice_;
};

win32::DialogTemplate Layout() {
  constexpr int kRow = 14, kTypeWidth = 150, kCreateWidth = 110, kGroupTop = 7;
  constexpr int kTypeHeight = 16 + static_cast<int>(kKindChoices.size()) * kRow;
  constexpr int kCreateLeft = 7 + kTypeWidth + 7, kWidth = kCreateLeft + kCreateWidth + 7;
  constexpr int kButtonTop = kGroupTop + kTypeHeight + 8, kHeight = kButtonTop + 14 + 7;
  win32::DialogTemplate layout("New Page", kWidth, kHeight);
  layout.Add("BUTTON", "Page Type", kTypeGroup, 7, kGroupTop, kTypeWidth, kTypeHeight, BS_GROUPBOX);
  for (std::size_t i = 0; i < kKindChoices.size(); ++i) {
    const DWORD first = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
    layout.Add("BUTTON", std::string(kKindChoices[i].caption), kFirstKind + static_cast<int>(i), 15,
               kGroupTop + 12 + static_cast<int>(i) * kRow, kTypeWidth - 16, 10,
               BS_AUTORADIOBUTTON | first);
  }
  constexpr int kCreateHeight = 16 + static_cast<int>(kSourceChoices.size()) * kRow;
  layout.Add("BUTTON", "Create Page", kCreateGroup, kCreateLeft, kGroupTop, kCreateWidth, kCreateHeight,
             BS_GROUPBOX | WS_GROUP);
  for (std::size_t i = 0; i < kSourceChoices.size(); ++i) {
    const DWORD first = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
    layout.Add("BUTTON", std::string(kSourceChoices[i].caption), kFirstSource + static_cast<int>(i),
               kCreateLeft + 8, kGroupTop + 12 + static_cast<int>(i) * kRow, kCreateWidth - 16, 10,
               BS_AUTORADIOBUTTON | first);
  }
  layout.Add("BUTTON", "&OK", IDOK, kWidth - 7 - 2 * 50 - 6, kButtonTop, 50, 14,
             WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON);
  layout.Add("BUTTON", "&Cancel", IDCANCEL, kWidth - 7 - 50, kButtonTop, 50, 14,
             WS_TABSTOP | BS_PUSHBUTTON);
  return layout;
}

}  // namespace

std::optional<NewPageChoice> ShowNewPageDialog(HWND owner,
                                               const std::vector<TAutoFormInfo>& pages) {
  NewPageDialog dialog(pages);
  if (dialog.Run(owner, Layout()) != IDOK) return std::nullopt;
  return dialog.choice();
}

}  // namespace plexara
