/*
 * Refits the line to the text's drawn bounds in every late update, so a changed price needs no
 * call.
 */
#include "ui/widgets/strike_through.h"

#include <algorithm>
#include <cmath>
#include <numbers>

COMPONENT_FIELDS(StrikeThrough, struck, overhang);

void StrikeThrough::LateUpdate() {
    if (!struck) return;
    const Rect drawn = struck->TextBounds();
    const bool shown = !struck->GetText().empty() && drawn.Width() > 0;
    const Ref<Image> line = GetComponent<Image>();
    if (line) line->SetEnabled(shown);
    if (!shown) return;
    // Slanted, the line needs a little more length to span the same width.
    const float slant = std::cos(node().LocalRotation() * std::numbers::pi_v<float> / 180);
    // A text 100 wide with overhang 8, at 60 degrees, gives 116 / 0.5 = 232. The floor of 0.5
    // limits the stretch to double and keeps the divisor above zero.
    const float across = (drawn.Width() + 2 * overhang) / std::max(slant, 0.5f);
    node().SetSize({across, node().Size().y});
    node().SetLocalPosition(struck->node().LocalPosition() + Vec2{drawn.Center().x, drawn.Center().y});
}
