#pragma once

#include "engine/engine.h"

class UICoinFlyAnim;

// A handful of coins that pop up around one point and then stream into a counter.
struct CoinShower {
    static constexpr int kMaxCoins = 10;

    Ref<UICoinFlyAnim> coinFly;
    Ref<Node> parent;
    // The coins earned, of which at most kMaxCoins are shown.
    int amount = 0;
    // In the world.
    Vec2 source;
    Vec2 target;
    // One coin's way, as the points of a cubic Bézier path.
    std::vector<Vec2> (*path)(Vec2 from, Vec2 to) = nullptr;
    // For each coin, with whether it is the last and the restaurant's coins when it set off.
    Callback<bool, int> onArrive;
};

// Ends when the last coin has set off.
Routine PlayCoinShower(CoinShower shower);

// Fades a reward's pictures and label as it takes off.
void FadeOutReward(const std::vector<Ref<Image>>& images, Ref<Text> label);
// Swells and settles back, as something lands on it.
void BumpOnLanding(Ref<Node> node, Vec2 restScale = {1, 1});
