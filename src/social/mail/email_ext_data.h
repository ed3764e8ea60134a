#pragma once

#include "engine/engine.h"

// What a mail may change besides its rewards, when the player first opens it. -1 leaves a value alone.
struct EmailExtData {
    int disable_interstitial = -1;
    float total_money_spent = -1;
    int buy_in_app_count = -1;
    int auto_action = 1;
    int buy_dailybonus_pack1 = -1;
    FIELDS(disable_interstitial, total_money_spent, buy_in_app_count, auto_action, buy_dailybonus_pack1);
};
