#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"

// How hearts come back, and the daily window of unlimited hearts. Lengths are in seconds.
struct HeartCfg {
    int hStart = 0;  // The local time of day at which the window opens.
    int sStart = 0;
    int mStart = 0;
    int durationInfinity = 0;
    int durationRestore = 0;
    int costX1 = 0;
    int costX1New = 0;
    int limitInfinity = 0;  // The most unlimited time that the world tour stores.
    int heartVideo = 1;
    int heartBuyGem = 1;
    FIELDS(hStart, sStart, mStart, durationInfinity, durationRestore, costX1, costX1New, limitInfinity, heartVideo,
           heartBuyGem);
};

// A product of the in-app store.
struct IAPPack {
    std::string id;
    int type = 0;     // 0 consumable, 1 non-consumable, 2 subscription.
    float price = 0;  // In US dollars, for when the store names no price.
    FIELDS(id, type, price);
};

// A list of products on its own, as the store's configuration would hold it.
struct IAPPackCfg {
    std::vector<IAPPack> iapPackCfg;
    FIELDS(iapPackCfg);
};

// The heart settings, and every product that the game sells.
struct TableStore : ObjectTable<TableStore> {
    static constexpr const char* TABLE_NAME = "table_store.json";

    HeartCfg heartCfg;
    std::vector<IAPPack> iapPackCfg;
    FIELDS(heartCfg, iapPackCfg);
};
