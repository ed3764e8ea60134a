/*
 * Fetches the popup list, applies its shop promotions, downloads its files, and then picks one
 * popup at a time for the map. HasEventDatas walks the list in order; Passes tests a popup's
 * rules, and Book records the show, which the next selection's rules then read. That state is of
 * two kinds: ids and counters held in memory, and four tables loaded from device preferences on
 * first use and written back after a change. A selection finds nothing until `eventPopupDatas` is
 * filled, which StartDownloadEventPopupData does from the server's reply.
 */
#include "events/popups/event_popup_manager.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/popups/event_popup_files.h"
#include "events/popups/event_popup_requests.h"
#include "events/popups/event_popup_utils.h"
#include "events/special/special_event_manager.h"
#include "events/weekly/api_event_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/utilities/md5_utils.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "shop/purchases/iap_manager.h"
#include "shop/store/table_bundle.h"
#include "shop/store/table_iap.h"

namespace {

constexpr const char* kLevelScene = "Blank";

std::string IdKey(int id) {
    return std::to_string(id);
}

// SaveEventPoupSettings stores this text and IsSameDayShown compares it as text, so both must use
// the same format; after a change of format, choices already stored would no longer match.
std::string Today() {
    return DateTimeUtils::ToShortDateStringExact(DateTime::Now());
}

DateTime ReadDate(const std::string& text) {
    DateTime date;
    DateTimeUtils::TryParseExactFormat(text, date);
    return date;
}

// Compares calendar days, not elapsed time: 23:59 and 00:01 are two minutes apart but count as
// different days.
bool SameDay(DateTime a, DateTime b) {
    return a.Date() == b.Date();
}

DataManagerBase& PopupStore() {
    return *DataManager::GetDataModel().evtPopupData;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

bool AnyMatchesIgnoringCase(const std::vector<std::string>& list, const std::string& value) {
    // A player whose country is not known matches no target list, even one that holds an empty
    // entry.
    if (value.empty()) return false;
    return std::ranges::any_of(list, [&](const std::string& entry) { return Strings::EqualsIgnoreCase(entry, value); });
}

// Nothing stored gives an engaged, empty T; text that does not parse gives nullopt, logged only
// when `logText` is not empty. The table accessors turn both into an empty table with value_or.
template <class T>
std::optional<T> ReadDevice(const char* key, std::string_view logText) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return T{};
    try {
        return ParseJson<T>(text);
    } catch (const std::exception& error) {
        if (!logText.empty()) Log::Error(std::string(logText) + error.what());
        return std::nullopt;
    }
}

}  // namespace

void EventPopupManager::StartDownloadEventPopupData(const Callback<bool>& onComplete) {
    // `onComplete` is empty by default, so the later steps call this wrapper, which can be run
    // without a test.
    const Callback<bool> done = [onComplete](bool success) {
        if (onComplete) onComplete(success);
    };
    if (DataLoginUtils::SyncUserId() == 0) return done(false);
    // Claims left open by an earlier run are asked about before the new list is requested.
    ResumeClaims();
    APIHandler::SendPost(
        APIEventPopupGet(),
        [this, done](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = std::dynamic_pointer_cast<APIEventPopupGetResult>(reply);
            // A reply without events still counts as success; `eventPopupDatas` then keeps what it
            // held before.
            if (!result || !result->HasEventDatas()) return done(true);
            eventPopupDatas = std::make_shared<std::vector<std::shared_ptr<EventPopupData>>>(result->listEvents);
            // Runs before the downloads, so the shop rows carry their promotions by the time
            // `done` is called.
            CheckIfPromoteInAppCfg();
            CheckAndDownloadEventPopup(*eventPopupDatas, done);
        },
        [done](int64_t, const std::string&) { done(false); });
}

