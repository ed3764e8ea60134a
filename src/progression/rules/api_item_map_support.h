#pragma once

#include "data/config/item_map_configure.h"
#include "data/config/level_configure.h"
#include "data/config/restaurant_catalogue.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace Gameplay {
struct GameplayDataRow;
}

// The rules of the map: the restaurants' order, their keys and what unlocks them. Each group has a file of its own.
class APIItemMapSupport {
public:
    // --- The catalogue. A position counts from 1 and an index from 0; an id or position of -1 is none. ---

    static void GetConfigureMap(const std::vector<ItemMapConfigure>& rows);
    // Appends the rows' ids to `ListIdMap`.
    static void GetListIdMap();
    // Null when the restaurant is not on the map. A reload of the tables replaces the rows.
    static const ItemMapConfigure* GetItemMapConfigure(int restId) {
        return RestaurantCatalogue::GetItemMapConfigure(restId);
    }
    static const ItemMapConfigure* FindItemMapConfigure(int restId) { return GetItemMapConfigure(restId); }
    static const ItemMapConfigure* GetDataRest(int restId) { return GetItemMapConfigure(restId); }
    static int GetNumRestaurant() { return static_cast<int>(ListItemMap.size()); }
    // The position.
    static int GetIndexResById(int restId) { return RestaurantCatalogue::GetIndexResById(restId); }
    static int GetIdRestaurantByIndex(int index);
    static bool IsFirstRest(int restId) { return GetIndexResById(restId) == 1; }
    static bool IsLastRest(int restId) { return GetIndexResById(restId) == GetNumRestaurant(); }
    static int GetFirstRestTaurant() { return GetIdRestaurantByIndex(0); }
    static int GetLastRestaurant() { return GetIdRestaurantByIndex(GetNumRestaurant() - 1); }
    // The next restaurant, which this one's keys unlock.
    static int GetRestUnlockByIdRest(int restId);
    static int GetIdPreviousRest(int restId);

    static int GetMaxLevelRestaurant(int restId) { return RestaurantCatalogue::GetMaxLevelRestaurant(restId); }
    static int GetNumLevelConfig(int restId) { return GetMaxLevelRestaurant(restId); }
    static int GetMaxStageRestaurant(int restId) { return RestaurantCatalogue::GetMaxStageRestaurant(restId); }
    static int GetTotalStar(int restId) { return GetMaxLevelRestaurant(restId) * GetMaxStageRestaurant(restId); }
    static bool CheckHasLevelAfter(int restId, int level);
    static int GetKeyRequireToUnlockRest(int restId);
    static int GetNumKeyToUnlockRest(int restId) { return GetKeyRequireToUnlockRest(restId); }
    static int GetStartDataLevelReplay(int restId);
    static bool IsUseNewDBReplay(int restId);

    // These are about the stage that ends at the level, and give -1 or no rewards when none does.
    static int GetNumKeyRequireLevel(int level, int restId);
    static int GetIndexStageUnlockByLevel(int restId, int level);
    static bool IsLastStageUnlock(int restId, int level);
    static GameRewards GetRewardByLevel(int restId, int level);
    static bool HasRewardByLevel(int restId, int level) { return GetRewardByLevel(restId, level).HasReward(); }
    static GameRewards GetRewardLastStage(int restId);
    static GameRewards GetRewardUnlockRest(int restId);

    static std::string GetRestaurantName(int restId) { return RestaurantCatalogue::GetRestaurantName(restId); }
    static std::string GetRestaurantNameByIndex(int index) { return GetRestaurantName(GetIdRestaurantByIndex(index)); }
    static std::string GetNameRestI18(int restId) { return RestaurantCatalogue::GetNameRestI18(restId); }
    static std::string GetUrlAvatarMap(int restId) { return RestaurantCatalogue::GetUrlAvatarMap(restId); }
    static std::string GetUrlAvatarLockMap(int restId);
    // These fetch a picture into the cache.
    static void DownAvatarRest(int restId);
    static void DownBgMapRest(int restId);
    static void DownloadUnlockIconRest(int restId);
    static void DownBgGameplay(int restId);
    // These show a picture of the restaurant after the given one.
    static void LoadBgMap(int restId, Ref<Image> view);
    static void LoadBgGameplay(int restId, Ref<Image> view);
    // True after telling the player that second tiers are not open yet.
    static bool CheckLockStageRest(int restId, int tier, Ref<Node> anchor);

    // --- Keys, stages and unlocking ---

    // False while the restaurant's content is not on the device.
    static bool CheckLevelHasKey(int restId, int level, int tier);
    static int GetCurrentKeyRest(int restId);
    // Among the key tiers still to win: the lowest level's highest, the lowest tier, and the lowest level's lowest.
    static std::optional<LevelConfigure> GetMinLevelHasKey(int restId, int lastLevel);
    static std::optional<LevelConfigure> GetMaxLevelHasKey(int restId, int lastLevel);
    static std::optional<LevelConfigure> GetMinLevelHasKeyOld(int restId, int lastLevel);
    static int CountKeyCanCollectNewestRest() { return 1; }
    static bool IsIgnoredKeyTut(int restId, int level, int tier);

    // 1 once the restaurant's last chest was claimed.
    static int GetKeyClaimGiftUnlockRest(int restId);
    static void SetKeyClaimGiftUnlockRest(int restId);
    // Whether the restaurant's keys unlock the next one, and whether the one before it has the keys for this one.
    static bool CheckEnoughKeyToUnlockRest(int restId);
    static bool CheckEnoughKeyToUnlockCurrentRest(int restId);
    static void UpdateKeyUnlockForRest(int restId);
    // The unbroken run of unlocked restaurants from the first.
    static std::vector<int> GetListRestUnlocked();
    static int GetLastRestUnlocked();
    static bool PlayerIsPlayRest(int restId);

