#pragma once

#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent.h"

enum class REWARD_TYPE;

// Moves things along curves, in world units. The flights are its own, so they outlast the window that asked for them,
// and end without their callback only when the mover is destroyed.
class EffectManager : public SingletonPersistent<EffectManager> {
    COMPONENT(EffectManager, SingletonPersistent<EffectManager>);

    // A parabola that peaks `doCong` above the straight line; `speed` is along x.
    void Fly(Ref<Node> mover, Vec2 start, Vec2 end, float speed, float doCong, Action action = {},
             bool deactivateAtEnd = false);
    static Routine MoveObjectParabolNew(Ref<Node> mover, Vec2 start, Vec2 end, float speed, float doCong, Action action,
                                        bool deactivateAtEnd);
    static constexpr auto MoveObjectParabolNew2 = MoveObjectParabolNew;

    // An arc of a circle. The radius's sign picks the side; one that is too small gives a half circle.
    void FollowArc(Ref<Node> mover, Vec2 start, Vec2 end, float radius, float duration, Action onFinished = {});
    static Routine IEFollowArc(Ref<Node> mover, Vec2 start, Vec2 end, float radius, float duration, Action onFinished);

    // Where a collected reward of this kind flies to. The top bar must exist.
    static Vec2 GetFlyEndPos(REWARD_TYPE type);

    // Where a reward lands, asked in this order: the upgrade window, then the map's top bar. Each sets its own as it is
    // made; one that takes no reward of the kind, or is not there, answers with nothing.
    using FlyTarget = std::function<std::optional<Vec2>(REWARD_TYPE)>;
    static inline FlyTarget upgradeWindowTarget;
    static inline FlyTarget topBarTarget;
    // The map's top bar, set as it is made, bounces the icon that a landed reward of the kind counts into.
    static inline std::function<void(REWARD_TYPE)> topBarLanded;
    static inline const engine::FreshStart::Keep atLaunch{upgradeWindowTarget, topBarTarget, topBarLanded};
};
