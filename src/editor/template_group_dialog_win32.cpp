#include "editor/template_group_dialog_win32.h"

#include <optional>
#include <string>

#include "platform/modal_dialog_win32.h"
#include "platform/shell_seam.h"
#include "storage/file_names.h"

namespace plexara {
namespace {

enum : int { kNameEdit = 101 };

// Without blanks and control characters at either end.
std::string Trimmed(const std::string& text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

class TemplateGroupDialog final : public win32::ModalDialog {
 public:
  explicit TemplateGroupDialog(const std::function<bool(const std::string&)>& exists)
      : exists_(exists) {}
  const std::string& name() const { return name_; }

 private:
  bool OnInit() override {
    SendMessageA(Item(kNameEdit), EM_LIMITTEXT, kTemplateGroupNameMaxLength, 0);
    SetFocus(Item(kNameEdit));
    return false;
  }

  bool OnCommand(int id, int) override {
    if (id != IDOK) return false;
    const std::string typed = Trimmed(ItemText(kNameEdit));
    if (typed.empty()) return true;
    // The group is a folder of that name.
    if (const std::optional<std::string> refusal = FileNameRefusal(typed, "group name")) {
      ShowInformationBox(CurrentMessageBoxes(), *refusal, "Information", hwnd());
      SetFocus(Item(kNameEdit));
      return true;
    }
    if (exists_(typed)) {
      ShowInformationBox(CurrentMessageBoxes(), "\"" + typed + "\" already exists.", "Information",
                         hwnd());
      SetFocus(Item(kNameEdit));
      return true;
    }
    name_ = typed;
    End(IDOK);
    return true;
  }

  const std::function<bool(const std::string&)>& exists_;
  std::string name_;
};

win32::DialogTemplate Layout() {
  win32::DialogTemplate layout(kTemplateGroupDialogCaption, 190, 64);
  layout.Add("STATIC", "New Template Group Name", -1, 10, 10, 170, 9, SS_LEFT);
  layout.Add("EDIT", "", kNameEdit, 10, 21, 170, 13, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL);
  layout.AddOkCancel(180, 42, 50, 14);
  return layout;
}

}  // namespace

bool AskTemplateGroupName(HWND owner, const std::function<bool(const std::string&)>& exists,
                          std::string& name) {
  TemplateGroupDialog dialog(exists);
  if (dialog.Run(owner, Layout()) != IDOK) return false;
  name = dialog.name();
  return true;
}

}  // namespace plexara
