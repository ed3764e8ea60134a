#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The bar of stars and gift boxes on the map.
class StarGiftBoxController : public Singleton<StarGiftBoxController> {
    COMPONENT(StarGiftBoxController, Singleton<StarGiftBoxController>);

    // True when a box opens; only then does `onFinish` follow.
    bool CanShowRewardGift(const Action& onFinish);
    void UpdateProcessWithAnim(const Action& onFinish);
};
