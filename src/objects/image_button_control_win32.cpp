#include "objects/image_button_control_win32.h"

#include <algorithm>

#include "platform/picture_draw_win32.h"

namespace plexara {
namespace {

constexpr int kFaceCornerDiameter = 6;

// The 3-D frame of the Flat style, one design pixel wide: light top-left and dark bottom-right
// when raised, the other way round when sunken. Wider at a larger scale, drawn as that many
// nested one-pixel frames.
void FlatFrame(HDC dc, const RECT& rect, bool sunken, int thickness) {
  RECT frame = rect;
  for (int i = 0; i < thickness; ++i) {
    DrawEdge(dc, &frame, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    InflateRect(&frame, -1, -1);
  }
}

void FillBand(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
  const RECT band{left, top, right, bottom};
  FillRect(dc, &band, brush);
}

}  // namespace

void DrawPushButtonFace(HDC dc, const RECT& face, bool down, const DisplayScale& scale) {
  // Every line of the face is one design pixel wide, `t` screen pixels.
  const int t = std::max(1, scale.Px(1));
  if (face.right - face.left < 4 * t || face.bottom - face.top < 4 * t) return;
  // Drawn inside its box, so the outline's outer edge stays on the face's edge at any width (at
  // one pixel the same as a solid pen).
  GdiObject<HPEN> outline(CreatePen(t > 1 ? PS_INSIDEFRAME : PS_SOLID, t, GetSysColor(COLOR_3DDKSHADOW)));
  GdiObject<HBRUSH> light(CreateSolidBrush(GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT)));
  GdiObject<HBRUSH> shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
  SavedDc saved(dc);  // gives the DC its own pen back before the pen above is deleted
  SelectObject(dc, outline.get());
  SelectObject(dc, GetSysColorBrush(COLOR_BTNFACE));
  const int corner = scale.Px(kFaceCornerDiameter);
  RoundRect(dc, face.left, face.top, face.right, face.bottom, corner, corner);

  // The bevel inside the outline, kept clear of the rounded corners; pressed in, only the
  // shadow along the top and left remains.
  const int left = face.left + t, top = face.top + t;
  const int right = face.right - 2 * t, bottom = face.bottom - 2 * t;
  FillBand(dc, left + t, top, right, top + t, light.get());
  FillBand(dc, left, top + t, left + t, bottom, light.get());
  if (!down) {
    FillBand(dc, left + t, bottom, right, bottom + t, shadow.get());
    FillBand(dc, right, top + t, right + t, bottom, shadow.get());
  }
}

TAuImageButton::TAuImageButton(ObjectData& data, DisplayScale scale) : PointerLookControl(data, {}, scale) {}

const ImageButtonRecord& TAuImageButton::record() const {
  return std::get<ImageButtonRecord>(data().record);
}

void TAuImageButton::Frame(HDC dc, const RECT& face) const {
  const int thickness = std::max(1, scale().Px(1));
  switch (record().buttonStyle) {
    case kButtonStyleNormal:
      DrawPushButtonFace(dc, face, state().Down(), scale());
      break;
    case kButtonStyleFlat:
      if (state().Down()) {
        FlatFrame(dc, face, true, thickness);
      } else if (state().hover() || state().pressed()) {
        FlatFrame(dc, face, false, thickness);
      }
      break;
    default:  // BorderNone
      break;
  }
}

void TAuImageButton::Paint(HDC dc, int width, int height) {
  const ImageButtonRecord& r = record();
  const std::int32_t pictureLook =
      ImageButtonPictureLook(state(), !r.mouseDownImage.empty(), !r.mouseOverImage.empty());
  const Picture& picture = PictureOfLook(r, pictureLook);
  const std::int32_t fontLook = ImageButtonFontLook(state());
  const FontData& fontData = FontOfLook(r, fontLook);
  HFONT font = fonts_[fontLook].For(fontData, scale());

  SavedDc saved(dc);
  if (font != nullptr) SelectObject(dc, font);
  SIZE text{};
  if (!r.caption.empty()) {
    GetTextExtentPoint32A(dc, r.caption.data(), static_cast<int>(r.caption.size()), &text);
  }

  Frame(dc, RECT{0, 0, width, height});

  // Everything the record measures is in design pixels; the picture takes its screen size.
  const SIZE pictureSize = ScaledPictureDrawer::ScreenSize(picture, scale());
  ImageButtonMetrics metrics;
  metrics.width = width;
  metrics.height = height;
  metrics.margin = scale().Px(r.margin);
  metrics.space = scale().Px(r.space);
  metrics.layout = r.imageLayout;
  metrics.pictureWidth = pictureSize.cx;
  metrics.pictureHeight = pictureSize.cy;
  metrics.textWidth = text.cx;
  metrics.textHeight = text.cy;
  metrics.slide = scale().Px(SlideOffset(state(), r.mouseDownSlide));
  const ImageButtonPlacement placement = PlaceImageButton(metrics);

  PictureDrawOptions options;
  options.transparent = true;
  if (placement.drawPicture) {
    const RECT target{placement.picture.left, placement.picture.top, placement.picture.right,
                      placement.picture.bottom};
    if (placement.stretchPicture) {
      pictures_[pictureLook].DrawStretched(dc, picture, target, scale(), options);
    } else {
      pictures_[pictureLook].Draw(dc, picture, target.left, target.top, scale(), options);
    }
  }

  if (placement.drawCaption && !r.caption.empty()) {
    IntersectClipRect(dc, placement.clip.left, placement.clip.top, placement.clip.right,
                      placement.clip.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorOf(fontData.color));
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutA(dc, placement.captionX, placement.captionY, r.caption.data(),
             static_cast<int>(r.caption.size()));
  }
}

void PointerLookControl::MouseDown(POINT local, POINT screen) {
  if (state_.Press()) LookChanged();
  ObjectControl::MouseDown(local, screen);
}

void PointerLookControl::MouseUp(POINT local, POINT screen) {
  if (state_.Release()) LookChanged();
  ObjectControl::MouseUp(local, screen);
}

void PointerLookControl::MouseMove(POINT local, bool leftButtonDown, POINT screen) {
  const ObjectBounds bounds = ScreenBounds();
  if (state_.MoveTo(local.x, local.y, bounds.width, bounds.height)) LookChanged();
  ObjectControl::MouseMove(local, leftButtonDown, screen);
}

void PointerLookControl::MouseEnter() {
  if (state_.Enter()) LookChanged();
  ObjectControl::MouseEnter();
}

void PointerLookControl::MouseLeave() {
  if (state_.Leave()) LookChanged();
  ObjectControl::MouseLeave();
}

void PointerLookControl::ClearHover() {
  if (state_.Leave()) LookChanged();
}

void PointerLookControl::SetChecked(bool checked) {
  if (state_.SetChecked(checked)) LookChanged();
}

void TAuImageButton::MouseMove(POINT local, bool, POINT) {
  const ObjectBounds bounds = ScreenBounds();
  if (mutableState().MoveTo(local.x, local.y, bounds.width, bounds.height)) LookChanged();
}

void TAuImageButton::Click() {
  if (mutableState().Release()) LookChanged();
  ObjectControl::Click();
}

}  // namespace plexara
