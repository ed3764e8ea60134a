#pragma once

#include "engine/engine.h"

// The amount last reported for each kind of team quest.
struct GuildQuestScore {
    int customersServed = 0;
    int dishServed = 0;
    int starWon = 0;
    int coinEarned = 0;
    int dailyQuestCompleted = 0;
    int tipEarned = 0;
    int winLevelWithoutTrash = 0;
    int winLevelWithoutBurning = 0;
    int winLevelWithoutCusLeft = 0;
    int drinkServed = 0;
};
