// The object templates: one group each for buttons, text, shapes and page backgrounds. Every
// template is a new object of its kind placed at (0, 0) of an empty page and then styled; a drop
// moves it and gives it a fresh name.
#include "starter/starter_parts.h"

namespace plexara::starter {
namespace {

// Builds one template from a new object of the record's kind.
template <typename Record, typename Style>
ObjectTemplate Make(const std::string& name, int width, int height, Style style) {
  PageData scratch;
  Record& record = Place<Record>(scratch, {}, 0, 0, width, height);
  style(record);
  return {name, std::move(scratch.objects.back())};
}

// Auto-sized text measures itself; its stored size is only where it starts.
template <typename Record, typename Style>
ObjectTemplate MakeText(const std::string& name, Style style) {
  PageData scratch;
  style(Place<Record>(scratch, {}, 0, 0));
  return {name, std::move(scratch.objects.back())};
}

ObjectGroup Buttons() {
  ObjectGroup group{"Buttons", {}};
  const struct {
    const char* name;
    const ButtonScheme& scheme;
  } glossy[] = {{"Blue Button", kBlueScheme},
                {"Green Button", kGreenScheme},
                {"Orange Button", kOrangeScheme},
                {"Red Button", kRedScheme},
                {"Silver Button", kSilverScheme}};
  for (const auto& entry : glossy) {
    group.templates.push_back(Make<ImageButtonRecord>(
        entry.name, 160, 40, [&](ImageButtonRecord& b) { MakeGlossy(b, "Button", entry.scheme); }));
  }
  group.templates.push_back(
      Make<ImageButtonRecord>("Text Button", 140, 30, [](ImageButtonRecord& b) {
        MakeTextButton(b, "Menu Item", RgbColor(40, 60, 100), RgbColor(230, 110, 20), 11);
      }));
  const struct {
    const char* name;
    const char* caption;
    std::uint8_t type;
  } push[] = {{"OK Button", "OK", kButtonTypeOk},
              {"Cancel Button", "Cancel", kButtonTypeCancel},
              {"Submit Button", "Submit", kButtonTypeSubmit}};
  for (const auto& entry : push) {
    group.templates.push_back(Make<ButtonRecord>(entry.name, 90, 26, [&](ButtonRecord& b) {
      b.caption = entry.caption;
      b.buttonType = entry.type;
    }));
  }
  return group;
}

ObjectGroup Labels() {
  ObjectGroup group{"Labels", {}};
  group.templates.push_back(MakeText<LabelRecord>("Gradient Title", [](LabelRecord& l) {
    MakeTitle(l, "Gradient Title", 28, RgbColor(30, 60, 170), RgbColor(130, 30, 140));
  }));
  group.templates.push_back(MakeText<LabelRecord>("Glow Text", [](LabelRecord& l) {
    MakeTitle(l, "Glow Text", 24, RgbColor(30, 80, 200), RgbColor(30, 80, 200));
    l.effect.shadow.color = RgbColor(120, 200, 255);
    l.effect.shadow.offsetX = 0;
    l.effect.shadow.offsetY = 0;
    l.effect.shadow.blur = 100;
    l.effect.shadow.alpha = 100;
  }));
  group.templates.push_back(MakeText<LabelRecord>("Outline Text", [](LabelRecord& l) {
    MakeTitle(l, "Outline Text", 28, RgbColor(30, 60, 170), RgbColor(30, 60, 170));
    l.effect.outline = true;
    l.effect.shadow.enabled = false;
  }));
  group.templates.push_back(MakeText<LabelRecord>("Soft Shadow", [](LabelRecord& l) {
    MakeTitle(l, "Soft Shadow", 20, RgbColor(40, 44, 52), RgbColor(40, 44, 52));
    l.effect.shadow.offsetX = 4;
    l.effect.shadow.offsetY = 4;
    l.effect.shadow.alpha = 50;
  }));
  group.templates.push_back(MakeText<LabelRecord>("Engraved Text", [](LabelRecord& l) {
    MakeTitle(l, "Engraved Text", 22, RgbColor(110, 114, 122), RgbColor(110, 114, 122));
    l.effect.shadow.color = RgbColor(240, 242, 246);
    l.effect.shadow.offsetX = 1;
    l.effect.shadow.offsetY = 1;
    l.effect.shadow.blur = 0;
    l.effect.shadow.alpha = 90;
  }));
  group.templates.push_back(MakeText<LabelRecord>("Slanted Text", [](LabelRecord& l) {
    MakeTitle(l, "Slanted Text", 20, RgbColor(200, 60, 40), RgbColor(240, 150, 40));
    l.effect.angle = 15;
  }));
  group.templates.push_back(MakeText<LinkRecord>("Website Link", MakeWebsiteLink));
  group.templates.back().object.command.actionKind = kActionVisitWebsite;
  group.templates.back().object.command.actionTarget = "http://www.example.com";
  group.templates.push_back(Make<TextRecord>("Paragraph", 260, 120, [](TextRecord& t) {
    t.text = "Write a few lines about your product here. The text wraps within the box.";
    t.font.size = 10;
    t.font.color = RgbColor(34, 40, 52);
    t.effect.shadow.enabled = false;
    t.wordWrap = true;
  }));
  return group;
}

ObjectGroup Shapes() {
  ObjectGroup group{"Shapes", {}};
  group.templates.push_back(Make<ShapeRecord>("Rounded Panel", 200, 120, [](ShapeRecord& s) {
    MakeShape(s, kRoundRect, kFillTopBottom, kColorWhite, RgbColor(206, 222, 246));
    s.parameter = 20;
    s.borderWidth = 1;
    s.borderColor = RgbColor(150, 180, 220);
  }));
  group.templates.push_back(Make<ShapeRecord>("Gradient Bar", 300, 40, [](ShapeRecord& s) {
    MakeShape(s, kRectangle, kFillLeftRight, RgbColor(24, 66, 146), RgbColor(110, 170, 240));
  }));
  group.templates.push_back(Make<ShapeRecord>("Sphere", 80, 80, [](ShapeRecord& s) {
    MakeShape(s, kEllipse, kFillMiddleTopBottom, RgbColor(140, 196, 255), RgbColor(24, 66, 146));
  }));
  group.templates.push_back(Make<ShapeRecord>("Ring", 80, 80, [](ShapeRecord& s) {
    MakeShape(s, kEllipse, kFillStyleClear, kColorWhite);
    s.borderWidth = 4;
    s.borderColor = RgbColor(230, 110, 20);
  }));
  group.templates.push_back(Make<ShapeRecord>("Divider Line", 300, 8, [](ShapeRecord& s) {
    s.shape = kHorizontalLine;
    s.borderWidth = 2;
    s.borderColor = RgbColor(160, 170, 190);
  }));
  group.templates.push_back(Make<ShapeRecord>("Hexagon", 120, 100, [](ShapeRecord& s) {
    MakeShape(s, kHexagon, kFillTopBottom, RgbColor(120, 204, 96), RgbColor(40, 128, 40));
    s.parameter = 60;
  }));
  group.templates.push_back(Make<ShapeRecord>("Diamond", 80, 80, [](ShapeRecord& s) {
    MakeShape(s, kDiamond, kFillMiddleLeftRight, RgbColor(255, 214, 90), RgbColor(214, 120, 20));
  }));
  group.templates.push_back(Make<ShapeRecord>("Arrow", 40, 40, [](ShapeRecord& s) {
    MakeShape(s, kTriangleRight, kFillStyleSolid, RgbColor(24, 90, 200));
  }));
  group.templates.push_back(Make<ShapeRecord>("Cut Corner Panel", 200, 120, [](ShapeRecord& s) {
    MakeShape(s, kCutCorner, kFillTopBottom, RgbColor(76, 136, 214), RgbColor(24, 66, 146));
    s.parameter = 28;
  }));
  return group;
}

// Backgrounds are tiles or strips; the page lays them out (tiled by default), so they stay small.
// The template shows them stretched over a 4:3 box.
ObjectGroup Backgrounds() {
  ObjectGroup group{std::string(kBackgroundGroup), {}};
  const auto add = [&group](const char* name, Picture picture) {
    group.templates.push_back(Make<ImageRecord>(name, 128, 96, [&](ImageRecord& image) {
      image.normalImage = std::move(picture);
      image.stretch = true;
    }));
  };
  add("Blue Sky", GradientStrip(16, 600, Rgb(64, 124, 206), Rgb(204, 226, 250)));
  add("Sunset", GradientStrip(16, 600, Rgb(58, 30, 92), Rgb(250, 152, 72)));
  add("Night", GradientStrip(16, 600, Rgb(4, 6, 24), Rgb(34, 44, 96)));
  add("Checkerboard", CheckerTile(16, 2, Rgb(246, 246, 248), Rgb(226, 229, 236)));
  add("Diagonal Stripes", StripeTile(16, 4, Rgb(246, 247, 250), Rgb(224, 231, 242)));
  add("Polka Dots", DotTile(32, 6, 2, Rgb(252, 244, 226), Rgb(236, 204, 156)));
  add("Blueprint", GridTile(64, 4, Rgb(22, 68, 130), Rgb(96, 146, 206), Rgb(48, 98, 162)));
  add("Brushed Metal", BrushedMetalTile(256, 64, Rgb(176, 180, 186)));
  add("Paper", PaperTile(128, Rgb(246, 241, 228)));
  return group;
}

}  // namespace

std::vector<ObjectGroup> ObjectGroups() {
  std::vector<ObjectGroup> groups{Backgrounds(), Buttons(), Labels(), Shapes()};
  for (ObjectGroup& group : groups) {
    for (ObjectTemplate& entry : group.templates) SizeAutoSizedText(entry.object);
  }
  return groups;
}

}  // namespace plexara::starter
