#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

struct GameRewardItem;

// A reward icon that grows as it flies along a bow. The developers' test screen tries flights out with it.
class RewardEffectController : public Component {
    COMPONENT(RewardEffectController, Component);

    // The last three are kept for later flights.
    static void Create(const GameRewardItem& item, Action onEndAnimationCb, Vec2 start, Vec2 end, Vec2 bow,
                       float startScale, float endScale);
    static void Create(const GameRewardItem& item, Action onEndAnimationCb, Vec2 start, Vec2 end);

    // Where the bow's control point lies, in shares of the distance along each axis.
    static inline Vec2 deltaP1;
    static inline float scaleFrom = 0.2f;
    static inline float scaleTo = 1.1f;
    static inline const engine::FreshStart::Keep atLaunch{deltaP1, scaleFrom, scaleTo};

    Ref<Image> imgIcon;
    Ref<Text> txtRewards;
    std::vector<Ref<Particles>> particleSystemRenderers;

private:
    void Init(const GameRewardItem& item);
    void Fly(Vec2 start, Vec2 end, Action onAnimationEnd);
};