// Works in two passes: the first registers the popups' own products and collects the promotions,
// the second writes them into the shop tables. Only one pack list and one bundle table are kept,
// so when several popups bring one, the last that parses wins; text that fails to parse leaves the
// earlier one in force.
void EventPopupManager::CheckIfPromoteInAppCfg() {
    if (!eventPopupDatas) return;
    const Ref<IAPManager> store = IAPManager::Instance();
    std::optional<std::vector<IAPItemCfg>> promotedPacks;
    std::optional<TableBundle> promotedBundles;
    for (const std::shared_ptr<EventPopupData>& popup : *eventPopupDatas) {
        if (const EventPopupCondition* condition = popup->ParseCondition(); condition && !condition->iapKey.empty()) {
            store->IntializeNewProduct(condition->iapKey, {}, {});
        }
        if (!popup->promote_iap_cfg.empty()) {
            try {
                promotedPacks = ParseJson<std::vector<IAPItemCfg>>(popup->promote_iap_cfg);
            } catch (const std::exception& error) {
                Log::Error(std::string("CheckIfPromoteInAppCfg 1 :") + error.what());
            }
        }
        if (!popup->promote_bundle_cfg.empty()) {
            try {
                promotedBundles = ParseJson<TableBundle>(popup->promote_bundle_cfg);
            } catch (const std::exception&) {
            }
        }
    }
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    if (promotedPacks && config->tableIAP) {
        for (IAPItemCfg& row : config->tableIAP->datas) {
            for (const IAPItemCfg& promoted : *promotedPacks) {
                // Rows are matched by id, and only their promote fields are written, so the
                // regular product and rewards of a row stay as they were. A promoted id that the
                // table lacks has no effect.
                if (promoted.id != row.id) continue;
                store->IntializeNewProduct(promoted.productId, {}, {});
                row.promoteId = promoted.productId;
                row.promoteRewards = promoted.rewards;
                row.promoteOldGemValue = promoted.oldGemValue;
                row.promoteExpriedAt = promoted.promoteExpriedAt;
            }
        }
    }
    if (promotedBundles && config->tableBundle) {
        Log::Info("json : " + ToJson(*promotedBundles).Write());
        for (BundleItemCfg& row : config->tableBundle->datas) {
            for (const BundleItemCfg& promoted : promotedBundles->datas) {
                // Only the first pack of a bundle is promoted, and front() needs a non-empty list
                // on both sides, hence the two empty tests.
                if (promoted.id != row.id || promoted.dataCfg.empty() || row.dataCfg.empty()) continue;
                const IAPItemCfg& pack = promoted.dataCfg.front();
                store->IntializeNewProduct(pack.productId, {}, {});
                IAPItemCfg& first = row.dataCfg.front();
                first.promoteId = pack.productId;
                first.promoteRewards = pack.rewards;
                first.promoteOldGemValue = pack.oldGemValue;
                first.promoteExpriedAt = pack.promoteExpriedAt;
            }
        }
    }
}

void EventPopupManager::CheckAndDownloadEventPopup(const std::vector<std::shared_ptr<EventPopupData>>& list,
                                                   const Callback<bool>& onComplete) {
    std::vector<EventPopupFiles::Job> jobs;
    for (const std::shared_ptr<EventPopupData>& popup : list) {
        // HasEventDatas demands a ready file for this same template type. The two conditions have
        // to stay in step, or a popup would wait for a file that is not fetched here.
        if (popup->template_type == EVENT_POPUP_TEMPLATE::NONE && !popup->asset_url.empty()) {
            jobs.push_back({popup->asset_url, popup->asset_sha256});
        }
    }
    // Reports true even when downloads failed; a popup whose file is missing is left out later, by
    // the IsReady test in HasEventDatas.
    EventPopupFiles::Fetch(std::move(jobs), [onComplete] { onComplete(true); });
}

// The first popup that passes wins, so the order of the list is the order of priority. A popup
// that is returned has already been recorded as shown, so a caller that only wants to look would
// use up a show.
std::shared_ptr<EventPopupData> EventPopupManager::HasEventDatas() {
    if (!eventPopupDatas || eventPopupDatas->empty()) return nullptr;
    // The list may be replaced while a selection runs.
    const auto popups = eventPopupDatas;
    for (const std::shared_ptr<EventPopupData>& popup : *popups) {
        Log::Info("OnDownloadSingleFile : " + popup->asset_url);
        // A popup of this type with an empty `asset_url` is skipped too, since IsReady refuses an
        // empty address.
        if (popup->template_type == EVENT_POPUP_TEMPLATE::NONE &&
            !EventPopupFiles::IsReady(popup->asset_url, popup->asset_sha256)) {
            continue;
        }
        const EventPopupCondition* condition = popup->ParseCondition();
        // A forced popup goes past the bought test and the rules in Passes, once until
        // `listShowEventPoupIds` is cleared. After that it is treated like the others. This path
        // does not go through Book, so it neither resets the win count nor sets a viewed id.
        if (popup->force_view == 1 && !Contains(listShowEventPoupIds, popup->id)) {
            MarkShown(*popup);
            CountEventPopupShownTimes(*popup, condition);
            return popup;
        }
        if (EventPopupUtils::IsBoughtEventId(popup->id)) continue;
        if (const std::optional<Pick> pick = Passes(*popup)) {
            Book(*popup, *pick);
            return popup;
        }
    }
    return nullptr;
}

