#pragma once

#include "data/config/table_file.h"
#include "data/currency/boost_type.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "level/play/previous_gameplay_state.h"

// A pack of the booster that answers certain ways of losing. Times are in seconds.
struct StarterPackFailModel {
    std::string name;
    BOOST_TYPE packageType{};
    std::vector<Gameplay::PREVIOUS_GAMEPLAY_STATE> reasonLose;
    int loseTime = 0;  // The losses in a row before it is offered.
    int duration = 0;
    int resetNewDay = 0;  // The wait after it has run out.
    int sale = 0;
    int coolDownPurchase = 0;
    int price = 0;
    std::string productId;
    GameRewards rewards;
    FIELDS(name, packageType, reasonLose, loseTime, duration, resetNewDay, sale, coolDownPurchase, price, productId,
           rewards);
};

// The booster packs offered after lost levels.
struct TableFailurePack : WrappedTable<TableFailurePack> {
    static constexpr const char* TABLE_NAME = "table_failure_pack.json";

    std::vector<StarterPackFailModel> configs;
    auto& Contents() { return configs; }
};
