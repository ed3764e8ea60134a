/*
 * Wraps the preferences with a choice of when to commit, and adds doubles and dates, which are
 * stored as text. A setter called with saveImmediately false leaves the commit to a later Save,
 * which lets several writes share one; both deleting methods commit at once.
 */
#include "data/save/qavi_player_prefs.h"

namespace Qavi::Tools {

void QaviPlayerPrefs::SetInt(std::string_view key, int value, bool saveImmediately) {
    Prefs::SetInt(key, value);
    if (saveImmediately) Save();
}

void QaviPlayerPrefs::SetBool(std::string_view key, bool value, bool saveImmediately) {
    Prefs::SetBool(key, value);
    if (saveImmediately) Save();
}

void QaviPlayerPrefs::SetFloat(std::string_view key, float value, bool saveImmediately) {
    Prefs::SetFloat(key, value);
    if (saveImmediately) Save();
}

void QaviPlayerPrefs::SetString(std::string_view key, std::string_view value, bool saveImmediately) {
    Prefs::SetString(key, value);
    if (saveImmediately) Save();
}

void QaviPlayerPrefs::SetDouble(std::string_view key, double value, bool saveImmediately) {
    // Seventeen significant digits are enough to read back the same double: 0.1 is stored as
    // 0.10000000000000001. SetString does the commit.
    SetString(key, Format("{:.17G}", value), saveImmediately);
}

void QaviPlayerPrefs::SetDateTime(std::string_view key, DateTime value, bool saveImmediately) {
    // The binary form is 64 bits wide, so it is written as decimal text rather than through
    // SetInt.
    SetString(key, std::to_string(value.ToBinary()), saveImmediately);
}

int QaviPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(key, defaultValue);
}

bool QaviPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    // Only a stored 1 is true. Another number, such as 2, reads as false even when the default is
    // true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

float QaviPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Prefs::GetFloat(key, defaultValue);
}

std::string QaviPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(key, defaultValue);
}

double QaviPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    // A missing key gives an empty text, which does not parse, so it ends in the default just as a
    // malformed number does.
    return Strings::TryParseDouble(GetString(key)).value_or(defaultValue);
}

DateTime QaviPlayerPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
    // The key must have been written by SetDateTime: a date in readable form does not parse as a
    // whole number and gives the default.
    const std::optional<int64_t> binary = Strings::TryParseLong(GetString(key));
    return binary ? DateTime::FromBinary(*binary) : defaultValue;
}

bool QaviPlayerPrefs::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

void QaviPlayerPrefs::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(key);
    Save();
}

void QaviPlayerPrefs::DeleteAll() {
    Prefs::DeleteAll();
    Save();
}

void QaviPlayerPrefs::Save() {
    Prefs::Commit();
}

}  // namespace Qavi::Tools
