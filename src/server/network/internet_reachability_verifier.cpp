/*
 * Polls reachability in a routine and probes the game server until it answers. Once verified, it
 * sends no more probes until the network has been lost. Each change of status goes through
 * SetStatus, which raises the event.
 */
#include "server/network/internet_reachability_verifier.h"

#include "engine/net/http.h"
#include "engine/net/network.h"
#include "server/api/api_constants.h"

COMPONENT_FIELDS(InternetReachabilityVerifier);

namespace {

constexpr float kWatchSeconds = 1;
constexpr double kProbeAgainSeconds = 15;

}  // namespace

InternetReachabilityVerifier::Status InternetReachabilityVerifier::GetStatus() const {
    return Network::IsEnabled() ? status_ : Status::Offline;
}

void InternetReachabilityVerifier::Start() {
    StartRoutine(Watch_CRT());
}

Routine InternetReachabilityVerifier::Watch_CRT() {
    double nextProbe = 0;
    while (true) {
        if (!Network::IsReachable()) {
            SetStatus(Status::Offline);
            // Zero lets the first pass after the network returns probe at once instead of waiting
            // out the old delay.
            nextProbe = 0;
        } else if (status_ != Status::NetVerified && Clock::RealTime() >= nextProbe) {
            co_await Probe_CRT();
            // Counted from the end of the probe: one that fails at 100 s is repeated from 115 s
            // on.
            nextProbe = Clock::RealTime() + kProbeAgainSeconds;
        }
        co_await WaitRealSeconds(kWatchSeconds);
    }
}

Routine InternetReachabilityVerifier::Probe_CRT() {
    if (status_ == Status::Offline) SetStatus(Status::PendingVerification);
    const HttpRequest probe =
        HttpRequest::Get(APIConstants::API_URL_CONFIG() + "/").Timeout(APIConstants::DEFAULT_TIME_OUT).Send();
    co_await probe;

    // Any answer from the server will do, even "not found". A captive portal answers with a redirect or with 511.
    const int code = probe.Status();
    const bool intercepted = code / 100 == 3 || code == 511;
    // No status code gives Error, 302 gives Mismatch (302 / 100 is 3), and 404 gives NetVerified.
    SetStatus(code == 0 ? Status::Error : intercepted ? Status::Mismatch : Status::NetVerified);
}

// Setting the same status again raises nothing, so repeated offline passes stay silent.
void InternetReachabilityVerifier::SetStatus(Status status) {
    if (std::exchange(status_, status) != status) statusChanged.Raise(status);
}
