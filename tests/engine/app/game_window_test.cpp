#include <chrono>
#include <cstdlib>

#include "engine/app/game_window.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "support/engine_test.h"

namespace {

// The real loop in an offscreen window, on the real clock.
TEST(GameWindowTest, DrawsNoFasterThanTheFrameRate) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetTargetFrameRate(30);
    GameWindow window({.title = "test", .width = 320, .height = 180});
    constexpr int kFrames = 12;
    int frames = 0;
    int drawn = 0;
    window.Watch([&](const FrameReport& frame) {
        drawn += frame.drawn;
        if (++frames == kFrames) Lifecycle::RequestQuit();
    });
    const auto began = std::chrono::steady_clock::now();
    window.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_EQ(drawn, kFrames);
    EXPECT_GE(seconds, (kFrames - 1) / 30.0 - 0.01);
}

}  // namespace