    // The last stage is open only as far as its key count.
    static bool IsInPreviousLastState(int restId);
    // How many levels are open, and how many are drawn: those and the stage after.
    static int GetLevelShowByKey(int restId);
    static int GetLevelShowByKeyNew(int restId);
    static int GetLevelCanPlay(int restId);
    static bool IsPassThisLevel(int restId, int level);
    static bool IsShowGiftBox(int restId, int level);
    static bool CheckStageHasGift(int /*restId*/, int /*level*/) { return false; }

    // --- What can be played now ---

    // Unlocked, and on the device.
    static bool RestCanPlayNow(int restId);
    static bool HasLocalResource(int restId) { return GetIndexResById(restId) < 3; }
    static std::shared_ptr<const Gameplay::GameplayDataRow> GetGamePlayDataRow(int restId, int level, int tier);
    // The end of the unbroken run from the first restaurant, or -1; and the last one anywhere, or 0.
    static int GetLastRestCanPlayNow();
    static int GetMapToScroll();
    // The id and position of the last one that is not skipped.
    static std::pair<int, int> GetRestIdAndIndexCanPlay(const std::vector<int>& skipped = {});
    static void CheckRestNeedDownload();
    static void DoDownloadInBG(int restId);
    static bool CheckHasKeyDownloadRest(int restId);

    static void AddMapLoaded(int restId);
    static bool CheckMapLoaded(int restId) { return Contains(MapLoaded, restId); }
    static bool CheckLoadMapCorrect(const std::string& bundleKey, int restId);
    static bool StayOnMap() { return GetCurrentScene() == "SceneMap"; }
    static std::string GetCurrentScene() { return Scenes::ActiveName(); }

    static void CacheLastLevelPlay();
    static void ClearLastLevelPlay();
    static void PlayFromEasyButton() { isPlayFromEasyButton = true; }
    static void ResetPlayFromEasyButton() { isPlayFromEasyButton = false; }
    static void CacheHasPlayGamePlay() { isShowAutoPopupLevel |= isPlayFromEasyButton; }
    static bool CheckShowAutoLevelPlay() { return isShowAutoPopupLevel; }
    static void ResetCacheAutoLevel() { isShowAutoPopupLevel = isPlayFromEasyButton = false; }

    // --- Prompts ---

    static bool CanShowRatePopup();
    static bool CanShowRatePopup2();
    static bool CanShowRatePopup3() { return CanShowRatePopup2(); }
    static bool IsShowTutRate();
    static bool IsRate();
    static void CountLevelRate();
    static bool CheckShowPopupUpgrade();
    static void CountShowUpgradePopup();
    static bool CheckShowStarterPack();

    static void OpenLevelGoal(int restId, int level);
    static void ShowPopupWarring();
    static void ShowPopupPlayMiniGame(int restId);
    static void ShowPopupWait();
    static void ShowMessage(const std::string& text);

    // --- Repairs of a save that disagrees with the level data ---

    static void RecheckAllRestKey();
    static void RecheckKeyForRest(const ItemMapConfigure& row);
    static void FixDataKeyAndStage(int restId);
    static void GetMaxMapPlay();

    // --- Totals. A pair is what was earned and what there is; a share of nothing is 0. ---

    static int GetTotalStarEarn(int restId);
    static int GetStarInRest(int restId);
    static int CountAllStarByRest(int restId) { return GetStarInRest(restId); }
    static std::pair<int, int> CountAllStarByRest();
    static std::pair<int, int> CountAllKeyByRest();
    static float CalculateKeyPercentageAllRest();
    static float CalculateStarPercentageAllRest();
    static float CalculateUpgradePercentageAllRest();

    // The restaurants and their ids, in map order. They live in the catalogue, which the floors below read.
    static inline std::vector<ItemMapConfigure>& ListItemMap = RestaurantCatalogue::ListItemMap;
    static inline std::vector<int>& ListIdMap = RestaurantCatalogue::ListIdMap;
    // The restaurants whose map page was built in this run.
    static inline std::vector<int> MapLoaded;

    // What the map still has to show of the last level.
    static inline std::optional<LevelConfigure> lastLvPlay;
    static inline bool needPlayAddKeyAnim = false;
    static inline bool isRunFxAddKey = false;
    static inline bool playWinAnimation = false;

    static inline bool& isShowingGiftBox = RestaurantCatalogue::isShowingGiftBox;
    static inline bool isPlayFromEasyButton = false;
    static inline bool isShowAutoPopupLevel = false;
    static inline std::optional<LevelConfigure> cacheLevelRecommendTut;
    static inline int countShowUpgrade = 0;
    // The progress repair has run.
    static inline bool firstTimeOpen = false;
    // Kept for saves and tools; no rule reads it.
    static inline std::optional<LevelConfigure> levelAutoShowGiftBox;
    static inline const engine::FreshStart::Keep atLaunch{ListItemMap,
                                                          ListIdMap,
                                                          MapLoaded,
                                                          lastLvPlay,
                                                          needPlayAddKeyAnim,
                                                          isRunFxAddKey,
                                                          playWinAnimation,
                                                          isShowingGiftBox,
                                                          isPlayFromEasyButton,
                                                          isShowAutoPopupLevel,
                                                          cacheLevelRecommendTut,
                                                          countShowUpgrade,
                                                          firstTimeOpen,
                                                          levelAutoShowGiftBox};
};
