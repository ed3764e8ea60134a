/*
 * Fetches the remote values, activates them and has them read, then calls back. A failed fetch and
 * a service that is not ready take the same last step, ParseRemoteValues, so the caller is
 * answered on every path. Single values are looked up by key, and the tracking settings are
 * restored from the local cache without a fetch.
 */
#include "data/remote/firebase_controller.h"

#include "data/save/data_utils.h"
#include "foundation/diagnostics/debug_utils.h"
#include "foundation/diagnostics/logger.h"
#include "platform/remote_config.h"
#include "server/api/api_server_cfg.h"

namespace {

constexpr const char* kLogSource = "FirebaseController";

}  // namespace

void FirebaseController::FetchDataAsync(Action onComplete) {
    _onFetchDataComplete = onComplete;
    if (!firebaseInitialized) return ParseRemoteValues();
    platform::RemoteConfig::Get().Fetch(Bind([this](bool fetched) {
        if (fetched) {
            Logger::Instance()->Debug(kLogSource, "Fetch completed !!!");
            // Fetched values are not visible to reads until they are activated, so this has to
            // come before ParseRemoteValues.
            Guarded(kLogSource, [] { platform::RemoteConfig::Get().Activate(); });
        } else {
            Logger::Instance()->Error(kLogSource, "Fetch is faulted !!!");
        }
        ParseRemoteValues();
    }));
}

// After a failed fetch this reads the values of an earlier run.
void FirebaseController::ParseRemoteValues() {
    if (readRemoteValues) readRemoteValues(*this);
    // Called after the reading, so the callback finds the values in place. The member is emptied
    // first, which lets the callback start another fetch with its own callback.
    std::exchange(_onFetchDataComplete, nullptr)();
}

std::optional<std::string> FirebaseController::GetRemoteConfigValue(std::string_view key) {
    Logger::Instance()->Debug(kLogSource, "{0}", {key});
    if (!Instance() || !Instance()->firebaseInitialized) {
        Logger::Instance()->Error(kLogSource, "GetRemoteConfigValue failed and return default");
        return std::nullopt;
    }
    try {
        return platform::RemoteConfig::Get().GetValue(key);
    } catch (const std::exception& error) {
        Logger::Instance()->Error(kLogSource, "GetRemoteConfigValue Exception {0}", {error.what()});
        // Unlike the case above, which returns nothing, an error from the service is logged and
        // passed on, so the caller has to handle it.
        throw;
    }
}

void FirebaseController::ParseAPITracking() {
    const std::string cached = DataUtils::GetString(CACHED_API_CONFIG, "");
    if (cached.empty()) return;
    try {
        // The assignment happens only after a successful parse, so damaged text leaves the earlier
        // settings in force.
        apiServerTracking = ParseJson<std::shared_ptr<APIServerCfg>>(cached);
    } catch (const JsonError& error) {
        DebugUtils::LogError(Format("ParseAPITracking : {}", error.what()));
    }
}
