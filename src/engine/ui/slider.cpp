/*
 * Keeps a number within its limits and draws it as a share of the node's width. Drags and code
 * both end in SetValueWithoutNotify, which stores the number and then redraws; SetValue adds the
 * event.
 */
#include "engine/ui/slider.h"

#include "engine/render/image.h"

namespace engine {

COMPONENT_FIELDS(Slider, minValue, maxValue, wholeNumbers, value, Optional(handle), Optional(fill));

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping and rounding, so a drag that goes on past the end of the track
    // raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::isnan(newValue) ? minValue : Clamp(newValue, minValue, maxValue);
    if (wholeNumbers) value = static_cast<float>(RoundToInt(value));
    ShowValue();
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!RespondsToInput()) return;
    const Rect track = node().LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, pointer.In(node()).x)));
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (handle) {
        // Both anchors take the same x, which pins the handle to a point; its vertical anchors
        // stay as they were laid out.
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
        handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
    }
    if (!fill) return;
    if (const Ref<Image> image = fill->GetComponent<Image>(); image && image->type == ImageType::Filled) {
        image->SetFillAmount(share);
    } else {
        fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
        fill->SetOffsets({0, fill->OffsetMin().y}, {0, fill->OffsetMax().y});
    }
}

}  // namespace engine
