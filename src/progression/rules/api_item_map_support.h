#pragma once

#include "engine/engine.h"
#include "kitchen/level_data/level_configure.h"
#include "progression/map_table/item_map_configure.h"

// The rules of the map: the restaurants' order, their keys and what unlocks them.
class APIItemMapSupport {
public:
    static void GetConfigureMap(const std::vector<ItemMapConfigure>& rows);
    // Null when the restaurant is not on the map. A reload of the tables replaces the rows.
    static const ItemMapConfigure* GetItemMapConfigure(int restId);
    // Counts from 1; -1 when the restaurant is not on the map.
    static int GetIndexResById(int restId);
    static int GetIdPreviousRest(int restId);
    static int GetLastRestCanPlayNow();
    static int GetLevelCanPlay(int restId);
    static bool HasLocalResource(int restId);
    static bool RestCanPlayNow(int restId);
    static int GetMaxLevelRestaurant(int restId);
    static int GetMaxStageRestaurant(int restId);
    static bool IsUseNewDBReplay(int restId);
    static std::string GetRestaurantName(int restId);
    static std::string GetNameRestI18(int restId);
    static std::string GetUrlAvatarMap(int restId);

    static bool CheckLevelHasKey(int restId, int level, int tier);
    static int GetKeyRequireToUnlockRest(int restId);
    static void SetKeyClaimGiftUnlockRest(int restId);

    static std::string GetCurrentScene();
    static void CacheLastLevelPlay();
    static void ResetCacheAutoLevel();
    static bool StayOnMap();
    static void ResetPlayFromEasyButton() { isPlayFromEasyButton = false; }

    static void CountLevelRate();
    static bool IsRate();
    static bool IsShowTutRate();
    static bool IsIgnoredKeyTut(int rest_id, int level, int tier);

    // The restaurants and their ids, in map order.
    static inline std::vector<ItemMapConfigure> ListItemMap;
    static inline std::vector<int> ListIdMap;
    static inline std::optional<LevelConfigure> lastLvPlay;
    static inline bool needPlayAddKeyAnim = false;
    static inline bool playWinAnimation = false;
    static inline bool isPlayFromEasyButton = false;
    static inline bool isShowingGiftBox = false;
};
