#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "events/rivals/event_base.h"
#include "events/rivals/event_type.h"
#include "events/rivals/kitchen_rival_api_manager.h"

namespace KitchenRival {

// The races against rival kitchens: which run, whether the player joined, the scores of won levels, the rewards of
// ended races, and the map's steps for them. The races live in shared storage, so that a window holding one keeps
// it after a login change replaces them.
class EventManager {
public:
    static constexpr const char* CACHED_SCORE_KEY = "kr_scores";
    static constexpr const char* ICON_NAME_SMALL_SUFFIX = "_s";
    static constexpr const char* CLAIM_NOTES_KEY = "kr_claims";

    static bool IsUnLock();
    static void SetupData();
    static void ResetAll();
    static void GetRewardEventCheckUnLock();
    static EventBase* GetAnyEventBaseAvailable();
    static EventBase* GetEventAvailableAndJoined();
    static void CheckHasEventRunningAndJoined(const Action& dontShow, const Callback<EVENT_TYPE>& showPopup);
    static void TrackScoreMaxCombo(int score);
    static void TrackScoreLike(int score);
    static void TrackScoreGoldenStar(int score);
    static Action CanAutoPlayAnimCollect(const Action& nextAction);
    static Action CanAutoPopupRewardEvents(const Action& nextAction);
    static void LoadSprite(const std::string& spriteName, const Callback<Sprite>& onLoaded);
    static void LoadIconEvent(EVENT_TYPE eventType, const std::string& iconNameSuffix,
                              const Callback<Sprite>& onLoaded);

    static std::shared_ptr<EventBase> GetEventBase(EVENT_TYPE eventType);
    static const EventData* GetEventData(EVENT_TYPE eventType);
    static void UpdateEventBaseJoinStatus(EVENT_TYPE eventType);
    static void GetRewardEvent(const Callback<const std::optional<std::vector<int>>&>& onLoaded = {});
    static void GetRewardConfig(const Callback<const std::optional<RewardConfigs>&>& onLoaded);
    struct RankList {
        RankRows rows;
        RankRow me;
        std::vector<int> userIds;
    };
    static RankList CreateListEventRankData(EVENT_TYPE eventType, RankRows rankDatas, RankRow myRankDataRaw,
                                            const std::optional<RewardConfigs>& rewardConfigs);
    static bool IsShowRedDotBtn(int eventID);
    static void SetShowRedDot(int eventID);
    static void TrackJoinEvent(int eventID);
    static void ClearRetryList();
    // An end gift is noted on the device before its claim is sent and booked from the note in the frame of the
    // server's yes. Each send carries a claim id kept in the note. A note whose race the server no longer offers is
    // booked at the next fetch only when the server names one of its sends as granted (an answer that never came), and
    // dropped when it names another device's send or none of its own. So a kill at any moment pays it once. A refusal
    // drops the note, so that a gift that another device of the account took is not booked here, unless an unanswered
    // claim left it before this one.
    static void NoteClaim(int raceId, const GameRewards& rewards, int rank);
    static GameRewards BookClaim(int raceId, const std::string& granted = {});
    // True, with the note kept, when `granted` is one of the note's own sends: the refusal is this device's yes.
    static bool DropClaim(int raceId, const std::string& granted = {});
    static void BookClaimsAnsweredElsewhere(const std::vector<int>& stillDue,
                                            const std::map<int, std::string>& granted = {});
    // The claim id of the newest send of a noted claim; empty without a note.
    static std::string ClaimId(int raceId);
    // Races are never freed, so that a window or a reply holding one outlives a login change.
    static std::shared_ptr<EventBase> MakeEventBase(const EventData& data);

    // In the order the races were registered.
    static inline std::vector<std::pair<EVENT_TYPE, std::shared_ptr<EventBase>>> dictEventBase;
    static inline std::optional<RewardConfigs> listRewardConfig;
    static inline std::vector<EventData> listEventData;
    static inline std::vector<EventData> listEventDataForRetryCommit;
    static inline std::optional<std::vector<int>> listRewardEvents;
    static inline int lastCollectedScore = 0;
    static inline EVENT_TYPE lastPlayedEventType = EVENT_TYPE::COMBO_MANIA;
    static inline const engine::FreshStart::Keep atLaunch{
        dictEventBase,    listRewardConfig,   listEventData,      listEventDataForRetryCommit,
        listRewardEvents, lastCollectedScore, lastPlayedEventType};

private:
    static void Track(EVENT_TYPE kind, int score);
};

}  // namespace KitchenRival
