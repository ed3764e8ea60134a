#pragma once

#include "engine/engine.h"

struct GameRewardItem;

// Holds a reward up above the top bar, lights it, and goes away.
class ItemMover : public Component {
    COMPONENT(ItemMover, Component);

    // Without a reward the template's picture stays.
    void Show(const GameRewardItem* reward, float timeDuration);

    Ref<Canvas> currentCanvas, blurCanvas, touchCanvas;
    Ref<Image> imgReward;
    Ref<Node> lightRotate;
};
