#pragma once

#include "kitchen/definition/kitchen_types.h"

struct ImageMeaningInfo {
    std::string referenceItem;
    IMAGE_MEANING_TYPE type{};
    FIELDS(referenceItem, type);
};

// Marks an item as a booster's icon beside another item.
struct ImageMeaningData {
    ImageMeaningInfo meaning;
    FIELDS(meaning);
};

namespace Gameplay {

struct ImageByLevelInfor {
    int levelFrom = 0;
    int levelTo = 0;
    std::string imageName;
    FIELDS(levelFrom, levelTo, imageName);
};

// A picture that depends on the level being played.
struct ImageByLevelData {
    std::vector<ImageByLevelInfor> items;
    FIELDS(items);

    // The first item's picture serves the levels that have none.
    const std::string& GetImageName() const;
};

}  // namespace Gameplay
