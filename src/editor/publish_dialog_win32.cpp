#include "editor/publish_dialog_win32.h"

#include <array>

#include "platform/modal_dialog_win32.h"

namespace plexara {
namespace {

constexpr int kFirstChoice = 101;  // one radio button per choice, in choice order
constexpr int kFrame = 110;

// The choices in the order shown, each with its text and whether it needs the burning program.
struct ChoiceInfo {
  PublishChoice choice;
  const char* text;
  bool needsBurner;
};
constexpr std::array<ChoiceInfo, 4> kChoices = {{
    {PublishChoice::BurnDisc, "Burn CD-R/CD-RW Directly", true},
    {PublishChoice::SingleExecutable, "Create a Single Executable File", false},
    {PublishChoice::NewFolder, "Create New Folder on Your Hard Drive", false},
    {PublishChoice::DiscImage, "Create ISO CD-ROM Image File", true},
}};

int ChoiceId(PublishChoice choice) { return kFirstChoice + static_cast<int>(choice); }

class PublishDialog final : public win32::ModalDialog {
 public:
  PublishDialog(bool burnerAvailable, const std::function<bool(HWND, PublishChoice)>& run)
      : burnerAvailable_(burnerAvailable), run_(run) {}

 protected:
  bool OnInit() override {
    EnableChoices(true);
    const PublishChoice first =
        burnerAvailable_ ? PublishChoice::BurnDisc : PublishChoice::SingleExecutable;
    CheckRadioButton(hwnd(), ChoiceId(kChoices.front().choice), ChoiceId(kChoices.back().choice),
                     ChoiceId(first));
    SetFocus(Item(ChoiceId(first)));
    return false;
  }

  bool OnCommand(int id, int) override {
    // Nothing ends the dialog while a target runs (it pumps messages while it waits).
    if (busy_) return id == IDOK || id == IDCANCEL;
    if (id != IDOK) return false;
    PublishChoice chosen = PublishChoice::SingleExecutable;
    for (const ChoiceInfo& info : kChoices) {
      if (IsDlgButtonChecked(hwnd(), ChoiceId(info.choice)) == BST_CHECKED) chosen = info.choice;
    }
    busy_ = true;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    EnableChoices(false);
    const bool done = run_(hwnd(), chosen);
    busy_ = false;
    EnableChoices(true);
    if (done) {
      End(IDOK);
    } else {
      SetFocus(Item(ChoiceId(chosen)));
    }
    return true;
  }

  bool OnMessage(UINT message, WPARAM, LPARAM, INT_PTR& result) override {
    if (message != WM_SETCURSOR || !busy_) return false;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    result = TRUE;
    SetWindowLongPtrW(hwnd(), DWLP_MSGRESULT, TRUE);
    return true;
  }

 private:
  void EnableChoices(bool enable) const {
    for (const ChoiceInfo& info : kChoices) {
      EnableWindow(Item(ChoiceId(info.choice)), enable && (burnerAvailable_ || !info.needsBurner));
    }
    EnableWindow(Item(IDOK), enable);
    EnableWindow(Item(IDCANCEL), enable);
  }

  bool burnerAvailable_;
  const std::function<bool(HWND, PublishChoice)>& run_;
  bool busy_ = false;
};

win32::DialogTemplate Layout() {
  win32::DialogTemplate layout(kPublishDialogCaption, 200, 100);
  layout.Add("BUTTON", "", kFrame, 8, 4, 184, 70, BS_GROUPBOX);
  int top = 16;
  for (const ChoiceInfo& info : kChoices) {
    const DWORD style =
        BS_AUTORADIOBUTTON | WS_TABSTOP | (&info == &kChoices.front() ? WS_GROUP : 0);
    layout.Add("BUTTON", info.text, ChoiceId(info.choice), 18, top, 166, 10, style);
    top += 13;
  }
  layout.AddOkCancel(192, 80, 50, 14);
  return layout;
}

}  // namespace

const char* PublishChoiceText(PublishChoice choice) {
  for (const ChoiceInfo& info : kChoices) {
    if (info.choice == choice) return info.text;
  }
  return "";
}

void ShowPublishDialog(HWND owner, bool burnerAvailable,
                       const std::function<bool(HWND dialog, PublishChoice choice)>& run) {
  PublishDialog dialog(burnerAvailable, run);
  dialog.Run(owner, Layout());
}

}  // namespace plexara
