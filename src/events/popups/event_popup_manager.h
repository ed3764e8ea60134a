#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "events/popups/event_popup_data.h"
#include "events/popups/event_popup_setting.h"
#include "foundation/singletons/singleton_tiny.h"

struct APIResultBase;
struct GameRewards;

// Fetches the server's popups and their files, and picks, each time the map asks, the one popup to show. The
// choices, show times and viewed ids that its rules read are kept on this device.
class EventPopupManager : public SingletonTiny<EventPopupManager> {
public:
    // A show time, or a viewed id and the moment from which it is due.
    struct EventPopupShownData {
        std::string date;
        int showTimes = 0;
        FIELDS(date, showTimes);
    };

    void StartDownloadEventPopupData(const Callback<bool>& onComplete = {});
    // The popup to show now, with its show already counted; null when none passes.
    std::shared_ptr<EventPopupData> HasEventDatas();
    // Counts a return from a level, by the scene that was left.
    void IncreaseMapCount(const std::string& previousScene);
    void ResetListShowEventPopupIds();
    void ClearAllEventPoupData();
    bool IsShowThisEventId(int id);
    void SaveEventPoupSettings(EVENT_POPUP_SETTING setting, const std::shared_ptr<EventPopupData>& data);
    void CheckIfPromoteInAppCfg();

    static void LoadButtonBundle(const std::shared_ptr<EventPopupData>& data, const Callback<Ref<Node>>& onLoaded);

    static constexpr const char* EVENT_POPUP_SAVE_PATH = "event_popup";
    static constexpr const char* KEY_SETTINGS = "event_setting_key";
    static constexpr const char* KEY_SHOW_TIMES = "event_show_times_key";
    static constexpr const char* KEY_VIEWED_IDS = "event_list_viewed_ids";
    static constexpr const char* KEY_SHOW_IDS = "event_show_ids";
    // Claims sent and not yet answered in a committed frame, by popup id, and the popups paid on this device.
    static constexpr const char* KEY_CLAIMS = "event_popup_claims";
    static constexpr const char* KEY_CLAIMED = "event_popup_claimed";

    // A claim is noted before it is sent, and booked with the frame of the server's answer, once a popup; a note that
    // an earlier run left is asked again by the next fetch. Each send carries an id that the note keeps, and the
    // server's "taken" names the send it granted: one of the note's own is this device's yes.
    static bool IsClaimed(int id);
    // Gives the id of this send; a note written over keeps the ids of the earlier sends.
    static std::string NoteClaim(int id, const std::string& code, const std::string& reward);
    // Settles the note by a refusal: true when it names one of the note's own sends as the grant. Another device's
    // grant drops the note; one that names none drops it too, unless an earlier send went unanswered (that one may
    // have been the grant), whose note the next fetch asks about again.
    static bool IsOwnGrant(int id, const APIResultBase& refusal);
    static GameRewards BookClaim(int id, const GameRewards& granted);
    static void DropClaim(int id);
    static void ResumeClaims();

    static inline std::shared_ptr<std::vector<std::shared_ptr<EventPopupData>>> eventPopupDatas;
    static inline std::vector<int> listShowEventPoupIds;
    static inline std::shared_ptr<EventPopupData> availableIapEvent;
    static inline const engine::FreshStart::Keep atLaunch{eventPopupDatas, listShowEventPoupIds, availableIapEvent};

    // The rules' records, public for the tests that set a day's state.
    bool IsReachLimitShowBySeconds(int id, int seconds);
    bool IsReachLimitShowTimesInDay(int id, int limit);
    bool ContainInIgnoredSetting(int id);
    bool IsSameDayShown(int id);
    bool IsViewedId(int id);
    bool IsPassTimeNextViewOrOtherDay(int id, int showIfOtherDay);
    void ClearViewedIds(const std::string& ids);
    void AddIdToListViewedIds(int id, const EventPopupShownData& record);

private:
    // Whether the popup passes its rules; fills what a selection then books.
    struct Pick {
        int setViewId = -1;
        bool winReached = false;
    };
    std::optional<Pick> Passes(EventPopupData& popup);
    void Book(EventPopupData& popup, const Pick& pick);
    void MarkShown(const EventPopupData& popup);
    void CountEventPopupShownTimes(const EventPopupData& popup, const EventPopupCondition* condition);
    void CheckAndDownloadEventPopup(const std::vector<std::shared_ptr<EventPopupData>>& list,
                                    const Callback<bool>& onComplete);

    OrderedMap<std::string, std::string>& Settings();
    OrderedMap<std::string, EventPopupShownData>& ShowTimes();
    OrderedMap<std::string, EventPopupShownData>& ViewedIds();
    std::vector<int>& ShowIds();
    void SaveSettings();
    void SaveShowTimes();
    void SaveViewedIds();
    void SaveShowIds();

    std::optional<OrderedMap<std::string, std::string>> eventPoupSettings;
    std::optional<OrderedMap<std::string, EventPopupShownData>> eventPopupShowTimes;
    std::optional<OrderedMap<std::string, EventPopupShownData>> dictViewedIds;
    std::optional<std::vector<int>> listShowIds;
    std::map<int, int> eventPopupMapCount;
};
