// The editor's property grid as this process lays it out: a grid of ours at the size of the
// editor's (its window, scroll bar included), with the same rows, placing its columns the same way
// and drawing with the same font at this process's density. Tests that drive or measure the real
// editor's grid in another process find its cells and text widths here.
#pragma once

#include <windows.h>

#include <string>

#include "properties/property_cell_draw_win32.h"
#include "properties/property_rows.h"
#include "properties/value_edit_win32.h"

namespace plexara::testing_support {

class GridReplica final : private ValueEditEvents {
 public:
  GridReplica(HWND remote, const RowSheet& sheet) {
    RECT window{};
    GetWindowRect(remote, &window);
    const int width = window.right - window.left, height = window.bottom - window.top;
    host_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    grid_.Create(host_, 1, *this);
    MoveWindow(grid_.hwnd(), 0, 0, width, height, FALSE);
    for (const SheetRow& row : sheet.rows) grid_.AppendRow(row.key, row.value);
    grid_.FitKeyColumn(kKeyIndent);
  }
  ~GridReplica() override { DestroyWindow(host_); }
  GridReplica(const GridReplica&) = delete;
  GridReplica& operator=(const GridReplica&) = delete;

  const ValueEdit& grid() const { return grid_; }
  // Where a click on a row's value, or on its edit button, lands.
  POINT ValueAt(int row) const {
    const RECT cell = grid_.CellRect(1, row);
    return POINT{cell.left + 8, (cell.top + cell.bottom) / 2};
  }
  POINT ButtonAt(int row) const {
    const RECT cell = grid_.CellRect(1, row);
    return POINT{cell.right - grid_.RowHeight() / 2, (cell.top + cell.bottom) / 2};
  }
  // The width of a text in the grid's font.
  int TextWidth(const std::string& text) const {
    HDC dc = GetDC(grid_.hwnd());
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(grid_.hwnd(), WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(grid_.hwnd(), dc);
    return size.cx;
  }

 private:
  void ValueEditStringsChange(int) override {}
  void ValueEditValidate(int, int) override {}
  void ValueEditExit() override {}
  void ValueEditEditButtonClick(int) override {}
  bool ValueEditDrawCell(HDC, int, int, const RECT&, bool) override { return false; }
  HWND host_ = nullptr;
  ValueEdit grid_;
};

}  // namespace plexara::testing_support