// Each rule can only refuse; a popup that reaches the end passes. In this method `return {}` gives
// an empty optional, not a default Pick. Unset rules hold a neutral value, such as -1, 0 or an
// empty text, and are skipped.
std::optional<EventPopupManager::Pick> EventPopupManager::Passes(EventPopupData& popup) {
    EventPopupCondition* condition = popup.ParseCondition();
    Pick pick;
    bool onceOnly = true;
    bool eventPlayed = false;
    if (condition) {
        Log::Info("OnDownloadSingleFile : " + condition->video_url);
        if (!condition->video_url.empty() && !EventPopupFiles::IsReady(condition->video_url, condition->video_sha256)) {
            // Fetched as window bundles are, checked against its digest; the popup may pass at a later check.
            EventPopupFiles::Fetch({{condition->video_url, condition->video_sha256}}, [] {});
            Log::Error("OnDownloadSingleFile : " + EventPopupFiles::PathOf(condition->video_url));
            return std::nullopt;
        }
        // With `show_by_win_count` at 3, two wins leave this false and three make it true. A
        // missed count does not refuse the popup by itself; it decides below whether the player's
        // don't-show choices apply and, through Book, whether the win count starts again.
        pick.winReached =
            condition->show_by_win_count >= 1 && EventPopupUtils::countWinLevel >= condition->show_by_win_count;
        eventPlayed = condition->is_event_endless == 1 && EventPopupUtils::isPlayAnyEndlessLevel;
        DataCurrency& currency = *DataManager::GetDataCurrency();
        // Here a missing flag refuses the popup: the stored value must differ from 0. The
        // `dont_show_has_keys` rule further down refuses only on a value of exactly 1.
        if (!condition->show_if_has_key.empty() && PopupStore().GetInt(condition->show_if_has_key) == 0) return {};
        if (condition->is_special_event == 1 && !EventSP::SpecialEventManager::IsShowEventPopup()) return {};
        // Both bounds must be set for the rule to apply, and both are inclusive: with 5 and 20, a
        // player who spent 5 or 20 passes and one who spent 21 does not.
        if (condition->purchase_spent_min != -1 && condition->purchase_spent_max != -1) {
            const float spent = currency.TotalMoneySpent();
            if (spent < condition->purchase_spent_min || spent > condition->purchase_spent_max) return {};
        }
        if (!condition->user_segment_filter.empty() &&
            !Contains(condition->user_segment_filter, DataLoginUtils::UserSegment())) {
            return {};
        }
        if (!condition->target_contries_code.empty() &&
            !AnyMatchesIgnoringCase(condition->target_contries_code, DataLoginUtils::PlayerCountryCode())) {
            return {};
        }
        if (!condition->target_contries.empty() &&
            !AnyMatchesIgnoringCase(condition->target_contries, DataLoginUtils::PlayerCountry())) {
            return {};
        }
        if (!condition->ab_test_variant.empty() &&
            condition->ab_test_variant != GameConfigManager::Instance()->tableGlobal->event_popup_ab_test_variant) {
            return {};
        }
        // 1 asks for a player of the new economy and 0 for one of the old; a value other than -1,
        // 0 and 1 refuses both.
        if (condition->for_new_user != -1) {
            const bool newEconomy = GameUtils::IsNewUserEconomy();
            if ((newEconomy && condition->for_new_user != 1) || (!newEconomy && condition->for_new_user != 0))
                return {};
        }
        if (!condition->show_if_has_ids_click_btn.empty()) {
            const std::vector<int>& clicked = EventPopupUtils::GetListClickButtonId();
            if (std::ranges::none_of(condition->show_if_has_ids_click_btn,
                                     [&](int id) { return Contains(clicked, id); })) {
                return {};
            }
        }
        if (std::ranges::any_of(condition->ignored_ids_session_click_btn,
                                [](int id) { return Contains(EventPopupUtils::GetListCacheClickButton(), id); })) {
            return {};
        }
        if (std::ranges::any_of(condition->dont_show_has_keys,
                                [](const std::string& key) { return PopupStore().GetInt(key) == 1; })) {
            return {};
        }
        // This is an exact count, not a minimum: with 2, the popup is refused after one purchase
        // and again after three.
        if (condition->total_iap_count != -1 && currency.BuyInAppCount() != condition->total_iap_count) return {};
        // The required level is one below `unlockAtLvl`: with 5, a restaurant at level 4 passes
        // and one at level 3 does not.
        if (condition->unlockAtResId != 0 &&
            DataManager::GetRestaurantLevels(condition->unlockAtResId) < condition->unlockAtLvl - 1) {
            return {};
        }
        // The seconds rule has to run before the daily one. On a new day the daily rule sets the
        // record's date to now, which the seconds rule would take for a show a moment ago.
        if (IsReachLimitShowBySeconds(popup.id, condition->show_after_seconds)) return {};
        if (IsReachLimitShowTimesInDay(popup.id, condition->show_limit_per_day)) return {};
        if (condition->is_event_endless == 1 && APIEventManager::GetTimeRemainingEvent() < 1) return {};
        // A popup whose own id was marked as viewed stays refused until some popup's
        // `clear_view_ids` removes that id.
        if (IsViewedId(popup.id)) return {};
        // Chains popups: this one waits until the other id has been marked as viewed and its
        // stored moment allows the next view.
        if (condition->view_if_id != 0 &&
            (!IsViewedId(condition->view_if_id) ||
             !IsPassTimeNextViewOrOtherDay(condition->view_if_id, condition->show_if_other_day))) {
            return {};
        }
        if (condition->view_if_not_id != 0 && IsViewedId(condition->view_if_not_id)) return {};
        // Clearing waits until the condition's rules above have passed, so a popup refused by them
        // leaves the viewed ids alone.
        if (!condition->clear_view_ids.empty()) ClearViewedIds(condition->clear_view_ids);
        pick.setViewId = condition->need_set_view_id;
        // A popup with a seconds, daily or win rule may come back, since that rule spaces its
        // shows. One without them, or without a condition at all, shows once until
        // ResetListShowEventPopupIds or ClearAllEventPoupData empties the list.
        onceOnly = condition->show_after_seconds <= 0 && condition->show_limit_per_day <= 0 &&
                   condition->show_by_win_count < 1;
    }
    if (onceOnly && Contains(listShowEventPoupIds, popup.id)) return {};
    // A popup earned by its win count skips the player's don't-show choices, unless it is an
    // endless event popup and an endless level was played.
    if (eventPlayed || !pick.winReached) {
        // For a popup of the "today" type a stored choice blocks only on the day it was made; for
        // other types an entry blocks whatever its date.
        if (popup.check_type != static_cast<int>(EVENT_POPUP_SETTING::DONT_SHOW_TODAY) &&
            ContainInIgnoredSetting(popup.id)) {
            return {};
        }
        if (popup.check_type == static_cast<int>(EVENT_POPUP_SETTING::DONT_SHOW_TODAY) && IsSameDayShown(popup.id)) {
            return {};
        }
    }
    // Returns to the map are counted from the popup's last show, as MarkShown sets the count to 0.
    // With `show_map_count` at 3, the third return lets it pass; a popup without an entry has had
    // no return yet.
    if (popup.show_map_count >= 1) {
        const auto count = eventPopupMapCount.find(popup.id);
        if (count == eventPopupMapCount.end() || count->second < popup.show_map_count) return {};
    }
    return pick;
}

