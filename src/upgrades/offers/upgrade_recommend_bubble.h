/*
 * Declares the bubble: Show keeps the upgrade row and starts one tween, AutoHide the other, and
 * the stored handles let a repeated call replace its own.
 */
#pragma once

#include "data/config/upgrade_data.h"
#include "engine/engine.h"

// Names a recommended upgrade on the lose screen.
class UpgradeRecommendBubble : public Component {
    COMPONENT(UpgradeRecommendBubble, Component);

    void Show(const UpgradeData& data, const Sprite& picture, const std::string& previousMulti);
    void AutoHide();

    std::optional<UpgradeData> currentUpgradeData;
    Ref<Image> imgItem;
    Ref<Text> txtName;

private:
    Tween grow_;
    Tween hide_;
};
