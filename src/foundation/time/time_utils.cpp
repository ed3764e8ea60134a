/*
 * Derives the current time from the last synced server time plus the real time elapsed since then,
 * and keeps texts of the server and boot times in the preferences. SyncServerTime sets the anchors
 * and raises useServerTime; until then the stable clocks fall back on the device's. All this state
 * is held in namespace variables, each of them listed in one of the FreshStart::Keep objects.
 */
#include "foundation/time/time_utils.h"

#include "engine/core/fresh_start.h"
#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "platform/trusted_clock.h"

namespace TimeUtils {
namespace {

constexpr std::string_view kServerTimeKey = "server_time";
constexpr std::string_view kBootTimeKey = "system_boot_time";

DateTime serverTimeAtSync;
double realTimeAtSync = 0;
const FreshStart::Keep atLaunch1{serverTimeAtSync, realTimeAtSync};

double SecondsSinceSync() {
    return Clock::RealTime() - realTimeAtSync;
}

}  // namespace

bool useServerTime = false;
DateTime m_ServerTimeToLocal;
std::int64_t systemBootTimeSecs = 0;
bool useSystemBootTime = false;
bool getSystemBootTime = false;
const FreshStart::Keep atLaunch2{useServerTime, m_ServerTimeToLocal, systemBootTimeSecs, useSystemBootTime,
                                 getSystemBootTime};

namespace {

std::function<void(std::string)> onGetBootTimeCompleted;
const FreshStart::Keep atLaunch3{onGetBootTimeCompleted};

}  // namespace

// The real-time origin and both anchors have to change together. A new anchor with an old origin
// would add the seconds before this sync as well, and the stable clocks would run ahead.
void SyncServerTime(DateTime serverTime) {
    realTimeAtSync = Clock::RealTime();
    serverTimeAtSync = serverTime;
    m_ServerTimeToLocal = serverTime.ToLocalTime();
    useServerTime = true;
    // Stored as text only: the stable clocks do not read it back, so it does not replace a sync
    // after a restart.
    SetCurrentServerTime(serverTime.ToString());
    GetSystemBootTime([](const std::string& seconds) { SetCurrentBootTime(seconds); });
}

DateTime GetStableServerTime() {
    // Synced at real time 100 and read at 160, this gives the server's time plus 60 seconds.
    return useServerTime ? serverTimeAtSync.AddSeconds(SecondsSinceSync()) : DateTime::UtcNow();
}

DateTime GetStableLocalTime() {
    // Counts on from an anchor converted at the sync, so a later change of the device's time zone
    // shows only after the next one.
    return useServerTime ? m_ServerTimeToLocal.AddSeconds(SecondsSinceSync()) : DateTime::Now();
}

std::string CurrentServerTime() {
    return Prefs::GetString(kServerTimeKey);
}

void SetCurrentServerTime(std::string_view text) {
    Prefs::SetString(kServerTimeKey, text);
}

DateTime GetAntiCheatTime() {
    return DateTime::Now();
}

DateTime GetAntiCheatTimeV2() {
    return DateTime::MinValue();
}

DateTime GetTimeAnticheatV3() {
    return platform::TrustedClock::Get().Now();
}

bool CanUseServerOrAntiCheatTime() {
    return useServerTime || useSystemBootTime;
}

void GetSystemBootTime(std::function<void(std::string)> /*onCompleted*/) {}

void CallBackGetTimeStatic(std::string_view seconds) {
    if (const auto onCompleted = std::exchange(onGetBootTimeCompleted, nullptr)) onCompleted(std::string(seconds));
    systemBootTimeSecs = static_cast<std::int64_t>(Strings::TryParseDouble(seconds).value_or(0));
    getSystemBootTime = true;
}

std::int64_t GetLastBootTime() {
    // Read as a double and then cut, so "12.7" gives 12; text that is no number counts as 0, just
    // like a missing one.
    return static_cast<std::int64_t>(Strings::TryParseDouble(Prefs::GetString(kBootTimeKey)).value_or(0));
}

void SetCurrentBootTime(std::string_view seconds) {
    Prefs::SetString(kBootTimeKey, seconds);
}

}  // namespace TimeUtils
