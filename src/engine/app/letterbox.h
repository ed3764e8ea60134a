#pragma once

#include "engine/core/math.h"

namespace engine {

/// Where the screen shows in a window of any shape: as large as fits, in the middle, on whole pixels.
class Letterbox {
public:
    Letterbox(Vec2 screenSize, Vec2 windowPixels);

    /// In the window's pixels, from its bottom left corner.
    const Rect& Viewport() const { return viewport_; }
    /// The screen point under a place in the window, which is given in fractions of it from its top left corner.
    Vec2 ToScreen(Vec2 fraction) const;

private:
    Vec2 screenSize_;
    Vec2 windowPixels_;
    Rect viewport_;
};

}  // namespace engine
