#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// One level of one decoration.
struct DecorateData {
    int id = 0;
    std::string image;
    std::string name;  // A term.
    int level = 0;
    float iconWidth = 0;
    float iconHeight = 0;
    float iconPosX = 0;
    float iconPosY = 0;
    int costGem = 0;
    int costCoin = 0;
    int costTime = 0;
    int percentCoin = 0;
    int percentGem = 0;
    int percentCoinAll = 0;
    int percentGemAll = 0;
    int row = 0;  // Of the shop's grid.
    FIELDS(id, image, name, level, iconWidth, iconHeight, iconPosX, iconPosY, costGem, costCoin, costTime, percentCoin,
           percentGem, percentCoinAll, percentGemAll, row);
};

// Each restaurant's decorations, read on first request. Null stands for a restaurant without any.
struct TableDecorate {
    static constexpr const char* DECORATE_CONFIG_FILE_NAME = "decorate_config.json";

    static const std::vector<DecorateData>* GetDecorResDatasCfg(int resId);
    static const DecorateData* GetDecorateDataById(int resId, int itemId, int level);
    // Empty when the file is missing or damaged.
    static std::vector<DecorateData> ParseDatas(int resId);

    static inline std::map<int, std::vector<DecorateData>> allDatas;
    static inline const engine::FreshStart::Keep atLaunch{allDatas};
};
