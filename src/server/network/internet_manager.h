#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "server/network/internet_reachability_verifier.h"

// Says whether network work may start now, and tells of changes.
class InternetManager : public SingletonPersistent<InternetManager> {
    COMPONENT(InternetManager, SingletonPersistent<InternetManager>);

    static bool HasInternet();
    // Do nothing without a verifier, as adding to the event does.
    static void SubscribeNetWorkEvent(const Callback<InternetReachabilityVerifier::Status>& listener);
    static void UnSubscribeNetWorkEvent(const Callback<InternetReachabilityVerifier::Status>& listener);

    // Never raised without a verifier.
    static inline Event<InternetReachabilityVerifier::Status> onNetWorkStateEvent;
    static inline Ref<InternetReachabilityVerifier> internetReachabilityVerifier;
    static inline const engine::FreshStart::Keep atLaunch{onNetWorkStateEvent, internetReachabilityVerifier};

protected:
    void Awake() override;
};
