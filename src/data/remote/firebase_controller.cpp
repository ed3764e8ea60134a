/*
 * Starts the analytics service and passes events, user properties and the player's identity to it.
 * Initialize runs StartServices, which waits a frame, checks that the service is available,
 * identifies the player and then calls back. The firebaseInitialized flag gates all reporting
 * here, so it must be set before the first property is sent. The TrackEvent overloads meet in the
 * one that takes a name and a JSON map, where each value is converted to a parameter type.
 */
#include "data/remote/firebase_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "foundation/diagnostics/time_measure.h"
#include "platform/analytics.h"
#include "platform/crash_reports.h"
#include "server/login/data_login_utils.h"
#include "ui/analytics/game_analytic_manager.h"

namespace {

constexpr const char* kLastLevelPlayed = "LAST_LEVEL_PLAYED";
constexpr const char* kSessionCount = "SESSION_COUNT";

// Restaurant 4, tier 2, level 7 gives "4_2_007".
std::string LevelPlayed(int restId, int tier, int level) {
    return Format("{}_{}_{}", restId, tier, FirebaseController::GetLevelFormat(level));
}

// The service's dashboards know ints and doubles as numbers, and everything else as text, by the type the value was
// made from. A parsed number has no type of its own, so one that fits 32 bits counts as an int or a float.
platform::AnalyticsParameter ToParameter(const std::string& name, const Json& value) {
    // The throw is caught in TrackEvent, so one null value loses the whole event and not just this
    // parameter.
    if (value.IsNull()) throw Error(Format("The parameter {} has no value", name));
    if (value.IsBool()) return {name, Strings::ToString(value.AsBool())};
    switch (value.GetWidth()) {
        case Json::Width::Int32:
            return {name, value.AsLong()};
        case Json::Width::Double:
            return {name, value.AsDouble()};
        case Json::Width::Int64:
            // A value made from a 64-bit number goes as text even when it is small.
            return {name, std::to_string(value.AsLong())};
        case Json::Width::Float:
            return {name, Strings::ToString(value.AsFloat())};
        case Json::Width::None:
            // Parsed numbers and values that are not numbers leave the switch here and are sorted
            // by the checks below.
            break;
    }
    // A parsed 7 is sent as a number, while 3000000000 is beyond an int and falls through to the
    // last line, which sends it as text.
    if (value.GetKind() == Json::Kind::Integer && std::in_range<int>(value.AsLong())) return {name, value.AsLong()};
    if (value.GetKind() == Json::Kind::Real) {
        // A parsed 0.5 is unchanged by the trip through a float, so it goes as text; a value that
        // the trip changes goes as a double.
        if (Json(value.AsFloat()) == value) return {name, Strings::ToString(value.AsFloat())};
        return {name, value.AsDouble()};
    }
    // Lists and nested objects are sent as their JSON text.
    return {name, value.IsString() ? value.AsString() : value.Write()};
}

}  // namespace

COMPONENT_FIELDS(FirebaseController);

void FirebaseController::Initialize(Action onComplete) {
    // Set before the check, so a call made during the start replaces the waiting callback without
    // starting twice.
    _onComplete = onComplete;
    if (firebaseInitialized || firebaseIniting) return;
    firebaseIniting = true;
    StartRoutine(StartServices());
}

Routine FirebaseController::StartServices() {
    TimeMeasure::Instance()->LogWithSinceTime("Analytics start");
    co_await NextFrame();
    // Cleared whatever the outcome: if the service turns out to be unavailable, both flags are
    // false and a later Initialize tries again.
    firebaseIniting = false;
    Guarded("FirebaseController", [this] {
        firebaseInitialized = platform::Analytics::Get().IsAvailable();
        // Must follow the assignment, because SetUserId and SetUserProperty do nothing while the
        // flag is false.
        if (firebaseInitialized) IdentifyPlayer();
    });
    TimeMeasure::Instance()->LogWithSinceTime("Analytics started");
    // The member is emptied before the call, so a callback that sets a new one does not have it
    // wiped afterwards.
    std::exchange(_onComplete, nullptr)();
}

