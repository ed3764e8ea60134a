/*
 * Decides which offers, ads, upgrade suggestions and rating prompts the map shows by itself. The
 * steps read flags left by the last level or by an earlier window, together with saved counters
 * and remote or table settings. Most open one window, give it the next step to run on closing, and
 * then record the showing so that it is not repeated too soon. The no-ads logic is shared: the
 * chain reaches it through CanAutoPopupNoAds, and CheckAutoShowUINoads can also be called directly
 * after an ad, with any step to follow.
 */
#include "app/map/map_controller.h"

#include "app/map/map_context.h"
#include "app/map/world_map_ui_controller.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/upgrade_data.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "events/special/special_event_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/play/previous_gameplay_state.h"
#include "level/results/ui_game_win.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/no_ads/ui_no_ads.h"
#include "shop/starter_packs/starter_pack_controller.h"
#include "shop/starter_packs/starter_pack_failure.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "shop/starter_packs/starter_pack_v2_controller.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "shop/starter_packs/starterpack_type.h"
#include "shop/starter_packs/table_starter_pack_v2.h"
#include "shop/store/store_manager.h"
#include "shop/store/table_store_common.h"
#include "social/invites/invite_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"

using Gameplay::GameplayManager;
using MapContext::Restaurant;

namespace {

// The interstitial count at the last no-ads offer, and whether the offers have become rarer.
constexpr char kLastOfferKey[] = "Key_ShowNoAdCout";
// Phase 0 until an offer is recorded at or above the first phase's length, then 1.
// RecordNoAdsOffer makes that move and does not undo it.
constexpr char kPhaseKey[] = "Key_ShowNoAd";

// In phase 0 an offer needs more interstitials than were counted at the last one, and the last
// count must be below the phase's length. With a length of 3 and a last offer at 1, a count of 2
// earns an offer and a count of 1 does not. In phase 1 only the second threshold counts.
bool HasEarnedNoAdsOffer(int interstitials) {
    const TableStoreCommon& store = *GameConfigManager::Instance()->tableStoreCommon;
    const int atLastOffer = MapContext::CommonFlags().GetInt(kLastOfferKey);
    const int phase = MapContext::CommonFlags().GetInt(kPhaseKey);
    // Without an ad there is no offer, even if a threshold is set to 0.
    if (interstitials <= 0) return false;
    if (phase == 0) return atLastOffer < interstitials && atLastOffer < store.countForceAdShowNoad;
    return phase == 1 && interstitials >= store.countForceAdShowNoadAfter;
}

// The caller reads the count and passes it in, because the counter itself is reset at the end.
// With a first phase of 3, an offer at 2 leaves the phase at 0 and one at 3 moves it to 1.
void RecordNoAdsOffer(int interstitials) {
    GameAnalyticManager::TrackEvent(
        "CLICKSHOW_UINOADS", {{"show_type", "AUTOSHOW_UINOADS"}, {"show_name", "UINOADS"}, {"rest_id", Restaurant()}});
    DataManagerBase& flags = MapContext::CommonFlags();
    flags.SetInt("KeyCoutGameWin", 0);
    flags.SetInt(kLastOfferKey, interstitials);
    const int firstPhaseLength = GameConfigManager::Instance()->tableStoreCommon->countForceAdShowNoad;
    if (flags.GetInt(kPhaseKey) == 0 && interstitials >= firstPhaseLength) flags.SetInt(kPhaseKey, 1);
    IronSourceController::ResetInterstitialShowCountNoad();
}

bool HasJustLostHere() {
    using State = Gameplay::PREVIOUS_GAMEPLAY_STATE;
    // A loss is found by exclusion: an ending other than a win, a quit or _COUNT passes. A new
    // state added to the enum would therefore count as a loss until it is excluded here.
    const State ending = GameplayManager::PreviousGameplayState;
    return GameplayManager::LastPlayRestaurant == Restaurant() && ending != State::WON &&
           ending != State::QUIT_GAMEPLAY && ending != State::_COUNT &&
           !Vostrel::Utilities::IsTrue(GameplayManager::LastPlayModeIsEndless) &&
           !EventSP::SpecialEventManager::IsPlaySpecialEvent();
}

// Two ways lead to a suggestion once the common tests pass. CanAutoOpenWithLoseLogic is enough by
// itself; otherwise the restaurant's index must be below the configured limit and an upgrade must
// be possible. With a limit of 3, index 2 passes and index 3 does not.
bool ShouldSuggestUpgradeAfterLoss(int restId) {
    if (restId == 1 || !HasJustLostHere() || !MapContext::Settings().enable_show_upgrade_lose) return false;
    if (!UpgradeManager::IsUnlockUpgrade() || GameUtils::IsFullUpgrade(restId)) return false;
    if (UpgradeUtils::CanAutoOpenWithLoseLogic(restId)) return true;
    return APIItemMapSupport::GetIndexResById(restId) < MapContext::Settings().enable_show_upgrade_rest_order &&
           UpgradeUtils::CanMakeUpgrade(restId, UpgradeTab::Invalid, true);
}

}  // namespace

