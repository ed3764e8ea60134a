#pragma once

#include "engine/engine.h"
#include "ui/facade/upgrade_tab.h"

// One level of one kitchen item. Times are in seconds.
struct UpgradeData {
    int id = 0;  // Shared by all levels of the item.
    std::string name;
    std::string configName;  // The item's name in the kitchen.
    int level = 0;
    int burnTime = 0;
    int capacity = 0;
    int cookTime = 0;
    int costCoin = 0;
    int costGem = 0;
    int waittingTime = 0;  // How long the delivery takes.
    int foodPrice = 0;
    std::vector<int> targetIds;  // Items that take this level along with it.
    std::string image;
    int recommend = 0;  // The lowest rank is recommended first; 0 never.
    int unlockAt = 0;
    int row = 0;
    int col = 0;
    int hide = 0;  // 1: reached only through another row's targetIds.
    int tab = 0;   // An UpgradeTab.
    float iconWidth = 0;
    float iconHeight = 0;
    float iconPosX = 0;
    float iconPosY = 0;
    std::string name_prefix;
    FIELDS(id, name, configName, level, burnTime, capacity, cookTime, costCoin, costGem, waittingTime, foodPrice,
           targetIds, image, recommend, unlockAt, row, col, hide, tab, iconWidth, iconHeight, iconPosX, iconPosY,
           name_prefix);

    UpgradeData CloneObject() const { return *this; }
};
