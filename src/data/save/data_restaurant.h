#pragma once

#include "data/save/data_manager_base.h"
#include "engine/engine.h"
#include "ui/analytics/analytic_datas.h"

class DataDecorate;
class DataUpgrade;

// The highest tier won of each level, under the level's number.
class DataLevelStage : public DataManagerBase {};

// One restaurant's part of the save: its coins, levels, keys, upgrades and lost levels.
class DataRestaurant : public DataManagerBase {
public:
    DataRestaurant();

    // Both reach the three stores within.
    void SetPrefix(const std::string& prefix) override;
    void DeleteAll() override;

    // Coins can go below zero: the caller checks the balance.
    int Coins() { return GetInt("pc", 0); }
    void SetCoins(int value) { SetInt("pc", value); }
    void AddCoin(int delta, AnalyticDatas analyticDatas, bool raiseEvents = true);
    void CostCoin(int delta, AnalyticDatas analyticDatas, bool raiseEvents = true);
    void SetCoin(int delta, AnalyticDatas analyticDatas, bool raiseEvents = true);

    // Progress.
    int Levels() { return GetInt("lvl", 0); }
    void SetLevels(int value) { SetInt("lvl", value); }
    int Stars() { return GetInt("stars", 0); }
    void SetStars(int value) { SetInt("stars", value); }
    int UnlockState() { return GetInt("unlock", 0); }
    void SetUnlockState(int value) { SetInt("unlock", value); }
    int TotalKeys() { return GetInt("total_keys", 0); }
    void SetTotalKeys(int value) { SetInt("total_keys", value); }
    int ReplayLevels() { return GetInt("replay_level", 0); }
    void SetReplayLevels(int value) { SetInt("replay_level", value); }
    int LevelStage() { return GetInt("lvl_stg", 0); }
    void SetLevelStage(int value) { SetInt("lvl_stg", value); }
    int HighestLevelPlayed() { return GetInt("max_lvl_play", 0); }
    void SetHighestLevelPlayed(int value) { SetInt("max_lvl_play", value); }
    int HighestTierPlayed() { return GetInt("max_tier_play", 0); }
    void SetHighestTierPlayed(int value) { SetInt("max_tier_play", value); }
    // Only for a level above the highest.
    void SetHighestLevelPlayed(int level, int tier);

    // The last level won, replayed and lost.
    int LastLevel() { return GetInt("last_lvl", 1); }
    void SetLastLevel(int value) { SetInt("last_lvl", value); }
    int LastLevelStage() { return GetInt("last_stg", 0); }
    void SetLastLevelStage(int value) { SetInt("last_stg", value); }
    int LastLevelReplay() { return GetInt("last_lvl_rep", 1); }
    void SetLastLevelReplay(int value) { SetInt("last_lvl_rep", value); }
    int LastLevelLose() { return GetInt("last_lvl_ls", 0); }
    void SetLastLevelLose(int value) { SetInt("last_lvl_ls", value); }
    int LastLevelStageLose() { return GetInt("lvl_stg_ls", 0); }
    void SetLastLevelStageLose(int value) { SetInt("lvl_stg_ls", value); }

    // What the map has shown. The flags are 1 or 0.
    int NeedShowRewardOpen() { return GetInt("rw_open", 0); }
    void SetNeedShowRewardOpen(int value) { SetInt("rw_open", value); }
    int ClaimRewardOpen() { return GetInt("rw_open_cl", 0); }
    void SetClaimRewardOpen(int value) { SetInt("rw_open_cl", value); }
    int SetCanPlayAnimFlip() { return GetInt("set_pl_anim", 0); }
    void SetSetCanPlayAnimFlip(int value) { SetInt("set_pl_anim", value); }
    int PlayAnimFlip() { return GetInt("pl_anim", 0); }
    void SetPlayAnimFlip(int value) { SetInt("pl_anim", value); }
    int LoopCount() { return GetInt("lc", 1); }
    void SetLoopCount(int value) { SetInt("lc", value); }
    int TriggerCount() { return GetInt("tc", 1); }
    void SetTriggerCount(int value) { SetInt("tc", value); }

    // Lost levels, named as "12_1" for tier 1 of level 12: a list, and apart from it a count for each.
    bool IsContainInGameLoseData(int levelId, int tier);
    bool IsContainInGameLoseData(const std::string& levelFormat);
    void AddToGameLoseData(const std::string& levelFormat);
    int GetNumLoseData(const std::string& levelFormat);
    void SetNumLoseData(const std::string& levelFormat, int number);
    void ClearGameLoseData();
    void ClearGameLoseDataLv();

    // The time text of the period in which upgrades arrive at once.
    std::string GetTimerNoDelivery() { return GetString("timedl", ""); }
    void SetNoDelivery(const std::string& timeFormat) { SetString("timedl", timeFormat); }

    // A kitchen item is shown appearing in one level only.
    bool NeedPlayEffectInGamePlay(const std::string& configName);
    void SavePlayEffectInGamePlay(const std::string& configName);

    int Id = 0;
    std::shared_ptr<DataUpgrade> dataUpgrade;
    std::shared_ptr<DataDecorate> dataDecorate;
    std::shared_ptr<DataLevelStage> dataLevelStage;

private:
    std::vector<std::string>& LostLevels();
    OrderedMap<std::string, int>& LoseCounts();

    std::optional<std::vector<std::string>> gameLoseData;
    std::optional<OrderedMap<std::string, int>> gameLoseDataLv;
};
