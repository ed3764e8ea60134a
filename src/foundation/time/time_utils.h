#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// Clocks that the player cannot move by changing the device's time.
namespace TimeUtils {

// Anchors the stable clocks. Every successful login does it again; a logout does not undo it.
void SyncServerTime(DateTime serverTime);

// The server's time plus the real time since the sync; until the first one, the device's time.
DateTime GetStableServerTime();
DateTime GetStableLocalTime();
inline DateTime StableServerTime() {
    return GetStableServerTime();
}
inline DateTime StableLocalTime() {
    return GetStableLocalTime();
}

// Whether a sync has happened.
extern bool useServerTime;
// The moment of the last sync, in the device's time zone.
extern DateTime m_ServerTimeToLocal;

// The text of the last synced time, kept in the preferences.
std::string CurrentServerTime();
void SetCurrentServerTime(std::string_view text);

// The device's local time as it is.
DateTime GetAntiCheatTime();
// The earliest date there is.
DateTime GetAntiCheatTimeV2();
// Local time on the platform's clock, which ignores changes of the system's date.
DateTime GetTimeAnticheatV3();
bool CanUseServerOrAntiCheatTime();

// The device's boot time. The platform does not give it, so a request is never answered and nothing is stored.
void GetSystemBootTime(std::function<void(std::string)> onCompleted);
void CallBackGetTimeStatic(std::string_view seconds);
// The boot time in seconds, as last stored; 0 when it never was.
std::int64_t GetLastBootTime();
void SetCurrentBootTime(std::string_view seconds);

extern std::int64_t systemBootTimeSecs;
extern bool useSystemBootTime;
extern bool getSystemBootTime;

}  // namespace TimeUtils
