/*
 * Builds links for effects after a win, hearts, shop offers, upgrade suggestions and the level
 * goal window. As elsewhere in the controller, checks are made when a link runs, and a link that
 * is not due calls next. Several of them end the run once they act, because the window or button
 * they use is not given next: regained hearts, the coin pack, the daily task alert and both level
 * goal links. Their place in the chain therefore matters. The results of the last played level,
 * kept in APIItemMapSupport and GameplayManager, are shared by the effect links.
 */
#include "app/map/map_controller.h"

#include "account/app_tracking_transparency_manager.h"
#include "app/guide/tutorial_map_manager.h"
#include "app/map/map_context.h"
#include "app/map/world_map_ui_controller.h"
#include "app/what_new/preview_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/level_configure.h"
#include "data/config/table_global.h"
#include "data/config/upgrade_data.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_manager_base.h"
#include "events/special/special_event_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/play/previous_gameplay_state.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "shop/coin_packs/coin_pack_controller.h"
#include "shop/coin_packs/coin_pack_manager.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/hearts/ui_buy_heart.h"
#include "shop/special_offers/special_offer_controller.h"
#include "shop/special_offers/special_offer_manager.h"
#include "shop/special_offers/table_special_offer.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_model.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "world_tour/tour/world_tour_manager.h"

using Gameplay::GameplayManager;
using MapContext::Restaurant;

namespace {

bool WasLastLevelWon() {
    return GameplayManager::PreviousGameplayState == Gameplay::PREVIOUS_GAMEPLAY_STATE::WON;
}

void GoOnWithoutEffects(const Action& next) {
    // The chain goes on before the marks are cleared, so links reached directly from this call can
    // still read the last played level. Swapping the order would hide it from them.
    next();
    APIItemMapSupport::lastLvPlay.reset();
    APIItemMapSupport::needPlayAddKeyAnim = false;
}

// Rules out the cases where a suggestion makes no sense before any upgrade is looked at: event and
// tour play, a switched-off or locked feature, a level lost or played elsewhere, and the first
// restaurant.
bool ShouldSuggestUpgradeAfterWin(int restId) {
    const TableGlobal& settings = MapContext::Settings();
    if (EventSP::SpecialEventManager::IsPlaySpecialEvent() || WorldTourManager::IsPlayWorldTour()) return false;
    if (!settings.enable_show_upgrade_win || !UpgradeManager::IsUnlockUpgrade()) return false;
    if (!WasLastLevelWon() || GameplayManager::LastPlayRestaurant != restId) return false;
    if (APIItemMapSupport::IsFirstRest(restId)) return false;
    // The limit is a position in the list, not an id, and is itself excluded: with a setting of 5,
    // positions up to 4 pass.
    if (APIItemMapSupport::GetIndexResById(restId) >= settings.enable_show_upgrade_rest_order) return false;

    const bool isAffordable = UpgradeUtils::CanMakeUpgrade(restId, UpgradeTab::Invalid, true);
    // There are two ways to qualify. With total_win_show_upgrade2 at 3, three wins are enough if
    // an upgrade passes the stricter check with true. Otherwise the win logic has to agree, and
    // the check with false is enough.
    if (isAffordable && UpgradeUtils::GetLevelWinCount(restId) >= settings.total_win_show_upgrade2) return true;
    return UpgradeUtils::CanAutoOpenWithWinLogic(restId) &&
           UpgradeUtils::CanMakeUpgrade(restId, UpgradeTab::Invalid, false);
}

}  // namespace

Action MapController::CanAutoPopupUIPreview(const Action& next) {
    return [next] { MapContext::OpenIf(PreviewManager::IsShowUIPreview(), UIConstants::UIPreview, next); };
}

Action MapController::CanAutoPopupIOSTracking(const Action& next) {
    return [next] {
        MapContext::OpenIf(AppTrackingTransparencyManager::CanAutoPopup(), UIConstants::UIAppTracking, next);
    };
}

