#pragma once

#include "data/config/table_file.h"
#include "data/currency/boost_type.h"
#include "engine/engine.h"

// The boosters that suit one kind of level, best first.
struct RecommendData {
    int type = 0;  // A level's finish code.
    std::vector<BOOST_TYPE> recommend;
    FIELDS(type, recommend);
};

// Which boosters to recommend before a level.
struct TableRecommendBoost : WrappedTable<TableRecommendBoost> {
    static constexpr const char* TABLE_NAME = "table_recommend_boost.json";

    std::vector<RecommendData> config;
    auto& Contents() { return config; }
};
