#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

enum class BOOST_TYPE;
struct AchievementModel;
struct ModelAchievementData;

namespace Gameplay {
struct ServeItemInfo;
}

// Turns what the player does anywhere in the game into achievement progress, claims steps, ranks the list for the
// achievement window and decides whether the map announces one. Ids 1 to 18 count fixed things (see the .cpp); the
// other rows belong to one restaurant each.
class AchievementManager {
public:
    using Rows = std::vector<std::shared_ptr<AchievementModel>>;

    // --- The end of a level. None of these count during a special event or a world-tour level. ---

    static void LevelWinEvent(int idRestaurant, int level, int stage, int coinEarn, int numCus);
    static void LevelLoseEvent(int idRestaurant, int level, int isFinish);
    // Giving up a level breaks the win streak as losing it does.
    static void BackMapEvent(int idRestaurant, int level);
    static void CountAddTopping(int idRestaurant, int count);
    static void CountServeDishes(int idRestaurant, int level,
                                 const OrderedMap<std::string, Gameplay::ServeItemInfo>& servedInfos);

    // --- The rest of the game. These count during events too. ---

    static void CountUseBoost(BOOST_TYPE type);
    static void PurcharseEvent();
    static void WatchAdsEvent();
    static void UpgradeEvent(int idRestaurant, int coinSpent);
    static void CountFinishUpgrade();
    static void CountFinishAllHappiness();
    // For restaurant rows that count by themselves; nothing calls them yet.
    static void CountStarByRestaurant(int restId);
    static void CountFullStarByStage(int restId);

    // --- Days and claims ---

    // After the window has paid the step's reward.
    static void ClaimAchievementEvent(int id);
    // An id of -1 checks every achievement that counts by the day.
    static void CheckResetDateTimeAchievement(int id = -1, bool isClaim = false);
    static void ResetScoreCurrentDay();
    // A forced data set re-locked the restaurant or set its stars.
    static void ForceSetAchievementStar(int restId);

    // --- The list, the alert and the map's note icon ---

    static void SortListAchievement();
    // What a row's progress bar counts: stars, finished levels, or the stored score.
    static int GetScoreItem(const AchievementModel& row, const ModelAchievementData& record);
    static bool IsShowAlertPopup() { return idRecoment != -1; }
    static void SetRecomentAchievement(int id, const ModelAchievementData& record);
    static void SetRecomentForList();
    static bool AchievementHasClaim();
    static void CheckShowIconNoti();
    static int GetAllGemCanClaim();
    // Chooses the tab that an opener would ask for: the daily tasks while one of them can be claimed.
    static void CheckToShowPopupAchievement();
    static bool IsPlaySpecialEvent();

    // Ranked, highest progress first; empty before the first ranking.
    static inline Rows ListAchievement;
    // The achievement that the map alert announces, or -1.
    static inline int idRecoment = -1;
    // The progress last shown, by achievement, so that a bar grows from there.
    static inline std::map<int, int> listScore;
    static inline const engine::FreshStart::Keep atLaunch{ListAchievement, idRecoment, listScore};

private:
    static void CountCoinEarn(int coins);
    static void CountTotalStarAllRes();
    static void CountTypeLevel(int isFinish);
    static void CountWinLevelArrow();
    static void ResetLevelWinArrow();
    static void ClickClaimWinlevelArrow();
    static void CountStarEarnSingleDay();
    static void CountStarToday();
    static void CheckSetTimeEarnStarSingleDay(bool isClaim);
    static void CheckSetTimeHappiness();
    static void ResetScoreHappiness();
    static void ClickClaimHappiness();
    static void FillTournamentScore(int coinEarn, int numCus);
    static float PercentDone(const AchievementModel& row, const ModelAchievementData& record);
    static bool IsClaimable(const AchievementModel& row, const ModelAchievementData& record);
};
