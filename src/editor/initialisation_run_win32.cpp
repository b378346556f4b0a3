#include "editor/initialisation_run_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/object_templates_win32.h"
#include "editor/page_template_categories.h"
#include "editor/page_templates_win32.h"
#include "platform/display_dpi_win32.h"
#include "platform/modal_dialog_win32.h"
#include "platform/window_win32.h"
#include "storage/packed_tree.h"

namespace plexara {
namespace {

constexpr int kSampleFolders = 12;  // SampleCD0 .. SampleCD11

// A caption, a line of text and a progress bar; it pumps its messages after
// every step so it paints while the steps run.
class ProgressWindow final : public win32::Window {
 public:
  bool Open(HWND owner, const char* caption, int steps) {
    CreateArgs args;
    args.className = "TInitializeSystem";
    args.title = caption;
    args.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    args.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Sized for the monitor it opens on: the owner's, else the work area's.
    const POINT centre{(work.left + work.right) / 2, (work.top + work.bottom) / 2};
    const int dpi = owner ? win32::WindowDpi(owner) : win32::PointDpi(centre);
    auto px = [dpi](int design) { return MulDiv(design, dpi, kDesignDpi); };
    args.width = px(360);
    args.height = px(110);
    args.x = centre.x - args.width / 2;
    args.y = centre.y - args.height / 2;
    args.parent = owner;
    if (!Create(args)) return false;
    label_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_ENDELLIPSIS, px(12),
                             px(12), px(330), px(18), hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    win32::SetMessageFont({label_}, win32::WindowDpi(hwnd()));
    bar_ = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, px(12), px(38), px(330), px(18), hwnd(),
                           nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(bar_, PBM_SETRANGE32, 0, steps);
    return true;
  }
  void Step(const std::string& text, int done) {
    SetWindowTextA(label_, text.c_str());
    SendMessageA(bar_, PBM_SETPOS, static_cast<WPARAM>(done), 0);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

 private:
  HWND label_ = nullptr;
  HWND bar_ = nullptr;
};

bool FolderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The object template groups: every subfolder of the library root, by name.
// None when the root cannot be listed (an editor installed without templates).
std::vector<std::string> ObjectGroupFolders(const std::string& root) {
  auto listing = NativeTreeFileSystem().ListFolder(root);
  if (!listing.ok()) return {};
  std::vector<std::string> groups = listing.value().folders;
  std::sort(groups.begin(), groups.end());
  return groups;
}

// Every thumbnail of both libraries is made again, so thumbnails of templates
// that changed since they were drawn (which the template lists never redraw by
// themselves) are brought up to date.
void RegenerateThumbnails(HWND owner, StartupContext& context) {
  const std::string pageRoot = PageTemplateRoot(context.exeFolder);
  const std::string objectRoot = ObjectTemplateRoot(context.exeFolder);
  const std::vector<std::string> groups = ObjectGroupFolders(objectRoot);
  const int steps = static_cast<int>(kPageTemplateCategories.size() + groups.size());
  ProgressWindow system;
  const bool shown = system.Open(owner, "Initialize System", steps);
  int done = 0;
  for (const PageTemplateCategory& category : kPageTemplateCategories) {
    if (shown) system.Step("Page Templates -> " + std::string(category.folder), done);
    const std::string folder = pageRoot + "\\" + std::string(category.folder);
    if (FolderExists(folder)) GeneratePageThumbnails(context, folder);
    ++done;
  }
  for (const std::string& group : groups) {
    if (shown) system.Step("Object Templates -> " + group, done);
    GenerateObjectThumbnails(context, objectRoot + "\\" + group);
    ++done;
  }
  if (shown) system.Step("Initialize System", done);
}

}  // namespace

void RunInitialisationSteps(HWND owner, StartupContext& context) {
  RegenerateThumbnails(owner, context);
  const std::string& editorFolder = context.exeFolder;
  const std::string& editorExecutable = context.executablePath;
  ProgressWindow demos;
  const bool shown = demos.Open(owner, "Create Demos", kSampleFolders + 2);
  // Copies overwrite; a failure leaves that demo as it was and the run goes on.
  CopyFileA(editorExecutable.c_str(), (editorFolder + "\\autorun.exe").c_str(), FALSE);
  CopyFileA(editorExecutable.c_str(), (editorFolder + "\\CDROM\\autorun.exe").c_str(), FALSE);
  for (int n = 0; n < kSampleFolders; ++n) {
    const std::string folder = editorFolder + "\\SampleCD" + std::to_string(n);
    if (shown) demos.Step("Demos -> SampleCD" + std::to_string(n), n + 2);
    if (FolderExists(folder))
      CopyFileA(editorExecutable.c_str(), (folder + "\\autorun.exe").c_str(), FALSE);
  }
}

}  // namespace plexara
