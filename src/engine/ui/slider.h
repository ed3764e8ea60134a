#pragma once

#include "engine/ui/control.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A value picked along the node's width. `handle` rides on it, and `fill` (a filled image, or any other node, which
/// is then stretched) ends at it; both are optional.
class Slider : public Control, public PressHandler, public DragHandler {
    COMPONENT(Slider, Control);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Node> handle;
    Ref<Node> fill;
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Clamps the value, and raises `onValueChanged` when that changes it.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

protected:
    void OnEnable() override;

private:
    void ShowValue();

    float value = 0;
};

}  // namespace engine
