#pragma once

#include "kitchen/config/model_ingredient.h"

// The toppings of each restaurant's levels. Loading it also hands them to the level rules.
struct TableIngredientMap {
    static constexpr const char* TABLE_NAME = "table_ingredient_map.json";

    // Prefers a copy in that folder to the built-in one. Both throw when the table cannot be read.
    static std::shared_ptr<TableIngredientMap> LoadCfg(const std::string& assetPath);
    static std::shared_ptr<TableIngredientMap> LoadLocalCfg();

    std::vector<ModelIngredient> datas;
};
