#pragma once

#include "engine/engine.h"

namespace Vostrel {
class SpineController;
}

namespace Gameplay {

class HierachyItem;
struct GameplayDataRowEndless;

struct SpineTimeScale {
    std::string animation;
    float timescale = 1;
    FIELDS(animation, timescale);
};

struct SpineTimescaleByLevel {
    // An upgrade index, or in an endless table the endless level's number.
    int level = 0;
    std::vector<SpineTimeScale> timeScales;
    FIELDS(level, timeScales);
};

// The speeds at which an item's animations last exactly as long as its food takes to cook and to burn.
struct SpineTimescaleByItem {
    std::string itemName;
    std::string upgradeIndexItem;
    std::vector<SpineTimescaleByLevel> level;
    FIELDS(itemName, upgradeIndexItem, level);

    const std::string& UpgradeIndexItem() const { return upgradeIndexItem.empty() ? itemName : upgradeIndexItem; }
    // Works out `level` unless it has entries: from the endless rows when given, otherwise from the upgrade rows.
    void UpdateLevels(const std::vector<GameplayDataRowEndless>* endlessRows, const HierachyItem* item,
                      const Vostrel::SpineController* animation = nullptr);
};

}  // namespace Gameplay
