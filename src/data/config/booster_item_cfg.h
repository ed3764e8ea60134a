#pragma once

#include "data/config/store_item_cfg.h"
#include "engine/engine.h"

// One booster: its terms, its prices in gems and where it unlocks. `type` is a BOOST_TYPE.
struct BoosterItemCfg : StoreItemCfg {
    std::string des;
    int costX1 = 90;
    int costX3 = 180;
    int costX2 = 180;
    int costX1New = 0;
    int costNew = 0;
    int unlockLvl = 0;
    int unlockRes = 0;
    int unlockTier = 1;
    int rewards = 0;  // The size of the shop's pack.
    int rewards_new = 0;
    int is_comming_soon = 0;
    std::string unlockKeyTut;  // Finishing this tutorial unlocks the booster at once.
    int show_order_infor = 0;
    std::string content_info;
    std::string key_multi_unlock_infor;  // The lock note's term; "Booster/UnlockAt" when empty.
    int unlockLvl_infor = 0;
    std::vector<std::string> tutorialKeys;
    FIELDS_WITH_BASE(StoreItemCfg, des, costX1, costX3, costX2, costX1New, costNew, unlockLvl, unlockRes, unlockTier,
                     rewards, rewards_new, is_comming_soon, unlockKeyTut, show_order_infor, content_info,
                     key_multi_unlock_infor, unlockLvl_infor, tutorialKeys);

    int GetLevelUnlockForInfor() const { return unlockLvl_infor >= 1 ? unlockLvl_infor : unlockLvl; }
    int GetPrice() const { return costX3; }
    int GetPriceX1() const { return costX1; }
    int GetPriceX2() const { return costX2; }
    int GetPriceX3() const { return costX3; }
    int GetNumber() const { return rewards; }
    int GetNumberPrePlayBoost() const { return 1; }
};
