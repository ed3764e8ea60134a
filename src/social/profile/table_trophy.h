#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"

// A trophy, with its pictures when held and when not.
struct ModelTrophy {
    int id = 0;
    std::string name_cup;
    std::string name_shadow;
    std::string name_bg;
    std::string infor;
    FIELDS(id, name_cup, name_shadow, name_bg, infor);
};

// The trophies, in the order shown.
struct TableTrophy : WrappedTable<TableTrophy> {
    static constexpr const char* TABLE_NAME = "table_trophy.json";

    std::vector<ModelTrophy> datas;
    auto& Contents() { return datas; }
};