// Keeps two records: `listShowEventPoupIds` limits repeats and can be emptied by the reset
// methods, while ShowIds() is stored on the device and answers IsShowThisEventId. The first may
// hold an id several times, which does no harm because its readers only ask whether the id is
// there.
void EventPopupManager::MarkShown(const EventPopupData& popup) {
    eventPopupMapCount[popup.id] = 0;
    listShowEventPoupIds.push_back(popup.id);
    if (!Contains(ShowIds(), popup.id)) {
        ShowIds().push_back(popup.id);
        SaveShowIds();
    }
}

// Applies what Passes only noted in the pick, so that testing a popup uses up neither the win
// count nor a viewed id.
void EventPopupManager::Book(EventPopupData& popup, const Pick& pick) {
    MarkShown(popup);
    EventPopupCondition* condition = popup.ParseCondition();
    CountEventPopupShownTimes(popup, condition);
    if (pick.winReached) EventPopupUtils::ResetWinLevel();
    // The stored date is the moment from which the next view is due: with `time_next_view` at 3600
    // it lies one hour ahead. The show count has no use in this table and stays 0.
    if (pick.setViewId > 0 && condition) {
        AddIdToListViewedIds(
            pick.setViewId,
            {DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(condition->time_next_view)), 0});
    }
}

