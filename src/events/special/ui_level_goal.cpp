/*
 * Shows the goal of one special event level and starts it, either from the map or again after a
 * loss. SetData fills the window from the level's row, and SetOpenByGameLose switches Play over to
 * Retry. From the map, Play notes the map's restaurant, loads the level's sounds and then enters
 * the level through PlayFromMap. A retry loads no restaurant: it needs a heart, closes the window
 * and sets the running kitchen up again.
 */
#include "events/special/ui_level_goal.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/resource_manager.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/boosters/info_boost_controll.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "progression/rules/api_level_support.h"
#include "shop/hearts/ui_buy_heart.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_constants.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "upgrades/rules/upgrade_manager.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(EventSP::UILevelGoal, btnNoteBoost, btnPlay, customerTypeRoot, timerTypeRoot, goalRect, conditionRect,
                 txtCustomerCount, txtTimerCount, imgCoin, imgRushHour, imgLike, imgDish, Optional(imgCustomer),
                 imgNoTrash, imgNoCusLeave, imgNoBurnt, imgCoinIcon, txtCoinGoal, txtRushHourGoal, txtLike, txtDish,
                 Optional(txtCustomer), txtTitle);

namespace EventSP {

namespace {

// Retry falls back on this when the player has no heart left; the goal window stays open beneath
// the offer.
void OfferHearts() {
    if (const auto offer = PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart)) {
        offer->SetPopupShowType(POPUP_SHOW_TYPE::CLICK_OPEN);
        offer->InitData();
    }
}

}  // namespace

void UILevelGoal::Start() {
    btnPlay->onClick.Add(this, &UILevelGoal::OnClickBtnPlay);
    btnNoteBoost->onClick.Add(this, &UILevelGoal::OnClickBtnNoteBoost);
}

void UILevelGoal::SetData(const Gameplay::GameplayDataRow& row, int levelIdx) {
    level = levelIdx;
    eventData = SpecialEventManager::eventData();
    const int restaurant = eventData ? eventData->rest_id : row.rest_id;
    const std::string target = std::to_string(row.winScore);
    // One target serves all the goal types, so it goes into each label, and the icons chosen below
    // decide which one is seen.
    for (const Ref<Text>& label : {txtCoinGoal, txtRushHourGoal, txtLike, txtDish, txtCustomer}) {
        if (label) label->SetText(target);
    }

    const int finish = row.isFinish;
    const bool coin = GameUtils::IsLevelCoin(finish), dish = GameUtils::IsLevelDish(finish);
    const bool like = GameUtils::IsLevelLike(finish), customer = GameUtils::IsLevelCustomer(finish);
    imgCoin->SetActive(coin);
    imgDish->SetActive(dish);
    imgLike->SetActive(like);
    if (imgCustomer) imgCustomer->SetActive(customer);
    // Rush hour has no test of its own: it is whatever is none of the other four goals.
    imgRushHour->SetActive(!coin && !dish && !like && !customer);
    imgNoBurnt->SetActive(GameUtils::IsLevelNoBurnt(finish));
    imgNoCusLeave->SetActive(GameUtils::IsLevelNoCustomerLeave(finish));
    imgNoTrash->SetActive(GameUtils::IsLevelNoTrash(finish));

    // A level is bound either by customers or by time. A timeLevel of 0 shows the customer count,
    // and 90 shows "90s".
    const bool counted = row.timeLevel < 1;
    customerTypeRoot->SetActive(counted);
    timerTypeRoot->SetActive(!counted);
    if (counted) {
        // A row without a customer count of its own leaves it to the level's data, looked up by
        // restaurant, level and tier.
        const int customers =
            row.numCus > 0 ? row.numCus
                           : Gameplay::GameplayDataManager::Instance()->GetCustomerNumber(restaurant, levelIdx, tier);
        txtCustomerCount->SetText(std::to_string(customers));
    } else {
        txtTimerCount->SetText(std::to_string(row.timeLevel) + "s");
    }
    LayOutConditions();
    if (coin) {
        // The icon arrives through a callback, and a null one leaves the picture already in place.
        ResourceManager::LoadIconCoin(restaurant, Bind([this](Sprite icon) {
                                          if (icon) imgCoinIcon->sprite = icon;
                                      }));
    }
    I18nExtension::SetTextI18n(txtTitle, "GamePlay/level_special", {{"LEVEL", levelIdx}});
}