Action MapController::CanAutoPopupShowInterstitial(const Action& next) {
    return [next] {
        // Both are spent either way, so that the win of a last key does not spare a later one its ad.
        const bool won = std::exchange(UIGameWin::isWinLevel, false);
        const bool tookLastKey = won && std::exchange(UIGameWin::isLastKeyCollected, false);
        if (!won || tookLastKey) return next();
        // An offer that has just popped up takes the place of this ad, once: the flag is reset and
        // the chain goes on.
        if (DynamicOfferNonPurchaser::autoPopup) {
            DynamicOfferNonPurchaser::ResetAutoPopup();
            return next();
        }
        // An ad already watched spares the player one interstitial; the exchange clears the flag
        // so that the next win is treated normally.
        if (std::exchange(UIGameWin::isWatchedAdsAndNotShowInterAds, false)) return next();
        IronSourceController::Instance()->ShowInterstitial("GameWin", [next](bool) { next(); });
    };
}

Action MapController::CanAutoPopupNoAds(const Action& next) {
    return [next] {
        if (!GameUtils::InSceneGamePlay()) CheckAutoShowUINoads(next);
    };
}

// Calls next at once, or gives it to the offer to run on closing. An offer that is earned while it
// can't be shown stays due in autoOpenANoads, so a later call shows it even if the count no longer
// earns one.
void MapController::CheckAutoShowUINoads(const Action& next) {
    const int interstitials = IronSourceController::GetInterstitialShowCountNoad();
    if (HasEarnedNoAdsOffer(interstitials)) autoOpenANoads = true;
    if (!autoOpenANoads || !UINoAds::CanShowUINoAds()) return next();
    autoOpenANoads = false;
    if (const auto offer = MapContext::OpenThen(UIConstants::UINoAds, next).As<UINoAds>()) {
        offer->Init(POPUP_SHOW_TYPE::AUTO_POP);
    }
    RecordNoAdsOffer(interstitials);
}

// Offers the starter pack of the current restaurant, except in the first one. GetCurrentPackData
// also fills in the type, which selects the window to open.
Action MapController::CanAutoOpenStarterPack(const Action& next) {
    return [next] {
        const int restId = Restaurant();
        if (APIItemMapSupport::IsFirstRest(restId)) return next();
        StarterPackManager& packs = *StarterPackManager::Instance();
        STARTERPACK_TYPE type = STARTERPACK_TYPE::NONE;
        const StarterPackItemCfg* row = packs.GetCurrentPackData(restId, type);
        if (!row) return next();

        const Action onClosed = [next] {
            // The chain goes on before the HUD is refreshed. The HUD is looked up only then, as it
            // may no longer exist.
            next();
            if (const auto hud = WorldMapUIController::Instance()) hud->UpdateStarterPack();
        };
        const auto window = MapContext::OpenThen(packs.GetPopupName(type), onClosed).As<StarterPackController>();
        if (!window) return;
        window->Init(*row, POPUP_SHOW_TYPE::AUTO_POP, type);
        // Reached only when the window has opened, so a failed opening keeps the win and play
        // counts.
        packs.ResetLevelWinCount(restId);
        packs.ResetLevelPlayedCount(restId);
        MapContext::TutorialFlags().SetInt("tut_sttpack", 1);
    };
}

