#pragma once

#include "data/config/upgrade_data.h"
#include "engine/engine.h"

ENUM(UPGRADE_PROPERTY, COOK_TIME = 0, FOOD_PRICE = 1, SLOT_COUNT = 2, BURN_TIME = 3);

// One value that an upgrade changes, now and after it.
class UpgradeProgressController : public Component {
    COMPONENT(UpgradeProgressController, Component);

    // The burn time is never shown: the texts stay as they were.
    void Init(const UpgradeData& currentData, const UpgradeData& upgradeData, UPGRADE_PROPERTY upgradeProperty);
    // The look of the upgrade that a level requires, and the normal one.
    void ShowUiRequired(const Sprite& background);
    void ShowUiNormal(const Sprite& background);

    UPGRADE_PROPERTY upgradeProperty = UPGRADE_PROPERTY::COOK_TIME;
    Ref<Text> txtCurrent;
    Ref<Text> txtUpgraded;
    Ref<Image> imgBackground;

private:
    void Colour(const std::string& hex, const Sprite& background);
};