// The effect needs a remembered level, a request for it and a win. If one is missing,
// GoOnWithoutEffects clears the leftovers so that they cannot set off the effect on a later visit.
// While it plays, touches are blocked, and UnblockAfter receives next.
Action MapController::CanRunFxAddKey(const Action& next) {
    return [next] {
        if (!APIItemMapSupport::lastLvPlay || !APIItemMapSupport::needPlayAddKeyAnim || !WasLastLevelWon()) {
            return GoOnWithoutEffects(next);
        }
        WorldMapUIController::Instance()->ShowPreventTouch();
        UISelectLevel::Instance()->RunEffectAddKey();
        MapContext::UnblockAfter(2, next);
    };
}

Action MapController::CanAutoAnimGameWinFx(const Action& next) {
    return [next] {
        // Reading the request also clears it, so one win cannot ask for its animation twice.
        const bool isDue = std::exchange(APIItemMapSupport::playWinAnimation, false);
        if (!isDue || !APIItemMapSupport::lastLvPlay || !WasLastLevelWon()) GoOnWithoutEffects(next);
    };
}

Action MapController::CanAutoPopupRegainHeart(const Action& next) {
    return Bind([this, next] {
        // Due only with no hearts left, no unlimited time running and the heart tutorial already
        // done. The field limits it to once per controller, so a player who closes the window is
        // not asked again by the same map.
        const bool isDue = HeartController::GetCurrentHeart() == 0 && !autoOpenRegainHeart &&
                           MapContext::TutorialFlags().GetInt("tut_lose_heart") == 1 &&
                           !HeartController::CheckHasTimeInfinity();
        if (!isDue) return next();
        autoOpenRegainHeart = true;
        if (const auto window = PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart)) {
            window->SetPopupShowType(POPUP_SHOW_TYPE::AUTO_POP);
            window->InitData();
        }
    });
}

Action MapController::CanAutoPopupSpecialOffer(const Action& next) {
    return [next] {
        // The offer's own rules decide whether it may pop up; if not, no event is tracked either.
        if (!SpecialOfferManager::CanAutoPopup()) return next();
        if (const auto offer = MapContext::OpenThen(UIConstants::UISpecialOffer, next).As<SpecialOfferController>()) {
            // This controller takes the show type as a plain int, hence the cast, which the heart
            // window does not need.
            offer->SetPopupShowType(static_cast<int>(POPUP_SHOW_TYPE::AUTO_POP));
        }
        const std::string& product = GameConfigManager::Instance()->tableSpecialOffer->product_id;
        GameAnalyticManager::TrackEvent(
            "IAP_POPUP_SHOW", {{"show_type", "AUTO_POP"}, {"show_name", "SPECIAL_OFFER"}, {"show_product", product}});
    };
}

Action MapController::CanAutoPopupUpgradeWinLogic(const Action& next) {
    return Bind([this, next] {
        Log::Info("CanAutoPopupUpgradeWinLogic");
        // The field is tested first, so after one suggestion the same controller skips all the
        // other checks and goes straight on.
        if (autoOpenUpgradeCalled || !ShouldSuggestUpgradeAfterWin(Restaurant())) return next();
        UIUtils::OpenUpgrade(Restaurant(), next, UpgradeTab::Invalid, false, {}, POPUP_SHOW_TYPE::AUTO_POP);
        // The wins start counting from zero again, so the next suggestion has to be earned by new
        // wins, even on a controller created later.
        UpgradeUtils::ResetWinCount(Restaurant());
        autoOpenUpgradeCalled = true;
        GameAnalyticManager::TrackEvent("UPGRADE_AUTO_POPUP_WIN", {{"location", "MAP"}});
    });
}

Action MapController::CanAutoPopupCoinPack(const Action& next) {
    return [next] {
        if (!CoinPackManager::IsEnable() || !CoinPackManager::CanAutoPopupCoinPack(Restaurant())) return next();
        // The pack's window ends the run: nothing follows when it closes.
        const auto pack = PopupManager::Open<CoinPackController>(UIConstants::UICoinPack);
        // If the window could not be opened, the chain goes on; otherwise a failed opening would
        // end the run with nothing on screen.
        if (!pack) return next();
        pack->Setup(Restaurant());
    };
}

