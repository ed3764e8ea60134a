#pragma once

#include "data/remote/global_remote_config.h"
#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent.h"

enum class EVENT_NAME;
struct APIServerCfg;

// The gateway to the analytics, crash-report and remote-configuration services. What is reported before it is ready is
// lost, not queued. Most code reports through GameAnalyticManager.
class FirebaseController : public SingletonPersistent<FirebaseController> {
    COMPONENT(FirebaseController, SingletonPersistent<FirebaseController>);

    static constexpr const char* REMOTE_GLOBAL_CONFIG_LIVE = "REMOTE_GLOBAL_CONFIG_LIVE";
    // The name of the setting that holds the geolocation service's address.
    static constexpr const char* API_GET_COUNTRY = "geolocation_url";
    // Where the tracking settings of the last good fetch are kept.
    static constexpr const char* CACHED_API_CONFIG = "remote_api_config";

    // Both callbacks come whether the services work or not. Once it is ready, Initialize calls nothing.
    void Initialize(Action onComplete);
    void FetchDataAsync(Action onComplete);
    bool IsFirebaseReady() const { return firebaseInitialized; }

    // Empty for a key that the server never sent, and nothing while the service is not ready.
    static std::optional<std::string> GetRemoteConfigValue(std::string_view key);

    // These, and the reading of every value after a fetch, live with the boot, which knows the features that take the
    // values (app/boot/firebase_controller_remote_values.cpp) and hands the reading down as `readRemoteValues`.
    void ParseAdsConfigAndLoadAds();
    void ParseUserPredictionValue();
    void SetUserPrediction();
    void ParseGlobalConfig();
    // Reads every value after a fetch, in one list and its order; one that was not handed down reads nothing.
    static inline std::function<void(FirebaseController&)> readRemoteValues;

    // Restores the tracking settings of the last good fetch.
    static void ParseAPITracking();

    void GetPlayerCountry();

    void TrackEvent(std::string_view eventName);
    void TrackEvent(std::string_view eventName, const Json& parameters);
    void TrackEvent(EVENT_NAME eventName, const Json& parameters);
    void TrackEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue);

    void SetUserId();
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetLastLevelPlayed(int restId, int tier, int level);
    void SetLastLevelPlayEventEndLess(int restId, int tier, int level);
    void SetLastLevelPlayedWorldTour(int restId, int tier, int level);
    void SetLastLevelPlayedReplay(int restId, int tier, int level);
    // The level padded to three digits.
    static std::string GetLevelFormat(int level);
    void SendSessionCountProp();
    void SetDBVersionProperty();

    bool firebaseInitialized = false;
    bool firebaseIniting = false;
    // The server's addresses, and which requests are reported. Each is null until one was read.
    std::shared_ptr<APIServerCfg> apiServerCfg;
    static inline std::shared_ptr<APIServerCfg> apiServerTracking;
    static inline const engine::FreshStart::Keep atLaunch{readRemoteValues, apiServerTracking};
    // Absent until the first fetch has ended.
    std::optional<GlobalRemoteConfig> globalRemoteConfig;

private:
    Routine StartServices();
    void IdentifyPlayer();
    void ParseRemoteValues();
    Routine IEGetPlayerCountry();

    Action _onComplete;
    Action _onFetchDataComplete;
    bool countryAsked_ = false;
};
