/*
 * Loads the weekly event and the player's standing from the server, keeps them in static fields,
 * and asks for boards and rewards on their basis. GetEventData has to bring an event first: until
 * eventModel is set, the standing, board and reward calls return without sending or calling back.
 * The time left comes from the event's end and the server's clock, and asking for it after the end
 * also clears the event's device keys. Small flags live in Prefs under a prefix and an id, the
 * tutorial flag in the saved data.
 */
#include "events/weekly/api_event_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "events/weekly/api_event_requests.h"
#include "foundation/time/time_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/message_box_data.h"

namespace {

// Used both to read the server's end time and to write and read the day stamp of
// CheckLastTimeEvent.
constexpr const char* kTimeFormat = "yyyy/MM/dd HH:mm:ss";
// These texts name entries already stored on devices; changing one would make the old entries
// unreachable.
constexpr const char* kLastTimeKey = "last_time_event_";
constexpr const char* kUpgradeKey = "ev_upgrade_";
constexpr const char* kEndShownKey = "wqt_end_";
constexpr const char* kTutorialKey = "tut_wqt";

// The id sets the entries apart: the prefix "wqt_end_" with event 12 gives "wqt_end_12".
std::string PrefKey(const char* prefix, int id) {
    return prefix + Strings::ToString(id);
}

// The cast gives null for an empty reply as well as for one of another type, so a single null test
// covers both and a refused request. The pointer belongs to the reply and must not outlive it.
template <class Result>
const Result* Succeeded(const std::shared_ptr<APIResultBase>& reply) {
    const auto* result = dynamic_cast<const Result*>(reply.get());
    return result && result->IsSucessRequest() ? result : nullptr;
}

// Callbacks may be left out, which leaves an empty Action to be skipped here.
void Run(const Action& action) {
    if (action) action();
}

}  // namespace

void APIEventManager::GetEventData(bool isShowLoading, const Action& onLoaded, const Action& onloadFail) {
    if (isShowLoading) UIUtils::ShowLoadIndicator(2, {}, {}, {}, true);
    APIHandler::SendPost(
        APIGetEvent(),
        [onLoaded, onloadFail](const std::shared_ptr<APIResultBase>& reply) {
            UIUtils::HideLoadIndicator();
            const auto* result = Succeeded<APIGetEventResult>(reply);
            if (!result) return Run(onloadFail);
            // Assigned even when the reply holds no event, so an earlier event is forgotten and
            // the calls that depend on it stop sending.
            eventModel = result->modelEvent;
            if (!eventModel) return;
            // The callback is handed on, because callers expect the standing to be there when it
            // runs.
            GetRankMe(onLoaded);
        },
        [onloadFail](int64_t, const std::string&) { Run(onloadFail); });
}

void APIEventManager::GetRankMe(const Action& onFinish) {
    if (!eventModel) return;
    APIHandler::SendPost(APIEventRankGetMe(), [onFinish](const std::shared_ptr<APIResultBase>& reply) {
        const auto* result = Succeeded<APIEventRankGetMeResult>(reply);
        if (!result) return;
        // Replaced as a whole and not merged: a restaurant absent from the new reply loses its old
        // standing.
        dicScoreMe = result->dicScoreMeResult;
        Run(onFinish);
    });
}

int APIEventManager::GetTimeRemainingEvent() {
    DateTime endTime;
    return GetTimeRemainingEvent(endTime);
}

int APIEventManager::GetTimeRemainingEvent(DateTime& endTime) {
    // Set before the first return, so the caller gets a default time and not a leftover one when
    // there is no event.
    endTime = DateTime();
    if (!eventModel) return 0;
    endTime = DateTime::TryParseExact(eventModel->time_to, kTimeFormat).value_or(DateTime());
    const TimeSpan left = endTime - TimeUtils::GetStableServerTime().WithKind(endTime.Kind());
    // The cast cuts off the fraction: with 0.4 seconds left the result is already 0, but the keys
    // are cleared only by a call after the end.
    if (left.TotalSeconds() > 0) return static_cast<int>(left.TotalSeconds());
    // Runs on every call after the end, which does no harm as repeating it changes nothing.
    // eventModel stays set, and DeleteKeyTimeEvent needs its id.
    ResetSession();
    DeleteKeyTimeEvent();
    ResetKeyRequireUpgrade();
    return 0;
}

// A failure reaches both callbacks, onLoaded with no rows. Their order differs between a refused
// reply and a transport error, so callers must not rely on it. onLoaded is called untested and has
// to be given; onFail may be left out.
void APIEventManager::GetHighScoreGlobal(int res_id, int page, const Callback<const Rows&>& onLoaded,
                                         const Action& onFail) {
    if (!eventModel) return;
    APIHandler::SendPost(
        APIGetHighScoreGlobalEvent(res_id, eventModel->id, page),
        [onLoaded, onFail](const std::shared_ptr<APIResultBase>& reply) {
            if (const auto* result = Succeeded<APIGetHighScoreGlobalEventResult>(reply)) {
                return onLoaded(result->listDataResult);
            }
            Run(onFail);
            onLoaded(std::nullopt);
        },
        [onLoaded, onFail](int64_t, const std::string&) {
            onLoaded(std::nullopt);
            Run(onFail);
            Log::Error("load fail");
        });
}

void APIEventManager::GetHighScoreTotalGlobal(int res_id, int page, const Callback<const Rows&>& onLoaded,
                                              const Action& onFail) {
    if (!eventModel) return;
    APIHandler::SendPost(
        APIGetHighScoreTotalGlobalEvent(res_id, eventModel->id, page),
        [onLoaded, onFail](const std::shared_ptr<APIResultBase>& reply) {
            const auto* result = Succeeded<APIGetHighScoreTotalGlobalEventResult>(reply);
            // An empty board arrives as the text "[]" and is treated like a refused reply: onFail
            // runs and onLoaded gets no rows.
            if (result && result->data != "[]") return onLoaded(result->listDataResult);
            Run(onFail);
            onLoaded(std::nullopt);
        },
        [onFail](int64_t, const std::string&) { Run(onFail); });
}