Action MapController::CheckHasTutUpgradeMachine(const Action& next) {
    return [next] {
        constexpr char kKey[] = "upgr_reminder_machine";
        constexpr int kMachineId = 8;
        const std::shared_ptr<TutorialModel> reminder = TutorialMapManager::Instance()->GetTutDataByKey(kKey);
        // The reminder may be missing from the tutorial data, so it is tested before its fields
        // are read. It is due only at the exact level it names, and only while its machine has not
        // been upgraded.
        const bool isDue = reminder && MapContext::TutorialFlags().GetInt(kKey) != 1 &&
                           MapContext::IsAtLevel(LevelConfigure(reminder->res_id, reminder->level_show, 1)) &&
                           !UpgradeUtils::IsUpgradedThisItem(reminder->res_id, kMachineId);
        if (!isDue) return next();
        // The stored action is emptied as it is taken out, so next can be started from here at
        // most once. The lambda has to be mutable for that.
        UIUtils::OpenUpgrade(1, [once = next]() mutable { std::exchange(once, nullptr)(); }, UpgradeTab::Machine);
        TutorialMapManager::Instance()->SetDataAndActiveTut(reminder);
    };
}

Action MapController::CanAutoPopupUpgrade(const Action& next) {
    return [next] {
        if (!APIItemMapSupport::CheckShowPopupUpgrade()) return next();
        UIUtils::OpenUpgrade(Restaurant(), next);
        // Counted only when the popup has really been requested, so skipped runs do not use up its
        // showings.
        APIItemMapSupport::CountShowUpgradePopup();
    };
}

Action MapController::CanAutoPopupLevelGoal(const Action& next) {
    return [next] {
        // When the window is not wanted, or the restaurant does not allow replays, the mark left
        // by the easy button is dropped, so it cannot affect a later level.
        if (!APIItemMapSupport::isShowAutoPopupLevel || APILevelSupport::DisableReplayRest(Restaurant())) {
            APIItemMapSupport::ResetPlayFromEasyButton();
            return next();
        }
        // The request is cleared before the button is pressed, so coming back to the map does not
        // open the same window again. Next is not called after the press.
        APIItemMapSupport::ResetCacheAutoLevel();
        UISelectLevel::Instance()->OnClickBtnNextLevel();
    };
}

// Ignores the action it is given and presses the button without any check. Links placed after it
// are never reached through it, so it belongs at the end of a chain.
Action MapController::CanAutoPopupLevelGoalByChangeMap(const Action&) {
    return [] { UISelectLevel::Instance()->OnClickBtnNextLevel(); };
}

Action MapController::CanAutoAlertDailyTask(const Action& next) {
    return [next] {
        if (!DailyTaskManager::IsShowAlertPopup()) return next();
        // The alert is opened without next, so links that must run on the same visit have to come
        // before this one.
        PopupManager::Open(UIConstants::UIAlertDailyTask);
    };
}

Action MapController::CanAutoPopupRate2(const Action& next) {
    return [next] { MapContext::AskForRatingIf(APIItemMapSupport::CanShowRatePopup2(), next); };
}

// Has no condition of its own: the window opens each time the link runs, so whoever adds it to a
// chain must decide whether it is due.
Action MapController::CanAutoPopHappiness(const Action& next) {
    return [next] { MapContext::OpenThen(UIConstants::UIHappiness, next); };
}

const Action& MapController::CheckAllIAPPopups() {
    // Built on first use and kept. It only builds the flavor pack's link, without a step after it, and never runs it.
    static const Action step = [] { FlavorPackManager::CanAutoPopup({}); };
    // Returning a reference is sound because the static action lives until the program ends. It
    // captures nothing, so it does not depend on a controller that may be gone.
    return step;
}
