/*
 * Awake takes the resting scale once, and press and release tween between it and nine tenths of
 * it. Both targets come from that stored value, not the current scale, so quick taps cannot shrink
 * the node step by step.
 */
#include "ui/widgets/ui_button_animation.h"

COMPONENT_FIELDS(UIButtonAnimation);

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kSeconds = 0.2f;

}  // namespace

void UIButtonAnimation::Awake() {
    originalScale = node().LocalScale();
    // A button shrinks by itself, which would double the motion.
    if (const Ref<Button> button = GetComponent<Button>()) button->pressScale = 1;
}

void UIButtonAnimation::OnPointerDown(const Pointer& /*pointer*/) {
    Tween::Scale(node(), originalScale * kPressedScale, kSeconds);
}

void UIButtonAnimation::OnPointerUp(const Pointer& /*pointer*/) {
    Tween::Scale(node(), originalScale, kSeconds);
}

void UIButtonAnimation::OnDestroy() {
    node().SetLocalScale(originalScale);
}
