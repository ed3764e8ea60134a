#pragma once

#include "data/config/upgrade_data.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// One delivery that a local notification will announce.
struct UpgradeTimerPush {
    int itemID = 0;
    int restID = 0;
    int timer = 0;  // Seconds until it arrives.
    std::string name_prefix;
    std::optional<UpgradeData> data;
};

// The delivery side of kitchen upgrades, across screens: what has arrived, collecting it into play, what arrives
// next, the delivery-free period, and the notifications of deliveries on their way.
class UpgradeManager {
public:
    // Keys of the common store.
    static constexpr const char* KeyTimeNoDelivery = "KeyTimeNoDelivery";
    static constexpr const char* KeyLoopCount = "KeyLoopCount";
    static constexpr const char* KeyTriggerCount = "KeyTriggerCount";
    static constexpr const char* KeySaveRestComplete = "KeySaveRestComplete";

    static bool IsUnlockUpgrade();
    static bool IsShowBtnUpgrade();

    // Raised when the player confirms a collected delivery, with a copy of its row.
    using OnDeliverClaim = Event<const UpgradeData&>;
    static inline OnDeliverClaim onDeliverClaim;
    static void RaiseOnDeliverClaim(const UpgradeData& data) { onDeliverClaim.Raise(data); }

    // The deliveries that have arrived and were not collected, in the order of the configuration.
    static std::vector<UpgradeData> GetListUnClaimItems(int restId);
    // Collects one: the level counts in play from the next level on, and so do the items linked to it.
    static void SetClaimedItem(int resId, const std::optional<UpgradeData>& data);
    // The running delivery that ends first, and its seconds left: 1 when there is none.
    static std::optional<UpgradeData> GetMinTimeDeliveringItems(int restId);
    static float GetMinTimeLeft(int restId);

    // Ends every running delivery, once the delivery-free pack is bought: of the leading run of unlocked restaurants,
    // or of one.
    static void ForceDeliveryAllRest();
    static void ForceDeliveryAllItem(int restId);
    // A local notification for each delivery on its way, the soonest first.
    static void CheckPushNoti();
    // An event restaurant's items follow the level about to be played.
    static void CheckAutoUpgradeItem(int restId, int currentLevel);

    // The delivery-free period runs: whatever is bought arrives at once. The period covers every restaurant.
    static bool HasNoDelivery(int idRest = -1);
    // Seconds left of it, 0 when it does not run.
    static int NoDeliverySecondsLeft();

    // Ends a running delivery for gems. False, and nothing is spent, when it has ended already or the gems are short.
    // The spend is reported under `detail`, the row's config name when empty.
    static bool FinishDeliveryWithGems(int restId, const UpgradeData& row, int price, const std::string& detail = {});
    // After a rewarded ad: cuts the time left, or ends the delivery when little is left. False when the stored time
    // cannot be read or the delivery is not running.
    static bool ShortenDeliveryByAd(int restId, const UpgradeData& row);

    // The lose screen's offers: the loop, the offers shown in it plus 1, and the restaurant that saw the last of them.
    static int LoopCount();
    static void SetLoopCount(int value);
    static int TriggerCount();
    static void SetTriggerCount(int value);
    static int IdResCompleteOffer();
    static void SetIdResCompleteOffer(int value);
    static bool IsCompleteOffer() { return TriggerCount() > 3; }

    // Left by the latest count of required upgrades: the price of all that are not bought, and of the last of them.
    static inline int totalGemRecomendCurrent = 0;
    static inline int totalCoinRecomendCurrent = 0;
    static inline int gemRecomendLast = 0;
    static inline int coinRecomendLast = 0;
    static inline const engine::FreshStart::Keep atLaunch{onDeliverClaim, totalGemRecomendCurrent,
                                                          totalCoinRecomendCurrent, gemRecomendLast, coinRecomendLast};
};
