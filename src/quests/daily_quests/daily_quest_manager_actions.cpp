// Where a card's go button takes the player.

#include "data/config/table_upgrade.h"
#include "data/config/upgrade_data.h"
#include "data/records/daily_quest_model.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/weekly/event_controler.h"
#include "events/weekly/ui_event.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "quests/daily_quests/daily_quest_item.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "shop/ads/iron_source_controller.h"
#include "social/profile/profile_controller.h"
#include "social/teams/btn_social_controller.h"
#include "social/teams/social_tab.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/store_type.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"
#include "upgrades/rules/upgrade_utils.h"

namespace {

// The availability check and the show call in GoWatchAd share this name, so both ask about the
// same placement.
constexpr const char* kAdPlacement = "DailyQuestTask";

// Callers with no single item in mind leave the tab at Invalid; GoUpgrade passes the tab of the
// item it found.
void OpenUpgradeOf(int restId, UpgradeTab tab = UpgradeTab::Invalid) {
    UIUtils::OpenUpgrade(restId, {}, tab, false, {}, POPUP_SHOW_TYPE::CLICK_OPEN);
}

// Gets the tab from an upgrade row: the one kept in currentUpgradeDataTask if it is set, otherwise
// the row of the record's restaurant whose id equals task_param.
void GoUpgrade(const DailyQuestModel& record) {
    if (const auto& found = DailyQuestManager::currentUpgradeDataTask) {
        return OpenUpgradeOf(record.res_id, static_cast<UpgradeTab>(found->tab));
    }
    const std::vector<UpgradeData>* rows = TableUpgrade::GetAllUpgradeDataByResId(record.res_id);
    // A restaurant without upgrade rows ends here quietly; the error below is logged when rows
    // exist but none has the wanted id.
    if (!rows || rows->empty()) return;
    for (const UpgradeData& row : *rows) {
        if (row.id != record.task_param) continue;
        // The shared pointer gets its own copy of the row, so it does not depend on the table's
        // vector staying in place.
        DailyQuestManager::currentUpgradeDataTask = std::make_shared<const UpgradeData>(row);
        return OpenUpgradeOf(record.res_id, static_cast<UpgradeTab>(row.tab));
    }
    Log::Error("DailyQuestAction.UPGRADE is NULL");
}

// The card may be null; the tip then gets an empty node instead of the card's button.
void TellNoVideo(const Ref<DailyQuestItem>& card) {
    TipText::Create(card ? card->btnAction->node() : Ref<Node>(), TipDirection::Up, "no_ads_available_msg");
}

// Connection first, then a loaded video: each failed check has its own message and ends the call
// before an ad is shown.
void GoWatchAd(const Ref<DailyQuestItem>& card) {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const Ref<IronSourceController> ads = IronSourceController::Instance();
    if (!ads->IsRewardVideoAvailable(kAdPlacement)) return TellNoVideo(card);
    // The callback captures nothing, so it still works if the card is gone by the time the ad
    // ends.
    ads->ShowRewardedVideo2(kAdPlacement, [](bool paid) {
        // An ad that was not paid out counts neither for the quests nor for the analytics.
        if (!paid) return;
        DailyQuestManager::TrackWatchAd();
        GameAnalyticManager::CountAds();
        GameAnalyticManager::TrackEvent("WATCHADS_DAILY_QUEST");
        GameAnalyticManager::TrackWatchAdsEvent("DAILY_QUEST");
    });
}

void GoWeeklyEvent() {
    // The controller is tested first; without one the message box opens and the button's state is
    // not asked for.
    if (!EventControler::Instance() || !EventControler::IsShowEventBtn()) {
        return UIUtils::ShowMsgBox(
            {.title = "no_wqt_event_title", .message = "no_wqt_event_content", .yesText = "no_wqt_event_button"});
    }
    if (const auto event = PopupManager::Open<UIEvent>(UIConstants::UIEvent)) event->FetchDataRuntime();
}

// Stays with the map's restaurant while it still has something to upgrade. Once that one is full,
// the last entry of the list from CanMakeUpgradeItemCount is taken.
void GoUpgradeAnyItemAnyRest() {
    int restId = MapView::Restaurant();
    if (GameUtils::IsFullUpgrade(restId)) {
        std::vector<int> restaurants;
        UpgradeUtils::CanMakeUpgradeItemCount(restaurants);
        // Has to come before back(), which is undefined on an empty vector.
        if (restaurants.empty()) return;
        restId = restaurants.back();
    }
    OpenUpgradeOf(restId);
}

// A restaurant that can be played now gets its upgrade window. Otherwise the navigation list
// opens, scrolls to the restaurant and calls Download3 for it from the show callback.
void GoUpgradeInRest(int restId) {
    if (APIItemMapSupport::RestCanPlayNow(restId)) return OpenUpgradeOf(restId);
    const int index = APIItemMapSupport::GetIndexResById(restId);
    const Ref<UINavigation> list = PopupManager::Open<UINavigation>(UIConstants::UINavigation);
    if (!list) return;
    list->ScrollToIndex(index, false);
    // The callback can run after this function has returned, so it holds its own copies of list
    // and index; captures by reference would dangle.
    list->onShowCallBack = [list, index] {
        if (list) list->Download3(index);
    };
}

void GoProfile() {
    const Ref<UIPopWindows> window = PopupManager::Open(UIConstants::UIUserProfile);
    // A window that failed to open and a window without the component both end up as null, so one
    // test below covers the two.
    const Ref<ProfileController> profile = window ? window->GetComponent<ProfileController>() : nullptr;
    if (!profile) return;
    profile->LockUi();
    profile->SetAutoPopup();
}

// Goes through the button's own click handler, and does nothing when the HUD or its button is
// absent.
void PressSocialButton() {
    const auto hud = MapHudView::Instance();
    if (hud && hud->btnSocialController) hud->btnSocialController->OnClickBtnSocial(false, true);
}

}  // namespace

