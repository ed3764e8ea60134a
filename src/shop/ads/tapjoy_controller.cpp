/*
 * Connects to the offer wall, shows its content and turns the credits it reports into gems.
 * Reports pass through AddCredits into a saved counter, where they stay until the action built by
 * PayOut runs, saves the gems and empties it. DoInit has to come first, because ShowOfferWall does
 * nothing but log until the connection sets hasPlacement. Content is requested on connecting, on
 * showing and on closing, so that the next one can load early. The IronSource class has its own
 * readiness check but uses the same counter, switches and pay-out.
 */
#include "shop/ads/tapjoy_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "platform/offer_wall.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

constexpr char kCreditKey[] = "ofw_credit";
constexpr float kReadyIndicatorSeconds = 5;
constexpr float kWaitIndicatorSeconds = 4;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

platform::OfferWall& Wall() {
    return platform::OfferWall::Get();
}

// Credits come from outside: only a whole number from 1 to the cap counts, and the counter stops at the cap.
bool AddCredits(int64_t credits) {
    if (credits < 1 || credits > TapjoyController::kMaxCredits) {
        Log::Warning(Format("Offer wall credits refused: {}", credits));
        return false;
    }
    // A negative stored value counts as zero, and the 64-bit sum cannot overflow. With 99990 held,
    // a report of 50 gives 100040, which is stored as 100000, and the call still returns true.
    const int64_t held = std::max(0, Common().GetInt(kCreditKey, 0));
    Common().SetInt(kCreditKey, static_cast<int>(std::min<int64_t>(held + credits, TapjoyController::kMaxCredits)));
    return true;
}

// Builds a step and pays nothing yet: the counter is read when the returned action runs. With no
// credits it goes straight to nextAction; otherwise nextAction becomes the box's claim callback,
// so the chain waits for the player.
Action PayOut(const Action& nextAction) {
    return [nextAction] {
        const int credits = Common().GetInt(kCreditKey, 0);
        if (credits < 1) return nextAction();
        GameRewards rewards;
        rewards.config.push_back({.type = REWARD_TYPE::GEM, .quantity = credits});
        // The gems and the emptied counter are stored in one frame; the box only shows them.
        const Json analytics = {{"change_type", "ADS_OFFER_WALL_REWARD"}};
        Common().SetInt(kCreditKey, 0);
        GameUtils::SaveGameRewards(rewards, false, analytics, CURRENCY_CHANGE_TYPE::EARNED);
        const Ref<GameRewardController> box =
            UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From({}, 0.5f),
                                    .gameReward = rewards,
                                    .onClaimCb = nextAction,
                                    .addImmediately = false,
                                    .analyticDatas = analytics});
        if (box && box->txtTitle) I18nExtension::SetTextI18n(box->txtTitle, "offerwall_giftbox_title");
    };
}

}  // namespace

COMPONENT_FIELDS(TapjoyController);

Ref<TapjoyController> TapjoyController::Instance() {
    return Base::IsInstanced() ? Base::Instance() : Node::Create("TapjoyController")->AddComponent<TapjoyController>();
}

void TapjoyController::DoInit() {
    Wall().Connect(Global().tapjoy_android_sdk_key,
                   {
                       .onConnected = Bind([this] {
                           hasPlacement = true;
                           Wall().RequestContent(PLACEMENT);
                           Wall().RequestBalance();
                       }),
                       .onEarned = Bind([](std::string_view, int amount) {
                           if (amount > 0) AddUnClaimCredit(amount);
                       }),
                       .onContentShown = Bind(&TapjoyController::OnContentShown),
                       .onContentDismissed = Bind(&TapjoyController::OnContentDismissed),
                   });
}

void TapjoyController::OnDestroy() {
    // The handlers given in DoInit are bound to this component, so empty ones are passed in their
    // place before the base teardown.
    Wall().Connect({}, {});
    Base::OnDestroy();
}

void TapjoyController::OnContentShown() {
    UIUtils::HideLoadIndicator();
    Wall().RequestContent(PLACEMENT);
}

void TapjoyController::OnContentDismissed() {
    // The callback is moved out before it runs, so one that sets a new callback through
    // SetOfferWallCallBack keeps the new one for the next close.
    std::exchange(onOfferWallOnClosedEvent, {})();
    Wall().RequestBalance();
    Wall().RequestContent(PLACEMENT);
}

void TapjoyController::ShowOfferWall() {
    if (!hasPlacement) {
        Log::Error("[TapjoyController] ShowOfferWall offerwallPlacement NULL");
        return;
    }
    if (IsOfferWallAvailable()) {
        UIUtils::ShowLoadIndicator(kReadyIndicatorSeconds, {}, {}, {}, true);
        Wall().ShowContent(PLACEMENT);
        return;
    }
    // Content that is not ready is requested, and the callback given to the indicator looks once
    // more; if it is still not ready, nothing is shown.
    Wall().RequestContent(PLACEMENT);
    UIUtils::ShowLoadIndicator(kWaitIndicatorSeconds, Bind([this] {
                                   if (IsOfferWallAvailable()) Wall().ShowContent(PLACEMENT);
                               }),
                               {}, {}, true, {}, true);
}

bool TapjoyController::IsOfferWallAvailable() const {
    return hasPlacement && Wall().IsContentReady(PLACEMENT);
}

bool TapjoyController::IsUnLock() {
    return GameUtils::IsFeatureUnlocked(Global().unlockAdsOfferWall);
}

bool TapjoyController::IsEnable() {
    return Global().enable_offer_wall_ads == 1;
}

bool TapjoyController::IsUnLockAndAvailable() {
    // Instance comes last because it may create the node, which a locked or disabled wall does not
    // need.
    return IsUnLock() && IsEnable() && Instance()->IsOfferWallAvailable();
}

bool TapjoyController::AddUnClaimCredit(int64_t credits) {
    return AddCredits(credits);
}

int TapjoyController::GetUnClaimCredit() {
    return Common().GetInt(kCreditKey, 0);
}

void TapjoyController::ResetUnClaimCredit() {
    Common().SetInt(kCreditKey, 0);
}

Action TapjoyController::CanAutoPopup(const Action& nextAction) {
    return PayOut(nextAction);
}

bool IronSourceOfferWallManager::IsUnLock() {
    return TapjoyController::IsUnLock();
}

bool IronSourceOfferWallManager::IsEnable() {
    return TapjoyController::IsEnable();
}

bool IronSourceOfferWallManager::IsUnLockAndAvailable() {
    return IsUnLock() && IsEnable() && IronSourceController::Instance()->IsOfferwallAvailable();
}

bool IronSourceOfferWallManager::AddUnClaimCredit(int64_t credits) {
    return AddCredits(credits);
}

int IronSourceOfferWallManager::GetUnClaimCredit() {
    return TapjoyController::GetUnClaimCredit();
}

void IronSourceOfferWallManager::ResetUnClaimCredit() {
    TapjoyController::ResetUnClaimCredit();
}

Action IronSourceOfferWallManager::CanAutoPopup(const Action& nextAction) {
    // Both walls' credits are in the one counter, so whichever pay-out action runs first takes
    // them all, and a later one finds nothing and moves on.
    return PayOut(nextAction);
}
