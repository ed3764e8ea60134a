#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "engine/engine.h"

// One size of piggy bank. Amounts are gems, and times seconds.
struct PiggyBankData {
    int id = 0;
    int type = 0;
    std::string name;
    int unlockAmmount = 0;
    int maxAmmount = 0;
    int addAmmount = 0;
    int countDown = 0;
    int countDownMode = 0;     // 1 starts the countdown when full, anything else at unlockAmmount.
    int reactiveInterval = 0;  // Without one, an emptied bank waits for the next restaurant.
    int nextPackId = 0;
    int discount = 0;
    std::string productId;
    std::string product_id_orginal;  // Gives the struck-through price. When empty, the discount does.
    float price = 0;
    std::optional<LevelConfigure> unlockAt;
    FIELDS(id, type, name, unlockAmmount, maxAmmount, addAmmount, countDown, countDownMode, reactiveInterval,
           nextPackId, discount, productId, product_id_orginal, price, unlockAt);
};

// The piggy banks.
struct TablePiggyBank : WrappedTable<TablePiggyBank> {
    static constexpr const char* TABLE_NAME = "table_piggy_bank.json";

    std::vector<PiggyBankData> configs;
    auto& Contents() { return configs; }
};
