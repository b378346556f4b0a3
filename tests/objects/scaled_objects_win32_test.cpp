// Objects on a page at twice the design density, built in-process with DisplayScale(192): each
// drawn kind paints the picture it paints at 96 at twice the size (lines twice as wide, pictures
// enlarged smoothly, captions in a font twice as tall) and keeps its record in design pixels; each
// windowed kind's child window gets the doubled rectangle and a font twice the height.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "objects/object_control_win32.h"
#include "storage/button_records.h"
#include "storage/form_input_records.h"
#include "storage/shape_record.h"
#include "storage/text_records.h"
#include "support/dib_canvas_win32.h"

namespace plexara {
namespace {

using testing_support::DibCanvas;

constexpr COLORREF kPage = RGB(0, 128, 128);
constexpr COLORREF kInk = RGB(0, 0, 255);
const DisplayScale kDouble(192);

template <typename Record>
ObjectData ObjectOf(Record record) {
  ObjectData object;
  object.record = std::move(record);
  return object;
}

// A one-pixel black and white checker in a black frame: enlarged smoothly it gains grey.
Picture Checker() {
  Bitmap bitmap(8, 8, Bgra{0, 0, 0, 255});
  for (int y = 1; y < 7; ++y) {
    for (int x = 1; x < 7; ++x) {
      if ((x + y) % 2 == 0) bitmap.at(x, y) = Bgra{255, 255, 255, 255};
    }
  }
  return Picture::FromBitmap(bitmap);
}

FontData InkFont() {
  FontData font;
  font.size = 12;
  font.color = RgbColor(0, 0, 255);
  return font;
}

struct Painted {
  std::unique_ptr<DibCanvas> canvas;
  ObjectBounds bounds;  // the record's, after the control was made
};

Painted PaintAt(const ObjectData& original, const DisplayScale& scale) {
  ObjectData object = original;
  std::unique_ptr<ObjectControl> control = CreateObjectControl(object, scale);
  const ObjectBounds screen = control->ScreenBounds();
  Painted painted{std::make_unique<DibCanvas>(screen.width, screen.height, kPage), control->Bounds()};
  control->Paint(painted.canvas->dc(), screen.width, screen.height);
  return painted;
}

// Whether a pixel of the doubled picture could come from the design picture: each channel lies
// within what the design pixels under it and one screen pixel round it hold, the page all round
// the control, give or take the half step of a gradient drawn in twice as many lines (so a
// smoothed edge between two colours passes, and so does an edge one pixel off, but a line of the
// wrong width does not).
bool Matches(const DibCanvas& design, const DibCanvas& doubled, int x, int y) {
  int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int sx = (x + dx) / 2, sy = (y + dy) / 2;
      const bool inside = x + dx >= 0 && y + dy >= 0 && sx < design.width() && sy < design.height();
      const COLORREF c = inside ? design.At(sx, sy) : kPage;
      const int channels[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
      for (int i = 0; i < 3; ++i) {
        low[i] = std::min(low[i], channels[i]);
        high[i] = std::max(high[i], channels[i]);
      }
    }
  }
  const COLORREF c = doubled.At(x, y);
  const int channels[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
  constexpr int kSlack = 8;
  for (int i = 0; i < 3; ++i) {
    if (channels[i] < low[i] - kSlack || channels[i] > high[i] + kSlack) return false;
  }
  return true;
}

TEST(ScaledObjects, DrawnKindsAtTwiceTheDensityPaintTheDesignPictureAtTwiceTheSize) {
  enum class Check {
    Pixels,        // every pixel is the design picture's, doubled, within a pixel at the edges
    SmoothPixels,  // and the enlargement brings in colours the design picture has not
    Ink,           // text rendered anew: its ink box is the design one doubled, within two pixels
  };
  struct Case {
    const char* name;
    std::function<ObjectData()> object;
    Check check;
  };
  const Case cases[] = {
      {"shape outline",
       [] {
         ShapeRecord r;
         r.shape = 0;
         r.width = 40;
         r.height = 30;
         r.borderWidth = 3;
         r.fillColor = RgbColor(255, 255, 0);
         return ObjectOf(r);
       },
       Check::Pixels},
      {"shape etched frame",
       [] {
         ShapeRecord r;
         r.shape = 28;
         r.width = 30;
         r.height = 20;
         return ObjectOf(r);
       },
       Check::Pixels},
      {"shape gradient",
       [] {
         ShapeRecord r;
         r.shape = 0;
         r.width = 40;
         r.height = 24;
         r.fillStyle = 1;
         r.fillColor = kColorWhite;
         r.gradientColor = kColorBlack;
         return ObjectOf(r);
       },
       Check::Pixels},
      {"image button face and picture",
       [] {
         ImageButtonRecord r;
         r.caption.clear();
         r.normalImage = Checker();
         r.imageLayout = kImageLayoutLeft;
         r.margin = 5;
         r.width = 40;
         r.height = 24;
         return ObjectOf(r);
       },
       Check::Pixels},
      {"image button caption",
       [] {
         ImageButtonRecord r;
         r.caption = "Hg";
         r.normalFont = InkFont();
         r.buttonStyle = kButtonStyleFlat;
         r.imageLayout = kImageLayoutLeft;
         r.margin = 6;
         r.space = 8;
         r.width = 60;
         r.height = 30;
         return ObjectOf(r);
       },
       Check::Ink},
      {"image centred",
       [] {
         ImageRecord r;
         r.normalImage = Checker();
         r.center = true;
         r.width = 20;
         r.height = 14;
         return ObjectOf(r);
       },
       Check::SmoothPixels},
      {"simple text wrapped to its height",
       [] {
         SimpleTextRecord r;
         r.caption = "Hg Hg";
         r.font = InkFont();
         r.autoSize = true;
         r.width = 60;
         r.height = 5;
         return ObjectOf(r);
       },
       Check::Ink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ObjectData object = c.object();
    const Painted design = PaintAt(object, DisplayScale());
    const Painted doubled = PaintAt(object, kDouble);
    ASSERT_TRUE(design.canvas->ok());
    ASSERT_TRUE(doubled.canvas->ok());
    // The record stays in design pixels; a height measured from text may round the other way,
    // as a font twice the size is not exactly twice as tall.
    EXPECT_EQ(doubled.bounds.width, design.bounds.width);
    EXPECT_NEAR(doubled.bounds.height, design.bounds.height, 1);
    EXPECT_NEAR(doubled.canvas->height(), 2 * design.canvas->height(), 2);

    if (c.check == Check::Ink) {
      const RECT a = design.canvas->BoundsOf(kInk), b = doubled.canvas->BoundsOf(kInk);
      ASSERT_GT(a.bottom, a.top);
      EXPECT_NEAR(b.left, 2 * a.left, 2);
      EXPECT_NEAR(b.top, 2 * a.top, 2);
      EXPECT_NEAR(b.right, 2 * a.right, 2);
      EXPECT_NEAR(b.bottom, 2 * a.bottom, 2);
      continue;
    }
    int wrong = 0;
    POINT first{-1, -1};
    std::set<COLORREF> designColors, newColors;
    for (int y = 0; y < design.canvas->height(); ++y) {
      for (int x = 0; x < design.canvas->width(); ++x) designColors.insert(design.canvas->At(x, y));
    }
    for (int y = 0; y < doubled.canvas->height(); ++y) {
      for (int x = 0; x < doubled.canvas->width(); ++x) {
        if (!designColors.contains(doubled.canvas->At(x, y))) newColors.insert(doubled.canvas->At(x, y));
        if (Matches(*design.canvas, *doubled.canvas, x, y)) continue;
        if (wrong++ == 0) first = POINT{x, y};
      }
    }
    EXPECT_EQ(wrong, 0) << "first at " << first.x << ", " << first.y;
    if (c.check == Check::SmoothPixels) {
      EXPECT_FALSE(newColors.empty());
    }
  }
}

// The surface the child windows live on.
struct Surface {
  HWND hwnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ~Surface() { DestroyWindow(hwnd); }
};

int FontHeight(HWND child) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return std::abs(font.lfHeight);
}

TEST(ScaledObjects, WindowedKindsGetTheDoubledRectangleAndFont) {
  const auto place = [](auto record) {
    record.left = 15;
    record.top = 9;
    record.width = 81;
    record.height = 23;
    record.font.size = 11;
    return ObjectOf(record);
  };
  EditRecord fixedHeight;
  fixedHeight.autoHeight = false;
  EditRecord autoHeight;
  autoHeight.autoHeight = true;
  autoHeight.border = 1;
  const struct {
    const char* name;
    ObjectData object;
  } cases[] = {
      {"button", place(ButtonRecord{})},
      {"edit", place(fixedHeight)},
      {"edit of automatic height", place(autoHeight)},
      {"radio button", place(RadioButtonRecord{})},
      {"check box", place(CheckBoxRecord{})},
  };
  Surface surface;
  ASSERT_NE(surface.hwnd, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectData designObject = c.object, doubledObject = c.object;
    std::unique_ptr<ObjectControl> design = CreateObjectControl(designObject, DisplayScale());
    std::unique_ptr<ObjectControl> doubled = CreateObjectControl(doubledObject, kDouble);
    ASSERT_TRUE(design->CreateChild(surface.hwnd));
    ASSERT_TRUE(doubled->CreateChild(surface.hwnd));
    RECT a{}, b{};
    GetWindowRect(design->Child(), &a);
    GetWindowRect(doubled->Child(), &b);
    MapWindowPoints(nullptr, surface.hwnd, reinterpret_cast<POINT*>(&a), 2);
    MapWindowPoints(nullptr, surface.hwnd, reinterpret_cast<POINT*>(&b), 2);
    EXPECT_EQ(b.left, 2 * a.left);
    EXPECT_EQ(b.top, 2 * a.top);
    EXPECT_EQ(b.right - b.left, 2 * (a.right - a.left));
    EXPECT_NEAR(b.bottom - b.top, 2 * (a.bottom - a.top), 1);
    EXPECT_EQ(FontHeight(doubled->Child()), 2 * FontHeight(design->Child()));
    EXPECT_EQ(doubled->Bounds(), design->Bounds());
  }
}

}  // namespace
}  // namespace plexara
