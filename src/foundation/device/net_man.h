#pragma once

#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent_static.h"

namespace engine {
class HttpRequest;
}

namespace Vostrel {

// Probes the network by asking one address over and over, and shows a red strip while nothing answers.
class NetMan : public SingletonPersistentStatic<NetMan> {
    COMPONENT(NetMan, SingletonPersistentStatic<NetMan>);

    // These three throw until the first request has finished.
    static bool IsOnlinee();
    static bool IsOfflinee() { return !IsOnlinee(); }
    static double AvgRequestTimee();
    static void SetIsOnlinee(bool online);

    static inline bool IsReady = false;
    // From the first answer that carried a date.
    static inline DateTime Datee;

    // The shortest time from one request's start to the next one's.
    float interval = 1;
    // By default the game's own server, so that no outside host is contacted.
    std::string host = "/remote_config";
    bool warningWhenOffline = true;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Routine Check_CRT();
    static void Record(const HttpRequest& request, double seconds);
    static void CheckReady();
    Ref<Node> CreateWarning();

    static inline bool isOnline_ = false;
    static inline bool setDate_ = false;
    static inline double totalResponseTime_ = 0;
    static inline int totalRequest_ = 0;
    static inline const engine::FreshStart::Keep atLaunch{IsReady,      Datee, isOnline_, setDate_, totalResponseTime_,
                                                          totalRequest_};
    Ref<Node> warning_;
};

}  // namespace Vostrel
