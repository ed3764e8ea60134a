#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "events/weekly/model_event.h"
#include "events/weekly/model_event_score_me.h"
#include "events/weekly/model_score_event.h"

// The weekly event of endless levels.
class APIEventManager {
public:
    static void GetEventData(bool isShowLoading = false, const Action& onLoaded = {}, const Action& onloadFail = {});
    // In seconds; 0 when there is no event or it is over.
    static int GetTimeRemainingEvent();
    static int GetTimeRemainingEvent(DateTime& endTime);
    static void CheckLastTimeEvent();
    static bool IsShowEndEvent(int eventId);
    static void SetKeyShowEndEvent(int eventId);
    static int GetKeyRequireUpgrade(int restId);
    static void SetKeyRequireUpgrade(int restId);
    static void ShowPopupPlayToUnLock(const Action& chooseOkCallBack);
    static void SetUpUIBackMap();
    static void HighScoreSend(const ModelScoreEvent& score);
    static void CacheLocalBestScore(int restId, int score);
    static int GetLocalCacheBestScore(int restId);
    static int GetBestScore(int restId);

    static inline std::optional<ModelEvent> eventModel;
    // By the restaurant's id as text.
    static inline std::map<std::string, ModelEventScoreMe> dicScoreMe;
    static inline bool isPlayEvent = false;
    static inline bool isBackMap = false;
    static inline float timeStartPlay = 0;
};
