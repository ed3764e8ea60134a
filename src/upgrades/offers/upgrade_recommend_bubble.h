#pragma once

#include "engine/engine.h"
#include "upgrades/config/upgrade_data.h"

// Names a recommended upgrade on the lose screen.
class UpgradeRecommendBubble : public Component {
    COMPONENT(UpgradeRecommendBubble, Component);

    std::optional<UpgradeData> currentUpgradeData;
};
