#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"
#include "shop/starter_packs/starterpack_type.h"

struct StarterPackItemCfg;

// When a restaurant offers a starter pack, and when losses bring a failure pack.
class StarterPackManager : public SingletonTiny<StarterPackManager> {
public:
    const StarterPackItemCfg* GetCurrentPackData(int resId, STARTERPACK_TYPE& currentPack);
    const StarterPackItemCfg* FindDataForStarterPack(int resId, STARTERPACK_TYPE type);
    std::string GetPopupName(STARTERPACK_TYPE currentPack);
    // When a pack's timer ends; the largest date while it is not set.
    DateTime GetCounDown(int resId);
    DateTime GetCountDownNewPack(int resId, STARTERPACK_TYPE type);
    void ResetStarterPack(int resId);
    // Marks the pack of that restaurant bought.
    void OnBuyStarterPack(int resId, STARTERPACK_TYPE type);
    void SetLastRestaurantPlayed(int resId);
    void IncreaseLevelPlayedCount(int resId);
    void IncreaseLevelFailCount(int resId);
    void ResetLevelPlayedCount(int resId);
    void ResetLevelWinCount(int resId);
    // True when a pack opened; only then does `onClose` follow.
    bool CheckShowFailurePack(const Action& onClose);
    void CountFail();
    void ResetCountFail();
    void ResetShowPackFail();
    void CheckPushNotification();
    void CheckPushStarterPackV2();

    static inline bool isShowPackFail = false;
};
