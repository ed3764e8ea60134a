#pragma once

#include <functional>

#include "engine/core/callback.h"

namespace engine {

/// The engine with no display and a virtual clock, for scripts and tests. Nothing here needs GL; `Capture` starts an
/// offscreen context when a picture is first asked for.
class Headless {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Sets the screen's size and puts the clocks under the control of `Step`.
    static void Start(int width = 1920, int height = 1080);
    /// Runs one frame, which lasts this long.
    static void Step(float seconds = kFrameSeconds);
    /// Ends the run as closing the window would.
    static void Stop();

    /// Draws each frame of `Step` from now on, as a window would; null draws nothing again.
    static void SetDraw(Action draw);
    /// Hears after each frame of `Step` how many real seconds it took, drawing included: for measuring.
    static void SetFrameWatcher(std::function<void(double realSeconds)> watcher);
};

}  // namespace engine
