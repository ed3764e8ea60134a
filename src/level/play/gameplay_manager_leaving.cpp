/*
 * Takes the player out of a level and back to the map, after a choice in the pause or lost-heart
 * popup, an escape command or a data sync. OnQuitGameplay stops the customers, music, tutorial and
 * motions, then opens a loading screen for the map and hands it FinishLeaving as a callback.
 * Meanwhile HideLevelOnMapArrival listens for the loaded scene, so the level's root is switched
 * off as soon as the map arrives, and FinishLeaving does the remaining work on the restaurant and
 * the endless flags.
 */
#include "events/weekly/api_event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/popups/gameplay_popup_base_controller.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/game_hub_view.h"
#include "ui/popups/popup_manager.h"

namespace Gameplay {
namespace {

// Runs when the loading screen has covered the change to the map.
void FinishLeaving(bool unloadRestaurant) {
    if (unloadRestaurant) LoadRestaurantManager::Instance()->CheckAndUnloadPreviousRest(true);
    GameplayHierachyManager::Instance()->SetIsActive(false);
    // Must be read before IsEndless is cleared just below; the other way round, FALSE would be
    // stored even after an endless level.
    GameplayManager::LastPlayModeIsEndless =
        GameplayManager::IsEndless ? Vostrel::BOOL_EXTRA::TRUE : Vostrel::BOOL_EXTRA::FALSE;
    GameplayManager::IsEndless = false;
}

void AbandonTutorial() {
    GameplayManager::UI()->SetIsActiveInteractions(true);
    TutorialManager::Abandon();
}

}  // namespace

void GameplayManager::OnPausePopupButtonPressed_Back() {
    // An ordinary level first warns of the lost heart, and OpenOrQueue closes an open pause popup
    // before that warning shows. Endless play has no such warning here and breaks straight away.
    if (!IsEndless) return OnActivePopup(GAMEPLAY_POPUP_TYPE::LOST_HEART, false);
    if (!APIManager::IsLevelDebugMode()) APIEventManager::SetUpUIBackMap();
    BreakEndless(PREVIOUS_GAMEPLAY_STATE::QUIT_GAMEPLAY);
}

void GameplayManager::OnPausePopupButtonPressed_Resume(bool useBoost_MoneyMaker, bool useBoost_Teflon,
                                                       bool useBoost_FlashFry, bool useBoost_Combo,
                                                       bool useBoost_HappyHand, bool useInGamePlayPopup) {
    // A boost picked in the popup starts only while its flag is unset, so one that is already
    // running is not started a second time.
    if (useBoost_Teflon && !IsUsingBoost_Teflon) ActivateTeflon();
    if (useBoost_MoneyMaker && !IsUsingBoost_MoneyMaker) ActivateMoneyMaker();
    if (useBoost_FlashFry && !IsUsingBoost_FlashFry) ActivateFlashFry();
    if (useBoost_Combo && !IsUsingBoost_Combo) ActivateCombo(useInGamePlayPopup);
    if (useBoost_HappyHand && !IsUsingBoost_HelpingHand_AutoServe) ActivateHappyHand(useInGamePlayPopup);
    APIManager::Instance()->IsActiveBackgroudMusic(true, true);
    PauseAllMotions(false, false);
}

void GameplayManager::OnLostHeartPopupButtonPressed_OK() {
    APIManager::Instance()->OnLostHeartPopupButtonPressed_OK();
    OnBreak(false);
    GameHubView::SendAPIUserQuitGame(
        CurrentRestaurant, GameAnalyticManager::GetLevelFormat(CurrentRestaurant, CurrentClass, CurrentLevel));
}

void GameplayManager::OnQuitGameplay(bool stopMotions, bool shutdownCustomers, bool forceUnloadRest, bool showAnim) {
    if (shutdownCustomers) CustomersManager::Instance()->OnShutdown();
    CustomersManager::Instance()->KillTweenerDelayFirstCus();
    ResetStatusVariables(false);
    APIManager::Instance()->StopBackgroudMusic();
    TutorialManager::OnQuitGameplay();
    if (stopMotions) PauseAllMotions(true, false);
    UI()->OnQuitGameplay();
    // Removing first keeps a single subscription if this runs again before the map has loaded.
    Scenes::Loaded().Remove(this, &GameplayManager::HideLevelOnMapArrival);
    Scenes::Loaded().Add(this, &GameplayManager::HideLevelOnMapArrival);
    const Action finish = [forceUnloadRest] { FinishLeaving(forceUnloadRest); };
    if (showAnim) {
        PopupManager::Instance()->CreateLoadingScene1(SceneName::SCENE_MAP, finish);
    } else {
        PopupManager::Instance()->CreateLoadingScene2(SceneName::SCENE_MAP, finish);
    }
}

// The second loading screen fades out over the map, and the level's root is drawn above the map's canvases: hide it
// as soon as the map is there rather than when the fade is over.
void GameplayManager::HideLevelOnMapArrival(const std::string& scene) {
    // Another scene may load first. The subscription stays until the map itself arrives and is
    // then dropped, so that later visits to the map do not come here.
    if (scene != SceneName::SCENE_MAP) return;
    Scenes::Loaded().Remove(this, &GameplayManager::HideLevelOnMapArrival);
    GameplayHierachyManager::Instance()->SetIsActive(false);
}

void GameplayManager::OnPressedEscape(const std::string& code) {
    const Ref<GameplayPopupBaseController> popup = GameplayPopupBaseController::Instance();
    if (code == "pause" || code == "resume") {
        // With a popup open both commands are ignored; a resume would otherwise set the level
        // moving underneath it.
        if (LevelStarted && !popup) PauseAllMotions(false, code == "pause");
    } else if (popup) {
        popup->OnCloseImmediately(Bind([this] { OnBreak(false); }));
    }
}

void GameplayManager::OnShowSyncPopup() {
    if (ZanforUtilities::IsInGameplay() && !TutorialManager::HasTutorial()) OnPressedEscape("pause");
}

void GameplayManager::OnSync(bool local, bool loadtoSceneMap) {
    if (local && !loadtoSceneMap) {
        // The same two conditions as in OnShowSyncPopup, so a resume is sent just where that
        // method would have sent a pause.
        if (ZanforUtilities::IsInGameplay() && !TutorialManager::HasTutorial()) OnPressedEscape("resume");
        return;
    }
    TutorialManager::OnInit(true);
    if (!ZanforUtilities::IsInGameplay()) return LoadRestaurantManager::Instance()->CheckAndUnloadPreviousRest(true);
    // Asked after OnInit, so the answer reflects the tutorial state that call has set up.
    if (TutorialManager::HasTutorial()) AbandonTutorial();
    const auto leave = Bind([this] { OnBreak(false, false, true); });
    // An open popup has to close first and then runs the same exit as its callback; with none open
    // the exit runs at once.
    if (!IsShowingGameplayPopup()) return leave();
    GameplayPopupBaseController::Instance()->OnCloseImmediately(leave);
}

}  // namespace Gameplay
