#pragma once

#include "data/config/level_configure.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/values/played_level.h"
#include "kitchen/config/model_ingredient.h"

struct ItemMapConfigure;

// The rules of recommended levels, replays and stage chests.
class APILevelSupport {
public:
    // The tier of a recommendation that is a replay; its level is then the replay's number.
    static constexpr int kReplayTier = 99;

    static std::string GetNameRestaurantById(int restId);
    static std::string GetNameRestaurant();

    // --- Stage chests. A stage is named by its last level, or by its index. ---

    static void SetKeyClaimGiftState(int restId, int level);
    static bool StageIsClaimGift(int restId, int level);
    static bool CheckIsClaimGiftByStage(int restId, int stageIndex);

    // --- Replays, which are numbered on from the restaurant's last level ---

    static void SetLevelReplay(int level) { levelReplay = levelReplayPlayStarAnim = level; }
    static void ResetLevelReplay() { levelReplay = -1; }
    static bool IsLevelReplay() { return PlayedLevel::Replayed(); }
    static void SetLevelReplayLoadData(int level, int tier);
    // The level and tier that a replay plays: of the replay table, and of the real levels.
    static std::pair<int, int> GetRealDataLevelReplayNew(const ItemMapConfigure& row, int replayLevel);
    static std::pair<int, int> GetRealDataLevelReplayOld(const ItemMapConfigure& row, int replayLevel);
    static bool IsCompleteAllLevels(int restId);
    static bool DisableReplayRest(int restId);

    // --- Recommendations. Level -1 says that there is nothing to play now. ---

    // Works them out again for every restaurant. Only the first rule is in use.
    static void GetListLevelRecoment();
    static void GetListLevelRecomentOld();
    static void GetListLevelRecomentOld2();
    static LevelConfigure GetLevelRecoment(int restId);
    static int GetClassRecoment(int restId) { return GetLevelRecoment(restId).Class; }
    static void ClickButtonPlayMap(int restId);
    static bool CheckShowIconNew(int restId, int level);
    static void TrackingShowLevelGoal();
    // Runs `play` when the player has a heart, and otherwise offers a refill.
    static void PlayOrOfferHearts(const Action& play);

    // --- Prompts ---

    static bool IsFirstTimePlay();
    static void CountNotUseBoost();
    static void ResetCountUseBoost();
    static bool AnyBoostUnlock();
    static bool CanShowRecomentBoost();
    static bool IsShowUpgradeMachineReminder(int restId, int level, int tier);
    static bool IsShowUpgradeIngredientReminder(int restId, int level, int tier);
    static bool DontShowEndOfBoosterLevel(int restId, int level, int tier);
    static bool IsShowEndOfBoosterTutorial(int restId, int level, int tier);
    static void ShowNoLevel();
    static void ShowPopupProfile(Action onClosed);

    static inline int& levelReplay = PlayedLevel::replay;
    static inline int levelReplayPlayStarAnim = -1;
    static inline int levelReplayLoadData = -1;
    static inline int tierReplayLoadData = -1;
    // The best score that the replayed level had before.
    static inline int lastLevelPlayedScore = 0;
    // In map order.
    static inline std::vector<LevelConfigure> LevelRecoment;
    static inline std::vector<ModelIngredient> ListIngredient;
    static inline const engine::FreshStart::Keep atLaunch{
        levelReplay,          levelReplayPlayStarAnim, levelReplayLoadData, tierReplayLoadData,
        lastLevelPlayedScore, LevelRecoment,           ListIngredient};
};
