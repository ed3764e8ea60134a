// What the game reads from the remote configuration, in one list and its order. These bodies of FirebaseController live
// with the boot, which knows the features whose values they set: the adverts' and the purchases'.

#include "app/boot/firebase_controller_remote_values.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/remote/firebase_controller.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "foundation/diagnostics/debug_utils.h"
#include "server/api/api_server_cfg.h"
#include "shop/ads/table_ads.h"
#include "shop/purchases/iap_manager.h"
#include "ui/notifications/one_signal_controller.h"

namespace {

constexpr const char* kLogSource = "FirebaseController";
constexpr const char* kPredictionKey = "USER_PREDICTION";

using Texts = std::map<std::string, std::string>;

// Hands the key's text, which may be empty, to `read`. An unavailable service is an error like a malformed value, and
// neither gets past `onError`, so that one bad value never keeps the others from being read.
void ReadRemote(std::string_view key, const Callback<const std::string&>& read,
                const Callback<const char*>& onError = {}) {
    try {
        const std::optional<std::string> text = FirebaseController::GetRemoteConfigValue(key);
        if (!text) throw Error("The remote configuration is not available");
        // Runs inside the try, so an exception from the callback also ends in `onError`. What the
        // callback changed before it threw stays changed.
        read(*text);
    } catch (const std::exception& error) {
        onError(error.what());
    }
}

// Empty text gives an empty value, such as a map with no entries, so a key without a text reads as
// one that sets nothing. Text that is there but malformed still throws, for ReadRemote to catch.
template <class Value>
Value ParseOrDefault(const std::string& text) {
    return text.empty() ? Value() : ParseJson<Value>(text);
}

// Needs the manager and its adverts' table to exist already; MakeTables creates the table with its
// defaults.
TableAds& Ads() {
    return *GameConfigManager::Instance()->adsConfig;
}

// Overwrites just the fields whose names the text holds: {"min_level": 5} under
// InterstitialCondition sets that one and leaves the other three. A 0 that is present counts as a
// value. The whole text is parsed before the first write, so a malformed one changes nothing.
// ReadRemote calls the lambda before it returns, so capturing by reference holds.
void ReadAdNumbers(std::string_view key, std::initializer_list<std::pair<const char*, int TableAds::*>> fields) {
    ReadRemote(key, [&](const std::string& text) {
        auto values = ParseOrDefault<std::map<std::string, int>>(text);
        for (const auto& [name, field] : fields) {
            if (values.contains(name)) Ads().*field = values[name];
        }
    });
}

void ReadAdUnits(const std::string& text) {
    Texts units = ParseOrDefault<Texts>(text);
    // Indexing a missing name yields an empty string, so a missing unit and an empty one are
    // treated alike: the current key stays.
    if (!units["interstitial"].empty()) Ads().KEY_INTERSTITIAL = units["interstitial"];
    if (!units["reward_video"].empty()) Ads().KEY_REWARDED_VIDEO = units["reward_video"];
}

void ReadAdPlaces(const std::string& text) {
    if (text.empty()) return;
    // Replaces the whole dictionary rather than merging, so a place absent from the new text is
    // dropped. A place named "win" with reset_session set gets its stored "AdPlace_win" put back
    // to 0.
    Ads().InterstitialCallDict = ParseJson<decltype(TableAds::InterstitialCallDict)>(text);
    for (const auto& [place, config] : Ads().InterstitialCallDict) {
        if (config.reset_session) Prefs::SetInt("AdPlace_" + place, 0);
    }
}

void ReadAdSwitches(const std::string& text) {
    if (text.empty()) return;
    DataUtils::SetString("ads_config_v2", text);
    Ads().ParseAdsConfig(text);
}

void ReadApiTracking(const std::string& text) {
    if (text.empty()) return;
    // Parsed before it is cached, so a malformed text throws here and the cached copy stays as it
    // was.
    FirebaseController::apiServerTracking = ParseJson<std::shared_ptr<APIServerCfg>>(text);
    DataUtils::SetString(FirebaseController::CACHED_API_CONFIG, text);
}

// One failing step must not stop the next ones, hence the guards. ParseUserPredictionValue needs
// none of its own, since its work runs inside ReadRemote, which catches. If the API settings
// cannot be read, ParseAPITracking runs in their place.
void ReadRemoteValues(FirebaseController& firebase) {
    Guarded(kLogSource, [&] { firebase.GetPlayerCountry(); });
    Guarded(kLogSource, [&] { firebase.ParseAdsConfigAndLoadAds(); });
    firebase.ParseUserPredictionValue();
    ReadRemote("api_config_LIVE", ReadApiTracking, [](const char* error) {
        FirebaseController::ParseAPITracking();
        DebugUtils::LogError(error);
    });
    Guarded(kLogSource, [&] { firebase.ParseGlobalConfig(); });
}

}  // namespace

