#pragma once

#include "engine/engine.h"

// What a restaurant's configuration says about the price and the picture of its dishes.
namespace Gameplay {

struct UpgradeNameForFoodIngredient {
    std::string upgradeName;
    bool includeInBubbleFilename = false;
    FIELDS(upgradeName, includeInBubbleFilename);
};

struct ServeItemIngredients {
    std::string serveItemName;
    int toppingsNumber = 0;
    std::vector<UpgradeNameForFoodIngredient> upgradeNames;
    FIELDS(serveItemName, toppingsNumber, upgradeNames);
};

struct ReplacedBubbleName {
    std::string finalBubbleName;
    std::string replacedName;
    FIELDS(finalBubbleName, replacedName);
};

struct AtlasNameWithUpradeItemForSubfix {
    std::string atlasName;
    std::string upgradeItemName;
    FIELDS(atlasName, upgradeItemName);
};

}  // namespace Gameplay
