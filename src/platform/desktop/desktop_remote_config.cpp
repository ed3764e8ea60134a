/*
 * Downloads a JSON object of settings and serves values from a stored copy. Fetch only sets the
 * reply aside; GetValue keeps answering from the old values until Activate swaps the new ones in.
 */
#include "engine/io/settings.h"
#include "engine/net/http.h"
#include "platform/desktop/storage.h"
#include "platform/remote_config.h"

namespace platform {
namespace {

using namespace engine;

// The start-up waits for the fetch, so it gives up early.
constexpr double kFetchSeconds = 5;

class DesktopRemoteConfig final : public RemoteConfig, public Object {
public:
    void Fetch(Callback<bool> done) override {
        HttpRequest::Get(Settings::ServerUrl("remote_config"))
            .Timeout(kFetchSeconds)
            .Send([self = Ref(this), done](const HttpRequest& reply) { done(self && self->Accept(reply)); });
    }

    void Activate() override {
        // The exchange leaves null behind, so a second Activate without a new fetch changes
        // nothing.
        if (fetched_.IsObject()) active_.ReplaceAll(std::exchange(fetched_, nullptr));
    }

    std::string GetValue(std::string_view key) override { return active_.Get(key); }

private:
    bool Accept(const HttpRequest& reply) {
        if (!reply.Succeeded()) return false;
        try {
            // If parsing throws, an earlier fetched object stays waiting. Valid JSON that is no
            // object, such as "[1]", replaces it, but Fetch reports false and Activate skips it.
            fetched_ = Json::Parse(reply.Body());
            return fetched_.IsObject();
        } catch (const JsonError& error) {
            Log::Warning(Format("The remote configuration is damaged: {}", error.what()));
            return false;
        }
    }

    StateFile active_{"remote_config.json"};
    Json fetched_;
};

}  // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::MakeDesktop() {
    return std::make_unique<DesktopRemoteConfig>();
}

}  // namespace platform