void EventPopupManager::IncreaseMapCount(const std::string& previousScene) {
    // Only a return from the level scene counts, and it counts for the whole list at once, whether
    // or not a popup has a map rule.
    if (previousScene != kLevelScene || !eventPopupDatas) return;
    for (const std::shared_ptr<EventPopupData>& popup : *eventPopupDatas) ++eventPopupMapCount[popup->id];
}

bool EventPopupManager::IsShowThisEventId(int id) {
    return Contains(ShowIds(), id);
}

void EventPopupManager::ResetListShowEventPopupIds() {
    listShowEventPoupIds.clear();
}

void EventPopupManager::ClearAllEventPoupData() {
    // Dropping the two cached tables at the end erases nothing on the device: the next call of
    // ShowTimes() or Settings() reads them again.
    listShowEventPoupIds.clear();
    eventPopupMapCount.clear();
    eventPopupShowTimes.reset();
    eventPoupSettings.reset();
}

// --- Show times ---

void EventPopupManager::CountEventPopupShownTimes(const EventPopupData& popup, const EventPopupCondition* condition) {
    // The record serves only the daily and seconds rules, so nothing is written for a popup that
    // has neither.
    if (!condition || (condition->show_limit_per_day == 0 && condition->show_after_seconds == 0)) return;
    EventPopupShownData& record = ShowTimes()[IdKey(popup.id)];
    record.showTimes += 1;
    record.date = DateTimeUtils::ToStringFormatExact(DateTime::Now());
    SaveShowTimes();
}

bool EventPopupManager::IsReachLimitShowBySeconds(int id, int seconds) {
    if (seconds == 0) return false;
    const EventPopupShownData* record = ShowTimes().Find(IdKey(id));
    DateTime date;
    // A popup without a record, or with a date that cannot be read, counts as not limited.
    if (!record || !DateTimeUtils::TryParseExactFormat(record->date, date)) return false;
    // The limit itself still blocks: with 60 seconds, a show 60 seconds ago refuses the popup and
    // one 61 seconds ago lets it pass.
    return (DateTime::Now() - date).TotalSeconds() <= seconds;
}

bool EventPopupManager::IsReachLimitShowTimesInDay(int id, int limit) {
    if (limit <= 0) return false;
    EventPopupShownData* record = ShowTimes().Find(IdKey(id));
    if (!record) return false;
    // The count belongs to one day, and the first check on another day starts it again at 0. So
    // this test can write: the change goes through the pointer into the cached table and is then
    // saved.
    if (!SameDay(ReadDate(record->date), DateTime::Now())) {
        *record = {DateTimeUtils::ToStringFormatExact(DateTime::Now()), 0};
        SaveShowTimes();
        return false;
    }
    // With a limit of 2, the popup passes at counts 0 and 1 and is refused at 2.
    return record->showTimes >= limit;
}

// --- Don't-show choices ---

void EventPopupManager::SaveEventPoupSettings(EVENT_POPUP_SETTING setting,
                                              const std::shared_ptr<EventPopupData>& data) {
    if (setting == EVENT_POPUP_SETTING::NONE || !data) return;
    // An empty text means "don't show" without an end, a day text means "not on this day". A new
    // choice for the same popup replaces the earlier one.
    Settings()[IdKey(data->id)] = setting == EVENT_POPUP_SETTING::DONT_SHOW ? "" : Today();
    SaveSettings();
}

bool EventPopupManager::ContainInIgnoredSetting(int id) {
    return Settings().contains(IdKey(id));
}

bool EventPopupManager::IsSameDayShown(int id) {
    const std::string* day = Settings().Find(IdKey(id));
    // The permanent choice is stored as an empty text, so it does not count as today's.
    return day && !day->empty() && *day == Today();
}

// --- Viewed ids ---

bool EventPopupManager::IsViewedId(int id) {
    return ViewedIds().contains(IdKey(id));
}

bool EventPopupManager::IsPassTimeNextViewOrOtherDay(int id, int showIfOtherDay) {
    const EventPopupShownData* record = ViewedIds().Find(IdKey(id));
    if (!record) return true;
    const DateTime due = ReadDate(record->date);
    // Here only the calendar day of the stored moment matters; in the other case its time of day
    // counts as well, and a moment equal to now is already due.
    if (showIfOtherDay == 1) return !SameDay(due, DateTime::Now());
    return due <= DateTime::Now();
}