void APIEventManager::GetHighScoreTeam(int res_id, int page, const Callback<const Rows&>& onLoaded,
                                       const Action& onFail) {
    if (!eventModel) return;
    // Shared by the reply and transport handlers, so that both report a failure alike and in the
    // same order.
    const auto fail = [onLoaded, onFail] {
        Run(onFail);
        onLoaded(std::nullopt);
    };
    APIHandler::SendPost(
        APIGetHighScoreTeamEvent(res_id, eventModel->id, page),
        [onLoaded, fail](const std::shared_ptr<APIResultBase>& reply) {
            const auto* result = Succeeded<APIGetHighScoreTeamEventResult>(reply);
            if (result && result->data != "[]") return onLoaded(result->ListTeamData);
            fail();
        },
        [fail](int64_t, const std::string&) { fail(); });
}

void APIEventManager::GetRewardEvent(int rank_type, int idRes, const Action& onloaded, const Action& onFail,
                                     const Callback<const Tiers&>& onLoadedCallBack) {
    if (!eventModel) return;
    const auto fail = [onFail, onLoadedCallBack] {
        Run(onFail);
        if (onLoadedCallBack) onLoadedCallBack(std::nullopt);
    };
    APIHandler::SendPost(
        APIEventGetReward(rank_type, idRes),
        [onloaded, onLoadedCallBack, fail](const std::shared_ptr<APIResultBase>& reply) {
            const auto* result = Succeeded<APIEventGetRewardResult>(reply);
            if (!result) return fail();
            // Stored before the callbacks, so onloaded can read the tiers from the static field.
            // The field holds the latest reply, whatever rank type or restaurant it was asked for.
            listEventReward = result->listEventReward;
            Run(onloaded);
            if (onLoadedCallBack) onLoadedCallBack(result->listEventReward);
        },
        [fail](int64_t, const std::string&) { fail(); });
}

void APIEventManager::ShowPopupPlayToUnLock(const Action& chooseOkCallBack) {
    // A table without an unlock rule falls back to a default LevelConfigure, so the message still
    // has values to fill in.
    const LevelConfigure gate = GameConfigManager::Instance()->tableGlobal->unlockEvent.value_or(LevelConfigure());
    UIUtils::ShowMsgBox({
        .title = "event_wqt_unlock_title",
        .message = "event_wqt_unlock_content",
        .yesText = "event_wqt_unlock_button",
        .msgI18n_params = {{"LEVEL", Strings::ToString(gate.NumLevel)},
                           {"REST_NAME", APIItemMapSupport::GetNameRestI18(gate.RestID)}},
        .chooseYes = chooseOkCallBack,
    });
}

// Only the value 1, as written by SetKeyShowEndEvent, counts as shown.
bool APIEventManager::IsShowEndEvent(int eventId) {
    return Prefs::GetInt(PrefKey(kEndShownKey, eventId)) == 1;
}

void APIEventManager::SetKeyShowEndEvent(int eventId) {
    Prefs::SetInt(PrefKey(kEndShownKey, eventId), 1);
}

int APIEventManager::GetKeyRequireUpgrade(int restId) {
    return Prefs::GetInt(PrefKey(kUpgradeKey, restId));
}

void APIEventManager::SetKeyRequireUpgrade(int restId) {
    Prefs::SetInt(PrefKey(kUpgradeKey, restId), 1);
}

// The keys carry restaurant ids, so the reset walks the list of maps; a key for an id outside that
// list stays.
void APIEventManager::ResetKeyRequireUpgrade() {
    for (const int restId : APIItemMapSupport::ListIdMap) Prefs::DeleteKey(PrefKey(kUpgradeKey, restId));
}

// The upgrade reminders come back once a day.
void APIEventManager::CheckLastTimeEvent() {
    if (!eventModel) return;
    const std::string key = PrefKey(kLastTimeKey, eventModel->id);
    const std::string stored = Prefs::GetString(key);
    // The device's clock decides here, not the server's.
    const DateTime now = DateTime::Now();
    // The first call for an event only stamps the day and leaves the reminders alone.
    if (stored.empty()) return Prefs::SetString(key, now.ToString(kTimeFormat));
    const DateTime last = DateTime::TryParseExact(stored, kTimeFormat).value_or(DateTime());
    // A weekly event's key is gone long before its day comes round again, so the year is left out.
    if (last.Day() == now.Day() && last.Month() == now.Month()) return;
    // Calendar days count, not 24 hours: a stamp from 23:50 and a call at 00:10 reset the
    // reminders after twenty minutes.
    Prefs::SetString(key, now.ToString(kTimeFormat));
    ResetKeyRequireUpgrade();
}

// The key holds the event's id, so this has to run while eventModel is still set.
void APIEventManager::DeleteKeyTimeEvent() {
    if (eventModel) Prefs::DeleteKey(PrefKey(kLastTimeKey, eventModel->id));
}

void APIEventManager::ResetSession() {
    Prefs::SetInt(KEY_COUNT_SESSION, 0);
}

bool APIEventManager::HasTut() {
    return DataManager::GetDataModel().tutorial->GetInt(kTutorialKey) == 1;
}

void APIEventManager::SetKeyTutorial() {
    DataManager::GetDataModel().tutorial->SetInt(kTutorialKey, 1);
}

void APIEventManager::SetUpUIBackMap() {
    isBackMap = true;
}
