/*
 * Decides which popups get a map button, which window and bundle a popup opens from, and keeps the
 * lists of bought and clicked ids. The state is static: the clicked ids are read from the popup
 * store on first use and written back on each new id, while the bought and cached ids are held in
 * memory only. The map list relies on EventPopupManager for the popups and on each popup's parsed
 * condition, and it also sets availableIapEvent as it goes.
 */
#include "events/popups/event_popup_utils.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/popups/event_popup_manager.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "foundation/time/time_utils.h"
#include "foundation/utilities/md5_utils.h"

namespace {

DataManagerBase& PopupStore() {
    return *DataManager::GetDataModel().evtPopupData;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace

std::string EventPopupUtils::GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE type) {
    switch (type) {
        case EVENT_POPUP_TEMPLATE::ONE_BUTTON:
            return "Prefabs/UI/Map/event_popup/ui_eventpopup_1_btn";
        case EVENT_POPUP_TEMPLATE::ONE_BUTTON_NO_SETTING:
            return "Prefabs/UI/Map/event_popup/ui_eventpopup_1_btn_no_setting";
        case EVENT_POPUP_TEMPLATE::TWO_BUTTONS:
            return "Prefabs/UI/Map/event_popup/ui_eventpopup_2_btn";
        case EVENT_POPUP_TEMPLATE::TWO_BUTTONS_NO_SETTING:
            return "Prefabs/UI/Map/event_popup/ui_eventpopup_2_btn_no_setting";
        default:
            return {};
    }
}

std::string EventPopupUtils::WindowPath(const EventPopupData& popup) {
    return popup.template_type > EVENT_POPUP_TEMPLATE::NONE ? GetPopupNameByTemplate(popup.template_type)
                                                            : popup.bundle_name;
}

void EventPopupUtils::CountWinLevel() {
    // A win counts only while the event button may show and at least one second of the event is
    // left, and not once isPlayAnyEndlessLevel is set.
    if (isPlayAnyEndlessLevel || !EventControler::IsShowEventBtn() || APIEventManager::GetTimeRemainingEvent() < 1) {
        return;
    }
    ++countWinLevel;
}

bool EventPopupUtils::IsBoughtEventId(int id) {
    return Contains(listBoughtEventIds, id);
}

void EventPopupUtils::CheckAndAddToListBtn(const std::shared_ptr<EventPopupData>& popup) {
    const EventPopupCondition* condition = popup ? popup->ParseCondition() : nullptr;
    if (!condition) return;
    for (const int id : condition->set_ids_when_click_btn) AddToListClickBtn(id);
}

void EventPopupUtils::AddToListClickBtn(int id) {
    // Called for its effect: it fills the optional list, which the next lines dereference.
    GetListClickButtonId();
    if (Contains(*listClickButtonIds, id)) return;
    listClickButtonIds->push_back(id);
    SaveListClickButton();
}

void EventPopupUtils::AddToListCacheClickButton(int id) {
    if (!Contains(listCacheClickButtonIds, id)) listCacheClickButtonIds.push_back(id);
}

const std::vector<int>& EventPopupUtils::GetListClickButtonId() {
    if (!listClickButtonIds) LoadListClickButtonId();
    return *listClickButtonIds;
}

void EventPopupUtils::LoadListClickButtonId() {
    // The list is set to empty before the store is read, so text that fails to parse leaves a
    // usable empty list and GetListClickButtonId can still dereference it.
    listClickButtonIds = std::vector<int>{};
    const std::string text = PopupStore().GetString(KEY_CLICK_IDS);
    if (text.empty()) return PopupStore().SetString(KEY_CLICK_IDS, "[]");
    try {
        listClickButtonIds = ParseJson<std::vector<int>>(text);
    } catch (const std::exception& error) {
        Log::Error(std::string("LoadListClickButtonId : ") + error.what());
    }
}

void EventPopupUtils::SaveListClickButton() {
    try {
        // Going through the getter loads the stored ids first if nothing has yet, so a save cannot
        // replace them with a list that was never read.
        PopupStore().SetString(KEY_CLICK_IDS, ToJson(GetListClickButtonId()).Write());
    } catch (const std::exception& error) {
        Log::Error(std::string("SaveListClickButton : ") + error.what());
    }
}

std::vector<std::shared_ptr<EventPopupData>> EventPopupUtils::GetListCanShowButton() {
    std::vector<std::shared_ptr<EventPopupData>> list;
    const auto popups = EventPopupManager::eventPopupDatas;
    if (!popups) return list;
    DataCurrency& currency = *DataManager::GetDataCurrency();
    const std::string& variant = GameConfigManager::Instance()->tableGlobal->event_popup_ab_test_variant;
    for (const std::shared_ptr<EventPopupData>& popup : *popups) {
        if (!EventPopupManager::Instance()->IsShowThisEventId(popup->id)) continue;
        EventPopupCondition* condition = popup->ParseCondition();
        if (!condition) continue;
        // A -1 in either bound turns the spending test off. Both bounds are inclusive: with 5 and
        // 20, a player who spent 20 passes and one who spent 20.5 does not.
        if (condition->purchase_spent_min != -1 && condition->purchase_spent_max != -1) {
            const float spent = currency.TotalMoneySpent();
            if (spent < condition->purchase_spent_min || spent > condition->purchase_spent_max) continue;
        }
        // A map button shows a countdown, so a popup without an end time gets none. This also
        // keeps an empty text from reaching GetTimeCountDownTo below.
        if (condition->count_down_to.empty()) continue;
        if (!condition->ab_test_variant.empty() && condition->ab_test_variant != variant) continue;
        if (condition->for_new_user != -1 && GameUtils::IsNewUserEconomy() && condition->for_new_user != 1) continue;
        if (condition->total_iap_count != -1 && condition->total_iap_count != currency.BuyInAppCount()) continue;
        // An end time equal to the current server time already counts as over.
        if (condition->GetTimeCountDownTo() <= TimeUtils::GetStableServerTime()) continue;
        if (IsBoughtEventId(popup->id)) continue;
        list.push_back(popup);
        // A later offer replaces an earlier one, so the last offer that passes all the tests stays
        // in availableIapEvent.
        if (condition->is_iap_offer == 1) EventPopupManager::availableIapEvent = popup;
    }
    return list;
}

std::optional<PopupManager::OwnBundle> EventPopupUtils::OwnBundleOf(const EventPopupData& popup,
                                                                    const std::string& path) {
    if (popup.template_type != EVENT_POPUP_TEMPLATE::NONE) return std::nullopt;
    // The file name is the MD5 hash of the asset URL, so the download must be saved under the same
    // hash to be found. The id in trackedAs keeps popups that share a window name apart: path "a"
    // with id 7 gives "a_7".
    return PopupManager::OwnBundle{.folder = EventPopupManager::EVENT_POPUP_SAVE_PATH,
                                   .file = Md5Utils::CreateMD5Hash(popup.asset_url),
                                   .trackedAs = Format("{}_{}", path, popup.id)};
}
