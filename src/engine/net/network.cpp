#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <optional>
#include <string_view>

#include "engine/core/fresh_start.h"
#include "engine/io/settings.h"
#include "engine/net/http_transfer.h"
#include "engine/net/socket_client.h"
#include "engine/net/url.h"

namespace engine::Network {
namespace {

bool switchedOn = true;
bool held = false;
double patience = 1.5;

const FreshStart::Hook switchOn(
    [] {
        switchedOn = true;
        held = false;
        patience = 1.5;
    },
    FreshStart::Phase::Engine);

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

// The host of an address, read without the network library: the first picture would wait for it to load, and only
// connections need it. Nothing is read from an address with no scheme or no host.
std::optional<std::string> HostOf(std::string_view address) {
    const size_t scheme = address.find("://");
    if (scheme == 0 || scheme == std::string_view::npos) return {};
    std::string_view authority = address.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const size_t user = authority.rfind('@'); user != std::string_view::npos) authority.remove_prefix(user + 1);
    std::string_view host = authority.substr(0, authority.find(':'));
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        host = authority.substr(1, close - 1);
    }
    if (host.empty()) return {};
    return std::string(host);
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
    const std::optional<std::string> host = HostOf(Settings::ServerUrl());
    if (!host) return false;
    Url server;
    server.host = *host;
    return server.IsLoopback() || HasRunningInterface();
}

void SetHeld(bool hold) {
    held = hold;
}

bool IsHeld() {
    return held;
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
