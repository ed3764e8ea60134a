/*
 * Shows the best score and upgrade marker for an endless level, then starts that level. Start
 * copies the chosen restaurant from EventControler into currentRest, which the title, score,
 * upgrade and map-start code read from then on. Play may first detour through an upgrade warning,
 * then splits on openByGameLose: a retry sets the level up again in place, while a start from the
 * map clears the popups and loads the restaurant. Both paths end in OpenBanner, whose callback
 * starts the level.
 */
#include "level/goal/level_goal_event_controller.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "engine/ui/terms.h"
#include "events/popups/event_popup_utils.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/events/event_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/boosters/info_boost_controll.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/description_icon.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "upgrades/rules/upgrade_utils.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(LevelGoalEventController, txtTitle, txtGoal, imgCoin, scoreRoot, conditionRect, redUpgradeNote,
                 Optional(lightUpgradeAnim), btnPlay, btnUpgrade, btnInforBoost);

void LevelGoalEventController::OnEnable() {
    Base::OnEnable();
    instance = this;
    // The lambda asks for the instance at the time of the call and holds no pointer to this
    // window, so it yields nullptr once the window is gone.
    DescriptionIcon::bubbleGroup = [] {
        const Ref<LevelGoalEventController> goals = Instance();
        return goals ? &goals->list_msg_condition : nullptr;
    };
}

void LevelGoalEventController::Start() {
    // Must come first: the title, the score and the red point below are all looked up by
    // currentRest.
    currentRest = EventControler::currentRestPlay;
    SetTitleName();
    btnPlay->onClick.Add(this, &LevelGoalEventController::OnClickBtnPlay);
    btnUpgrade->onClick.Add(this, &LevelGoalEventController::OnClickBtnUpgrade);
    btnInforBoost->onClick.Add(this, &LevelGoalEventController::OnClickBtnInforBoost);
    ShowBestScore();
    UpdateUpgradeRedPoint();
    // Buying an upgrade while this window is open can change the answer of HasNewItem, so the
    // marker is worked out again on both events.
    EventManager::onUpgradeItem.Add(this, &LevelGoalEventController::UpdateUpgradeRedPoint);
    EventManager::onUpgradeRedDot.Add(this, &LevelGoalEventController::UpdateUpgradeRedPoint);
}

void LevelGoalEventController::SetTitleName() {
    // The restaurant number picks the translation key: restaurant 3 gives REST_NAME_3.
    I18nExtension::SetTextI18n(txtTitle, Format("REST_NAME_{}", currentRest));
}

void LevelGoalEventController::ShowBestScore() {
    const int bestScore = APIEventManager::GetBestScore(currentRest);
    txtGoal->SetText(Terms::Number(bestScore));
    // Zero counts as no score yet: the score block goes, and the conditions move to x 0 to take
    // the freed space, keeping their height.
    if (bestScore == 0) {
        scoreRoot->SetActive(false);
        conditionRect->SetAnchoredPosition({0, conditionRect->AnchoredPosition().y});
    }
    // The icon arrives through a callback; when it comes back empty, the image keeps the sprite it
    // had.
    ResourceManager::LoadIconCoin(currentRest, Bind([this](Sprite coin) {
                                      if (coin) imgCoin->sprite = coin;
                                  }));
}

void LevelGoalEventController::UpdateUpgradeRedPoint() {
    const bool show = !TutorialMapView::showTutUpgrade && UpgradeUtils::HasNewItem(currentRest);
    redUpgradeNote->SetActive(show);
    if (lightUpgradeAnim) lightUpgradeAnim->SetActive(show);
}

void LevelGoalEventController::OnClickBtnUpgrade() {
    UIUtils::OpenUpgrade(currentRest);
}

void LevelGoalEventController::OnClickBtnInforBoost() {
    InfoBoostControll::Open("LEVEL_GOAL_ENDLESS");
}