// Maps the quest's action to a screen. The record supplies the restaurant and the task parameter
// where the quest has a target of its own; the card is used just by WATCH_ADS, to place its tip.
void DailyQuestManager::OnTaskAction(DailyQuestAction action, const DailyQuestModel& record, Ref<DailyQuestItem> card) {
    switch (action) {
        case DailyQuestAction::UPGRADE:
            return GoUpgrade(record);
        case DailyQuestAction::EARN_STARS:
        case DailyQuestAction::REACH_STARS:
            return DailyQuestUtils::OpenLatestLevel(DataManager::GetNewestResId());
        case DailyQuestAction::COMPLETE_HAPPINESS:
        case DailyQuestAction::COMPLETE_ALL_HAPPINESS_TASK:
            PopupManager::Open(UIConstants::UIHappiness);
            return;
        case DailyQuestAction::WATCH_ADS:
            return GoWatchAd(card);
        case DailyQuestAction::SPEND_GEMS:
        case DailyQuestAction::PURCHASE_BOOSTER:
            return UIUtils::OpenStoreTab(-1, STORE_TYPE::BOOSTER, {}, false, POPUP_SHOW_TYPE::AUTO_POP);
        case DailyQuestAction::CONNECT_FB:
            PopupManager::Open(UIConstants::UIRecomentLogin);
            return;
        case DailyQuestAction::INVITE_FRIEND:
            PopupManager::Open(UIConstants::UIInviteFriend);
            return;
        case DailyQuestAction::JOIN_TEAM:
            return UIUtils::OpenSocial(SOCIAL_TAB::JOIN_TEAM);
        case DailyQuestAction::GET_KEY:
        case DailyQuestAction::REACH_STARS_IN_REST:
            // Here task_param is a level number: TrackGetKeyForXLevel and TrackReachXStarLevelNew
            // compare the reported level with the same field.
            return APIItemMapSupport::OpenLevelGoal(record.res_id, record.task_param);
        case DailyQuestAction::UPGRADE_FULL:
            return OpenUpgradeOf(record.res_id);
        case DailyQuestAction::ADD_TOPPING_IN_REST:
        case DailyQuestAction::SERVE_CUSTOMERS_IN_REST:
        case DailyQuestAction::EARN_STARS_IN_REST:
        case DailyQuestAction::EARN_COINS_IN_REST:
            // These quests are tied to the restaurant saved in the record, and progress reported
            // for another restaurant is not counted, so the level must open there.
            return DailyQuestUtils::OpenLatestLevel(record.res_id);
        case DailyQuestAction::COLLECT_KEYS:
            return DailyQuestUtils::OpenHighestLevelHighestRest();
        case DailyQuestAction::REQUEST_HEART:
        case DailyQuestAction::REQUEST_COIN:
        case DailyQuestAction::SEND_HEART:
        case DailyQuestAction::SEND_COIN:
            return PressSocialButton();
        case DailyQuestAction::COLLECT_LOLLIPOP:
            PopupManager::Open(UIConstants::UILollipop);
            return;
        case DailyQuestAction::UPGRADE_ANY_ITEM_IN_REST:
            return GoUpgradeInRest(record.res_id);
        case DailyQuestAction::PLAY_WQT_LEVEL:
            return GoWeeklyEvent();
        case DailyQuestAction::UPGRADE_ANY_ITEM_ANY_REST:
            return GoUpgradeAnyItemAnyRest();
        case DailyQuestAction::UPDATE_PLAYER_NAME:
            return GoProfile();
        // Actions without a case, such as USE_BOOSTER or WIN_LEVEL_IN_A_ROW, are done by playing
        // on. A newly added action also lands here until it gets its own case.
        default:
            return OpenNextLevel();
    }
}

// Where DisableReplayRest holds for the map's restaurant, the latest level of the restaurant from
// GetMapToScroll opens instead. Otherwise this presses the level path's own next button, if the
// path exists.
void DailyQuestManager::OpenNextLevel() {
    if (APILevelSupport::DisableReplayRest(MapView::Restaurant())) {
        return DailyQuestUtils::OpenLatestLevel(APIItemMapSupport::GetMapToScroll());
    }
    if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
}

void DailyQuestManager::CheckAutoPopupAlert() {
    // CanAutoDailyQuestAlert returns a callable, and the last pair of parentheses runs it at once.
    // The empty lambda is passed because nothing has to follow the alert here.
    if (PopupManager::Instance()->IsNoActivePopup()) MapView::CanAutoDailyQuestAlert([] {})();
}
