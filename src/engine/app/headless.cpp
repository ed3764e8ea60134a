/*
 * Drives the engine one frame at a time without a window. The draw callback and the watcher are
 * file-level state behind the static methods, so a later Set call replaces the earlier one for
 * every caller. Both are dropped in the engine phase of a fresh start.
 */
#include "engine/app/headless.h"

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/fresh_start.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

Action draw;
std::function<void(double)> watcher;

const FreshStart::Hook forgetDrawing(
    [] {
        draw = nullptr;
        watcher = nullptr;
    },
    FreshStart::Phase::Engine);

}  // namespace

void Headless::Start(int width, int height) {
    Screen::SetSize(width, height);
    // A clock that is already virtual keeps its time, so a second Start changes only the size.
    // Otherwise the arguments are read from the real clock first, and virtual time carries on from
    // there.
    if (!Clock::IsVirtual()) Clock::UseVirtual(Clock::UtcTicks(), Clock::LocalOffsetTicks());
}

void Headless::Step(float seconds) {
    if (!watcher) return RunFrame(seconds, draw);
    // Measured on the steady clock because the engine's own clock is virtual here and would only
    // give back `seconds`.
    const auto began = std::chrono::steady_clock::now();
    RunFrame(seconds, draw);
    watcher(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
}

void Headless::Stop() {
    Lifecycle::Shutdown();
}

void Headless::SetDraw(Action drawing) {
    draw = std::move(drawing);
}

void Headless::SetFrameWatcher(std::function<void(double)> frameWatcher) {
    watcher = std::move(frameWatcher);
}

}  // namespace engine
