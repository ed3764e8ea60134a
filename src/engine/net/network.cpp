#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

#include "engine/io/settings.h"
#include "engine/net/http_transfer.h"
#include "engine/net/socket_client.h"
#include "engine/net/url.h"

namespace engine::Network {
namespace {

bool switchedOn = true;
double patience = 1.5;

bool HasRunningInterface() {
    ifaddrs* interfaces = nullptr;
    // Where the system will not say, the request itself finds out.
    if (::getifaddrs(&interfaces) != 0) return true;
    bool running = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        running = running || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    ::freeifaddrs(interfaces);
    return running;
}

}  // namespace

void SetEnabled(bool enabled) {
    switchedOn = enabled;
}

bool IsEnabled() {
    return switchedOn;
}

bool IsReachable() {
    if (!switchedOn) return false;
    const std::optional<Url> server = Url::Parse(Settings::ServerUrl());
    return server && (server->IsLoopback() || HasRunningInterface());
}

void Poll() {
    HttpTransfer::PollAll();
    SocketClient::PollAll();
}

void SetPatience(double realSeconds) {
    patience = realSeconds;
}

double Patience() {
    return patience;
}

}  // namespace engine::Network
