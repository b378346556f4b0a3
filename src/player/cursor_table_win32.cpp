#include "player/cursor_table_win32.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/display_dpi_win32.h"
#include "player/page_fades.h"

namespace plexara {
namespace {

struct CursorTable {
  std::map<std::string, int> numbers;  // key -> number
  std::map<int, HCURSOR> cursors;      // number -> cursor
};

CursorTable& Table() {
  static CursorTable table;
  return table;
}

}  // namespace

int CursorNumber(const std::string& projectRoot, std::string_view cursorFile, int dpi) {
  const std::string name = CursorTableKey(cursorFile);
  if (name.empty()) return 0;
  // The size a cursor has on that monitor (the system's, which follows the user's cursor size
  // too); a file with an image of that size gives it, any other is resized by the system.
  const int size = std::max(win32::MetricForDpi(SM_CXCURSOR, dpi > 0 ? dpi : win32::SystemDpi()), 1);
  const std::string key = name + '|' + std::to_string(size);
  CursorTable& table = Table();
  if (const auto found = table.numbers.find(key); found != table.numbers.end()) return found->second;
  const std::string path = RootRelativePath(projectRoot, cursorFile);
  auto cursor = static_cast<HCURSOR>(LoadImageA(nullptr, path.c_str(), IMAGE_CURSOR, size, size, LR_LOADFROMFILE));
  if (cursor == nullptr) return 0;
  const int number = table.cursors.empty() ? 1 : table.cursors.rbegin()->first + 1;
  table.cursors[number] = cursor;
  table.numbers[key] = number;
  return number;
}

HCURSOR CursorOfNumber(int number) {
  const auto found = Table().cursors.find(number);
  return found == Table().cursors.end() ? nullptr : found->second;
}

void ClearCursorTable() {
  // Cursors loaded from files are not shared, so they can be destroyed; a control still showing
  // one gets its cursor again from the table on the next WM_SETCURSOR.
  for (const auto& [number, cursor] : Table().cursors) DestroyCursor(cursor);
  Table() = CursorTable{};
}

}  // namespace plexara
