// The object template panel at the bottom of the main window: one tab per group
// folder of the library, each with its group icon, and one list of large
// thumbnails that always shows the selected tab's templates. The list is
// read-only with at most one selected item; an item dragged out of it and
// released over the page is handed to the main window, which alone decides
// where a drop may land.
#pragma once

#include <windows.h>
// commctrl.h needs the types of windows.h declared first.
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window_win32.h"
#include "storage/startup_context.h"

namespace plexara {

inline constexpr char kTemplatePanelClass[] = "TTemplatePanel";
inline constexpr char kTemplateListHint[] = "Drag and drop the item to the page";

class TemplatePanel final : public win32::Window {
 public:
  struct Events {
    // Whether a release at this screen point would land on the page.
    std::function<bool(POINT screen)> overTarget;
    // The list item `item` of the selected group was released at `screen` over
    // the page.
    std::function<void(int item, POINT screen)> dropped;
  };

  ~TemplatePanel() override;
  bool Create(HWND parent, StartupContext& context, Events events);
  // The monitor's density: font, tab icons, thumbnails and the drag pointer are made again at it.
  void SetDpi(int dpi);

  // Removes every tab, makes one per group folder under `root` and fills the
  // first one's list.
  void LoadGroups(const std::string& root);
  // Refills the list from the selected group's folder under the hourglass,
  // making every missing thumbnail on the way.
  void FillList();
  // A tab for a group folder just made, at the end; it is selected and its list
  // filled.
  void AddGroup(const std::string& name);
  // Takes the selected tab away; the next one (or the last) is selected and its
  // list filled.
  void RemoveSelectedGroup();
  void RemoveItem(int index);

  int GroupCount() const;
  // The selected tab's group name and folder; empty when there is no group.
  std::string SelectedGroup() const;
  std::string GroupFolder() const;
  int ItemCount() const;
  std::string ItemCaption(int index) const;
  // The selected list item, or -1.
  int SelectedItem() const;

  HWND tabs() const { return tabs_; }
  HWND list() const { return list_; }
  bool dragging() const { return dragItem_ >= 0; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc, const RECT& client) override;

 private:
  void LayOut();
  void FillOnce();
  int Px(int design) const { return MulDiv(design, dpi_, 96); }
  void MakeImages();
  void BeginDrag(int item);
  void DragTo(POINT client);
  void EndDrag(POINT client);

  StartupContext* context_ = nullptr;
  Events events_;
  std::string root_;
  std::vector<std::string> groups_;  // by tab
  HWND tabs_ = nullptr;
  HWND list_ = nullptr;
  HWND tip_ = nullptr;
  HIMAGELIST tabImages_ = nullptr;
  HIMAGELIST thumbnails_ = nullptr;
  HCURSOR dragCursor_ = nullptr;
  int dragItem_ = -1;
  int dpi_ = 96;
  // A fill can wait on a box (a template that does not load reports it), during
  // which the tab may change: the fill then runs again for the tab selected by
  // then.
  bool filling_ = false;
  bool refill_ = false;
};

}  // namespace plexara
