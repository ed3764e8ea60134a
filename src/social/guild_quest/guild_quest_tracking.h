#pragma once

#include "engine/engine.h"

// Reports what the player did to the team quest that counts it.
class GuildQuestTracking {
public:
    static void TrackCoinEarned(int num);
    static void TrackCustomersServed(int num);
    static void TrackDishServed(int num);
    static void TrackStarWon(int num);
    static void TrackTipEarned(int num);
    static void TrackWinLevelWithoutBurning(int num);
    static void TrackWinLevelWithoutTrash(int num);
    static void TrackWinLevelWithoutCusLeft(int num);
    static void TrackDailyQuestCompleted();
    // Drinks are posted by the count of a won level's servings, which writes the counter itself.
    static void TrackDrinkServed(int num);
};
