#pragma once

#include "engine/engine.h"

enum class BOOST_TYPE;
struct AchievementModel;
struct ModelAchievementData;

namespace Gameplay {
struct ServeItemInfo;
}

// Turns what the player does into achievement progress.
class AchievementManager {
public:
    static void LevelWinEvent(int idRestaurant, int level, int stage, int coinEarn, int numCus);
    static void CountUseBoost(BOOST_TYPE type);
    static void UpgradeEvent(int idRestaurant, int coinSpent);
    static void LevelLoseEvent(int idRestaurant, int level, int isFinish);
    static void BackMapEvent(int idRestaurant, int level);
    static void CountAddTopping(int idRestaurant, int count);
    static void CountServeDishes(int idRestaurant, int level,
                                 const OrderedMap<std::string, Gameplay::ServeItemInfo>& servedInfos);
    // An id of -1 checks every achievement that counts by the day.
    static void CheckResetDateTimeAchievement(int id = -1, bool isClaim = false);
    static void ResetScoreCurrentDay();
    static void ForceSetAchievementStar(int restId);
    static void SortListAchievement();
    static int GetAllGemCanClaim();

    static bool IsShowAlertPopup();
    static int GetScoreItem(const AchievementModel& row, const ModelAchievementData& record);

    // The progress last shown, by achievement.
    static inline std::map<int, int> listScore;
};
