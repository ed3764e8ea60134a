#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"
#include "shop/starter_packs/starterpack_type.h"

struct StarterPackItemCfg;
struct StarterPackFailModel;
enum class POPUP_SHOW_TYPE;
enum class BOOST_TYPE;

// When a restaurant offers a starter pack, and when losses bring a failure pack. Shows nothing itself: the map's
// chain, the map button and the gem-shortage road ask it. Its marks live in the save's starter-pack category.
class StarterPackManager : public SingletonTiny<StarterPackManager> {
public:
    // --- The welcome, super and mega packs, or the one pack of the A/B logic ---

    static std::string GetSaveKeySuffix();
    static bool IsABTesting();
    static bool IsBuyStarterPack(int resId);
    static bool IsBoughtPackNew(int resId, STARTERPACK_TYPE type);
    // When a pack's timer ends: the largest date while it is not set, the smallest when it does not parse.
    DateTime GetCounDown(int resId);
    static void SetCountDown(int resId, int seconds);
    DateTime GetCountDownNewPack(int resId, STARTERPACK_TYPE type);
    static void SetCountDownNewPack(int resId, STARTERPACK_TYPE type, int seconds);
    // The stored end of the current pack, empty while it has not started.
    static std::string GetTimerText(int resId, STARTERPACK_TYPE type);
    static STARTERPACK_TYPE GetNextPackType(int resId);
    static bool IsAvailable(int resId, STARTERPACK_TYPE& type);
    // The row to pop now; its first show starts its timer.
    const StarterPackItemCfg* GetCurrentPackData(int resId, STARTERPACK_TYPE& currentPack);
    static const StarterPackItemCfg* GetPackABTestingLogic(int resId);
    static const StarterPackItemCfg* GetCurrentPackNewLogicData(int resId, STARTERPACK_TYPE& currentPack);
    const StarterPackItemCfg* FindDataForStarterPack(int resId, STARTERPACK_TYPE type);
    std::string GetPopupName(STARTERPACK_TYPE currentPack);
    // Marks the pack of that restaurant bought.
    void OnBuyStarterPack(int resId, STARTERPACK_TYPE type);
    static void SetBuyStarterPack(int resId);
    static void SetBuyStarterPackNew(int resId, STARTERPACK_TYPE type);
    static bool IsShowStarterPackAB(int resId, int level);
    static void SetShowStarterPackAB(int resId, int level);
    void SetLastRestaurantPlayed(int resId);
    void IncreaseLevelPlayedCount(int resId);
    void ResetLevelPlayedCount(int resId);
    void ResetLevelWinCount(int resId);
    void ResetStarterPack(int resId);
    void CheckPushNotification();
    void CheckPushStarterPackV2();

    // --- The failure packs ---

    // True when a pack opened; only then does `onClose` follow.
    bool CheckShowFailurePack(const Action& onClose);
    // -1, or the number of the restaurant failure pack's next show.
    static int CanAutoPopFailure(int resId);
    void IncreaseLevelFailCount(int resId);
    static int GetLeveFailCount(int resId);
    static int GetStarterPackFailureCount(int resId);
    static void UpdateStarterPackFailureCount(int resId);
    static void ShowPackFailByModel(const StarterPackFailModel& row, const Action& onClose, POPUP_SHOW_TYPE showType);
    // -1 while the booster is locked, else the count owned.
    static int GetNumBoost(BOOST_TYPE type);
    static void SetKeyBuyFailPackNew(const StarterPackFailModel& row);
    static void ResetCountTimeActive();
    // The active booster failure pack and when it ends; none when no pack is active.
    static const StarterPackFailModel* GetActiveFailPack(DateTime& endTime);
    void CountFail();
    void ResetCountFail();
    void ResetShowPackFail();

    static inline int LastRestaurantPlayed = 0;
    static inline bool isShowPackFail = false;
    static inline const engine::FreshStart::Keep atLaunch{LastRestaurantPlayed, isShowPackFail};
};