void LevelGoalEventController::OnClickBtnPlay() {
    // A fully upgraded restaurant, or one whose warning key is already above zero, goes straight
    // in.
    if (GameUtils::IsFullUpgrade(currentRest) || APIEventManager::GetKeyRequireUpgrade(currentRest) > 0) {
        return OnLoadRestaurant();
    }
    // Set before the box opens, because its Yes button comes back through OnClickBtnPlay and
    // checks this key again. Without it, Yes would only bring up the same warning.
    APIEventManager::SetKeyRequireUpgrade(currentRest);
    OpenPopupWarningUpgrade();
}

void LevelGoalEventController::OpenPopupWarningUpgrade() {
    UIUtils::ShowMsgBox({.title = "event_tittle_upgrade_warning",
                         .message = "event_not_upgrade_full",
                         .yesText = "Event/btn_play",
                         .noText = "Upgrade/btn_upgrade",
                         .chooseYes = Bind(&LevelGoalEventController::OnClickBtnPlay),
                         .chooseNo = Bind(&LevelGoalEventController::OnClickBtnUpgrade),
                         .revertBtn = true});
}

void LevelGoalEventController::OnLoadRestaurant() {
    GameAnalyticManager::SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION::LEVEL_SCREEN);
    // These flags and the boosters are settled before the split, so a retry and a start from the
    // map enter the level in the same state.
    APIEventManager::isPlayEvent = true;
    EventPopupUtils::isPlayAnyEndlessLevel = true;
    CheckUsingBoost();
    if (openByGameLose) {
        Retry();
    } else {
        PlayFromMap();
    }
}

void LevelGoalEventController::Retry() {
    // An endless run begins at level 1, stage 0, unless the developer override names another
    // level.
    GameplayManager::CurrentLevel = DeveloperSeam::OverrideOr(CHEAT_TAG::CURRENT_LEVEL, 1);
    GameplayManager::SetStage(0);
    Gameplay::RestaurantUpgradeManager::Instance()->CheckAndUpgrade(GameplayManager::CurrentRestaurant);
    GameplayManager::Instance()->OnSetupLevel(true, false, true);
    OpenBanner();
    // The base close is called on purpose: this class's own OnClickBtnClose would see
    // openByGameLose and leave the level that was just set up.
    Base::OnClickBtnClose();
}

void LevelGoalEventController::PlayFromMap() {
    AudioManager::Instance()->StopAllMusic();
    PopupManager::Instance()->ClearAllPopWindows();
    UITopbarManager::Instance()->HideTopbarMap();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Click_Play);

    // Captures the restaurant by value and not the window, since the popups have been cleared and
    // the window may be gone when the sounds finish loading. OpenBanner is static for the same
    // need.
    const Action enter = [restaurant = currentRest] {
        const auto load = [restaurant](Action onFinish) {
            LoadRestaurantManager::Instance()->LoadGameplayEndless(restaurant, {}, onFinish);
        };
        EnterLevel(load, OpenBanner);
        AssetBundleLoader::Instance()->RemoveCacheMap(restaurant);
    };
    // A level can be played without its own sounds.
    AssetBundleLoader::Instance()->LoadAudioBundleGamePlay(currentRest, enter, enter);
}

void LevelGoalEventController::OpenBanner() {
    // The clock is read when the banner has left, so the seconds it spends on screen are not part
    // of the play time.
    PopupManager::Open(UIConstants::UIGoal, {}, [] {
        APIEventManager::timeStartPlay = static_cast<float>(Clock::RealTime());
        StartLevel();
    });
}

void LevelGoalEventController::OnClickBtnClose() {
    // After a lost game there is a level to leave; otherwise the player came from the event
    // window, which is opened again.
    if (openByGameLose) {
        Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Great();
    } else {
        PopupManager::Open(UIConstants::UIEvent);
    }
    Base::OnClickBtnClose();
}

void LevelGoalEventController::OnClickBtnOutSide() {
    // Unlike the close button, a tap outside does not reopen the event window when the player came
    // from the map.
    if (openByGameLose) Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Great();
    Base::OnClickBtnOutSide();
}
