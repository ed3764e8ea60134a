/*
 * Supplies the default table that turns a level's finish code into its set of modes. The position
 * is the meaning: code n is the entry at index n - 1, so inserting, removing or reordering entries
 * changes what existing codes stand for, and new ones belong at the end.
 */
#include "kitchen/config/configs.h"

namespace Gameplay {

std::vector<ModeGameplayArray> ModeGameplayArray::BuiltInTable() {
    using enum MODE_GAMEPLAY;
    // Coins and the rush hour share the first twenty codes.
    std::vector<ModeGameplayArray> table{
        {{COIN}},
        {{TIME, COIN}},
        {{COIN, CUSTOMER_NO_LEAVES}},
        {{TIME, COIN, NO_BURNT}},
        {{TIME, COIN, NO_TRASH}},
        {{TIME, COIN, CUSTOMER_NO_LEAVES}},
        {{COIN, NO_TRASH}},
        {{COIN, NO_BURNT}},
        {{RUSH_HOUR}},
        {{TIME, RUSH_HOUR}},
        {{NO_BURNT, RUSH_HOUR}},
        {{NO_TRASH, RUSH_HOUR}},
        {{TIME, NO_BURNT, RUSH_HOUR}},
        {{TIME, NO_TRASH, RUSH_HOUR}},
        {{COIN, CUSTOMER_NO_LEAVES, NO_BURNT}},
        {{COIN, CUSTOMER_NO_LEAVES, NO_TRASH}},
        {{TIME, COIN, CUSTOMER_NO_LEAVES, NO_TRASH}},
        {{TIME, COIN, CUSTOMER_NO_LEAVES, NO_BURNT}},
        {{NO_BURNT, NO_TRASH, RUSH_HOUR}},
        {{TIME, NO_BURNT, NO_TRASH, RUSH_HOUR}},
    };
    // Dishes have codes 21 to 32, and likes the same twelve from 33.
    for (const MODE_GAMEPLAY goal : {SERVED_FOOD, LIKE}) {
        // Each pass adds twelve entries, so the order of the two goals fixes their ranges. The
        // second entry of a block pairs the goal with TIME: that is code 22 for SERVED_FOOD and
        // code 34 for LIKE, which sits at index 33.
        table.insert(table.end(), {
                                      {{goal}},
                                      {{TIME, goal}},
                                      {{goal, CUSTOMER_NO_LEAVES}},
                                      {{TIME, goal, NO_BURNT}},
                                      {{TIME, goal, NO_TRASH}},
                                      {{TIME, goal, CUSTOMER_NO_LEAVES}},
                                      {{goal, NO_TRASH}},
                                      {{goal, NO_BURNT}},
                                      {{goal, CUSTOMER_NO_LEAVES, NO_BURNT}},
                                      {{goal, CUSTOMER_NO_LEAVES, NO_TRASH}},
                                      {{TIME, goal, CUSTOMER_NO_LEAVES, NO_TRASH}},
                                      {{TIME, goal, CUSTOMER_NO_LEAVES, NO_BURNT}},
                                  });
    }
    return table;
}

}  // namespace Gameplay
