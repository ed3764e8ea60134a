/*
 * Flies nodes along a parabola or an arc of a circle. Each starter runs its routine on the
 * manager; the routine places the mover, waits for a fixed step or a frame, and then looks whether
 * the mover still exists. The callback comes once the path is done.
 */
#include "ui/effects/effect_manager.h"

#include "data/rewards/reward_type.h"

COMPONENT_FIELDS(EffectManager);

namespace {

void PlaceFlat(Node& mover, Vec2 position) {
    mover.SetPosition(position);
    mover.SetLocalZ(0);
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x);
}

}  // namespace

void EffectManager::Fly(Ref<Node> mover, Vec2 start, Vec2 end, float speed, float doCong, Action action,
                        bool deactivateAtEnd) {
    StartRoutine(MoveObjectParabolNew(mover, start, end, speed, doCong, action, deactivateAtEnd));
}

Routine EffectManager::MoveObjectParabolNew(Ref<Node> mover, Vec2 start, Vec2 end, float speed, float doCong,
                                            Action action, bool deactivateAtEnd) {
    mover->SetPosition(start);
    const float width = end.x - start.x;
    for (Vec2 next = start; next.x != end.x && next.y != end.y;) {
        co_await NextFixedStep();
        if (!mover) co_return;
        next.x = MoveTowards(mover->Position().x, end.x, speed * Clock::kFixedDeltaTime);
        // Zero at both ends and `doCong` halfway: from x 0 to 4, x 2 gives 2 * -2 / (-0.25 * 16) =
        // 1 times `doCong`. With equal start and end x the loop is never entered, so `width` is
        // not zero here.
        const float lift = doCong * (next.x - start.x) * (next.x - end.x) / (-0.25f * width * width);
        next.y = Lerp(start.y, end.y, (next.x - start.x) / width) + lift;
        PlaceFlat(*mover, next);
    }
    action();
    // Tested again, as the action may have destroyed the mover.
    if (deactivateAtEnd && mover) mover->SetActive(false);
}

void EffectManager::FollowArc(Ref<Node> mover, Vec2 start, Vec2 end, float radius, float duration, Action onFinished) {
    StartRoutine(IEFollowArc(mover, start, end, radius, duration, onFinished));
}

Routine EffectManager::IEFollowArc(Ref<Node> mover, Vec2 start, Vec2 end, float radius, float duration,
                                   Action onFinished) {
    const Vec2 way = end - start;
    const float halfWay = way.Length() / 2;
    if (halfWay > std::abs(radius)) radius = halfWay;
    const float rise = std::copysign(std::sqrt(std::max(0.f, radius * radius - halfWay * halfWay)), radius);
    // For a positive radius the centre lies to the right of the way, so the arc bows to the left.
    // From (0, 0) to (8, 0) with radius 5, `rise` is 3 and the centre (4, -3).
    const Vec2 center = start + way / 2 + Vec2{way.y, -way.x}.Normalized() * rise;
    const float startAngle = AngleOf(start - center);
    // Wraps the turn into -pi to pi, the shorter way round: 1.5 pi becomes -0.5 pi.
    const float travel = std::fmod(AngleOf(end - center) - startAngle + 5 * kPi, 2 * kPi) - kPi;

    float progress = 0;
    do {
        const float angle = startAngle + progress * travel;
        const Vec2 onCircle = center + Vec2{std::cos(angle), std::sin(angle)} * std::abs(radius);
        PlaceFlat(*mover, halfWay > 0 ? onCircle : start);
        progress += Clock::DeltaTime() / duration;
        co_await NextFrame();
        if (!mover) co_return;
    } while (progress < 1);
    // The last angle drawn falls short of the end, so the mover is set there exactly.
    mover->SetPosition(end);
    onFinished();
}

Vec2 EffectManager::GetFlyEndPos(REWARD_TYPE type) {
    for (const FlyTarget* target : {&upgradeWindowTarget, &topBarTarget}) {
        if (!*target) continue;
        if (const std::optional<Vec2> end = (*target)(type)) return *end;
    }
    // Over a scene without the map's top bar the reward leaves by the top of the screen, five units above its centre.
    return {0, 5};
}