Action MapController::CanAutoPopupStarterPackv2(const Action& next) {
    return [next] {
        if (!StarterPackV2Manager::CanAutoPopup()) return next();
        if (const auto pack = MapContext::OpenThen(UIConstants::UIStarterPackV2, next).As<StarterPackV2Controller>()) {
            pack->Init(GameConfigManager::Instance()->tableStarterPackV2->data, POPUP_SHOW_TYPE::AUTO_POP);
        }
    };
}

Action MapController::CanAutoPopupStarterPackFailure(const Action& next) {
    return [next] {
        // If starterpackFailAb is 1, closing the pack sets isShowPackFail and the link passes over
        // from then on. With other values the pack may come up again.
        const Action onClosed = [next] {
            if (MapContext::Settings().starterpackFailAb == 1) StarterPackManager::isShowPackFail = true;
            next();
        };
        // When the check answers true, the step leaves the chain to onClosed; otherwise it goes on
        // here.
        if (StarterPackManager::isShowPackFail || !StarterPackManager::Instance()->CheckShowFailurePack(onClosed))
            next();
    };
}

Action MapController::CanAutoPopupInviteFriend(const Action& next) {
    return [next] {
        // Set when the failure pack was closed without a purchase. It is cleared only once the
        // invitation is opened, so it survives while invites are disabled.
        if (!StarterPackFailure::closeNotBuy || !InviteManager::IsEnable()) return next();
        MapContext::OpenThen(UIConstants::UIInviteFriend, next);
        StarterPackFailure::closeNotBuy = false;
    };
}

Action MapController::CanAutoPopupNewRewardIAP(const Action& next) {
    return [next] {
        DataManagerBase& store = *DataManager::GetDataModel().store;
        // The stored flag makes this a single showing across sessions, not just one per visit.
        if (!StoreManager::NeedShowSale() || store.GetInt("sh_new_iap_ui") != 0) return next();
        MapContext::OpenThen(UIConstants::UINewRewardIAP, next);
        store.SetInt("sh_new_iap_ui", 1);
        if (const auto hud = WorldMapUIController::Instance()) hud->ScrollToBtnIAPSale();
    };
}

Action MapController::CanAutoPopupUpgradeLoseLogic(const Action& next) {
    return Bind([this, next] {
        // At most one upgrade window per visit: the flag is set below, and SetAutoCallPopupUpgrade
        // can set it from outside. Starting the loss count again keeps old losses from bringing
        // the suggestion straight back.
        if (autoOpenUpgradeCalled || !ShouldSuggestUpgradeAfterLoss(Restaurant())) return next();
        Log::Info("CanAutoPopupUpgradeLoseLogic");
        UIUtils::OpenUpgrade(Restaurant(), next, UpgradeTab::Invalid, false, {}, POPUP_SHOW_TYPE::AUTO_POP);
        UpgradeUtils::ResetLoseCount(Restaurant());
        autoOpenUpgradeCalled = true;
    });
}

Action MapController::CanAutoPopupRate(const Action& next) {
    return [next] {
        if (MapContext::TutorialFlags().GetInt("tut_rate") == 0 &&
            MapContext::IsAtLevel(MapContext::Settings().lvl_rate)) {
            // It leads on to the second prompt, which runs the chain again.
            PopupManager::Open(UIConstants::UIRate);
            return GameAnalyticManager::TrackEvent("Auto_UIRate");
        }
        // When the first prompt is not due, the later one gets its chance, and next goes with it
        // so that the chain can continue.
        MapContext::AskForRatingIf(APIItemMapSupport::CanShowRatePopup3(), next);
    };
}
