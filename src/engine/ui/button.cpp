/*
 * Turns pointer events into a press motion and a click: a press shrinks the node, a release
 * springs it back, and a click runs Fire before onAnyPress.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/press_motion.h"

namespace engine {
namespace {

constexpr float kBackdropHeight = 700;
// A wide row shrinks by no more layout pixels than an ordinary button does.
constexpr float kFullSqueezeLength = 320;

}  // namespace

COMPONENT_FIELDS(Button, pressScale, silent);

Event<Button&> Button::onAnyPress;

void Button::Fire() {
    onClick.Raise();
}

void Button::OnPointerDown(const Pointer&) {
    const Vec2 size = node().Size();
    if (!RespondsToInput() || size.y >= kBackdropHeight) return;
    // A 640 by 100 button gets strength 320 / 640 = 0.5, so a pressScale of 0.9 becomes 0.95: 32
    // pixels, as at 320 wide.
    const float strength = kFullSqueezeLength / std::max({size.x, size.y, kFullSqueezeLength});
    PressMotion::SpringTo(node(), Lerp(1.f, pressScale, strength));
}

void Button::OnPointerUp(const Pointer&) {
    PressMotion::SpringTo(node(), 1);
}

void Button::OnPointerClick(const Pointer&) {
    if (!RespondsToInput()) return;
    Fire();
    onAnyPress.Raise(*this);
}

}  // namespace engine
