#pragma once

#include "data/currency/boost_type.h"
#include "engine/engine.h"

// A booster that a player may ask the team for: its picture in the common atlas and the term of its name.
struct ChooseBoostData {
    BOOST_TYPE type = BOOST_TYPE::MONEY_MAKER;
    std::string img;
    std::string name;
    FIELDS(type, img, name);
};

// The boosters that can be asked for, in the order the chooser lists them. The list is the designers', shipped as
// data beside the game.
struct ChooseBoostDataCfg {
    std::vector<ChooseBoostData> chooseBoostDatas;
    FIELDS(chooseBoostDatas);

    // Read once; an empty list when the file is missing or unreadable.
    static const ChooseBoostDataCfg& Get();
};
