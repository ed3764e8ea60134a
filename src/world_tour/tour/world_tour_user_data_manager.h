#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

struct APIResultBase;

// Keeps the player's tour progress in step with the server, apart from the cloud save: the server's copy replaces
// the local one after a login, and the whole tour data is pushed every few seconds while something changed.
class WorldTourUserDataManager : public SingletonPersistent<WorldTourUserDataManager> {
    COMPONENT(WorldTourUserDataManager, SingletonPersistent<WorldTourUserDataManager>);

    static bool IsWaitingFetchingData();
    static void GetUserData(int eventId);
    static void DoGetUserData();
    void DoSyncAfterSeconds();
    void StopSyncAfterSeconds();
    void DoSyncData();
    void SendAPIPushData(bool forceAllData);
    void DoRetryPushData();
    static void ResetWorldTourData();
    static void ResetVari() { fetchedUserData = false; }

    void AfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void AfterChooseDataEvent(bool chooseLocal);
    void OnLogoutEvent();

    static inline bool fetchedUserData = false;
    static inline bool needWaitForFetchingData = false;
    static inline bool isRetryPushData = false;
    static inline int pushDataRetryTimes = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    static void ApplyServerCopy(const std::shared_ptr<APIResultBase>& result);

    RoutineHandle syncTimer;
    RoutineHandle retryTimer;
    // Which account the stores now hold, so that a reply for another never lands in them.
    static inline int64_t fetchingFor = 0;
    static inline const engine::FreshStart::Keep atLaunch{fetchedUserData, needWaitForFetchingData, isRetryPushData,
                                                          pushDataRetryTimes, fetchingFor};
};
