/*
 * Writes given values into the player's save, for rewards and for whole restaurants. SaveForceData
 * runs the whole path: the rewards, then each restaurant through SaveForceResData, then the
 * tutorials that the new progress has passed, and last CalculateTotalStars, once the restaurants'
 * own stars are in place. Negative quantities, keys and coins mean that the old value stays.
 * AddForceResData stands apart: it adds keys and stars to what is there.
 */
#include "app/guide/tutorial_map_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/hearts/heart_controller.h"
#include "data/records/data_upgrade.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/booster_rewards.h"
#include "data/rules/game_utils.h"
#include "data/rules/res_data.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "level/gateway/gameplay_api_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/achievements/achievement_manager.h"
#include "shop/ads/table_ads.h"
#include "shop/coin_packs/coin_pack_manager.h"
#include "shop/coin_packs/table_coin_pack.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "world_tour/lives/world_tour_heart_controller.h"

namespace {

constexpr int kFirstRestaurant = 1;
// Every guided tour of the map has been shown by this level.
constexpr int kLastTutorialLevel = 20;

void LockAndClear(DataRestaurant& rest, int resId) {
    // The record is emptied first, so that the lock state written next stays in it.
    rest.DeleteAll();
    rest.SetUnlockState(0);
    AchievementManager::ForceSetAchievementStar(resId);
    StarterPackManager::Instance()->ResetStarterPack(resId);
    CoinPackManager::Reset(resId);
}

void ForceUpgrades(DataRestaurant& rest, const ResData& data) {
    Log::Info(Format("datas.upgrade_lvl : {}", data.upgrade_lvl));
    if (data.upgrade_lvl <= 0) return;
    const auto* rows = TableUpgrade::GetAllUpgradeDataByResId(data.id);
    if (!rows) return;
    std::set<int> done;
    for (const UpgradeData& row : *rows) {
        // Several rows may share an id; the set lets each item be written once.
        if (!done.insert(row.id).second) continue;
        // The level asked for is capped at the item's own maximum: 5 asked of an item that ends at
        // 3 gives 3.
        const int level = std::min(GameUtils::GetMaxLevelUpgrade(data.id, row.id), data.upgrade_lvl);
        rest.dataUpgrade->SetData({.id = row.id, .lvl = level, .eff = 1, .effgp = 1, .claimdv = 1, .forcedv = 1});
    }
}

// Unlike DataManager::SetLevelStage, this also lowers a tier.
void SetStages(DataRestaurant& rest, int firstLevel, int lastLevel, int stage) {
    // Levels count from 1, so a lower start is raised; nothing is written when lastLevel is below
    // the start.
    for (int level = std::max(firstLevel, 1); level <= lastLevel; ++level) {
        rest.dataLevelStage->SetInt(std::to_string(level), stage);
    }
}

// Compares the level reached with the forced one. With 5 reached and 8 forced at tier 2, levels 6
// to 8 get tier 2 and the first five keep theirs. With 8 reached and 5 forced, levels 6 to 8 go
// back to tier 0. When the two are equal, every level up to there is rewritten.
void ForceLevels(DataRestaurant& rest, const ResData& data) {
    if (data.level < GameConfigManager::Instance()->tableCoinPack->coinPackMinLevel) CoinPackManager::Reset(data.id);

    const int reached = rest.Levels();
    if (reached < data.level) {
        SetStages(rest, reached + 1, data.level, data.lvl_stage);
        GameUtils::SaveGamePlayTutorial(data.id, data.level, data.lvl_stage);
    } else if (reached == data.level) {
        SetStages(rest, 1, data.level, data.lvl_stage);
    } else {
        SetStages(rest, data.level + 1, reached, 0);
    }
    rest.SetLevels(data.level);
    rest.SetUnlockState(1);

    int stars = 0;
    // Read back from the save because levels may hold different tiers: tiers 2, 2 and 1 give 5
    // stars. A positive total_stars wins over this sum.
    for (int level = 1; level <= data.level; ++level) stars += DataManager::GetLevelStage(data.id, level);
    rest.SetStars(data.total_stars > 0 ? data.total_stars : stars);
}

void SkipPassedTutorials(const std::vector<ResData>& resDatas) {
    // An unlocked restaurant after the first puts the early tutorials behind the player, whatever
    // level the first one has.
    if (AnyOf(resDatas, [](const ResData& data) { return data.id > kFirstRestaurant && data.unlock_state == 1; })) {
        GameUtils::SaveAdsTutorial(kLastTutorialLevel);
        GameUtils::SaveMapTutorial(kLastTutorialLevel);
    } else if (const ResData* first =
                   FindIf(resDatas, [](const ResData& data) { return data.id == kFirstRestaurant; })) {
        GameUtils::SaveMapTutorial(first->level);
        GameUtils::SaveAdsTutorial(first->level);
    }
}

void AddTotalStars(int count) {
    DataCurrency* currency = DataManager::GetDataCurrency();
    currency->SetTotalStars(currency->TotalStars() + count);
}

}  // namespace