void EventPopupManager::ClearViewedIds(const std::string& ids) {
    try {
        // The text is a JSON list such as [12,15]. It is parsed completely before the first id is
        // erased, so text that does not parse clears nothing.
        for (const int id : ParseJson<std::vector<int>>(ids)) ViewedIds().erase(IdKey(id));
        SaveViewedIds();
    } catch (const std::exception& error) {
        Log::Error(std::string("ClearViewedIds 2 : ") + error.what());
    }
}

void EventPopupManager::AddIdToListViewedIds(int id, const EventPopupShownData& record) {
    // A repeated view replaces the record, so the wait starts again from the new date.
    ViewedIds()[IdKey(id)] = record;
    SaveViewedIds();
}

// --- Stored tables ---

OrderedMap<std::string, std::string>& EventPopupManager::Settings() {
    if (!eventPoupSettings) {
        eventPoupSettings = ReadDevice<OrderedMap<std::string, std::string>>(KEY_SETTINGS, "")
                                .value_or(OrderedMap<std::string, std::string>{});
    }
    return *eventPoupSettings;
}

OrderedMap<std::string, EventPopupManager::EventPopupShownData>& EventPopupManager::ShowTimes() {
    if (!eventPopupShowTimes) {
        eventPopupShowTimes =
            ReadDevice<OrderedMap<std::string, EventPopupShownData>>(KEY_SHOW_TIMES, "CountEventPopupShownTimes : ")
                .value_or(OrderedMap<std::string, EventPopupShownData>{});
    }
    return *eventPopupShowTimes;
}

OrderedMap<std::string, EventPopupManager::EventPopupShownData>& EventPopupManager::ViewedIds() {
    if (!dictViewedIds) {
        dictViewedIds =
            ReadDevice<OrderedMap<std::string, EventPopupShownData>>(KEY_VIEWED_IDS, "SaveListViewedIds Exception: ")
                .value_or(OrderedMap<std::string, EventPopupShownData>{});
    }
    return *dictViewedIds;
}

std::vector<int>& EventPopupManager::ShowIds() {
    if (!listShowIds)
        listShowIds = ReadDevice<std::vector<int>>(KEY_SHOW_IDS, "LoadListShowIds ").value_or(std::vector<int>{});
    return *listShowIds;
}

void EventPopupManager::SaveSettings() {
    // An empty table is not written, so what the device holds then stays.
    if (!Settings().empty()) Prefs::SetString(KEY_SETTINGS, ToJson(Settings()).Write());
}

void EventPopupManager::SaveShowTimes() {
    Log::Info("SaveEventPopupShowData");
    try {
        Prefs::SetString(KEY_SHOW_TIMES, ToJson(ShowTimes()).Write());
    } catch (const std::exception& error) {
        Log::Error(std::string("CountEventPopupShownTimes 2 : ") + error.what());
    }
}

void EventPopupManager::SaveViewedIds() {
    try {
        Prefs::SetString(KEY_VIEWED_IDS, ToJson(ViewedIds()).Write());
    } catch (const std::exception& error) {
        Log::Error(std::string("SaveListViewedIds Exception: ") + error.what());
    }
}

void EventPopupManager::SaveShowIds() {
    Prefs::SetString(KEY_SHOW_IDS, ToJson(ShowIds()).Write());
}

// --- Map buttons ---

void EventPopupManager::LoadButtonBundle(const std::shared_ptr<EventPopupData>& data,
                                         const Callback<Ref<Node>>& onLoaded) {
    const EventPopupCondition* condition = data ? data->ParseCondition() : nullptr;
    // No button is a normal case, reported at once with a null node.
    if (!condition || condition->button_bundle_url.empty()) return onLoaded(nullptr);
    // The texts are copied because the download may end after the popup list has been replaced,
    // and the lambda must not depend on `condition`.
    const std::string url = condition->button_bundle_url;
    const std::string digest = condition->button_bundle_sha256;
    const std::string name = condition->button_bundle_name;
    const auto load = [url, digest, name, onLoaded] {
        // A file that is missing or fails its digest gives no button.
        if (!EventPopupFiles::IsReady(url, digest)) return;
        AssetBundleLoader::Instance()->LoadAssetBundleCustom(EVENT_POPUP_SAVE_PATH, Md5Utils::CreateMD5Hash(url), name,
                                                             onLoaded);
    };
    // `load` tests the file again because Fetch runs its callback whether or not the download
    // succeeded. When the file is ready here, that second test is cheap: IsReady remembers the
    // digest.
    if (EventPopupFiles::IsReady(url, digest)) return load();
    EventPopupFiles::Fetch({{url, digest}}, load);
}
