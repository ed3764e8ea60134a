#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "server/network/internet_reachability_verifier.h"

// Says whether network work may start now, and tells of changes.
class InternetManager : public SingletonPersistent<InternetManager> {
    COMPONENT(InternetManager, SingletonPersistent<InternetManager>);

    static bool HasInternet();

    // Never raised without a verifier.
    static inline Event<InternetReachabilityVerifier::Status> onNetWorkStateEvent;
    static inline Ref<InternetReachabilityVerifier> internetReachabilityVerifier;

protected:
    void Awake() override;
};
