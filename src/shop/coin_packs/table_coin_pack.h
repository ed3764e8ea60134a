#pragma once

#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// A paid pack of one restaurant's coins.
struct CoinPackCfg {
    int resId = 0;
    std::string resIcon;
    std::string dishIcon;
    std::string coinIcon;
    float dishPosX = 0;
    float dishPosY = 0;
    std::string productId;
    float price = 0;
    GameRewards rewards;
    FIELDS(resId, resIcon, dishIcon, coinIcon, dishPosX, dishPosY, productId, price, rewards);
};

// The coin packs, and the levels between which they are offered.
struct TableCoinPack : ObjectTable<TableCoinPack> {
    static constexpr const char* TABLE_NAME = "table_coin_pack.json";

    int coinPackCountDown = 3600;
    int coinPackMinLevel = 1;
    int coinPackMaxLevel = 20;
    std::vector<CoinPackCfg> coinPackCfg;
    FIELDS(coinPackCountDown, coinPackMinLevel, coinPackMaxLevel, coinPackCfg);
};
