/*
 * Handles taps on the map's buttons, mostly by opening a popup through PopupManager or UIUtils.
 * Taps that depend on something check it first and show a notice instead of the window: the
 * upgrade level, downloaded files, the internet or loaded team data. The checks run in order, and
 * the first that fails decides which notice the player sees. Popups that need setting up are
 * tested for null after opening.
 */
#include "app/map/world_map_ui_controller.h"

#include "app/map/map_context.h"
#include "app/map/map_controller.h"
#include "content/files/file_service.h"
#include "data/config/game_config_manager.h"
#include "data/config/level_configure.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager_base.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/table_event_collection.h"
#include "events/recipes/ui_recipes.h"
#include "platform/device.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/achievements/achievement_manager.h"
#include "shop/starter_packs/starter_pack_v2_controller.h"
#include "shop/starter_packs/table_starter_pack_v2.h"
#include "shop/store/store_args.h"
#include "social/teams/social_manager.h"
#include "ui/facade/store_type.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "upgrades/rules/upgrade_manager.h"

void WorldMapUIController::OnClickButtonShop() {
    PopupManager::Open(UIConstants::UIStore,
                       StoreArgs{.storeTab = STORE_TYPE::BUNDLE, .mapId = MapContext::Restaurant()});
}

void WorldMapUIController::OnClickBtnStarterPackV2() {
    if (const auto pack = PopupManager::Open<StarterPackV2Controller>(UIConstants::UIStarterPackV2)) {
        pack->Init(GameConfigManager::Instance()->tableStarterPackV2->data, POPUP_SHOW_TYPE::CLICK_OPEN);
    }
}

void WorldMapUIController::OnClickButtonUpgrade() {
    // The lock is checked before the files, so a player below the level is told about the level
    // and not asked to download anything.
    if (!UpgradeManager::IsUnlockUpgrade()) {
        // If no upgrade config is set, a default LevelConfigure supplies the number, so the
        // message still opens.
        const int level = MapContext::Settings().upgradeCfg.value_or(LevelConfigure()).NumLevel;
        return UIUtils::ShowMsgBox(
            {.message = "Map/upgrade_locked", .yesText = "OK", .msgI18n_params = {{"LEVEL", level}}});
    }
    if (!FileService::Instance()->IsRestaurantReadyToPlay(MapContext::Restaurant())) {
        return UIUtils::ShowMsgBox({.message = "Map/need_download", .yesText = "OK"});
    }
    UIUtils::OpenUpgrade(MapContext::Restaurant(), [] {
        AchievementManager::SortListAchievement();
        // The map may no longer exist when this callback runs, so its instance is fetched then and
        // tested, not captured beforehand.
        if (const Ref<MapController> map = MapController::Instance()) map->CanAutoPopLists();
    });
}

void WorldMapUIController::OnClickButtonHappiness() {
    PopupManager::Open(UIConstants::UIHappiness);
}

void WorldMapUIController::OnClickButtonAchievement(Action onHide) {
    // Sorted before opening, so the popup starts from the list in its new order.
    AchievementManager::SortListAchievement();
    PopupManager::Open(UIConstants::UIAchievement, {}, onHide);
}

void WorldMapUIController::OnClickBtnBook() {
    using Collection = EventCL::EventManager;
    const Ref<UIRecipes> book = PopupManager::Open<UIRecipes>(UIConstants::UIRecipes);
    // The book stays open in all these cases; only the event part is skipped. The event data is
    // tested here because it is dereferenced just below.
    if (!book || !Collection::eventData || Collection::GetTimeRemainingCurrentEvent() <= 0) return;
    const EventCL::EventData& event = *Collection::eventData;
    // The first tap during an event finds no key, so it sets forceShow and records the event's id.
    // A later tap for the same id finds the key and goes straight to OnClickBtnStart. A new event
    // has another id and begins again.
    if (Collection::IsShowPopupOneTime(event.event_id)) return book->OnClickBtnStart();
    book->forceShow = true;
    Collection::SetKeyShowPopupOneTime(event.event_id);
}

void WorldMapUIController::OnClickBtnSpin() {
    PopupManager::Open(UIConstants::UISpinWheel);
}

void WorldMapUIController::OnClickButtonRate(bool isFromMap) {
    // The tutorial that asks for a rating lies above the ordinary windows.
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice({}, !isFromMap);
    if (isFromMap) {
        PopupManager::Open(UIConstants::UIRate);
        return;
    }
    // Stored before the link opens, as that may take the player out of the game. The flag tells
    // that the store page was asked for, not that a rating was given.
    MapContext::TutorialFlags().SetInt("is_rate", 1);
    platform::Device::Get().OpenUrl(MapContext::Settings().link_app_android);
}

void WorldMapUIController::OnClickBtnEmail() {
    menuMap->OnClickBtnEmail();
}

// Opens the UIEmailBox popup directly, whereas OnClickBtnEmail passes its tap on to menuMap.
void WorldMapUIController::OnClickButtonDecorate() {
    PopupManager::Open(UIConstants::UIEmailBox);
}

void WorldMapUIController::OnClickButtonSocial() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // Comes after the internet check, so an offline player gets the connection notice and this
    // general error is kept for data that failed to load or has not arrived.
    if (!SocialManager::Instance()->fetchDataSucess) return UIUtils::UnexpectErrorNotice();
    PopupManager::Open(UIConstants::UISocial);
}

// The message names the level before the gate: with NumLevel at 11 it reads 10, the last level to
// finish. Without a config, the defaults of LevelConfigure fill in both the level and the
// restaurant.
void WorldMapUIController::ShowPopupUnlockHappiness() {
    const LevelConfigure gate = MapContext::Settings().dailyHappinessCfg.value_or(LevelConfigure());
    UIUtils::ShowMsgBox({
        .title = "UIPopup/title_unlock_Happiness",
        .message = "UIPopup/level_unlock_feature",
        .yesText = "OK",
        .msgI18n_params = {{"LEVEL", gate.NumLevel - 1}, {"REST_NAME", APIItemMapSupport::GetNameRestI18(gate.RestID)}},
    });
}
