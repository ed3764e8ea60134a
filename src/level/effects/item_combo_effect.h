#pragma once

#include "engine/engine.h"

// Celebrates a combo over an order bubble, and then shows the coins that it adds.
class ItemComboEffect : public Component {
    COMPONENT(ItemComboEffect, Component);

    // The indices 0 to 2 are the combos of 3 to 5.
    static constexpr int kKinds = 3;

    // Only the position's x counts: all combos show at one height.
    void Init(Vec2 position, int comboIndex);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

private:
    void PlayAnim();
    Routine SetTextReward();
    void ShowReward(bool show);
    int ExtraCoins() const;

    Ref<Skeleton> objSpine;
    Ref<Text> txtRewardNumber;
    Ref<Image> iconCoin;
    int index = 0;
};
