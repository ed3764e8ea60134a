#pragma once

#include "engine/engine.h"

// Flags in the preferences for what is done once a day, or once an hour.
namespace Vostrel::Utilities {

// With `setToday`, the first call of a day answers false and marks the day.
bool WasPrefToday(std::string_view key, bool setToday);
void SetPrefToday(std::string_view key);
bool WasPrefToday_Hour(std::string_view key, bool setToday);
void SetPrefToday_Hour(std::string_view key);

bool GetPlayerPrefsBool(std::string_view key, bool defaultValue = false);
void SetPlayerPrefsBool(std::string_view key, bool value);

}  // namespace Vostrel::Utilities
