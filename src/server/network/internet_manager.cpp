/*
 * Relays the verifier's status changes to a static event and answers whether the network can be
 * used. Awake has to find a verifier before listeners subscribe, since subscribing without one
 * does nothing.
 */
#include "server/network/internet_manager.h"

#include "engine/net/network.h"

COMPONENT_FIELDS(InternetManager);

using Status = InternetReachabilityVerifier::Status;

void InternetManager::Awake() {
    Base::Awake();
    // A reference that is already set wins, then a verifier on the same object, then one found in
    // the scene.
    if (!internetReachabilityVerifier) internetReachabilityVerifier = GetComponent<InternetReachabilityVerifier>();
    if (!internetReachabilityVerifier) {
        internetReachabilityVerifier = Scenes::FindComponent<InternetReachabilityVerifier>();
    }
    if (!internetReachabilityVerifier) return Log::Error("The scene has no InternetReachabilityVerifier");

    internetReachabilityVerifier->statusChanged.Add(this, [](Status status) {
        Log::Info("Network status: " + EnumName(status));
        onNetWorkStateEvent.Raise(status);
    });
}

void InternetManager::SubscribeNetWorkEvent(const Callback<Status>& listener) {
    if (internetReachabilityVerifier) onNetWorkStateEvent.Add(listener);
}

void InternetManager::UnSubscribeNetWorkEvent(const Callback<Status>& listener) {
    if (internetReachabilityVerifier) onNetWorkStateEvent.Remove(listener);
}

// A verified status answers at once. In any other state plain reachability decides, so a pending
// or failed probe does not by itself mean false.
bool InternetManager::HasInternet() {
    if (internetReachabilityVerifier && internetReachabilityVerifier->GetStatus() == Status::NetVerified) return true;
    return Network::IsReachable();
}
