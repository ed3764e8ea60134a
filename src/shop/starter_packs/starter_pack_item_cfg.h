#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// One starter pack of one restaurant. The table that holds it decides its kind.
struct StarterPackItemCfg {
    int id = 0;
    std::string name;  // A term, which takes REST_NAME.
    int resId = 0;
    int type = 0;
    std::string resIcon;
    std::string dishIcon;
    float dishPosX = 0;
    float dishPosY = 0;
    std::string productId;
    GameRewards rewards;
    GameRewards rewards_new;
    float price = 0;
    int count_down = 86400;
    FIELDS(id, name, resId, type, resIcon, dishIcon, dishPosX, dishPosY, productId, rewards, rewards_new, price,
           count_down);

    StarterPackItemCfg CloneObject() const { return *this; }
};