void GameUtils::SaveForceData(const std::vector<GameRewardItem>& rewards, const std::vector<ResData>& resDatas,
                              AnalyticDatas analyticDatas) {
    SaveForceGameRewards(GameRewards{rewards}, true, analyticDatas);
    if (resDatas.empty()) return;
    for (const ResData& data : resDatas) {
        SaveForceResData(data);
        const int previous = data.unlock_state == 1 ? APIItemMapSupport::GetIdPreviousRest(data.id) : -1;
        if (previous != -1) APIItemMapSupport::SetKeyClaimGiftUnlockRest(previous);
    }
    SkipPassedTutorials(resDatas);
    CalculateTotalStars();
}

void GameUtils::SaveForceGameRewards(const GameRewards& rewards, bool updateImmediately, AnalyticDatas analyticDatas) {
    for (const GameRewardItem& item : rewards.config) {
        // Zero is a real value here and is written; only negative quantities are skipped.
        if (item.quantity >= 0) SaveForceGameRewardItem(item, updateImmediately, analyticDatas);
    }
    if (updateImmediately) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
}

void GameUtils::SaveForceGameRewardItem(const GameRewardItem& item, bool updateImmediately,
                                        AnalyticDatas analyticDatas) {
    DataCurrency* currency = DataManager::GetDataCurrency();
    if (const auto booster = CountedBoosterOf(item.type)) {
        // Boosters up to NMC are announced even when updateImmediately is false, so the order of
        // BOOST_TYPE matters here.
        const bool alwaysAnnounced = *booster <= BOOST_TYPE::NMC;
        return currency->SetBooster(*booster, item.quantity, analyticDatas, alwaysAnnounced || updateImmediately);
    }
    if (const auto booster = UnlimitedBoosterOf(item.type)) {
        return currency->SetBoosterUnlimit(*booster, item.quantity, analyticDatas);
    }
    switch (item.type) {
        case REWARD_TYPE::COIN: {
            const int resId = item.resId == kNewestRestaurant ? DataManager::GetNewestResId() : item.resId;
            return DataManager::SetRestaurantCoins(resId, item.quantity, analyticDatas, updateImmediately);
        }
        case REWARD_TYPE::GEM:
            return currency->SetGem(item.quantity, analyticDatas);
        case REWARD_TYPE::HEART:
            return HeartController::SetTimeInfinity(item.quantity);
        case REWARD_TYPE::HEART_ONE:
            return HeartController::SetNumHeart(item.quantity);
        case REWARD_TYPE::WORLD_TOUR_UNLIMIT_HEART:
            return WorldTourHeartController::AddTimeSecondsInfinity(item.quantity);
        default:
            return;
    }
}

// unlock_state picks the path: -1 leaves the restaurant untouched, 0 locks and clears it and
// ignores the other fields, and other values go on to write the fields that are given.
void GameUtils::SaveForceResData(const ResData& data) {
    if (data.unlock_state == -1) return;
    DataRestaurant& rest = *GetDataRest(data.id);
    if (data.unlock_state == 0) return LockAndClear(rest, data.id);

    if (data.key >= 0) rest.SetTotalKeys(data.key);
    if (data.coin >= 0) DataManager::SetRestaurantCoins(data.id, data.coin, {}, true);
    ForceUpgrades(rest, data);
    if (data.total_stars != -1) {
        // ForceLevels may write the stars again below: it keeps a positive total but replaces 0
        // with the sum of the tiers.
        rest.SetStars(data.total_stars);
        AchievementManager::ForceSetAchievementStar(data.id);
    }
    // A level needs its tier: if either is negative, the progress and the lock state stay as they
    // are.
    if (data.level >= 0 && data.lvl_stage >= 0) ForceLevels(rest, data);
}

// Keys count towards the total stars as well. An item with 3 keys and 2 stars gives the restaurant
// 3 keys and 2 stars, and raises the total by 5.
void GameUtils::AddForceResData(const GameRewardItem& item) {
    if (item.key > 0) {
        DataManager::AddRestaurantKeys(item.resId, item.key);
        AddTotalStars(item.key);
        if (const auto levelPath = UISelectLevel::Instance()) {
            levelPath->ResetLevel();
            levelPath->CheckShowAnimGiftBox(false);
        }
    }
    if (item.star > 0) {
        DataRestaurant* rest = GetDataRest(item.resId);
        rest->SetStars(rest->Stars() + item.star);
        AddTotalStars(item.star);
    }
}

void GameUtils::SaveMapTutorial(int level) {
    if (const auto tutorials = TutorialMapManager::Instance()) tutorials->ForceSaveTutorial(level, kFirstRestaurant);
}

void GameUtils::SaveAdsTutorial(int level) {
    // The tutorial is marked finished only when the level is past the one that brings the ads
    // button; an equal level leaves it unmarked.
    if (GameConfigManager::Instance()->adsConfig->LevelToReachAdsButton >= level) return;
    Gameplay::APIManager::Instance()->SetFinishedTutorial(Gameplay::TutorialEvent::ShowAdsButton);
}

void GameUtils::SaveGamePlayTutorial(int resId, int level, int lvlStage) {
    Gameplay::APIManager::Instance()->SetFinishedTutorial(Gameplay::TutorialEvent::None, resId, level, lvlStage, true);
}
