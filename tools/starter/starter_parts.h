// The building blocks the starter pages and objects share: placing a new object on a page (with
// every default a new object of its kind has), the glossy button colour schemes, and the text
// looks of titles and body text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "objects/new_object.h"
#include "starter/starter_library.h"
#include "starter/starter_pictures.h"
#include "storage/button_records.h"
#include "storage/shape_record.h"
#include "storage/text_records.h"

namespace plexara::starter {

// Shape outlines and fill styles the templates use.
inline constexpr std::int32_t kRectangle = 0;
inline constexpr std::int32_t kRoundRect = 1;
inline constexpr std::int32_t kEllipse = 2;
inline constexpr std::int32_t kDiamond = 3;
inline constexpr std::int32_t kTriangleRight = 7;
inline constexpr std::int32_t kCutCorner = 13;  // top-right corner cut
inline constexpr std::int32_t kHexagon = 24;
inline constexpr std::int32_t kHorizontalLine = 34;
inline constexpr std::int32_t kFillTopBottom = 1;
inline constexpr std::int32_t kFillLeftRight = 3;
inline constexpr std::int32_t kFillMiddleTopBottom = 5;
inline constexpr std::int32_t kFillMiddleLeftRight = 7;

// Appends a new object of the record's kind at (left, top) under `name` (the page's default name
// when empty) and returns its record. The reference is good until the next object is placed.
template <typename Record>
Record& Place(PageData& page, std::string_view name, int left, int top) {
  page.objects.push_back(NewPageObject(page, Record::kKind, left, top));
  ObjectData& object = page.objects.back();
  if (!name.empty()) object.command.name = std::string(name);
  return std::get<Record>(object.record);
}

// As Place, with a size.
template <typename Record>
Record& Place(PageData& page, std::string_view name, int left, int top, int width, int height) {
  Record& record = Place<Record>(page, name, left, top);
  record.width = width;
  record.height = height;
  return record;
}

// The action of the object placed last.
void SetLastAction(PageData& page, std::uint8_t actionKind, const std::string& target = {});

// A glossy image button's colours: the face from top to bottom, its border, and the caption in
// its three looks.
struct ButtonScheme {
  Bgra top, bottom, border;
  ColorRef text, hotText, downText;
};
extern const ButtonScheme kBlueScheme;
extern const ButtonScheme kGreenScheme;
extern const ButtonScheme kOrangeScheme;
extern const ButtonScheme kSilverScheme;
extern const ButtonScheme kRedScheme;

// Gives an image button the three faces of the scheme (lighter under the pointer, darker while
// pressed) at its current size, and the caption in bold.
void MakeGlossy(ImageButtonRecord& button, const std::string& caption, const ButtonScheme& scheme);
// A button without pictures or frame: only its caption shows, changing colour under the pointer.
void MakeTextButton(ImageButtonRecord& button, const std::string& caption, ColorRef colour,
                    ColorRef hotColour, int size);

// An anti-aliased heading: bold, with the default soft shadow; a gradient from `start` to `end`
// across the letters when they differ.
void MakeTitle(LabelRecord& label, const std::string& caption, int size, ColorRef start,
               ColorRef end);
// Plain anti-aliased text without shadow.
void MakePlainLabel(LabelRecord& label, const std::string& caption, int size, ColorRef colour,
                    std::uint8_t style = 0);

// The link to the company's website: "Visit our website" in blue, orange under the pointer,
// underlined, without shadows.
void MakeWebsiteLink(LinkRecord& link);

// Auto-sized text measures itself when it is first painted; until then its stored size is what a
// page shows (and what a thumbnail, painted once, is cut to). So a stored Label or Link gets a
// generous estimate of its caption's size, as if the editor had measured it before saving.
void SizeAutoSizedText(ObjectData& object);

// A shape filled with a gradient (fill styles 1..8) from `fill` to `second`, or solid when the
// style is 0; no border unless one is given.
void MakeShape(ShapeRecord& shape, std::int32_t outline, std::int32_t fillStyle, ColorRef fill,
               ColorRef second = kColorBlack);

// The page templates of one category, by the category's kind; defined with the page designs.
std::vector<PageTemplate> NormalPages();
std::vector<PageTemplate> SplashPages();
std::vector<PageTemplate> ScreenBackgroundPages();
std::vector<PageTemplate> AgreementPages();
std::vector<PageTemplate> SecurityPages();
std::vector<PageTemplate> ExitPages();

}  // namespace plexara::starter
