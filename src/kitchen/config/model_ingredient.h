#pragma once

#include "engine/engine.h"

// The toppings of one level.
struct ItemIngredient {
    int level = 0;
    std::vector<std::string> topping;
    FIELDS(level, topping);
};

// A restaurant's toppings, level by level.
struct ModelIngredient {
    int res_id = 0;
    std::vector<ItemIngredient> list_food;
    FIELDS(res_id, list_food);
};
