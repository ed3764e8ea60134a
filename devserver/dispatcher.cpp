#include "devserver/dispatcher.h"

#include "engine/io/compression.h"

namespace devserver {
namespace {

constexpr size_t kRequestsKept = 256;
// Tests read the latest requests with their bodies; a run of large bodies must not hold their size for good, so the
// oldest go once the bodies kept pass this. The latest one always stays.
constexpr size_t kRequestBytesKept = size_t{16} << 20;

std::optional<Fault> TakeFault(std::vector<InjectedFault>& faults, const std::string& path) {
    for (InjectedFault& injected : faults) {
        if (injected.timesLeft <= 0 || !path.starts_with(injected.pathPrefix)) continue;
        --injected.timesLeft;
        return injected.fault;
    }
    return std::nullopt;
}

}  // namespace

Answer Dispatcher::Handle(const Request& request) {
    const std::lock_guard lock(mutex);
    Tick();
    recentRequests.push_back(request);
    recentBytes += request.body.size();
    while (recentRequests.size() > kRequestsKept || (recentBytes > kRequestBytesKept && recentRequests.size() > 1)) {
        recentBytes -= recentRequests.front().body.size();
        recentRequests.pop_front();
    }

    const std::optional<Fault> fault = TakeFault(faults, request.path);
    if (fault == Fault::Fail || fault == Fault::Silence) return {Response::Failure(500, "injected failure"), fault};

    Response response = router.Dispatch(request);
    if (fault == Fault::Corrupt && !response.body.empty()) response.body[response.body.size() / 2] ^= 1;
    if (fault == Fault::Gzip) {
        response.body = engine::Gzip::Compress(response.body);
        response.headers["Content-Encoding"] = "gzip";
    }
    return {std::move(response), fault};
}

std::optional<Session> Dispatcher::SignIn(Sockets::Id socket, const std::string& token) {
    const std::lock_guard lock(mutex);
    const std::optional<Session> player = store && !token.empty() ? store->accounts.Authenticate(token) : std::nullopt;
    // Nothing that an earlier player joined stays with the next.
    sockets.Unbind(socket);
    if (player) sockets.Bind(socket, *player);
    return player;
}

void Dispatcher::Tick() {
    scheduler.RunDue();
}

}  // namespace devserver
