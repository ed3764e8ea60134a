/*
 * Remembers when something was last done by storing that day or hour as text under the caller's
 * key. A flag is set while the stored text equals the present one, so it lapses by itself when the
 * date or hour changes.
 */
#include "foundation/utilities/pref_flags.h"

namespace Vostrel::Utilities {
namespace {

std::string ThisDay() {
    return DateTime::Now().ToShortDateString();
}

std::string ThisHour() {
    return Format("{0} {1}h", ThisDay(), DateTime::Now().Hour());
}

// Gives the state before the call: the call that sets the mark still answers false, and the next
// one true.
bool WasMarked(std::string_view key, const std::string& mark, bool markNow) {
    if (Prefs::GetString(key) == mark) return true;
    if (markNow) Prefs::SetString(key, mark);
    return false;
}

}  // namespace

bool WasPrefToday(std::string_view key, bool setToday) {
    return WasMarked(key, ThisDay(), setToday);
}

void SetPrefToday(std::string_view key) {
    Prefs::SetString(key, ThisDay());
}

// Give it a key of its own: a day mark and an hour mark under one key would overwrite each other.
bool WasPrefToday_Hour(std::string_view key, bool setToday) {
    return WasMarked(key, ThisHour(), setToday);
}

void SetPrefToday_Hour(std::string_view key) {
    Prefs::SetString(key, ThisHour());
}

bool GetPlayerPrefsBool(std::string_view key, bool defaultValue) {
    // Only a stored 1 reads as true.
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetPlayerPrefsBool(std::string_view key, bool value) {
    Prefs::SetBool(key, value);
}

}  // namespace Vostrel::Utilities
