#pragma once

#include "engine/core/math.h"

namespace engine {

/// The screen as the game sees it. Its size is fixed at launch: a window resized later shows the same screen, scaled
/// and letterboxed. Screen points are pixels from the bottom left corner.
class Screen {
public:
    /// The size that everything is laid out for.
    static constexpr float kLayoutWidth = 1920;
    static constexpr float kLayoutHeight = 1080;

    static int Width();
    static int Height();
    static Vec2 Size();
    /// The part that no notch covers: all of it, unless set.
    static Rect SafeArea();

    /// Screen pixels to a layout pixel, such that the whole layout fits.
    static float LayoutScale();
    /// The screen in layout pixels: 1920x1080, or more along one axis.
    static Vec2 LayoutSize();

    /// The frames a second that the window does not exceed; 0 or less leaves it to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Whether the display is kept from dimming.
    static bool KeepAwake();
    static void SetKeepAwake(bool keepAwake);

    /// For the launcher and for tests. It also resets the safe area.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
};

}  // namespace engine
