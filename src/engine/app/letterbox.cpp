/*
 * Fits the screen into the window at one scale for both axes, and maps window positions back to
 * screen units.
 */
#include "engine/app/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(Vec2 screenSize, Vec2 windowPixels) : screenSize_(screenSize), windowPixels_(windowPixels) {
    // The tighter axis decides: a 1920 by 1080 screen in a 960 by 600 window gets scale 0.5, size
    // 960 by 540 and corner (0, 30).
    const float scale = std::min(windowPixels.x / screenSize.x, windowPixels.y / screenSize.y);
    // At least one pixel each way, or ToScreen would divide by zero in a tiny window.
    const Vec2 size{std::max(std::round(screenSize.x * scale), 1.0f), std::max(std::round(screenSize.y * scale), 1.0f)};
    const Vec2 corner{std::floor((windowPixels.x - size.x) / 2), std::floor((windowPixels.y - size.y) / 2)};
    viewport_ = {corner, corner + size};
}

Vec2 Letterbox::ToScreen(Vec2 fraction) const {
    // Flips y, since the viewport is measured from the bottom. A point on the bars is not clamped
    // and lands outside the screen.
    const Vec2 pixel = Vec2{fraction.x, 1 - fraction.y} * windowPixels_;
    return (pixel - viewport_.min) / viewport_.Size() * screenSize_;
}

}  // namespace engine
