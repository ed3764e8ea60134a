#pragma once

#include "engine/engine.h"

enum class REWARD_TYPE;

// The upgrade screen's top bar: the restaurant's name, coins, gems and upgrade progress.
class UIUpgradeHUD : public Component {
    COMPONENT(UIUpgradeHUD, Component);

    void UpdateCurrency();
    // Counts the labels up to what the player holds.
    void UpdateUIAnimation(REWARD_TYPE type, int amount);
    // The coin and gem groups.
    void ShowTopbar(bool show);
};
