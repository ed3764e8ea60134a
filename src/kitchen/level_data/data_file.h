#pragma once

#include "kitchen/level_data/gameplay_data_row.h"
#include "kitchen/level_data/gameplay_data_row_endless.h"
#include "kitchen/level_data/gameplay_file_base.h"
#include "kitchen/level_data/menu_data.h"

// A restaurant's level files. Levels and tiers are found by position, and count from 1.
namespace Gameplay {

struct DataRow {
    MenuDataRow menu;
    GameplayDataRow gameplay;
    FIELDS(menu, gameplay);
};

struct LevelData {
    std::vector<DataRow> classes;
    FIELDS(classes);
};

struct DataFile : GameplayFileBase {
    std::vector<LevelData> levels;
    std::vector<LevelData> levels_replay;
    FIELDS_WITH_BASE(GameplayFileBase, levels, levels_replay);
};

struct DataRowEndless {
    GameplayDataRowEndless gameplay;
    FIELDS(gameplay);
};

struct DataFileEndless : GameplayFileBase {
    std::vector<DataRowEndless> rows;
    FIELDS_WITH_BASE(GameplayFileBase, rows);
};

struct DataFileVersion : GameplayFileBase {};

// The designers' tools number each kind of a restaurant's files, and of the shared ones, by these.
struct FileVersionsPacker {
    int customersInRest = 0;
    int dataFile = 0;
    int dataFileEnless = 0;
    int gameplayConfigs = 0;
    int items = 0;
    int restaurant = 0;
    int timer = 0;
    int tutorials = 0;
    FIELDS(customersInRest, dataFile, dataFileEnless, gameplayConfigs, items, restaurant, timer, tutorials);
};

struct FileVersionsPacker_General {
    int tutorials = 0;
    int wholeConfigs = 0;
    FIELDS(tutorials, wholeConfigs);
};

}  // namespace Gameplay
