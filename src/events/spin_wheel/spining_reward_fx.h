#pragma once

#include "engine/engine.h"

// The reveal of a single prize: it pops, then its title and its button follow.
class SpiningRewardFx : public Component {
    COMPONENT(SpiningRewardFx, Component);

    // The prize rises, then `onFinish` runs and the prize goes back to its place.
    void PlayClaimFx(Action onFinish);

    Ref<Node> objReward, objTitle, objBtn, objFlare;
    Vec2 startPosReward;

protected:
    void OnEnable() override;

private:
    static Tween Pop(Ref<Node> node);
};
