/*
 * Static functions over state that all callers share: there is no object to create, and what one
 * caller loads or clears the others see at once. The event list is optional, so a list that was
 * not loaded can be told from one that was loaded and holds no tournament.
 */
#pragma once

#include "engine/engine.h"
#include "events/tournament/model_event.h"
#include "events/tournament/model_rest_play_event.h"
#include "events/tournament/model_set_get_user_rest.h"
#include "events/tournament/score_detail.h"

namespace EventCT {

// The running tournaments and their requests.
class APIManager {
public:
    static bool IsUnlockEventCT();
    // A loaded but empty list is enough here, unlike in CheckHasEventNow.
    static bool IsUnLockAndHasEvent();
    static bool CheckHasEventNow();
    static int GetTimeRemainingEvent(int eventId);
    // Empty until the tournaments are loaded.
    static std::optional<ModelRestPlayEvent> CheckHasRestPlayInEvent();
    static void ShowPopupPlayToUnLock(const Action& chooseOkCallBack);
    // Without `forceSet`, a list that already holds a tournament is answered at once, with no new
    // request for it.
    static void GetCurrentEvent(const Action& onLoaded = {}, const Action& onloadFail = {}, bool forceSet = false);
    static void GetUserInforByEventId(int eventId, const Callback<const ModelSetGetUserRest&>& onFinish,
                                      bool forceSet = false, bool forceRequest = false);
    static void GetRewardEndEvent(const Callback<const std::vector<int>&>& onFinish = {});
    static void FetchNewDataEvent();
    static void ResetLastScore();
    static void SendScore();

    static inline std::optional<std::vector<ModelEvent>> eventModel;
    // The ended tournaments whose reward is not claimed yet.
    static inline std::vector<int> listEventReward;
    static inline ScoreDetail scoreDetail;
    static inline int currentEventId = -1;
    static inline int lastRestPlay = -1;
    static inline bool firstTimeLogin = true;
};

}  // namespace EventCT
