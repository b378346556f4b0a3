#include "starter/starter_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plexara::starter {
namespace {

Bgra Lighter(Bgra colour, int amount) {
  const auto lift = [amount](std::uint8_t c) {
    return static_cast<std::uint8_t>(c + (255 - c) * amount / 100);
  };
  return Bgra{lift(colour.b), lift(colour.g), lift(colour.r), colour.a};
}

Bgra Darker(Bgra colour, int amount) {
  const auto drop = [amount](std::uint8_t c) {
    return static_cast<std::uint8_t>(c * (100 - amount) / 100);
  };
  return Bgra{drop(colour.b), drop(colour.g), drop(colour.r), colour.a};
}

}  // namespace

const ButtonScheme kBlueScheme{Rgb(92, 156, 232), Rgb(24, 78, 170),        Rgb(16, 52, 120),
                               kColorWhite,       RgbColor(255, 255, 200), RgbColor(220, 230, 255)};
const ButtonScheme kGreenScheme{Rgb(120, 204, 96),       Rgb(40, 128, 40),
                                Rgb(28, 92, 28),         kColorWhite,
                                RgbColor(255, 255, 200), RgbColor(220, 255, 220)};
const ButtonScheme kOrangeScheme{Rgb(255, 184, 84),       Rgb(222, 110, 20),
                                 Rgb(160, 76, 10),        kColorWhite,
                                 RgbColor(255, 255, 210), RgbColor(255, 235, 210)};
const ButtonScheme kSilverScheme{Rgb(250, 250, 252),   Rgb(182, 188, 198),    Rgb(120, 126, 138),
                                 RgbColor(40, 44, 52), RgbColor(20, 70, 160), RgbColor(20, 24, 30)};
const ButtonScheme kRedScheme{Rgb(238, 100, 92), Rgb(176, 28, 28),        Rgb(120, 16, 16),
                              kColorWhite,       RgbColor(255, 255, 200), RgbColor(255, 220, 220)};

void SetLastAction(PageData& page, std::uint8_t actionKind, const std::string& target) {
  TCommand& command = page.objects.back().command;
  command.actionKind = actionKind;
  command.actionTarget = target;
}

void MakeGlossy(ImageButtonRecord& button, const std::string& caption, const ButtonScheme& scheme) {
  const int radius = std::min(10, button.height / 2);
  button.caption = caption;
  button.normalImage =
      ButtonFace(button.width, button.height, scheme.top, scheme.bottom, scheme.border, radius);
  button.mouseOverImage = ButtonFace(button.width, button.height, Lighter(scheme.top, 25),
                                     Lighter(scheme.bottom, 20), scheme.border, radius);
  // Pressed: the gradient turned over and darkened, so the face looks pushed in.
  button.mouseDownImage = ButtonFace(button.width, button.height, Darker(scheme.bottom, 10),
                                     Darker(scheme.top, 10), scheme.border, radius);
  button.normalFont.size = 11;
  button.normalFont.style = kFontBold;
  button.normalFont.color = scheme.text;
  button.mouseOverFont = button.normalFont;
  button.mouseOverFont.color = scheme.hotText;
  button.mouseDownFont = button.normalFont;
  button.mouseDownFont.color = scheme.downText;
  button.buttonStyle = kButtonStyleBorderNone;
  button.imageLayout = kImageLayoutStretch;
  button.margin = 0;
  button.space = 0;
}

void MakeTextButton(ImageButtonRecord& button, const std::string& caption, ColorRef colour,
                    ColorRef hotColour, int size) {
  button.caption = caption;
  button.normalFont.size = size;
  button.normalFont.style = kFontBold;
  button.normalFont.color = colour;
  button.mouseOverFont = button.normalFont;
  button.mouseOverFont.color = hotColour;
  button.mouseDownFont = button.mouseOverFont;
  button.buttonStyle = kButtonStyleBorderNone;
  button.imageLayout = kImageLayoutCenter;
  button.mouseDownSlide = false;
}

void MakeTitle(LabelRecord& label, const std::string& caption, int size, ColorRef start,
               ColorRef end) {
  label.caption = caption;
  label.font.size = size;
  label.font.style = kFontBold;
  label.font.color = start;
  label.quality = kQualityHigh;
  if (start != end) {
    label.effect.gradient.enabled = true;
    label.effect.gradient.style = static_cast<std::uint8_t>(TGradientStyle::gsLeftToRight);
    label.effect.gradient.startColor = start;
    label.effect.gradient.endColor = end;
  }
}

void MakePlainLabel(LabelRecord& label, const std::string& caption, int size, ColorRef colour,
                    std::uint8_t style) {
  label.caption = caption;
  label.font.size = size;
  label.font.style = style;
  label.font.color = colour;
  label.effect.shadow.enabled = false;
}

void MakeWebsiteLink(LinkRecord& link) {
  link.caption = "Visit our website";
  link.font.size = 11;
  link.font.color = RgbColor(24, 90, 200);
  link.fontColor = RgbColor(230, 110, 20);
  link.underLine = true;
  link.effect.shadow.enabled = false;
  link.hotEffect.shadow.enabled = false;
}

void SizeAutoSizedText(ObjectData& object) {
  LabelRecord* label = std::get_if<LabelRecord>(&object.record);
  if (label == nullptr) label = std::get_if<LinkRecord>(&object.record);
  if (label == nullptr || !label->autoSize) return;
  // Arial averages a little over half an em per character, bold a little more; points are 4/3
  // pixels on a 96 dpi screen.
  const double pixels = label->font.size * 4.0 / 3.0;
  const double perCharacter = (label->font.style & kFontBold) ? 0.68 : 0.62;
  double width = static_cast<double>(label->caption.size()) * pixels * perCharacter;
  double height = pixels * 1.25;
  if (label->effect.angle != 0) {
    const double radians = label->effect.angle * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    const double turnedWidth = width * c + height * s;
    height = width * s + height * c;
    width = turnedWidth;
  }
  // Room for the shadow's offset and softness.
  const int shadow = label->effect.shadow.enabled
                         ? std::max(std::abs(label->effect.shadow.offsetX),
                                    std::abs(label->effect.shadow.offsetY)) +
                               4
                         : 2;
  label->width = static_cast<std::int32_t>(std::ceil(width)) + shadow;
  label->height = static_cast<std::int32_t>(std::ceil(height)) + shadow;
}

void MakeShape(ShapeRecord& shape, std::int32_t outline, std::int32_t fillStyle, ColorRef fill,
               ColorRef second) {
  shape.shape = outline;
  shape.fillStyle = fillStyle;
  shape.fillColor = fill;
  shape.gradientColor = second;
}

}  // namespace plexara::starter
