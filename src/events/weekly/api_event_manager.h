#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "events/weekly/data_item_event.h"
#include "events/weekly/model_event.h"
#include "events/weekly/model_event_score_me.h"
#include "events/weekly/model_reward_event.h"
#include "events/weekly/model_score_event.h"

// The weekly event of endless levels: the event that runs, the player's standing in its restaurants, its boards and
// rewards, and the scores of its runs. The server runs the event; the client takes "running" from the time left.
class APIEventManager {
public:
    using Rows = std::optional<std::vector<DataItemEvent>>;
    using Tiers = std::optional<std::vector<ModelRewardEvent>>;

    // The event, then the standing; `onLoaded` runs once both have come. A reply without event calls neither.
    static void GetEventData(bool isShowLoading = false, const Action& onLoaded = {}, const Action& onloadFail = {});
    static void GetRankMe(const Action& onFinish = {});
    // In seconds; 0 when there is no event or it is over, which also drops the event's device keys.
    static int GetTimeRemainingEvent();
    static int GetTimeRemainingEvent(DateTime& endTime);

    static void GetHighScoreGlobal(int res_id, int page, const Callback<const Rows&>& onLoaded,
                                   const Action& onFail = {});
    static void GetHighScoreTotalGlobal(int res_id, int page, const Callback<const Rows&>& onLoaded,
                                        const Action& onFail = {});
    static void GetHighScoreTeam(int res_id, int page, const Callback<const Rows&>& onLoaded,
                                 const Action& onFail = {});
    static void GetRewardEvent(int rank_type, int idRes, const Action& onloaded, const Action& onFail,
                               const Callback<const Tiers&>& onLoadedCallBack = {});

    static void ShowPopupPlayToUnLock(const Action& chooseOkCallBack);
    static bool IsShowEndEvent(int eventId);
    static void SetKeyShowEndEvent(int eventId);
    static int GetKeyRequireUpgrade(int restId);
    static void SetKeyRequireUpgrade(int restId);
    static void ResetKeyRequireUpgrade();
    static void CheckLastTimeEvent();
    static void DeleteKeyTimeEvent();
    static void ResetSession();
    static bool HasTut();
    static void SetKeyTutorial();
    static void SetUpUIBackMap();

    // Scores. A send that fails in transport is kept and sent again in a batch.
    static void HighScoreSend(ModelScoreEvent model);
    static void HighScoreSendMulti(const std::string& scores);
    static void CountSession();
    static void CacheLocalBestScore(int restId, int newScore);
    static int GetLocalCacheBestScore(int restId);
    static int GetBestScore(int restId);
    // The unsent scores, oldest first. An unreadable store reads as empty and is kept aside before it is replaced.
    static std::vector<ModelScoreEvent> ReadUnsentScores();
    static void WriteUnsentScores(const std::vector<ModelScoreEvent>& scores);

    static constexpr const char* KEY_COUNT_SESSION = "ev_count_ses";
    static constexpr const char* KEY_NOT_SEND = "ev_not_send_fix";

    static inline std::optional<ModelEvent> eventModel;
    // By the restaurant's id as text.
    static inline std::map<std::string, ModelEventScoreMe> dicScoreMe;
    static inline std::optional<std::vector<ModelRewardEvent>> listEventReward;
    static inline std::map<int, int> dictCacheLocalBestScore;
    static inline bool isPlayEvent = false;
    static inline bool isBackMap = false;
    static inline float timeStartPlay = 0;
    static inline const engine::FreshStart::Keep atLaunch{
        eventModel, dicScoreMe, listEventReward, dictCacheLocalBestScore, isPlayEvent, isBackMap, timeStartPlay};
};
