#include "engine/core/fresh_start.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine::FreshStart {
namespace {

struct Registered {
    Phase phase;
    std::function<void()> reset;
};

// Made on first use, since hooks register as the statics next to them are made, in any order.
std::vector<Registered>& Hooks() {
    static auto& hooks = *new std::vector<Registered>;
    return hooks;
}

struct Launch {
    bool passed = false;
    std::vector<std::function<void()>> captures;
};

Launch& TheLaunch() {
    static auto& launch = *new Launch;
    return launch;
}

}  // namespace

void detail::AtLaunch(std::function<void()> capture) {
    if (TheLaunch().passed) return capture();
    TheLaunch().captures.push_back(std::move(capture));
}

void Launched() {
    Launch& launch = TheLaunch();
    launch.passed = true;
    for (const std::function<void()>& capture : std::exchange(launch.captures, {})) capture();
}

Hook::Hook(std::function<void()> reset, Phase phase) {
    Hooks().push_back({phase, std::move(reset)});
}

void Run() {
    // What was kept must be the launch's, not what the first run made of it.
    if (!TheLaunch().passed) Log::Error("A fresh start before the launch was marked");
    World::DestroyEverything();
    for (const Phase phase : {Phase::Game, Phase::Engine}) {
        // A hook may make a static that registers another: that one is fresh already.
        const std::size_t count = Hooks().size();
        for (std::size_t index = 0; index < count; ++index) {
            if (Hooks()[index].phase != phase) continue;
            const std::function<void()> reset = Hooks()[index].reset;
            Guarded("fresh start", reset);
        }
    }
}

}  // namespace engine::FreshStart
