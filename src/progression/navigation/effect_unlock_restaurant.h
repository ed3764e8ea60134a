#pragma once

#include "engine/engine.h"

// Clouds, grass and a padlock that part to show a restaurant.
class EffectUnlockRestaurant : public Component {
    COMPONENT(EffectUnlockRestaurant, Component);

    void SetStatusMapNormal();
    void RunEffectUnlock(bool isUnlock);

    Ref<Node> cloudLeft, cloudRight, grassLeft, grassRight;
    Ref<Skeleton> lockAnim;
    Ref<Image> imgBg;
    float timeRunEffect = 2;

protected:
    void OnDestroy() override;

private:
    void KillTweens();

    std::vector<Tween> tweens_;
};
