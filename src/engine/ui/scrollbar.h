#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// A `handle` that slides along the node's longer side. The value is 0 at the left or the bottom and 1 at the other
/// end. A scroll view keeps its bar in step, and follows it.
class Scrollbar : public Component, public PressHandler, public DragHandler {
    COMPONENT(Scrollbar, Component);

    Ref<Node> handle;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    /// Shows a position, and the share of the content that is in view, without raising the event. The bar hides while
    /// all of the content is in view.
    void Show(float value, float visibleShare);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

private:
    bool IsVertical() const;

    float value_ = 0;
    float share_ = 0.2f;
};

}  // namespace engine
