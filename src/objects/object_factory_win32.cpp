#include "objects/button_control_win32.h"
#include "objects/form_input_controls_win32.h"
#include "objects/image_button_control_win32.h"
#include "objects/image_control_win32.h"
#include "objects/object_control_win32.h"
#include "objects/shape_control_win32.h"
#include "objects/simple_text_control_win32.h"
#include "objects/text_controls_win32.h"
#include "storage/shape_record.h"

namespace plexara {

std::unique_ptr<ObjectControl> CreateObjectControl(ObjectData& data, DisplayScale scale) {
  switch (data.kind()) {
    case ButtonRecord::kKind: return std::make_unique<TAuButton>(data, scale);
    case ImageButtonRecord::kKind: return std::make_unique<TAuImageButton>(data, scale);
    case ImageRecord::kKind: return std::make_unique<TAuImage>(data, scale);
    case ShapeRecord::kKind: return std::make_unique<ShapeControl>(data, scale);
    case EditRecord::kKind: return std::make_unique<TAuSecurityEdit>(data, scale);
    case RadioButtonRecord::kKind: return std::make_unique<TAuAgreementRadio>(data, scale);
    case CheckBoxRecord::kKind: return std::make_unique<TAuAgreementCheck>(data, scale);
    case LabelRecord::kKind: return std::make_unique<TAuLabel>(data, scale);
    case LinkRecord::kKind: return std::make_unique<TAuLink>(data, scale);
    case FadeLabelRecord::kKind: return std::make_unique<TAuFadeLabel>(data, scale);
    case TextRecord::kKind: return std::make_unique<TAuText>(data, scale);
    case ScrollTextRecord::kKind: return std::make_unique<TAuScrollText>(data, scale);
    case SimpleTextRecord::kKind: return std::make_unique<TAuSimpleText>(data, scale);
    default: return std::make_unique<ObjectControl>(data, scale);
  }
}

}  // namespace plexara
