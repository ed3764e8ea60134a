#pragma once

#include "ui/reward_boxes/flying_box.h"

class ChestAnimation;

// The reward popup's chest: it flies in, strains at its lid, and goes up in a burst that leaves the rewards.
class ChestReward : public FlyingBox {
    COMPONENT(ChestReward, FlyingBox);

    virtual void StartOpenBox(const Qavi::Tools::Routes& routes, Action onShowReward, float speedModifier,
                              ChestType type);
    // Sorts the chest on that layer, above everything shown so far.
    void SetupCanvas(const std::string& layerName);
    void Open() { SetActive(true); }
    virtual void Close() { SetActive(false); }

    Ref<ChestAnimation> myAnim;
    // A template; there may be none.
    Ref<Node> effectExplosion;
    Vec2 offsetSpawnEffectExplosion;

private:
    void ShowReward();
};