void FirebaseController::IdentifyPlayer() {
    const std::string userId = std::to_string(DataLoginUtils::SyncUserId());
    const std::string deviceId = DataLoginUtils::GetDeviceID();
    platform::CrashReports& crashes = platform::CrashReports::Get();
    crashes.SetUserId(userId);
    crashes.SetCustomKey("user_id", userId);
    crashes.SetCustomKey("device_id", deviceId);

    SetUserProperty("DEVICE_ID", deviceId);
    SetUserId();
    GameAnalyticManager::SetDeviceRamProperty();
    SetUserProperty("USER_DEVICE_INFO", DataLoginUtils::GetUserDeviceInfo());

    const std::string instanceId = platform::Analytics::Get().InstanceId();
    // An empty instance id is not handed on.
    if (!instanceId.empty()) DataLoginUtils::SetFirebaseAppInstanceId(instanceId);
}

void FirebaseController::TrackEvent(std::string_view eventName) {
    TrackEvent(eventName, Json::MakeObject());
}

void FirebaseController::TrackEvent(std::string_view eventName, const Json& parameters) {
    if (!firebaseInitialized) return;
    // Bad parameters end in a log line and do not reach the caller. All values are converted
    // before LogEvent, so an event is never sent with part of its parameters.
    try {
        if (!parameters.IsObject()) throw Error("The parameters are not a map");
        platform::AnalyticsParameters converted;
        for (const auto& [name, value] : parameters.Members()) converted.push_back(ToParameter(name, value));
        platform::Analytics::Get().LogEvent(eventName, converted);
    } catch (const std::exception& error) {
        Log::Error(Format("[FirebaseController] TrackEvent {}", error.what()));
    }
}

void FirebaseController::TrackEvent(EVENT_NAME eventName, const Json& parameters) {
    TrackEvent(EnumName(eventName), parameters);
}

void FirebaseController::TrackEvent(std::string_view eventName, std::string_view parameterName,
                                    std::string_view parameterValue) {
    TrackEvent(eventName, {{std::string(parameterName), parameterValue}});
}

void FirebaseController::SetUserId() {
    if (firebaseInitialized) platform::Analytics::Get().SetUserId(std::to_string(DataLoginUtils::SyncUserId()));
}

void FirebaseController::SetUserProperty(std::string_view name, std::string_view value) {
    if (!firebaseInitialized) return;
    // Properties are copied to the crash reports under the same name, so a report shows, for
    // example, the last level played.
    platform::Analytics::Get().SetUserProperty(name, value);
    platform::CrashReports::Get().SetCustomKey(name, value);
}

// All modes write the same property, so it holds the latest level of any mode; the prefix or
// suffix tells which: "4_2_007", "4_2_007_EL" or "WT_4_2_007".
void FirebaseController::SetLastLevelPlayed(int restId, int tier, int level) {
    SetUserProperty(kLastLevelPlayed, LevelPlayed(restId, tier, level));
}

void FirebaseController::SetLastLevelPlayEventEndLess(int restId, int tier, int level) {
    SetUserProperty(kLastLevelPlayed, LevelPlayed(restId, tier, level) + "_EL");
}

void FirebaseController::SetLastLevelPlayedWorldTour(int restId, int tier, int level) {
    SetUserProperty(kLastLevelPlayed, "WT_" + LevelPlayed(restId, tier, level));
}

// A replay is marked with "_EL" too, so the property does not tell the two apart.
void FirebaseController::SetLastLevelPlayedReplay(int restId, int tier, int level) {
    SetLastLevelPlayEventEndLess(restId, tier, level);
}

std::string FirebaseController::GetLevelFormat(int level) {
    return GameAnalyticManager::GetLevelFormat(level);
}

void FirebaseController::SendSessionCountProp() {
    // The stored number is that of the next session: the first call reports 1 and stores 2. It
    // advances even when the service is not ready and the property is lost.
    const int session = Prefs::GetInt(kSessionCount, 1);
    Prefs::SetInt(kSessionCount, session + 1);
    SetUserProperty(kSessionCount, std::to_string(session));
}

void FirebaseController::SetDBVersionProperty() {
    SetUserProperty("DB_VERSION", GameConfigManager::Instance()->tableGlobal->DB_VERSION);
}
