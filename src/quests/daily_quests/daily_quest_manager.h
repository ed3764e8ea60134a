#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

enum class BOOST_TYPE;
enum class DailyQuestAction;
struct DailyQuestData;

// Hands out the day's quests and counts their progress.
class DailyQuestManager : public SingletonPersistent<DailyQuestManager> {
    COMPONENT(DailyQuestManager, SingletonPersistent<DailyQuestManager>);

    static bool IsUnLock();
    void DoInit();
    // The first quest that is done and not claimed, or null.
    static const DailyQuestData* GetUnClaimTask();
    // Starts over after the save was replaced.
    void ResetInit();

    static void OnGameWinEvent();
    static void OnGameLoseEvent();
    static void TrackAddTopping(int count);
    static void TrackAddToppingInRest(int restId, int count);
    static void TrackServeCustomer(int count);
    static void TrackServeCustomersInRest(int restId, int count);
    static void TrackEarnCoins(int coins);
    static void TrackEarnCoinInRest(int restId, int coins);
    static void TrackEarnStars();
    static void TrackEarnStarsInRest(int restId);
    static void TrackReachXStarLevel(int restId, int level, int tier);
    static void TrackReachXStarLevelNew(int restId, int level, int tier);
    static void TrackCollectKeys();
    static void TrackUpgrade(int restId, int itemId, int level);
    static void TrackUpgradeFull(int restId);
    static void TrackGetKeyForXLevel(int restId, int level);
    static void TrackMakeCombo5(int count);
    static void TrackUseBooster();
    static void TrackUseBoosterType(BOOST_TYPE type);
    static void TrackPurchaseBoosterPack();
    static void TrackSpendGem(int gems);
    static void TrackWatchAd();
    static void TrackByAction(DailyQuestAction action);
    static void TrackConnectFacebook();
    static void TrackRequestHeart();
    static void TrackRequestCoin();
    static void TrackSendHeart();
    static void TrackSendCoin();
};