// Moves the goal left to make room for the condition icons: none leaves it at 0, two put it at
// -122. It counts the icons' active flags, so it must run after SetData has set them. The
// conditions themselves move just when all three show.
void UILevelGoal::LayOutConditions() {
    int shown = 0;
    for (const Ref<Node>& icon : {imgNoBurnt, imgNoCusLeave, imgNoTrash}) shown += icon->IsActiveSelf() ? 1 : 0;
    const float goalX = shown == 3 ? -140 : shown == 2 ? -122 : shown == 1 ? -85 : 0;
    goalRect->SetAnchoredPosition({goalX, goalRect->AnchoredPosition().y});
    if (shown == 3) conditionRect->SetAnchoredPosition({145, conditionRect->AnchoredPosition().y});
}

void UILevelGoal::SetOpenByGameLose(Action onClose) {
    openByGameLose = true;
    closeCallBack = std::move(onClose);
}

void UILevelGoal::OnClickBtnPlay() {
    if (openByGameLose) return Retry();
    // The flag is set on the first accepted press and not cleared here, so a second tap during the
    // load cannot start the level twice.
    if (isReadBundleSound || !eventData) return;
    SpecialEventManager::CachePlaySpecialEvent();
    isReadBundleSound = true;
    AudioManager::Instance()->StopAllMusic();
    AudioManager::Instance()->PlaySoundBtn();
    const int restaurant = eventData->rest_id;
    UpgradeManager::CheckAutoUpgradeItem(restaurant, level);
    // Like the cache above, this has to read CurrentRestaurant before the load begins.
    GameplayManager::LastPlayRestaurant = GameplayManager::CurrentRestaurant;
    GameAnalyticManager::TrackingEventPlayBirthday();

    const Action enter = Bind([this] { PlayFromMap(); });
    // Without its sounds the level does not start and this Play stays spent. No level is in play then: a normal
    // level played from the map meanwhile must not be booked as the event's.
    const Action failed = [] { SpecialEventManager::ResetCacheSpecialEvent(); };
    AssetBundleLoader::Instance()->LoadAudioBundleGamePlay(restaurant, enter, failed);
}

void UILevelGoal::PlayFromMap() {
    // The boosters are read from this window's toggles, so this comes before the windows are
    // cleared.
    CheckUsingBoost();
    UITopbarManager::Instance()->HideTopbarMap();
    PopupManager::Instance()->ClearAllPopWindows();
    const int restaurant = eventData->rest_id;
    // The loader captures plain numbers instead of the window, which may be gone by the time it
    // runs.
    const int played = level, stage = tier;
    const auto load = [restaurant, played, stage](Action onFinish) {
        LoadRestaurantManager::Instance()->LoadGameplay(restaurant, played, stage, [](float) {}, onFinish, true);
    };
    EnterLevel(load, [] { AssetBundleLoader::Instance()->ReleaseCachedBundle(); });
}

void UILevelGoal::Retry() {
    GameAnalyticManager::SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION::RETRY_SCREEN);
    HeartController::IsHasHeartOrInfinityHeart(
        Bind([this] {
            if (const auto kitchen = Gameplay::RestaurantController::Instance()) {
                kitchen->UpdateTimescalesDurationsFrom_BoostTime(true);
            }
            Gameplay::RestaurantUpgradeManager::Instance()->CheckAndUpgrade(GameplayManager::CurrentRestaurant);
            // Calls the base's close and not this class's own, which would also run closeCallBack,
            // the action meant for a player who gives up the retry.
            Base::OnClickBtnClose();
            AudioManager::Instance()->StopMusicSingle(TypeAudio::Game_Lose);
            CheckUsingBoost();
            // The delayed step captures nothing, so it does not depend on the window just closed.
            // The level is set up first, then its goal popup opens, and play starts when that
            // popup closes.
            UIUtils::DelayCall(0.1f, [] {
                GameplayManager::Instance()->OnSetupLevel(true, false, true);
                PopupManager::Open(UIConstants::UIGoal, {}, [] { StartLevel(); });
            });
        }),
        OfferHearts);
}

// Keeps the count of levels started without a booster: one toggle in use, normal or unlimited,
// resets it, and none adds to it. Both Play and Retry pass through here.
void UILevelGoal::CheckUsingBoost() {
    GoalWindow::CheckUsingBoost();
    bool any = false;
    for (const Ref<UsingPrePlayBoost>& toggle : Toggles()) any = any || toggle->isUseBoost || toggle->isUseBoostUnlimit;
    if (any) {
        APILevelSupport::ResetCountUseBoost();
    } else {
        APILevelSupport::CountNotUseBoost();
    }
}

void UILevelGoal::OnClickBtnNoteBoost() {
    PopupManager::Open(UIConstants::UIInfoBoost);
    GameAnalyticManager::TrackEvent("SHOW_INFO_BOOST", {{"location", "LEVEL_GOAL"}});
}

void UILevelGoal::OnClickBtnClose() {
    Base::OnClickBtnClose();
    // The callback is set in retry mode; opened from the map, the window just closes.
    if (closeCallBack) closeCallBack();
}

}  // namespace EventSP
