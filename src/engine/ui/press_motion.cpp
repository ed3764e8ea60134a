/*
 * Squeezes nodes on screen without lasting changes to their scale. `SpringTo` aims a node's
 * existing spring at a new scale or adds one, and `Draw` drops the springs that have ended,
 * advances the rest, draws with their scales multiplied in, and then puts back the scales it
 * found.
 */
#include "engine/ui/press_motion.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"

namespace engine::PressMotion {
namespace {

constexpr float kStiffness = 900;
// Below the critical 2 * sqrt(900) = 60, so the scale swings past its target before it settles.
constexpr float kDamping = 20;
// One step of 0.1 s would move the scale by 900 * 0.01 = 9 times its distance from the target, and
// the swing would grow.
constexpr float kLongestStep = 1.f / 240;

struct Spring {
    Ref<Node> node;
    float target = 1;
    float scale = 1;
    float speed = 0;
    Vec2 ownScale = {};

    void Advance(float seconds) {
        // A button that was disabled under the finger never hears of its release.
        if (!Input::PointerHeld()) target = 1;
        for (; seconds > 0; seconds -= kLongestStep) {
            const float step = std::min(seconds, kLongestStep);
            speed += ((target - scale) * kStiffness - speed * kDamping) * step;
            scale += speed * step;
        }
    }

    bool IsOver() const {
        if (!node || !node->IsActiveInTree()) return true;
        // Speed counts too, because a swinging scale also passes through 1 at its fastest.
        return target == 1 && std::abs(scale - 1) < 0.001f && std::abs(speed) < 0.02f;
    }
};

std::vector<Spring> springs;

const FreshStart::Hook forgetSprings([] { springs.clear(); }, FreshStart::Phase::Engine);

}  // namespace

void SpringTo(Node& node, float scale) {
    const auto found = std::ranges::find_if(springs, [&](const Spring& spring) { return spring.node.Get() == &node; });
    if (found != springs.end()) {
        found->target = scale;
    } else if (scale != 1) {
        // It starts halfway, so that a tap shorter than a frame still shows.
        springs.push_back({node, scale, (1 + scale) / 2});
    }
}

void Draw(const Action& draw) {
    // Comes first, so that both loops below meet only nodes that still exist.
    std::erase_if(springs, [](const Spring& spring) { return spring.IsOver(); });
    for (Spring& spring : springs) {
        spring.Advance(std::min(Clock::UnscaledDeltaTime(), 0.1f));
        spring.ownScale = spring.node->LocalScale();
        spring.node->SetLocalScale(spring.ownScale * spring.scale);
    }
    Guarded("draw", draw);
    for (const Spring& spring : springs) spring.node->SetLocalScale(spring.ownScale);
}

}  // namespace engine::PressMotion
