#pragma once

#include "engine/engine.h"

enum class BOOST_TYPE;

// Turns what the player does into achievement progress.
class AchievementManager {
public:
    static void LevelWinEvent(int idRestaurant, int level, int stage, int coinEarn, int numCus);
    static void CountUseBoost(BOOST_TYPE type);
    // An id of -1 checks every achievement that counts by the day.
    static void CheckResetDateTimeAchievement(int id = -1, bool isClaim = false);
    static void ResetScoreCurrentDay();
    static void ForceSetAchievementStar(int restId);
    static void SortListAchievement();
    static int GetAllGemCanClaim();
};