void HandDownRemoteValues() {
    FirebaseController::readRemoteValues = ReadRemoteValues;
}

void FirebaseController::ParseAdsConfigAndLoadAds() {
    ReadRemote("config_ads_android", ReadAdUnits);
    ReadAdNumbers("InterstitialCondition", {{"min_level", &TableAds::InterstitialCondition_min_level},
                                            {"min_seconds", &TableAds::InterstitialCondition_min_seconds},
                                            {"default_can_show", &TableAds::InterstitialCondition_default_can_show},
                                            {"default_num_show", &TableAds::InterstitialCondition_default_num_show}});
    // Unlike the other advert values, which keep what they had, a failed read here empties the
    // dictionary.
    ReadRemote("InterstitialCall", ReadAdPlaces, [](const char*) { Ads().InterstitialCallDict = {}; });
    ReadAdNumbers("AdsVideoReward", {{"max_per_day", &TableAds::VideoAdsButtonShowTimesPerDay},
                                     {"win_count", &TableAds::VideoAdsWinTimesToShowButton},
                                     {"min_level", &TableAds::LevelToReachAdsButton}});
    ReadAdNumbers("AdsVideoRewardInMap", {{"max_per_day", &TableAds::RewardInMap_Max_PerDay},
                                          {"gem_min", &TableAds::RewardInMap_Min_Gem},
                                          {"gem_max", &TableAds::RewardInMap_Max_Gem},
                                          {"second_limit", &TableAds::RewardInMap_Second_Limit}});
    // Called once the units, places and numbers are in the table. The switches follow separately,
    // because ReadAdSwitches stores their text itself.
    Ads().saveRemoteConfigValue();
    ReadRemote("config_ads_android_v2", ReadAdSwitches,
               [](const char* error) { Log::Error(Format("OnParseAdsConfigV2 : {}", error)); });
}

// The player's predicted kind, where the server has one; the adverts' table keeps the last one otherwise.
void FirebaseController::ParseUserPredictionValue() {
    ReadRemote(kPredictionKey, [this](const std::string& text) {
        const std::string predicted = ParseOrDefault<Texts>(text)["user_type"];
        // A reference into the adverts' table, so the assignment below updates the table too. The
        // three receivers then get the new type or, if the server sent none, the kept one. After a
        // failed read none of them is called.
        std::string& type = Ads().UserPredictionType;
        if (!predicted.empty()) type = predicted;
        SetUserProperty("USER_PREDICT_TYPE", type);
        OneSignalController::SendTag("USER_PREDICT_TYPE", type);
        DataManager::GetDataCurrency()->SetUserPrediction(type);
    });
}

void FirebaseController::SetUserPrediction() {
    const auto read = [this](const std::string& text) {
        Log::Error("SetUserPrediction : " + text);
        const std::string type = ParseOrDefault<Texts>(text)["user_type"];
        // Without a type nothing is sent, whereas ParseUserPredictionValue goes on with the kept
        // one.
        if (type.empty()) return;
        SetUserProperty(kPredictionKey, type);
        OneSignalController::SendTag(kPredictionKey, type);
        Log::Error("SetUserPrediction : " + type);
        DataManager::GetDataCurrency()->SetUserPrediction(text);
    };
    ReadRemote(kPredictionKey, read, [](const char* error) { DebugUtils::LogError(error); });
}

void FirebaseController::ParseGlobalConfig() {
    // Starts from defaults at every fetch, so that the optional holds a value when it is
    // dereferenced below, even after a failed read.
    globalRemoteConfig.emplace();
    ReadRemote(
        REMOTE_GLOBAL_CONFIG_LIVE,
        [this](const std::string& text) { globalRemoteConfig = ParseOrDefault<GlobalRemoteConfig>(text); },
        [](const char* error) { Log::Error(Format("ParseGlobalConfig : {}", error)); });
    IAPManager::OnFireBaseGlobalRemoteConfigFetched(*globalRemoteConfig);
}
