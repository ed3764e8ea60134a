#pragma once

#include "data/save/data_manager_base.h"
#include "engine/engine.h"

// The save category of the daily bonus calendar. DailyBonusManager owns its keys.
class DataDailyBonus : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "daily_bonus"; }
};
