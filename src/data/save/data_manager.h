#pragma once

#include "data/save/data_model.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "ui/analytics/analytic_datas.h"

// Owns the save.
//     DataManager::GetDataModel().tutorial->GetInt("combo");      DataManager::GetDataCurrency()->Gems();
class DataManager : public SingletonPersistent<DataManager> {
    COMPONENT(DataManager, SingletonPersistent<DataManager>);

    static Ref<DataManager> GetInstance() { return Instance(); }
    static DataModel& GetDataModel() { return Instance()->dataModel; }
    static DataCurrency* GetDataCurrency() { return GetDataModel().currency.get(); }
    // The older names of the busiest stores.
    static DataCurrency* m_DataCurrency() { return GetDataCurrency(); }
    static DataAchievement* m_DataAchievement() { return GetDataModel().achievement.get(); }
    static DataDailyTask* m_DataDailyTask() { return GetDataModel().dailyTask.get(); }
    static DataDailyBonus* m_DataDailyBonus() { return GetDataModel().dailyBonus.get(); }
    static DataSocial* m_DataSocial() { return GetDataModel().social.get(); }
    // Reloading the save empties the map, and asking for a restaurant fills it again.
    static std::map<int, std::shared_ptr<DataRestaurant>>& dataRestaurantManager() {
        return GetDataModel().restaurants;
    }

    // Never null. Reloading the save replaces the restaurants' stores, so ask each time rather than keep one.
    static DataRestaurant* GetDataRestaurantManagerForRest(int restaurantId);
    static DataRestaurant* GetDataRes(int resId) { return GetDataRestaurantManagerForRest(resId); }
    // The last unlocked restaurant in map order.
    static int GetNewestResId();
    static int GetNewestResIdByOrder() { return GetNewestResId(); }
    static DataRestaurant* GetNewestResData() { return GetDataRes(GetNewestResId()); }

    // The highest level won and the highest tier won of a level. Neither can be lowered.
    static int GetRestaurantLevels(int restaurantId);
    static void SetRestaurantLevels(int restaurantId, int levelId);
    static int GetRestaurantLevelsByOrder(int order);
    static int GetLevelStage(int restaurantId, int levelId);
    static void SetLevelStage(int restaurantId, int levelId, int levelStage);
    // How many levels have reached the tier, and the highest of them or 0.
    static int CountLevelsByStage(int resId, int levelStage);
    static int GetMaxLevelByStage(int resId, int levelStage);
    static int GetMinLevelByStage(int resId, int levelStage) { return GetMaxLevelByStage(resId, levelStage); }

    static int GetRestaurantKeys(int resId);
    static void SetRestaurantKeys(int resId, int num);
    static void AddRestaurantKeys(int resId, int num);

    static int GetRestaurantCoins(int restaurantId);
    static void AddRestaurantCoins(int id, int amount, AnalyticDatas analyticDatas, bool raiseEvents = true);
    static void MinusRestaurantCoins(int id, int amount, AnalyticDatas analyticDatas, bool raiseEvents = true);
    static void SetRestaurantCoins(int id, int amount, AnalyticDatas analyticDatas, bool raiseEvents = true);

    static int GetRestaurantReplayLevels(int restaurantId);
    // Replays are numbered on from the restaurant's last level, so this first raises the counter past it.
    static int GetRestaurantReplayLevelsWithCheck(int restaurantId);
    static void SetRestaurantReplayLevels(int restaurantId, int levelId);

    // The level bought, delivered or not.
    static int GetItemUpgradeData(int restaurantId, int itemId);
    // Writes a plain value that all restaurants share, and not the record that GetItemUpgradeData reads.
    static void SetItemUpgradeData(int restaurantId, int itemId, int levelUpgrade);
    // The level at which a kitchen item works in play.
    static int GetUpgradeDataByConfigName(int restaurantId, const std::string& configName);
    static bool NeedPlayEffectInGamePlay(int resId, const std::string& configName);
    static void SavePlayEffectInGamePlay(int resId, const std::string& configName);

    // For developers: these write to the error log. Their bodies read the map's table, so they live with the
    // upgrades (upgrades/store/).
    static void ExportAllUserDataToFile();
    static void ExportUpgradeItemCount();
    static void ExportUpgradeItemCount2();
    static void TestReplayLevel();
    static void TestReplayLevel2() { TestReplayLevel(); }

    DataModel dataModel;
};
